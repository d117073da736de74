// The Hi-Lo table's cards and chips: the up card beside the face-down card that answers each
// guess, the discards shown and put on the pile one by one, where they stay until the round ends; the ante spot,
// and each win arriving as stacks from the dealer's side before the stacks of everything won in
// the round so far stand beside the ante. A stack takes its chips from the smallest range of
// denominations that pictures the amount in the places it has.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/base_card_controller.h"
#include "engine/routine.h"
#include "tablekit/bet_spot.h"
#include "tablekit/table_widgets.h"
#include "tablekit/tiered_chip_view.h"

namespace baize {

class HiLoCardView final : public BaseCardController, public SpeedWidget, public HandWidget {
 public:
  static constexpr float kTimeSeeCard = 1.02F;  // a turned card stays in view, at speed 1
  // The id a card carries face down before its answer is known.
  static constexpr int kUnknownCard = 1;

  // The up card, the next card and a long streak's discards: the pool is made before the
  // first round, so that a streak grows nothing.
  static constexpr size_t kMostCards = 24;

  void SetSpeed(float speed) override { BaseCardController::SetSpeed(speed); }
  void ResetForNextHand() override;
  void Start() override {
    BaseCardController::Start();
    Prewarm(kMostCards);
  }

  // Discards (aces and kings passed), the up card, then a new face-down card.
  engine::Routine AnimStartGame(std::vector<int> cards);
  // The answer to a guess: the cards of the up card's rank shown and discarded, then the deciding
  // card turned on the face-down spot.
  engine::Routine AnimDealListCardFaceDown(std::vector<int> cards);
  // The face-down card takes the id and turns face up.
  void AnimShowFaceDownCard(int id);
  // The deciding card slides onto the up card's spot and becomes the up card.
  void MoveFaceDownCardToFaceUp();
  void MoveFaceUpCardToTrap();
  void DealCardFaceDown();

  CardPlace faceUpPos;
  CardPlace faceDownPos;

 private:
  float Scaled(float seconds) const { return seconds * speed_; }
  // The card to its spot, then turned face up as it lands.
  engine::Routine Turn(SpriteCard& card, CardPlace at);
  // A card turned on its spot, seen, then put on the pile.
  engine::Routine ShowAndDiscard(SpriteCard& card, CardPlace at);
  // The card slides onto the pile.
  void Discard(SpriteCard& card);

  SpriteCard* faceUp_ = nullptr;
  SpriteCard* faceDown_ = nullptr;
};

class HiLoChipView final : public TieredChipView, public HandWidget {
 public:
  static constexpr float kTimeToPlayer = 0.5F;  // the dealer's win slides to the player's side
  // Both sides' win stacks, the ante's stack and its flight, made before the first round.
  static constexpr size_t kMostChips = 2 * 4 * kChipsPerPlace + 2 * kChipsPerPlace;

  void Start() override {
    BaseChipController::Start();
    Prewarm(kMostChips);
  }

  // The ante's stacks take the tray's chips as well as the kit's, so any single chip shows as itself.
  std::string GetChipSprite(int64_t money) const override;
  std::vector<int64_t> StackValues(const Money& money) const override;

  void SetAnte(engine::Node& anchor) { ante_ = std::make_unique<BetSpot>(*this, anchor); }
  BetSpot& Ante() const { return *ante_; }
  void SetWinPlaces(std::vector<engine::Node*> dealer, std::vector<engine::Node*> player) {
    dealerPlaces_ = std::move(dealer);
    playerPlaces_ = std::move(player);
  }

  // The win of a guess from the dealer's side, then the round's winnings so far beside the ante.
  engine::Routine AnimAddChipWin(Money winMoney, Money roundWinnings);
  // The ante and the winnings go to the player, or to the dealer.
  void MoveAllToPlayer();
  void MoveAllToDealer();
  void ResetForNextHand() override;

 private:
  std::unique_ptr<BetSpot> ante_;
  std::vector<engine::Node*> dealerPlaces_;
  std::vector<engine::Node*> playerPlaces_;
  ChipStack playerWin_;
};

}  // namespace baize
