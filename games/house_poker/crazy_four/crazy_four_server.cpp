/*
 * Deals a hand, takes its stakes and settles it, answering the listener last at each step.
 * RequestStartGame leaves behind the two bonus stakes and whether the big raise is allowed.
 * RequestRaise or RequestEndGame then closes the hand through the shared Settle, where a bet count
 * of 0 means the fold. Settle reads the stored stakes and cards, so it relies on a deal having
 * gone through first.
 */
#include "games/house_poker/crazy_four/crazy_four_server.h"

#include <iterator>
#include <utility>

#include "cards/card_utils.h"
#include "cards/crazy_four_hand_ranker.h"

namespace baize {

namespace {

using Type = CrazyFourPokerSuperBonusWinType;
namespace Rank = CrazyFourPokerHandRank;

// The super bonus in half units to 1, by class: the flush pays 1.5.
constexpr int kSuperBonusHalves[] = {400, 60, 30, 4, 3, 2, 0, 0};
// Pays are indexed by enum value, so a class added before NONE without its own pay stops the
// build.
static_assert(std::size(kSuperBonusHalves) == static_cast<size_t>(Type::NONE) + 1);
int SuperBonusHalves(Type type) { return kSuperBonusHalves[static_cast<size_t>(type)]; }

// The super bonus class of the player's five and their four-card value, before the result.
Type SuperBonusClass(std::span<const int> userCards, int fourCardValue) {
  // The tests run best first with only lower bounds: a flush test placed earlier would also catch
  // three of a kind. Four aces are counted from the cards because the next test takes any four of
  // a kind.
  if (CardUtils::CountRank(userCards, CardRankNumber::Ace) > 3) return Type::FOUR_ACE;
  if (fourCardValue >= Rank::FOUR_OF_KIND) return Type::FOUR_2K;
  if (fourCardValue >= Rank::STRAIGHT_FLUSH_RANK) return Type::STRAIGHT_FLUSH;
  if (fourCardValue >= Rank::THREE_OF_KIND_RANK) return Type::THREE_KIND;
  if (fourCardValue >= Rank::FLUSH_RANK) return Type::FLUSH;
  if (fourCardValue >= Rank::STRAIGHT_RANK) return Type::STRAIGHT;
  return Type::NONE;
}

}  // namespace

CrazyFourPokerServer::CrazyFourPokerServer(engine::World& world, CrazyFourPokerListener& client)
    : ClosedRowsServer(world, GameType::CRAZY_FOUR, client, {.ads = 2, .lastBetStandsAsAnte = true}) {}

float CrazyFourPokerServer::GetSuperBonusWinFactor(CrazyFourPokerSuperBonusWinType type) {
  return static_cast<float>(SuperBonusHalves(type)) / 2.0F;
}

// Whole halves keep the factor an integer: 10 on a flush wins 10 x 3 / 2 = 15, stake not included.
Money CrazyFourPokerServer::SuperBonusWin(const Money& stake, CrazyFourPokerSuperBonusWinType type) {
  return stake * Money(SuperBonusHalves(type)) / Money(2);
}

void CrazyFourPokerServer::RequestStartGame(const Money& anteBet, const Money& queenUpBetMoney,
                                            const Money& sixCardBonusBetMoney) {
  // The super bonus is one more ante, taken with it; one card to the player, then one to the
  // dealer, five times.
  if (!OpenDeal(anteBet, {anteBet * 2, queenUpBetMoney, sixCardBonusBetMoney}, kHandCards, true, true)) return;
  superBonusMoney_ = anteBet;
  betMoneySixCard_ = sixCardBonusBetMoney;

  auto response = DealtRows<CrazyFourPokerDealResponse>(CrazyFourPokerHandRanker::CalculateHand5Card(userCards_));
  // Kept beyond the answer because RequestRaise checks it again when the decision comes.
  allow3xBet_ = response.userHand.handRank > k3xAbove;
  response.allow3xBet = allow3xBet_;
  response.queenUp = SettleDealSideBet(queenUpBetMoney, PayReached(kQueenUpPays, response.userHand.handRank));
  OpenJackpot(JackpotClassOf(userCards_));
  client_.OnResponse(std::move(response));
}

void CrazyFourPokerServer::RequestRaise(int betCount) {
  // The count is tested before DecideWithBet, so a refused one, such as 2, leaves the decision
  // open.
  if (betCount != 1 && !(betCount == kBigRaise && allow3xBet_)) return;
  if (!DecideWithBet(betCount)) return;
  client_.OnResponse(Settle(betCount));
}

void CrazyFourPokerServer::RequestEndGame(int betCount) {
  if (betCount != 0 || !Decide()) return;
  client_.OnResponse(Settle(0));
}

CrazyFourPokerResultResponse CrazyFourPokerServer::Settle(int betCount) {
  const cards::BestFour user = cards::BestFourOfFive(FirstOf<kHandCards>(userCards_));
  const cards::BestFour dealer = cards::BestFourOfFive(FirstOf<kHandCards>(dealerCards_));
  CrazyFourPokerResultResponse r;
  r.userHand = CrazyFourPokerHandRanker::CalculateHand5Card(userCards_);
  r.dealerHand = CrazyFourPokerHandRanker::CalculateHand5Card(dealerCards_);
  r.compareResult = cards::CompareFourCardStrengths(user.strength, dealer.strength);
  r.isFold = betCount == 0;
  r.isDealerQualified = IsDealerQualified(r.dealerHand.handRank);
  r.superBonusWinType = SuperBonusClass(userCards_, r.userHand.handRank);

  if (!r.isFold) {
    // Here NONE still means below a straight; from here on it means lost. A tie, a win or an
    // unqualified dealer turns it into PUSH.
    if (r.superBonusWinType == Type::NONE) {
      const bool beaten = r.compareResult == CardHandCompareResult::Lose && r.isDealerQualified;
      r.superBonusWinType = beaten ? Type::NONE : Type::PUSH;
    }
    // Against a dealer who does not qualify the play bet wins and the ante comes back.
    SettleMain(r, betCount, {.betWinsUnqualified = true});

    // A flush on 10 books 25, a push books 10 with a win of 0. After a fold the class may still
    // name a flush, yet both amounts stay 0.
    r.superBonusWin = SuperBonusWin(superBonusMoney_, r.superBonusWinType);
    if (r.superBonusWin > 0) {
      r.superBonusBooked = PayEach({superBonusMoney_ + r.superBonusWin});
    } else if (r.superBonusWinType == Type::PUSH) {
      r.superBonusBooked = PayEach({superBonusMoney_});
    }
  }

  // Only a stake draws the bonus card.
  if (betMoneySixCard_ > 0) SettleSixCardOn(r, userCards_, true);
  return r;
}

}  // namespace baize
