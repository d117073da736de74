// ClosedRowsServer: the base of the house poker servers whose hand is two closed rows and no board
// (Three Card Poker, Crazy Four, High Card Flush, Caribbean Stud): the hand's two rows, the
// listener the game answers, the deal opened, the six-card bonus settled on the rows, and the ante
// with the hand's bet settled against the dealer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_bonus_server.h"
#include "shell/money.h"

namespace baize {

// What every deal's answer tells: both rows as drawn (the dealer's face down but for an up card)
// and the player's hand on the game's scale; a game extends it with its side bets.
template <class Hand = CardHand>
struct ClosedRowsDeal {
  std::vector<int> userCards;
  std::vector<int> dealerCards;
  Hand userHand;
};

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

// The pay of a bet paid from a lowest value on: of the first row (best first, as lowest value and
// pay to 1) that `value` reaches, 0 below the last.
inline int PayReached(PayTable rows, int value) {
  for (const auto& [lowest, pays] : rows) {
    if (value >= lowest) return pays;
  }
  return 0;
}

// A game names its listener and its round enum, whose Entry is "between hands" and whose next value
// is the hand's one decision.
template <class Listener, RoundEnum Round>
class ClosedRowsServer : public HouseBonusServer {
 public:
  // The listener the game's table answers to (its table hears it through ClosedRowsTable).
  using Answers = Listener;
  static constexpr Round kDecision = static_cast<Round>(static_cast<int>(Round::Entry) + 1);

  Round GetCurrentRound() const { return CurrentRound<Round>(); }

 protected:
  ClosedRowsServer(engine::World& world, GameType game, Listener& client, HouseFreeChips freeChips = {})
      : HouseBonusServer(world, game, freeChips), client_(client) {}

  // The next 2 x n cards as the hand's rows: the player's then the dealer's, or one to each in turn.
  void DealRows(int n, bool inTurn) { HouseBonusServer::DealRows(n, userCards_, dealerCards_, inTurn); }
  // A row's first N cards as the fixed span the hand strengths read.
  template <size_t N>
  static std::span<const int, N> FirstOf(const std::vector<int>& row) {
    return std::span<const int, N>(row.data(), N);
  }
  // A deal asked between hands: the hand moved on to its decision and started on `ante`, the
  // stakes taken (each its own write, or all in one where `oneWrite`), and the rows of `n` dealt.
  // False, and nothing done, while a hand waits.
  bool OpenDeal(const Money& ante, std::initializer_list<Money> stakes, int n, bool inTurn, bool oneWrite = false) {
    if (!Advance(Round::Entry, kDecision)) return false;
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
  bool Decide() {
    if (!Advance(kDecision, Round::Entry)) return false;
    CloseJackpot();
    return true;
  }
  // The hand's decision taken (Decide) with its bet of `antes` antes, taken now.
  bool DecideWithBet(int antes) {
    if (!Decide()) return false;
    TakeStake(anteMoney_ * Money(antes));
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

  // The deal's answer of the rows just dealt, with the player's hand.
  template <class Deal, class Hand>
  Deal DealtRows(Hand userHand) const {
    Deal deal;
    deal.userCards = userCards_;
    deal.dealerCards = dealerCards_;
    deal.userHand = std::move(userHand);
    return deal;
  }
  // How a game pays its main bets: whether against a dealer who does not qualify the hand's bet
  // wins even money and the ante comes back (else the ante wins and the bet comes back), and what
  // the hand's bet pays to 1 on a win over a qualified dealer (0: even money, booked with the ante
  // in one write; else booked after the ante's).
  struct MainPays {
    bool betWinsUnqualified = false;
    int betFactor = 0;
  };
  // The ante and the hand's bet (`raise` antes) settled on the answer, its hands compared and the
  // dealer's qualification already told: against a dealer who does not qualify one of them wins
  // even money and the other comes back; against one who does, a win pays both, a draw returns
  // both and a loss loses both. Booked now: each bet's net win, and what the bankroll took in.
  template <class Hand>
  void SettleMain(ClosedRowsResult<Hand>& answer, int raise, MainPays pays = {}) {
    const bool qualified = answer.isDealerQualified;
    const bool beats = qualified && answer.compareResult == CardHandCompareResult::Win;
    const Money& ante = anteMoney_;
    const Money bet = ante * Money(raise);
    answer.raiseCount = raise;
    answer.anteMoney = ante;
    answer.betMoney = bet;
    if (beats || (!qualified && !pays.betWinsUnqualified)) answer.anteWin = ante;
    const int betFactor = beats ? std::max(pays.betFactor, 1) : 1;
    if (beats || (!qualified && pays.betWinsUnqualified)) answer.betWin = bet * Money(betFactor);
    if (beats && pays.betFactor > 0) {
      answer.mainBooked = PayEach({ante * 2, bet + answer.betWin});
    } else if (beats || !qualified) {
      answer.mainBooked = PayEach({answer.MainCredit()});
    } else if (answer.compareResult == CardHandCompareResult::Draw) {
      answer.mainBooked = PayEach({ante + bet});
    }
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
