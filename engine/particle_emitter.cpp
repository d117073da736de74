/*
 * Throws bursts of sprites from a node and moves them until their lifetime runs out. Emit starts
 * particles at the node's origin and turns updating on; Update then ages, moves and tints the live
 * ones, and turns updating off once none is left. Particles that end are hidden, not destroyed, so
 * a later burst takes their nodes again before making new ones.
 */
#include "engine/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace baize::engine {

void ParticleEmitter::Emit(int count) {
  if (!IsActive()) return;
  for (int i = 0; i < count; ++i) {
    auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    if (slot == particles_.end()) {
      Node& node = Node::Create(GetNode(), "particle", SpriteVisual{settings_.sprite});
      node.SetSize(settings_.size);
      particles_.push_back({&node, {}, 0, 0, false});
      // push_back may move the vector's storage, so the iterator is taken afresh.
      slot = particles_.end() - 1;
    }
    const double angle = random_.Range(settings_.angleMin, settings_.angleMax) * std::numbers::pi / 180;
    const float speed = random_.Range(settings_.speedMin, settings_.speedMax);
    *slot = {slot->node,
             {speed * static_cast<float>(std::cos(angle)), speed * static_cast<float>(std::sin(angle))},
             0,
             random_.Range(-settings_.spin, settings_.spin),
             true};
    slot->node->SetLocalPosition({0, 0, 0});
    slot->node->SetLocalEulerAngles({});
    slot->node->SetLocalScale(settings_.startScale);
    slot->node->SetTint(settings_.startColor);
    slot->node->SetActive(true);
  }
  SetUpdating(true);
}

void ParticleEmitter::Update(float frameTime) {
  bool any = false;
  for (Particle& p : particles_) {
    if (!p.alive) continue;
    p.age += frameTime;
    // Checked before the division below, so a lifetime of 0 ends the particle here instead of
    // dividing by zero.
    if (p.age >= settings_.lifetime) {
      p.alive = false;
      p.node->SetActive(false);
      continue;
    }
    any = true;
    const float t = p.age / settings_.lifetime;
    // Velocity changes before position: with gravity -900 and a 0.02 s frame, 300 up becomes 282
    // and the sprite rises 5.64 units.
    p.velocity.y += settings_.gravity * frameTime;
    Vec3 position = p.node->LocalPosition();
    p.node->SetLocalPosition({position.x + p.velocity.x * frameTime, position.y + p.velocity.y * frameTime, 0});
    p.node->SetLocalEulerAngles({0, 0, p.node->LocalEulerAngles().z + p.spin * frameTime});
    p.node->SetLocalScale(Lerp(settings_.startScale, settings_.endScale, t));
    p.node->SetTint(Lerp(settings_.startColor, settings_.endColor, t));
  }
  // Nothing left in the air: stop updating, so the scene can go idle.
  if (!any) SetUpdating(false);
}

int ParticleEmitter::Alive() const {
  return static_cast<int>(
      std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleEmitter::Clear() {
  for (Particle& p : particles_) {
    p.alive = false;
    // The node may already be destroyed when the emitter is cleared.
    if (!p.node->IsDestroyed()) p.node->SetActive(false);
  }
  SetUpdating(false);
}

}  // namespace baize::engine
