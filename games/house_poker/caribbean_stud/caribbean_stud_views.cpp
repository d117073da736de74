#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"

#include "cards/card_hand.h"
#include "games/house_poker/caribbean_stud/poker_stud_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

// The raise rows: the standard ones, a pair or a high card in the row above the loss row, and the
// loss row a hand beaten by the dealer.
constexpr StandardPayRows kRaiseRows = StandardRowsWith({"Beaten by the dealer", "Lose"});
const ExtraPayRow kHighCardOrBetter[] = {
    {"High card or better", 0, PayOf(PokerStudServer::RaisePayTable(), CardHandRank::ONE_PAIR_RANK)}};

}  // namespace

engine::Routine CaribbeanStudChipController::AnimAddChipWin(Money ante, Money raiseWin, bool qualified) {
  co_await HouseChipView::AnimAddChipWin(MainWins(ante, ante * 2, qualified ? 2 : 0));
  const Money beyondEven = raiseWin - ante * 2;
  if (qualified && beyondEven > 0) co_await PaySideBet(kRaise1, beyondEven);
}

PokerStudPayoutTable::PokerStudPayoutTable(float yOpen, float yClose)
    : SixCardBonusPayoutPanel(yOpen, yClose,
                              {.title = "Raise pays",
                               .rows = kRaiseRows,
                               .pays = PokerStudServer::RaisePayTable(),
                               .extra = kHighCardOrBetter}) {}

}  // namespace baize
