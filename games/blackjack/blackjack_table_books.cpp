#include "games/blackjack/blackjack_table_books.h"

#include <algorithm>

#include "shell/bankroll_ledger.h"
#include "tablekit/jackpot_panel.h"

namespace baize {

void JackpotPanelBooks::BookFee() { panel_.BetJackpot(); }

int64_t JackpotPanelBooks::BookAcePrize(BlackjackJackPot kind) {
  // A pot that reads below 0 offline pays nothing rather than debiting the player.
  const int64_t prize = std::max<int64_t>(panel_.GetBlackjackJackpotWinMoney(kind), 0);
  if (prize == 0) return 0;
  Utility::MoveChips(ChipFlow::Payout, prize);
  panel_.DoReward(prize);
  return prize;
}

}  // namespace baize
