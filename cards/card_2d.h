// Card2D: the card of the canvas panels (ring games, pai gow, video poker, the statistics' best
// hands). The same view as the sprite card with its own timing: the flip takes its own factor,
// and the fold, the blackout and the fades keep fixed times whatever the speed setting.
#pragma once

#include <functional>

#include "cards/card_view.h"

namespace baize {

class Card2D : public CardView {
 public:
  static constexpr float kDefaultFlipTime = 0.455F;
  static constexpr float kBlackoutSeconds = 0.3F;
  static constexpr engine::Color kBlackoutColor{0.5F, 0.5F, 0.5F, 1};

  static Card2D& Create(engine::Node& parent, std::string name = "card") {
    return CardView::Create<Card2D>(parent, std::move(name));
  }

  // The suit and rank as the canvas card reads them: a negative id keeps the last suit, and an id
  // outside the deck keeps the last rank number.
  CardSuit Suit() const { return suit_; }
  int Rank() const { return rank_; }
  int RankNumber() const { return rankNumber_; }
  // Face down with the new id, its image applied.
  void SetID(int id);

  void ApplyImage(bool willAdjustColor);
  // Only marks it: the image changes when next applied.
  void SetCardBack(bool isBack) { SetBackFlag(isBack); }
  void ShowNoAnim() { ShowFace(); }
  // With doAnimateFlip the flip and its sound, else face up at once.
  void ShowCard(bool doAnimateFlip);
  void AnimFlipCard(bool willPlaySound = true);
  // Turns it face down; callBack once it lies flat again.
  void FoldCard(std::function<void()> callBack = {});
  void ResetCard();
  // Slides there, then flips with its sound; callback is never run.
  void MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> callback = {});

  virtual void DoBlackoutEffect(bool isAnim, bool willDisableHighlightItem);
  virtual void DoNormalEffect();
  virtual void DoHighlightEffect(bool isUser);

  float TimeFlipCard() const { return timeFlipCard_; }
  // A zero flip time takes the given one, or 0.5 when that is zero too; otherwise a non-zero time
  // replaces it.
  void SetTimeFlipCard(float time);
  void SetTimeShowCard(float time) { timeFlipCard_ = time; }
  float SpeedFlipCard() const { return speedFlipCard_; }
  void SetSpeedFlipCard(float factor) { speedFlipCard_ = factor; }

 private:
  engine::Routine Flip(bool willPlaySound);

  CardSuit suit_ = CardSuit::Spades;
  int rank_ = 0;
  int rankNumber_ = 0;
  float timeFlipCard_ = kDefaultFlipTime;
  float speedFlipCard_ = 1;
};

}  // namespace baize
