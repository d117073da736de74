// Particle bursts drawn with pooled sprite nodes: sparkles for wins, coins for jackpots.
// Its own random source, so that a seeded game plays the same with or without sparkles.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/random.h"

namespace baize::engine {

struct ParticleSettings {
  std::string sprite;
  Vec2 size{24, 24};
  float speedMin = 200;
  float speedMax = 500;
  float angleMin = 0;  // degrees, anticlockwise from +x
  float angleMax = 360;
  float gravity = -900;  // units per second squared, y up
  float lifetime = 1.2F;
  float startScale = 1;
  float endScale = 0.4F;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float spin = 180;  // degrees per second, either way
};

class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)), random_(0x5EED) {}

  void Emit(int count);
  int Alive() const;
  void Clear();

 protected:
  void Update(float frameTime) override;
  void OnDeactivated() override { Clear(); }

 private:
  struct Particle {
    Node* node;
    Vec2 velocity;
    float age;
    float spin;
    bool alive;
  };
  ParticleSettings settings_;
  Random random_;
  std::vector<Particle> particles_;
};

}  // namespace baize::engine
