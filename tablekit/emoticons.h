// Seat emoticons of the ring tables: the picture sets by reaction or action, and the bubble over
// a seat that shows one for a short while (its life scales with the table's speed).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/delayed_calls.h"

namespace baize {

enum class EmoticonType : int {
  FOLD = 0,
  CALL = 1,
  CHECK = 2,
  BET = 3,
  RAISE = 4,
  ALL_IN = 5,
  JOY = 6,
  TRUST = 7,
  FEAR = 8,
  SURPRISE = 9,
  SADNESS = 10,
  DISGUST = 11,
  ANGER = 12,
  INTEREST = 13,
  COM_ON_USER_FOLD = 14,
  COM_ON_USER_ALL_IN = 15,
  COM_PRE_ACTION = 16,
  NONE = 17,
};

// Pictures (resource paths) by type; an empty path is an unset entry.
class EmoticonHolder : public engine::Component {
 public:
  static constexpr int kRetries = 50;
  explicit EmoticonHolder(std::map<EmoticonType, std::vector<std::string>> sets) : sets_(std::move(sets)) {}

  // The shared holder: the last one started.
  static EmoticonHolder* Instance();
  static std::string GetEmoticonSprite(EmoticonType action);
  std::string GetEmoticonSprite2(EmoticonType action) const;
  // A set entry at random, retried past unset ones; after too many, the first entry.
  static std::string GetSpriteFromList(const std::vector<std::string>& list);

 protected:
  void Start() override;

 private:
  std::map<EmoticonType, std::vector<std::string>> sets_;
};

class EmoticonPlayer : public engine::Component {
 public:
  explicit EmoticonPlayer(EmoticonHolder* second = nullptr) : second_(second) {}
  void SetSpeed(float speed);
  float GetLifeTime() const { return lifeTime_; }
  void Show(EmoticonType type);
  void Dismiss() { GetNode().SetActive(false); }

 protected:
  void Start() override;

 private:
  EmoticonHolder* second_;
  float lifeTime_ = 0;
  // A timed hide, not a look every frame, so that a seat's picture keeps no step running.
  engine::DelayHandle hide_;
};

}  // namespace baize
