// ClosedRowsServer: the base of the house poker servers whose hand is two closed rows and no board
// (Three Card Poker, Crazy Four, High Card Flush, Caribbean Stud): the hand's two rows, the
// listener the game answers, the deal opened, the six-card bonus settled on the rows, and the ante
// with the hand's bet settled against the dealer.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_bonus_server.h"
#include "shell/money.h"

namespace baize {

template <class Listener>
class ClosedRowsServer : public HouseBonusServer {
 protected:
  ClosedRowsServer(engine::World& world, GameType game, Listener& client, HouseFreeChips freeChips = {})
      : HouseBonusServer(world, game, freeChips), client_(client) {}

  // The next 2 x n cards as the hand's rows: the player's then the dealer's, or one to each in turn.
  void DealRows(int n, bool inTurn) { HouseBonusServer::DealRows(n, userCards_, dealerCards_, inTurn); }
  // A deal asked between hands: the hand moved on to its decision and started on `ante`, the
  // stakes taken (each its own write, or all in one where `oneWrite`), and the rows of `n` dealt.
  // False, and nothing done, while a hand waits.
  template <RoundEnum Round>
  bool OpenDeal(Round entry, Round decision, const Money& ante, std::initializer_list<Money> stakes, int n, bool inTurn,
                bool oneWrite = false) {
    if (!Advance(entry, decision)) return false;
    StartHand(ante);
    if (oneWrite) {
      Money total;
      for (const Money& stake : stakes) total += stake;
      if (total > 0) TakeStake(total);
    } else {
      TakeEach(stakes);
    }
    DealRows(n, inTurn);
    return true;
  }
  // The player's row with the dealer's first `dealerCards`.
  std::vector<int> WithDealerCards(int dealerCards) const {
    std::vector<int> cards = userCards_;
    cards.insert(cards.end(), dealerCards_.begin(), dealerCards_.begin() + dealerCards);
    return cards;
  }
  // The six-card bonus of the stake kept at the deal settled on `six` (with the hand's extra card
  // where `withNewCard`): its result, and its net win (0 without a stake or a win).
  struct SixCardSettled {
    SixCardBonusResult result;
    Money win;
  };
  SixCardSettled SettleSixCard(std::vector<int> six, bool withNewCard) {
    SixCardSettled settled{.result = GetResultSixCard(std::move(six), betMoneySixCard_, withNewCard), .win = {}};
    if (betMoneySixCard_ > 0 && settled.result.winMoney > 0) settled.win = settled.result.winMoney - betMoneySixCard_;
    return settled;
  }

  // What the ante and the hand's bet bring back, stakes included: against a dealer who does not
  // qualify one of them wins even money and the other comes back (the ante wins unless
  // `betWinsUnqualified`); against one who does, a win pays both even money, a draw returns both
  // and a loss loses both.
  static Money MainReturn(const Money& ante, const Money& bet, bool qualified, CardHandCompareResult result,
                          bool betWinsUnqualified = false) {
    if (!qualified) return ante + bet + (betWinsUnqualified ? bet : ante);
    if (result == CardHandCompareResult::Win) return (ante + bet) * 2;
    return result == CardHandCompareResult::Draw ? ante + bet : Money();
  }
  // The same settled for this hand's ante, booked in one write: each bet's net win, and what the
  // bankroll took in.
  struct MainSettled {
    Money anteWin;
    Money betWin;
    Money booked;
  };
  MainSettled SettleMain(const Money& bet, bool qualified, CardHandCompareResult result,
                         bool betWinsUnqualified = false) {
    const bool beats = qualified && result == CardHandCompareResult::Win;
    MainSettled settled;
    if (beats || (!qualified && !betWinsUnqualified)) settled.anteWin = anteMoney_;
    if (beats || (!qualified && betWinsUnqualified)) settled.betWin = bet;
    settled.booked = PayEach({MainReturn(anteMoney_, bet, qualified, result, betWinsUnqualified)});
    return settled;
  }

  Listener& client_;
  std::vector<int> userCards_;
  std::vector<int> dealerCards_;
};

}  // namespace baize
