// SpriteCard: a card on the table. It shows its id's face or the chosen back, slides to a place,
// turns over in two halves, greys out and lights one of two frames, fading in and out. Every
// duration is multiplied by its speed factor, set by its controller.
#pragma once

#include <functional>

#include "cards/card_view.h"

namespace baize {

class SpriteCard : public CardView {
 public:
  static constexpr float TIME_CARD_FLIP = 0.5F;  // the whole flip at speed 1
  static constexpr float kTimeFadeColor = 0.5F;  // every colour and frame change at speed 1
  static constexpr engine::Color kGrey{0.7F, 0.7F, 0.7F, 1};

  static SpriteCard& Create(engine::Node& parent, std::string name = "card") {
    return CardView::Create<SpriteCard>(parent, std::move(name));
  }

  void Start() override;

  // Turns the card face down with the new id.
  void SetID(int id);
  // The sprite of the id, or of the chosen back when face down; an empty slot is dimmed.
  void ApplyImage();
  void SetCardBack();
  // Face up at once, in full colour.
  void ShowNoAnim(bool isAnim = false);
  // Starts the flip, after delay seconds when above 0.
  void AnimFlipCard(float delay = 0);
  engine::Routine AnimateFlipCard(float delay);
  // Slides there, then turns face up on arrival. It never runs its callback, as the tables expect.
  void MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> callback = {});

  void DoBlackoutEffect();
  void DoHighlightEffect(bool isMyUser);
  void DoNormalEffect(bool doAnim);
};

}  // namespace baize
