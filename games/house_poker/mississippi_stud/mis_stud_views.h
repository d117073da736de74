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

class MisStudCardView : public StreetCardView {
 public:
  static constexpr int kCards = 5;
  static constexpr float kBetweenCards = 0.15F;
  static constexpr float kBeforeCommunity = 0.5F;
  static constexpr float kTurnGap = 0.7F;  // between the cards turned after a fold

  // The three-card bonus is the community cards, after the two own; the five and the bonus card
  // are made before the first hand.
  MisStudCardView() : StreetCardView(GameType::MIS_STUD, 2, kBetweenCards * 2, kCards + 1) {}

  // The two own cards dealt and turned, the three community cards dealt face down.
  static std::vector<DealStep> DealSteps();
  // Turns the community cards from index on, one after another.
  engine::Routine TurnFrom(int index) { return TurnCards(Row::Player, index, kCards, kTurnGap, true); }
};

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
