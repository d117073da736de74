// The card, chip and pay-table views of the Let It Ride table, on the house poker views: the
// player's three and the two community cards in one row of five, the community cards turned one
// at a time; the three equal bets (an ante lands on all three), the three-card and six-card
// bonuses, a withdrawn bet flying back to the player; and the final hand's pays as data, the
// tens-or-better row among them, above the bonus tables.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "games/house_poker/street_card_view.h"
#include "games/house_poker/win_stack_chip_view.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {

// The bonus card flies as every card does.
inline constexpr StreetRow kLetItRideRow{.game = GameType::LET_IT_RIDE, .cards = 5};

class LetItRideCardView : public StreetCardView {
 public:
  static constexpr int kOwnCards = 3;
  static constexpr int kCommunityCards = 2;
  static constexpr ClosedDealPauses kDealPauses{.betweenCards = 0.175F, .afterPlayer = 0, .afterDealer = 0.2F};
  static constexpr float kTurnApart = 0.2F;  // between the player's cards turning

  LetItRideCardView() : StreetCardView(kLetItRideRow) {}

  // The felt's anchors userCard0 .. 2 and communityCard0 .. 1.
  static Spots SpotsOf(const engine::Node& felt) {
    return RowSpots(felt, "userCard", kOwnCards, "communityCard", kCommunityCards);
  }

  // Takes the cards face down at the shoe and starts the deal: all five dealt, the player's three
  // turned; returns at once.
  void AnimateDeal(const std::vector<int>& cards);
  void ShowCommunityCard(int index) { Turn(Row::Board, index); }
};

// Enough chips for the busiest hand: every spot, a win beside each bet and both bonuses' wins over
// the win places.
class LetItRideChipView : public WinStackChipView<128> {
 public:
  static constexpr const char* kBets[] = {"bet0", "bet1", "bet2"};  // spot 0 always stays
};

// The final hand's pays, read from the rule the server pays by, with the tens-or-better row.
MainPayRows LetItRideMainRows();

}  // namespace baize
