/*
 * Plays a hand in two requests, with the round as the gate: RequestStartGame moves Entry to Raise,
 * RequestBet moves it back, and a request that finds the other round returns before any chips
 * move. The cards wait in userCards_ and dealerCards_ between the two, and Settle reads them with
 * anteMoney_ once the player holds five. Bonus factors come from the two tables below. Each
 * request sends its answer to client_ as its last act, after the booking.
 */
#include "games/house_poker/boston5/boston5_server.h"

#include <array>
#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "shell/game_setting.h"

namespace baize {

namespace {

// Three-card categories to units: the suited A-K-Q (900) pays as any straight flush.
constexpr std::array<std::pair<int, int>, 6> kThreeCardBonus = {{{ThreeCardHandRank::ROYAL_FLUSH_RANK, 40},
                                                                 {ThreeCardHandRank::STRAIGHT_FLUSH_RANK, 40},
                                                                 {ThreeCardHandRank::THREE_OF_KIND_RANK, 30},
                                                                 {ThreeCardHandRank::STRAIGHT_RANK, 6},
                                                                 {ThreeCardHandRank::FLUSH_RANK, 4},
                                                                 {ThreeCardHandRank::ONE_PAIR_RANK, 1}}};
// Five-card categories to units; below two pair nothing.
constexpr std::array<std::pair<int, int>, 8> kAnteBonus = {{{CardHandRank::ROYAL_FLUSH_RANK, 1000},
                                                            {CardHandRank::STRAIGHT_FLUSH_RANK, 200},
                                                            {CardHandRank::FOUR_OF_KIND_RANK, 100},
                                                            {CardHandRank::FULL_HOUSE_RANK, 25},
                                                            {CardHandRank::FLUSH_RANK, 15},
                                                            {CardHandRank::STRAIGHT_RANK, 8},
                                                            {CardHandRank::THREE_OF_KIND_RANK, 5},
                                                            {CardHandRank::TWO_PAIR_RANK, 2}}};

}  // namespace

// Keeps a reference to the listener, which must therefore outlive the server.
Boston5Server::Boston5Server(engine::World& world, Boston5Listener& client)
    : HouseBonusServer(world, GameType::BOSTON_5), client_(client) {}

// The pay table panel prints its rows from this same table, so the figures shown follow the
// figures paid.
PayTable Boston5Server::AnteBonusPays() { return kAnteBonus; }

int Boston5Server::ThreeCardBonusFactor(int threeCardValue) { return PayOf(kThreeCardBonus, threeCardValue); }

// Only the category counts, not the cards within it: every plain flush pays 15.
int Boston5Server::AnteBonusFactor(cards::HandStrength strength) {
  return PayOf(kAnteBonus, cards::StrengthCategory(strength));
}

void Boston5Server::RequestStartGame(const Money& unit, bool betBonus) {
  if (!Awaits(Boston5Round::Entry)) return;
  SetRound(Boston5Round::Raise);
  StartHand(unit);
  TakeStake(unit * kDealUnits);
  const Money bonusStake = betBonus ? unit : Money();
  if (betBonus) TakeStake(bonusStake);
  // The dealer's five come before the player's three, so the player's last two, drawn at the
  // raise, are the ninth and tenth; another order gives other hands.
  dealerCards_ = DealInOrder(kHandCards);
  userCards_ = DealInOrder(kThreeCards);

  // The span's length is part of its type, so userCards_ must hold the three cards by now.
  const std::span<const int, kThreeCards> three(userCards_.data(), kThreeCards);
  const int value = cards::ThreeCardStrengthValue(cards::ThreeCardStrengthOf(three));
  const int factor = ThreeCardBonusFactor(value);
  CardHand userThree(userCards_);
  ThreeCardPokerHandRanker::CalculateHandRank(userThree);
  // The braces are evaluated before the call, so the bonus is booked when the listener runs. With
  // a unit of 100 and three of a kind, the factor is 30 and bonusWin 3000, the stake not counted.
  client_.OnResponse(Boston5DealResponse{.userCards = userCards_,
                                         .dealerCards = dealerCards_,
                                         .userThree = std::move(userThree),
                                         .bonusStake = bonusStake,
                                         .bonusWin = SettleSideBet(bonusStake, factor),
                                         .bonusFactor = factor});
}

void Boston5Server::RequestBet() {
  if (!Awaits(Boston5Round::Raise)) return;
  SetRound(Boston5Round::Entry);
  TakeStake(anteMoney_ * kRaiseUnits);
  const std::vector<int> drawn = DealInOrder(kHandCards - kThreeCards);
  // Appended after the first three, which makes the five cards Settle ranks.
  userCards_.insert(userCards_.end(), drawn.begin(), drawn.end());
  Boston5ResultResponse result = Settle();
  result.drawnCards = drawn;
  client_.OnResponse(std::move(result));
}

// Books chips as well as ranking, so it must run once per hand.
Boston5ResultResponse Boston5Server::Settle() {
  const Money& u = anteMoney_;
  const cards::HandStrength user = cards::StrengthOf(userCards_);
  const cards::HandStrength dealer = cards::StrengthOf(dealerCards_);
  Boston5ResultResponse result;
  result.userHand = CardHandRanker::CalculateHandRankFromListCardID(userCards_);
  result.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(dealerCards_);
  result.compareResult = cards::CompareStrengths(user, dealer);
  // Units returned, stakes included. At a unit of 100 the player has laid 500: a win returns 900,
  // a tie 500, a loss nothing.
  const int back = result.compareResult == CardHandCompareResult::Win    ? kWinUnits
                   : result.compareResult == CardHandCompareResult::Draw ? kTieUnits
                                                                         : 0;
  result.mainBooked = PayEach({u * back});
  result.anteBonusFactor = AnteBonusFactor(user);
  result.anteBonus = u * result.anteBonusFactor;
  // Booked apart from the wagers, since the table releases the two sums separately. A losing
  // straight at a unit of 100 still brings 800 here.
  result.anteBonusBooked = PayEach({result.anteBonus});
  return result;
}

}  // namespace baize
