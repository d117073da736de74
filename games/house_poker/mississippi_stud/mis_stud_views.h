// The card, chip, pay-table and settings views of the Mississippi Stud table, on the house poker
// views: the player's five in one row (two own, three community turned a street at a time); the
// ante, three spots a street (k antes fill a street's first k), the three-card and six-card
// bonuses; and the hand's pays as data above both bonus tables.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "games/house_poker/street_card_view.h"
#include "games/house_poker/win_stack_chip_view.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {

// The two own cards dealt and turned, the three community cards dealt face down, turned one a
// street (or one after another after a fold). The three-card bonus is the community cards, after
// the two own; the five and the bonus card are made before the first hand.
inline constexpr float kMisStudBetweenCards = 0.15F;
inline constexpr HouseRowCardView::DealStep kMisStudDeal[] = {{.index = 0, .pause = kMisStudBetweenCards},
                                                              {.index = 1, .pause = kMisStudBetweenCards},
                                                              {.index = 0, .turn = true, .pause = kMisStudBetweenCards},
                                                              {.index = 1, .turn = true, .pause = 0.5F},
                                                              {.index = 2, .pause = kMisStudBetweenCards},
                                                              {.index = 3, .pause = kMisStudBetweenCards},
                                                              {.index = 4, .pause = kMisStudBetweenCards}};
inline constexpr StreetRow kMisStudRow{.game = GameType::MIS_STUD,
                                       .cards = 5,
                                       .threeCardFrom = 2,
                                       .sixCardFlight = kMisStudBetweenCards * 2,
                                       .prewarm = 6,
                                       .deal = kMisStudDeal,
                                       .turnGap = 0.7F};
using MisStudCardView = StreetRowView<kMisStudRow>;

// Enough chips for the busiest hand: every spot, its win beside it and the jackpot.
class MisStudChipView : public WinStackChipView<160> {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr int kStreetSpots = 3;

  // The name of spot k (0..2) of street s (0..2).
  static std::string StreetSpot(int street, int k);
  // count stacks of one ante on the street's first count spots.
  void AddStreet(int street, const Money& ante, int count);
};

// The five's pays, as the three-card bonus pay table's main rows: royal to two pair, then jacks or
// better and sixes to tens above the loss row; below them both bonus tables the settings choose.
MainPayRows MisStudPays();

}  // namespace baize
