// ClosedRowsServer: the base of the house poker servers whose hand is two closed rows and no board
// (Three Card Poker, Crazy Four, High Card Flush, Caribbean Stud): the hand's two rows, the
// listener the game answers, the deal opened, the six-card bonus settled on the rows, and the ante
// with the hand's bet settled against the dealer.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_bonus_server.h"
#include "shell/money.h"

namespace baize {

// The answer to the hand's decision, raised or folded, as every closed-rows server settles it; a
// game with more to say extends it.
template <class Hand = CardHand>
struct ClosedRowsResult {
  Hand userHand;
  Hand dealerHand;
  // The hands alone, from the player's side; a game may count a dealer who does not qualify as
  // beaten (Caribbean Stud does).
  CardHandCompareResult compareResult = CardHandCompareResult::Draw;
  bool isDealerQualified = true;
  bool isFold = false;
  int raiseCount = 0;  // the hand's bet in antes, 0 on a fold
  Money anteMoney;
  Money betMoney;              // the hand's bet taken
  Money anteWin;               // net, 0 pushed or lost
  Money betWin;                // the hand's bet's net, 0 pushed or lost
  Money mainBooked;            // what the ante and the hand's bet brought the bankroll: less when its rules trim a gain
  SixCardBonusResult sixCard;  // empty where the game settles none here, or without a stake
  Money sixCardStake;          // the stake kept at the deal that it settled
  Money sixCardWin;            // net, 0 without a stake or a win

  // The main bets' stakes with their net wins: what a win of theirs credits, before the rules trim
  // a gain.
  Money MainCredit() const { return anteMoney + betMoney + anteWin + betWin; }
  // Played, the dealer qualified and the hands tie: both main bets come back.
  bool IsDraw() const { return !isFold && isDealerQualified && compareResult == CardHandCompareResult::Draw; }
};

// The answer to a fold where the settlement has no more to say: the dealer's hand, to show.
template <class Hand = CardHand>
struct ClosedRowsFold {
  Hand dealerHand;
};

// A side bet settled at the deal, as the deal's answer tells it: the stake, what it pays to 1 (0
// lost or not placed) and its net win (0 without a stake or a win).
struct DealSideBet {
  Money stake;
  int factor = 0;
  Money win;

  // What a win credits, stake included; nothing otherwise.
  Money Credit() const { return win > 0 ? stake + win : Money(); }
};

template <class Listener>
class ClosedRowsServer : public HouseBonusServer {
 public:
  // The listener the game's table answers to (its table hears it through ClosedRowsTable).
  using Answers = Listener;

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
  // The hand's decision taken: the hand back between hands and the jackpot a deal opened closed.
  // False, and nothing done, while the hand waits for another decision.
  template <RoundEnum Round>
  bool Decide(Round decision) {
    if (!Advance(decision, Round::Entry)) return false;
    CloseJackpot();
    return true;
  }
  // A deal's side bet of `stake` settled at `factor` to 1 (below 1 it loses), booked now.
  DealSideBet SettleDealSideBet(const Money& stake, int factor) {
    return {.stake = stake, .factor = stake > 0 ? factor : 0, .win = SettleSideBet(stake, factor)};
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
  // The same settled on the answer for this hand's ante and its bet (`raise` antes), its hands
  // compared and the dealer's qualification already told, booked in one write: each bet's net win,
  // and what the bankroll took in.
  template <class Hand>
  void SettleMain(ClosedRowsResult<Hand>& answer, int raise, bool betWinsUnqualified = false) {
    const bool qualified = answer.isDealerQualified;
    const bool beats = qualified && answer.compareResult == CardHandCompareResult::Win;
    answer.raiseCount = raise;
    answer.anteMoney = anteMoney_;
    answer.betMoney = anteMoney_ * Money(raise);
    if (beats || (!qualified && !betWinsUnqualified)) answer.anteWin = anteMoney_;
    if (beats || (!qualified && betWinsUnqualified)) answer.betWin = answer.betMoney;
    answer.mainBooked =
        PayEach({MainReturn(anteMoney_, answer.betMoney, qualified, answer.compareResult, betWinsUnqualified)});
  }
  // The six-card bonus settled on the answer (see SettleSixCard).
  template <class Hand>
  void SettleSixCardOn(ClosedRowsResult<Hand>& answer, std::vector<int> six, bool withNewCard) {
    const SixCardSettled settled = SettleSixCard(std::move(six), withNewCard);
    answer.sixCard = settled.result;
    answer.sixCardStake = betMoneySixCard_;
    answer.sixCardWin = settled.win;
  }

  Listener& client_;
  std::vector<int> userCards_;
  std::vector<int> dealerCards_;
};

}  // namespace baize
