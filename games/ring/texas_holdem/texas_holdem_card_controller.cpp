/*
 * Highlights a seat's winning cards; for seat 0, the user's, it first logs the hand's cards and
 * rank.
 */
#include "games/ring/texas_holdem/texas_holdem_card_controller.h"

#include "shell/user_controller.h"

namespace baize {

void TexasHoldemCardController::ShowHighestCardPlayer(int seat, const CardHand& hand, const std::vector<int>& winning) {
  if (seat == 0)
    UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.HandRank(), GameType::TEXAS_HOLDEM);
  HighlightCards(seat, winning);
}

}  // namespace baize
