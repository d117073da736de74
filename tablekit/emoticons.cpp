/*
 * Picks a random picture for a reaction and shows it on a node for a limited time. A holder's
 * Start puts it in the world's SharedHolder, where the static GetEmoticonSprite finds it.
 * EmoticonPlayer::Show asks that holder or its own second_, then leaves two delayed calls to bring
 * the node up and put it away.
 */
#include "tablekit/emoticons.h"

#include "engine/world.h"
#include "tablekit/family_hand_values.h"

namespace baize {

namespace {

struct SharedHolder {
  engine::Ref<EmoticonHolder> holder;
};

constexpr double kShowDelay = 0.05;

}  // namespace

EmoticonHolder* EmoticonHolder::Instance() { return engine::World::Current().Singleton<SharedHolder>().holder.get(); }

void EmoticonHolder::Start() { GetWorld().Singleton<SharedHolder>().holder = engine::MakeRef(*this); }

std::string EmoticonHolder::GetSpriteFromList(const std::vector<std::string>& list) {
  if (list.empty()) return {};
  engine::Random& random = engine::World::Current().GetRandom();
  for (int i = 0; i < kRetries; ++i) {
    const std::string& picked = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    if (!picked.empty()) return picked;
  }
  // This may be an empty path too, which Show takes as nothing to show.
  return list.front();
}

std::string EmoticonHolder::GetEmoticonSprite2(EmoticonType action) const {
  const auto set = sets_.find(action);
  return set == sets_.end() ? std::string() : GetSpriteFromList(set->second);
}

std::string EmoticonHolder::GetEmoticonSprite(EmoticonType action) {
  const EmoticonHolder* shared = Instance();
  return shared == nullptr ? std::string() : shared->GetEmoticonSprite2(action);
}

void EmoticonPlayer::Start() {
  // Keeps a life that SetSpeed gave before the start.
  if (lifeTime_ < 0.01F) lifeTime_ = emoticonLifeTime;
}

void EmoticonPlayer::SetSpeed(float speed) { lifeTime_ = emoticonLifeTime * speed; }

void EmoticonPlayer::Show(EmoticonType type) {
  // With a second set, odd draws from 0 to 99 choose it.
  const bool fromSecond = second_ != nullptr && GetWorld().GetRandom().Range(0, 100) % 2 == 1;
  const std::string picture = fromSecond ? second_->GetEmoticonSprite2(type) : EmoticonHolder::GetEmoticonSprite(type);
  if (picture.empty()) {
    Dismiss();
    return;
  }
  GetNode().SetVisual(engine::SpriteVisual{.path = picture});
  GetWorld().Delays().After(kShowDelay, GetNode(), [ref = GetNode().GetRef()] {
    if (ref) ref->SetActive(true);
  });
  // A new picture starts its life afresh.
  hide_.Cancel();
  // Both delays count from here: at speed 1 the picture shows from 0.05 s to 2 s.
  hide_ = GetWorld().Delays().After(lifeTime_, GetNode(), [this] { Dismiss(); });
}

}  // namespace baize
