/*
 * Runs a hand from one ante through three street bets to a settlement or a fold, and advises on
 * the decision in play. The current round tells which cards are still hidden and which hint rule
 * applies, so code that needs it reads it before moving it on. All five cards are dealt at the
 * start, and a street's answer only names the next one to show. The hint rules are given no card
 * that is still face down.
 */
#include "games/house_poker/mississippi_stud/mis_stud_server.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "cards/card_search.h"
#include "cards/card_utils.h"
#include "cards/hand_strength.h"

namespace baize {

namespace {

constexpr int kFirstCommunity = MisStudServer::kOwnCards;

// The five-card scale of the cards seen: a pair 100 + its rank (ace 14), no pair below 100.
int ScaleValue(std::span<const int> ids) { return cards::StrengthScaleValue(cards::StrengthOf(ids)); }
constexpr int kPairOfSixes = CardHandRank::ONE_PAIR_RANK + MisStudServer::kLowestPushPair;
// The lowest pair, twos, stands at 102 on this scale, so a value above this one means a pair or
// better.
constexpr int kPair = CardHandRank::ONE_PAIR_RANK;

int Rank(int id) { return CardUtils::GetCardRankNumber(id, true); }

// Ten to ace 2, six to nine 1, two to five 0.
int Points(std::span<const int> ids) {
  // King, seven and three give 2 + 1 + 0 = 3.
  return std::accumulate(ids.begin(), ids.end(), 0, [](int sum, int id) {
    const int rank = Rank(id);
    return sum + (rank >= 10 ? 2 : rank >= 6 ? 1 : 0);
  });
}

// The span must not be empty, since both iterators are dereferenced.
std::pair<int, int> LowAndHigh(std::span<const int> ids) {
  const auto [low, high] = std::minmax_element(ids.begin(), ids.end(), [](int a, int b) { return Rank(a) < Rank(b); });
  return {Rank(*low), Rank(*high)};
}

}  // namespace

MisStudServer::MisStudServer(engine::World& world, MisStudListener& client)
    : StreetBonusServer(world, GameType::MIS_STUD, client, {.antes = 3}) {}

void MisStudServer::RequestStartGame(const Money& ante, const Money& threeCard, const Money& sixCard) {
  if (!Awaits(MisStudRound::Entry)) return;
  SetRound(MisStudRound::FirstStreet);
  DealFive(ante, ante, threeCard, sixCard);
  client_.OnResponse(StreetDeal{.cards = cards_});
}

void MisStudServer::RequestBetStreet(int count) {
  const MisStudRound round = GetCurrentRound();
  if (round == MisStudRound::Entry || count < 1 || count > kMaxStreetBet) return;
  const int street = BetStreet(count);
  if (round != MisStudRound::ThirdStreet) {
    // Relies on the street rounds being consecutive values of the enum.
    SetRound(static_cast<MisStudRound>(static_cast<int>(round) + 1));
    client_.OnResponse(StreetCard{.index = kFirstCommunity + street, .count = count});
    return;
  }
  // The last street decides the hand: it is settled here, so leaving during its show loses nothing.
  SetRound(MisStudRound::Entry);
  StreetResult end = SettleHand(cards_, kHandPays.OfCards(cards_), StreetStakes(), 0);
  end.count = count;
  end.threeCard = GetResultThreeCard(Community(), betMoneyThreeCard_);
  end.sixCard = SettleSixCardAndJackpot();
  client_.OnResponse(std::move(end));
}

void MisStudServer::RequestEndGameFold() {
  if (Awaits(MisStudRound::Entry)) return;
  StreetFold fold;
  // Taken before the round is reset, because FirstHidden counts from it: on the second street it
  // gives 2 + 2 - 1 = 3, so cards 3 and 4 are still to turn.
  fold.firstHidden = FirstHidden();
  SetRound(MisStudRound::Entry);
  fold.sideBets = betMoneyThreeCard_ > 0 || betMoneySixCard_ > 0;
  fold.threeCard = GetResultThreeCard(Community(), betMoneyThreeCard_);
  fold.sixCard = GetResultSixCard(cards_, betMoneySixCard_, true);
  // The five are shown for the side bets, and earn the jackpot as a played hand does.
  if (fold.sideBets) OpenJackpot(JackpotClassOf(cards_));
  client_.OnResponse(std::move(fold));
}

int MisStudServer::FirstHidden() const { return kFirstCommunity + static_cast<int>(GetCurrentRound()) - 1; }

// The hints.

MisStudAction MisStudServer::GetHintAction() const {
  const MisStudRound round = GetCurrentRound();
  if (round == MisStudRound::Entry || cards_.size() < kHandCards) return MisStudAction::Fold;
  // Two, three or four cards by street. The size test above keeps first() within the hand, as a
  // longer count than the span holds is undefined.
  const std::span<const int> seen = std::span(cards_).first(kOwnCards + static_cast<size_t>(round) - 1);
  switch (round) {
    case MisStudRound::FirstStreet: return GetHint2Card(seen);
    case MisStudRound::SecondStreet: return GetHint3Card(seen);
    // Only the fourth-card rule looks back at the betting: a maximum bet on either earlier street
    // loosens its points test.
    default: return GetHint4Card(seen, StreetBet(0) == kMaxStreetBet || StreetBet(1) == kMaxStreetBet);
  }
}

// Read by rank, not in the order dealt, so both orders of two cards get one answer.
MisStudAction MisStudServer::GetHint2Card(std::span<const int> two) {
  const auto [low, high] = LowAndHigh(two);
  if (low == high) return MisStudAction::Raise3X;
  // One card of ten or higher is enough, and so are two from six to nine: ten-three and seven-six
  // both score 2, while nine-four scores 1.
  if (Points(two) >= 2) return MisStudAction::Raise;
  constexpr int kSuitedAtLeast = 6;  // both cards
  if (CardUtils::IsSameSuit(two) && low >= kSuitedAtLeast) return MisStudAction::Raise;
  return MisStudAction::Fold;
}

MisStudAction MisStudServer::GetHint3Card(std::span<const int> three) {
  const int value = ScaleValue(three);
  if (value >= kPairOfSixes) return MisStudAction::Raise3X;
  const auto [low, high] = LowAndHigh(three);
  const bool suited = CardUtils::IsSameSuit(three);
  constexpr int kLowestSuitedRun = 5;
  if (suited && CardUtils::CheckIsStraight(three) && low >= kLowestSuitedRun) return MisStudAction::Raise3X;
  std::vector<int> sorted(three.begin(), three.end());
  const int gaps = CardUtils::FindStraightGap(sorted, true);
  const int points = Points(three);
  // Three suited cards never fold: whatever misses the two stronger tests still raises.
  if (suited) {
    constexpr int kJackHigh = 11;
    if (gaps == 1 && high >= kJackHigh && !CardUtils::HasPair(three)) return MisStudAction::Raise3X;
    // Five points need at least two cards of ten or higher, with the third no lower than six.
    if (gaps == 2 && points >= 5) return MisStudAction::Raise3X;
    return MisStudAction::Raise;
  }
  // Sixes and better have already returned, so the value test here catches the pairs of twos to
  // fives, 102 to 105.
  if (points >= 3 || value > kPair) return MisStudAction::Raise;
  if (gaps == 1) return points >= 2 ? MisStudAction::Raise : MisStudAction::Fold;
  if (gaps >= 2) return MisStudAction::Fold;
  constexpr int kLowestRun = 4;
  // The lowest card alone decides here: an unsuited 4-5-6 raises although it has only 1 point, and
  // 3-4-5 folds.
  return low >= kLowestRun ? MisStudAction::Raise : MisStudAction::Fold;
}

MisStudAction MisStudServer::GetHint4Card(std::span<const int> four, bool tripledBefore) {
  const int value = ScaleValue(four);
  if (value >= kPairOfSixes || CardUtils::IsSameSuit(four)) return MisStudAction::Raise3X;
  if (CardUtils::CheckIsStraight(four)) {
    constexpr int kLowestStrongRun = 8;
    // 8-9-10-jack gets the triple raise, 7-8-9-10 the single one.
    return LowAndHigh(four).first >= kLowestStrongRun ? MisStudAction::Raise3X : MisStudAction::Raise;
  }
  const int points = Points(four);
  // Unsuited king, seven, three and two score 3, so they raise only if an earlier street was bet
  // at the maximum, and fold otherwise.
  if (value > kPair || points >= 4 || (points == 3 && tripledBefore)) return MisStudAction::Raise;
  return MisStudAction::Fold;
}

}  // namespace baize
