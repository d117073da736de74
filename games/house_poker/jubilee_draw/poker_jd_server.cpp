/*
 * Deals a hand, books its stakes and settles it, answering each step through client_. The base
 * class runs the turn and river decisions and comes back here through OnTurnDecided and ShowDown.
 * RequestStartGame has to come first, since it stores the side stakes that the settlements read
 * later. Both endings, fold and showdown, settle the bonus, then the C5, and send their answer
 * last.
 */
#include "games/house_poker/jubilee_draw/poker_jd_server.h"

#include <algorithm>
#include <span>

#include "cards/card.h"
#include "games/house_poker/five_of_seven_streets.h"

namespace baize {

namespace {

int Rank(int card) { return RankNumberOfId(card); }
// The remainder by 4 is the suit: ids 5 and 9 both leave 1, so they match.
bool SameSuit(int card0, int card1) { return card0 % 4 == card1 % 4; }

}  // namespace

PokerJDServer::PokerJDServer(engine::World& world, PokerJDListener& client)
    : HousePokerHandServer(world, GameType::JUBILEE_DRAW, 5, five_of_seven::kUserStreets,
                           five_of_seven::kDealerStreets),
      client_(client) {}

void PokerJDServer::RequestStartGame(const Money& anteMoney, const Money& bonusBetMoney, const Money& c5) {
  bonusBetMoney_ = bonusBetMoney;
  c5BetMoney_ = c5;
  SetRound(JubileeDrawRound::Flop);
  DealWith({anteMoney, bonusBetMoney, c5});
  // Clears the last hand's settlement, so RequestC5Result cannot report it during this one.
  c5Result_ = {};
  PokerDJStartGameModel deal = Dealt();
  // The hint reads the player's two cards, so it can only be worked out after the deal.
  deal.isHintFold = WillFoldThisHand();
  client_.OnResponse(std::move(deal));
}

void PokerJDServer::RequestBet() {
  // Only the flop bet costs twice the ante and is handled here; a bet in another round goes to
  // Decide.
  if (!Awaits(JubileeDrawRound::Flop)) {
    Decide(true);
    return;
  }
  // The stake, the new round and the jackpot are all in place before the answer goes out, so a
  // listener that queries the server sees the turn state.
  TakeStake(anteMoney_ * 2);
  SetRound(JubileeDrawRound::Turn);
  OpenJackpot(HoleAndFlopJackpot());
  client_.OnResponse(PokerJDFlopRoundResponse{FindHandRankFlop()});
}

void PokerJDServer::RequestCheck() { Decide(false); }

void PokerJDServer::OnTurnDecided(bool /*bet*/) {
  CloseJackpot();
  client_.OnResponse(PokerJDTurnRoundResponse{FindHandRankTurn()});
}

void PokerJDServer::RequestFold() {
  if (!Awaits(JubileeDrawRound::Flop)) return;
  // Leaving the flop round first means a repeated fold stops at the check above and cannot settle
  // the side bets twice.
  SetRound(JubileeDrawRound::Entry);
  PokerJDFoldResponse response;
  response.bonusBetWinMoney = SettleBonus(response.winType, response.payoutBonusBet);
  SettleC5();
  client_.OnResponse(std::move(response));
}

void PokerJDServer::ShowDown() {
  PokerDJGameResultModel model;
  // Assigns only the base part of the model; the bonus fields keep their defaults until
  // SettleBonus fills them.
  static_cast<BoardShowdownResult&>(model) = ShowdownHands();
  const Money& a = anteMoney_;
  const Money turn = isBetTurnRound_ ? a : Money(0);
  const Money river = isBetRiverRound_ ? a : Money(0);
  switch (model.compareResult) {
    case CardHandCompareResult::Win: {
      const Money anteWin = model.userHandRank.handRank >= kAntePaysFrom ? a : Money(0);
      model.listWinMoney = {anteWin, a * 2, turn, river};
      // PayEach takes stakes and wins together, while listWinMoney holds wins alone. With an ante
      // of 10, the first item is 50: ante 10, flop bet 20 and flop win 20. A straight adds 10,
      // making 60, and a turn or river bet returns 20 each.
      PayEach({a * 5 + anteWin, turn * 2, river * 2});
      break;
    }
    case CardHandCompareResult::Lose: model.listWinMoney = {-a, -(a * 2), -turn, -river}; break;
    // Three antes are the ante plus the double flop bet, returned without a win.
    case CardHandCompareResult::Draw: PayEach({a * 3, turn, river}); break;
  }
  model.riverBetMoney = river;
  model.isDealerQualified = true;
  model.bonusBetWinMoney = SettleBonus(model.bonusBetWinType, model.bonusBetPayout);
  SettleC5();
  client_.OnResponse(
      PokerJDRiverRoundResponse{.moneyBetTurn = river, .userHandRank = model.userHandRank, .endGameModel = model});
}

Money PokerJDServer::SettleBonus(PokerDJBonusBetWinType& type, int& payout) {
  // Both outputs are set before the early return, so a hand without a bonus stake reports a loss
  // at 0, whatever the cards.
  type = PokerDJBonusBetWinType::Loss;
  payout = 0;
  if (bonusBetMoney_ <= 0) return 0;
  type = GetBonusBetWinType(userCard0_, userCard1_, dealerCard0_, dealerCard1_);
  payout = GetBonusBetPayout(type);
  return SettleSideBet(bonusBetMoney_, payout);
}

void PokerJDServer::SettleC5() {
  // The hand is ranked even without a C5 stake, because callers read it from the result after a
  // fold too.
  c5Result_.c5Hand = FindHandRankRiver();
  const int payout = GetC5BetPayout(c5Result_.c5Hand.handRank);
  c5Result_.c5BetWinMoney = SettleSideBet(c5BetMoney_, payout);
  // The multiplier is reported only with a real win, so a good hand without a stake shows 0.
  c5Result_.c5BetPayout = c5Result_.c5BetWinMoney > 0 ? payout : 0;
}

bool PokerJDServer::WillFoldThisHand(int userCard0, int userCard1) {
  const int rank0 = Rank(userCard0);
  const int rank1 = Rank(userCard1);
  if (rank0 == rank1 || SameSuit(userCard0, userCard1)) return false;
  // Two-seven adds up to 9 and folds; two-eight makes 10 and is bet.
  if (rank0 == 2 || rank1 == 2) return rank0 + rank1 < 10;
  // Twos were handled above, so a sum of 7 here can only be three-four.
  if (rank0 == 3 || rank1 == 3) return rank0 + rank1 == 7;
  return false;
}

PokerDJBonusBetWinType PokerJDServer::GetBonusBetWinType(int userCard0, int userCar1, int dealerCard0,
                                                         int dealerCard1) {
  using enum PokerDJBonusBetWinType;
  constexpr int kAce = CardRankNumber::Ace;
  const int rank0 = Rank(userCard0);
  const int rank1 = Rank(userCar1);
  if (rank0 == kAce && rank1 == kAce) {
    return Rank(dealerCard0) == kAce && Rank(dealerCard1) == kAce ? PlayerAA_DealerAA : AA;
  }
  if (rank0 == kAce || rank1 == kAce) {
    const int other = rank0 == kAce ? rank1 : rank0;
    const bool suited = SameSuit(userCard0, userCar1);
    if (other == CardRankNumber::King) return suited ? AkSuited : AkUnsuited;
    if (other == CardRankNumber::Queen || other == CardRankNumber::Jack) return suited ? AqAjSuited : AqAjUnsuited;
  }
  // Aces have already returned, so jack or higher means jacks, queens or kings.
  if (rank0 == rank1) return rank0 >= CardRankNumber::Jack ? KKQQJJ : Pair221010;
  return Loss;
}

int PokerJDServer::GetBonusBetPayout(PokerDJBonusBetWinType type) {
  const auto index = static_cast<size_t>(type);
  // A negative class turns into a huge index in the cast, so this one comparison rejects both
  // ends.
  return index < kBonusBetPayouts.size() ? kBonusBetPayouts[index] : 0;
}

int PokerJDServer::GetC5BetPayout(int handValue) {
  // A royal flush pays the same whatever its category above 900.
  return PayOf(kC5PayTable, std::min(handValue, CardHandRank::ROYAL_FLUSH_RANK));
}

}  // namespace baize
