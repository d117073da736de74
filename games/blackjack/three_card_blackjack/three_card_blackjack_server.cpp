/*
 * Plays a hand as two requests joined by stored state. The deal checks the round, draws both hands
 * and keeps them with the ante; the decision then reads those members, so it depends on a deal
 * having come first. Both requests move the round on before booking chips and answer through the
 * listener last. The static functions at the end hold the card valuation and touch no server
 * state.
 */
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"

#include <array>
#include <utility>

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr int kHandCards = 3;

// The span views the braced list's temporary array, which lives only until the caller's full
// expression ends.
BlackjackHandRank Of(std::initializer_list<int> cards) {
  return BlackjackHandRanker::GetHandInfo(std::span<const int>(cards.begin(), cards.size()));
}

}  // namespace

void ThreeCardBlackjackServer::RequestStartGame(const Money& betMoney, const Money& acePlusBet) {
  if (!Awaits(ThreeCardBlackjackRound::Entry)) return;
  SetRound(ThreeCardBlackjackRound::Decide);
  ResetStartGame();
  GenerateCard(1);
  currentBetMoney_ = betMoney;
  acePlusBetMoney_ = acePlusBet;
  // A zero stake is skipped, so a deal without Ace Plus books the ante alone.
  for (const Money* stake : {&betMoney, &acePlusBet}) {
    if (*stake > 0) TakeStake(*stake);
  }
  listUserCard_ = DealInOrder(kHandCards);
  listDealerCard_ = DealInOrder(kHandCards);

  ThreeCardBlackjackStartGameResponse response;
  response.listUserCard = listUserCard_;
  response.listDealerCard = listDealerCard_;
  if (acePlusBet > 0) {
    response.acePlusWinType = GetAcePlusType(listUserCard_);
    const int pay = AcePlusPay(response.acePlusWinType);
    if (pay > 0) {
      // The answer carries the net win while the payout adds the stake back: 10 on an ace with two
      // tens wins 60 and pays out 70.
      response.acePlusWinMoney = acePlusBet * Money(pay);
      PayOut(acePlusBet + response.acePlusWinMoney);
    }
  }
  response.acePlusBetMoney = acePlusBet;
  response.userHandRank = GetHandRank(listUserCard_);
  response.userHandRank.acePlusWinType = response.acePlusWinType;
  client_.OnResponse(std::move(response));
}

void ThreeCardBlackjackServer::RequestRaise(bool isRaise) {
  if (!Awaits(ThreeCardBlackjackRound::Decide)) return;
  const Money& a = currentBetMoney_;
  // The play bet is one more ante: a bankroll short of it keeps the decision open.
  if (isRaise && UserController::GetInstance().BankRoll() < a) return;
  SetRound(ThreeCardBlackjackRound::Entry);
  if (isRaise && a > 0) TakeStake(a);

  ThreeCardBlackjackEndGameResponse end;
  end.dealerHandRank = GetHandRank(listDealerCard_);
  end.userHandRank = GetHandRank(listUserCard_);
  end.isRaise = isRaise;
  end.isDealerQualified = IsDealerQualified(end.dealerHandRank);
  Money anteReturn;
  Money playReturn;
  const bool userBlackjack = end.userHandRank.isBlackjack;
  if (!isRaise) {
    end.result = BlackjackResult::LOSE;
  } else if (!end.isDealerQualified || (userBlackjack && end.dealerHandRank.isBlackjack)) {
    // An unqualified dealer, or two blackjacks: the play bet comes back, the ante pays only a
    // player blackjack.
    end.result = userBlackjack ? BlackjackResult::WIN : BlackjackResult::DRAW;
    // With an ante of 100, a player blackjack gets 200 + 100 back, any other hand 100 + 100.
    anteReturn = userBlackjack ? a * 2 : a;
    playReturn = a;
  } else {
    end.result = BlackjackHandRanker::CompareHand(end.userHandRank, end.dealerHandRank);
    // The multiplier includes the stake: at 100 a line, a win returns 400 in all, a tie 200, a
    // loss nothing.
    const int times = end.result == BlackjackResult::WIN ? 2 : end.result == BlackjackResult::DRAW ? 1 : 0;
    anteReturn = a * Money(times);
    playReturn = a * Money(times);
  }
  if (anteReturn + playReturn > 0) PayOut(anteReturn + playReturn);
  // A lost line reports 0, not a negative amount, so a fold and a push look alike here; result
  // tells them apart.
  end.anteWinMoney = anteReturn > 0 ? anteReturn - a : Money();
  end.playWinMoney = playReturn > 0 ? playReturn - a : Money();
  end.isDraw = end.result == BlackjackResult::DRAW;
  client_.OnResponse(std::move(end));
}

void ThreeCardBlackjackServer::RequestGetMoneyAfterWatchAds() {
  // The fallback is stored, so GetAnteMoney reports it afterwards too.
  if (currentBetMoney_ < 1) currentBetMoney_ = UserController::GetInstance().LastBet(0);
  GrantFreeChips(currentBetMoney_ + GameSetting::DEFAULT_ADS_MONEY);
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

ThreeCardBlackjackHandRank ThreeCardBlackjackServer::GetHandRank(std::span<const int> cards) {
  if (cards.size() != kHandCards) return {};
  const int c1 = cards[0];
  const int c2 = cards[1];
  const int c3 = cards[2];
  using BlackjackHandRanker::CompareHand;
  BlackjackHandRank h1 = Of({c1, c2});
  BlackjackHandRank best = Of({c1, c3});
  if (CompareHand(h1, best) == BlackjackResult::WIN) best = std::move(h1);
  // Each next is a copy, because the list's elements are const, so it may be moved from.
  for (BlackjackHandRank next : {Of({c2, c3}), Of({c1, c2, c3})}) {
    if (CompareHand(best, next) == BlackjackResult::LOSE) best = std::move(next);
  }
  ThreeCardBlackjackHandRank rank;
  // Only the base part is assigned; acePlusWinType keeps No_Ace until the deal fills it in.
  static_cast<BlackjackHandRank&>(rank) = std::move(best);
  return rank;
}

ThreeCardBlackjackAcePlusWinType ThreeCardBlackjackServer::GetAcePlusType(std::span<const int> cards) {
  int aces = 0;
  int tens = 0;
  for (const int card : cards) {
    if (BlackjackHandRanker::IsAceCard(card)) ++aces;
    if (BlackjackHandRanker::GetPointOfCard(card) == 10) ++tens;
  }
  using T = ThreeCardBlackjackAcePlusWinType;
  switch (aces) {
    case 1: return tens == 2 ? T::ATT : tens == 1 ? T::ATx : T::Axx;
    case 2: return tens > 0 ? T::AAT : T::AAx;
    case 3: return T::AAA;
    default: return T::No_Ace;
  }
}

int ThreeCardBlackjackServer::AcePlusPay(ThreeCardBlackjackAcePlusWinType type) {
  // Indexed by the enum's numeric value, so the order must match its declaration; a value past the
  // end pays 0.
  constexpr std::array<int, 7> kPays = {100, 25, 15, 6, 3, 1, 0};
  const auto index = static_cast<size_t>(type);
  return index < kPays.size() ? kPays[index] : 0;
}

}  // namespace baize
