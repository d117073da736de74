// ClosedRowCardView: the card view of the tables dealt in two closed rows of the same size against
// the dealer (Three Card Poker, Crazy Four, High Card Flush). It deals both rows face down, turns
// the player's one by one, and turns the dealer's together at the showdown; a light greys only
// its own row. A game's view derives it with its row size and adds its own lights.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class ClosedRowCardView : public HouseRowCardView {
 public:
  static constexpr float kBetweenCards = 0.1F;
  static constexpr float kAfterRow = 0.3F;
  static constexpr float kTurnGap = 0.2F;

  ClosedRowCardView(GameType game, int cards) : HouseRowCardView(game, GreyScope::OwnRow), cards_(cards) {}

  // Takes the hands face down at the shoe and starts the deal: the player's row, the dealer's,
  // then the player's turned one by one; the dealer's stay down. Returns at once.
  void AnimateStartGame(const std::vector<int>& user, const std::vector<int>& dealer);
  engine::Routine AnimShowDealerCard() { return TurnCards(Row::Dealer, 0, cards_, kTurnGap, false); }

 private:
  int cards_;
};

}  // namespace baize
