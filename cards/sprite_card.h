// SpriteCard: a card on the table. It shows its id's face or the chosen back, slides to a place,
// turns over in two halves, greys out and lights one of two frames (the player's gold, the
// dealer's cream). Every duration is multiplied by its speed factor, set by its controller.
#pragma once

#include <functional>
#include <string>

#include "cards/card.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace baize::engine {
class Node;
}

namespace baize {

// Where a card lies: local position, scale and Euler angles, as a place on the table gives them.
struct CardPlace {
  engine::Vec3 position;
  engine::Vec3 scale = engine::Vec3::One();
  engine::Vec3 euler;
};

class SpriteCard : public engine::Component {
 public:
  static constexpr float TIME_CARD_FLIP = 0.5F;  // the whole flip at speed 1
  static constexpr float kTimeFadeColor = 0.5F;  // every colour and frame change at speed 1
  static constexpr engine::Color kGrey{0.7F, 0.7F, 0.7F, 1};
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr float kWidth = 150;
  static constexpr float kHeight = 210;

  // A card node with its shadow, face and two frames, face down.
  static SpriteCard& Create(engine::Node& parent, std::string name = "card");

  void Awake() override;
  void Start() override;

  const Card& Value() const { return card_; }
  int ID() const { return card_.ID(); }
  // Turns the card face down with the new id.
  void SetID(int id);
  bool IsCardBack() const { return isCardBack_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // The sprite of the id, or of the chosen back when face down or an empty slot.
  void ApplyImage();
  void SetCardBack();
  // Face up at once, in full colour.
  void ShowNoAnim(bool isAnim = false);
  // Starts the flip, after delay seconds when above 0.
  void AnimFlipCard(float delay = 0);
  engine::Routine AnimateFlipCard(float delay);

  // Slides, scales and turns to the place over timeMove seconds; callback when the turn ends.
  void MoveToPos(const CardPlace& destination, float timeMove, std::function<void()> callback = {});
  // As above, then turns face up on arrival. It never runs its callback, as the tables expect.
  void MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> callback = {});

  void DoBlackoutEffect();
  void DoHightLightEffect(bool isMyUser);
  void DoNormalEffect(bool doAnim);

  engine::Node& Face() const { return *face_; }
  engine::Node& FrameMyUser() const { return *frameMyUser_; }
  engine::Node& FrameEnemy() const { return *frameEnemy_; }

 private:
  void Bind();
  void ShowFace();
  // A new colour or frame change replaces the one under way, so a late end never undoes it.
  void TintTo(engine::Color colour, float seconds);
  void FadeFrame(int which, float alpha, float seconds, bool hideAtEnd);

  Card card_{kEmptyCardSlot};
  bool isCardBack_ = true;
  float speed_ = 1;
  engine::Node* face_ = nullptr;
  engine::Node* frameMyUser_ = nullptr;
  engine::Node* frameEnemy_ = nullptr;
  engine::TweenRef colourTween_;
  engine::TweenRef frameTweens_[2];
};

}  // namespace baize
