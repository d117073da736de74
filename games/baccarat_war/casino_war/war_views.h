// The card and chip views of the Casino War table, on the kit's row views: one card a side, face
// up as it lands, and the war cards beside them; the ante, tie and war spots, the tie win spread
// as one tie bet a place, and the surrendered half going its own way to the dealer.
#pragma once

#include "engine/routine.h"
#include "games/baccarat_war/prewarmed_chip_view.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class WarCardView : public HouseRowCardView {
 public:
  static constexpr int kSlots = 2;         // the first card, then the war card
  static constexpr float kLanding = 1.2F;  // of a card's move, before it turns
  static constexpr float kTurned = 0.75F;

  WarCardView() : HouseRowCardView(GameType::WAR, GreyScope::OwnRow) {}

  // The player's card, then the dealer's, each turned face up as it lands; the routine ends after
  // the dealer's.
  engine::Routine AnimStartGame(int userCard, int dealerCard);
  // The war cards to the second slots, the same way.
  engine::Routine AnimDealCardTie(int userCard, int dealerCard);

 private:
  engine::Routine DealPair(int slot);
};

class WarChipView : public PrewarmedChipView {
 public:
  static constexpr const char* kTie = "tie";
  static constexpr const char* kWar = "war";
  static constexpr const char* kSurrender = "surrender";  // where the lost half stops on its way
  static constexpr float kBack = 0.5F;
  static constexpr float kToSplit = 0.65F;
  static constexpr float kToDealer = 0.75F;

  // The ante goes back to the player; half of it then leaves the player for the dealer.
  engine::Routine AnimSurrender(Money half);
};

}  // namespace baize
