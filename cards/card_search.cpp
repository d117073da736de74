/*
 * Answers questions about lists of card ids by turning ids into rank numbers and suits, then
 * counting, filtering or sorting them. Run and gap searches sort a copy under one reading of the
 * ace and compare neighbours, so a caller that wants the ace both high and low runs the search
 * twice. FindCountRank feeds the pair, triple and full house tests, and the higher-hand offer uses
 * those to pick helpful cards from the ones left. Nothing is kept between calls, and
 * FindStraightGap is the one function that can reorder the caller's list.
 */
#include "cards/card_search.h"

#include <algorithm>
#include <array>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/high_card_flush_hand_ranker.h"

namespace baize::CardUtils {

namespace {

// A list sorted with one aceHigh must be read with the same one: the ace changes ends between the
// two readings, so mixing them would spoil every comparison of neighbours next to an ace.
int RankOf(int id, bool aceHigh = true) { return GetCardRankNumber(id, aceHigh); }

Ids Sorted(std::span<const int> ids, bool aceHigh) {
  Ids copy(ids.begin(), ids.end());
  CardHandRanker::SortHandRank(copy, aceHigh);
  return copy;
}

template <typename Pred>
Ids Where(std::span<const int> ids, Pred pred) {
  Ids kept;
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept), pred);
  return kept;
}

template <typename Pred>
bool Any(std::span<const int> ids, Pred pred) {
  return std::any_of(ids.begin(), ids.end(), pred);
}

}  // namespace

bool ContainsCardRank(int rank, std::span<const int> listCard) {
  return Any(listCard, [rank](int id) { return RankOf(id) == rank; });
}
bool HasCardRank(int rank, std::span<const int> listCard) { return ContainsCardRank(rank, listCard); }
bool HasAce(std::span<const int> listCard) {
  // Ids 0 to 3 are the four aces, so this test needs no choice between ace high and ace low.
  return Any(listCard, [](int id) { return id / 4 == 0; });
}
// The ace reads as 14 here and so falls outside 11 to 13.
bool HasFaceCard(std::span<const int> listCard) { return HasCardRankInRange(11, 13, listCard); }
bool HasCardRankInRange(int rankLow, int rankHigh, std::span<const int> listCard) {
  return Any(listCard, [=](int id) { return RankOf(id) >= rankLow && RankOf(id) <= rankHigh; });
}
bool IsSameSuit(CardSuit suit, std::span<const int> listCard) {
  return std::all_of(listCard.begin(), listCard.end(), [suit](int id) { return GetCardSuit(id) == suit; });
}
// Reads the first card for its suit before any check, hence the need for a non-empty list; the
// two-argument form accepts an empty one and answers true.
bool IsSameSuit(std::span<const int> listCard) { return IsSameSuit(GetCardSuit(listCard.front()), listCard); }

Ids GetListCardHaveRank(std::span<const int> listCard, int rank) {
  return Where(listCard, [rank](int id) { return RankOf(id) == rank; });
}
Ids GetListCardHaveSuit(std::span<const int> listCard, CardSuit suit) {
  return Where(listCard, [suit](int id) { return GetCardSuit(id) == suit; });
}
int GetHighestCardRank(std::span<const int> listCardID, bool aceHigh) {
  int highest = 0;
  for (const int id : listCardID) highest = std::max(highest, RankOf(id, aceHigh));
  return highest;
}
int GetMaxRank(std::span<const int> listCard) { return GetHighestCardRank(listCard, true); }
namespace {
// none is both the start of the minimum and the answer for an empty list, so it has to lie above
// every rank number; both callers pass such a value.
int Lowest(std::span<const int> ids, int none) {
  int lowest = none;
  for (const int id : ids) lowest = std::min(lowest, RankOf(id));
  return lowest;
}
}  // namespace
int GetLowestCardRank(std::span<const int> listCardID) { return Lowest(listCardID, 99); }
int GetMinRank(std::span<const int> listCard) { return Lowest(listCard, 1999); }

Ids GetListCardNotInListHighest(std::span<const int> listHighestCard, std::span<const int> listCard) {
  Ids left(listCard.begin(), listCard.end());
  for (const int id : listHighestCard) {
    // Erases one copy per match, so duplicates from several decks survive: 8, 8, 12 less 8 leaves
    // 8, 12. An id that is not in the list is passed over.
    if (auto at = std::find(left.begin(), left.end(), id); at != left.end()) left.erase(at);
  }
  return left;
}

std::vector<std::pair<int, int>> FindCountRank(std::span<const int> listCard) {
  std::vector<std::pair<int, int>> counts;
  for (const int id : listCard) {
    const int rank = RankOf(id);
    // A linear search keeps the ranks in order of first appearance, which callers rely on. Ids 20,
    // 4, 21 have ranks 6, 2, 6 and give (6, 2), (2, 1).
    auto at = std::find_if(counts.begin(), counts.end(), [rank](const auto& entry) { return entry.first == rank; });
    if (at == counts.end()) {
      counts.emplace_back(rank, 1);
    } else {
      ++at->second;
    }
  }
  return counts;
}

Runs FindListPair(std::span<const int> listCardOrigin, bool willSort) {
  const Ids cards = willSort ? Sorted(listCardOrigin, true) : Ids(listCardOrigin.begin(), listCardOrigin.end());
  Runs pairs;
  for (const auto& [rank, count] : FindCountRank(cards)) {
    // Exactly two: a rank held three or four times yields no pair here, though HasPair does count
    // it. With willSort the pairs come out lowest first, aces last.
    if (count == 2) pairs.push_back(GetListCardHaveRank(cards, rank));
  }
  return pairs;
}
bool HasPair(std::span<const int> listCardOrigin) {
  const auto counts = FindCountRank(listCardOrigin);
  return std::any_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second >= 2; });
}
bool HasPairOf(std::span<const int> listCard, int rank) { return CountRank(listCard, rank) == 2; }
int CountThreeOfKind(std::span<const std::pair<int, int>> rankCounts) {
  return static_cast<int>(
      std::count_if(rankCounts.begin(), rankCounts.end(), [](const auto& entry) { return entry.second == 3; }));
}
int CountThreeOfKind(std::span<const int> listCard) { return CountThreeOfKind(FindCountRank(listCard)); }

namespace {

// Adds up the ranks skipped between sorted neighbours: 5, 6, 9 gives 2, for the missing 7 and 8. A
// repeated rank rises by 0 and adds nothing, so a caller that cares about repeats must test for
// them itself.
int GapCount(std::span<const int> ids, bool aceHigh) {
  const Ids sorted = Sorted(ids, aceHigh);
  int gaps = 0;
  for (size_t i = 1; i < sorted.size(); ++i) {
    const int rise = RankOf(sorted[i], aceHigh) - RankOf(sorted[i - 1], aceHigh);
    if (rise >= 2) gaps += rise - 1;
  }
  return gaps;
}

}  // namespace

int FindStraightGap(std::vector<int>& listCardOrigin, bool willSort) {
  if (willSort) CardHandRanker::SortHandRank(listCardOrigin, true);
  // The result does not depend on willSort, since GapCount sorts its own copy. For A, 2, 3, 5 the
  // high ace gives 1 + 8 = 9 gaps and the low ace gives 1, so the answer is 1.
  return std::min(GapCount(listCardOrigin, true), GapCount(listCardOrigin, false));
}

bool CheckIsStraight(std::span<const int> listCard) {
  // The pair test is needed because 5, 5, 6 also has no gaps. Length is not checked: a list of one
  // card, or none, passes.
  return std::min(GapCount(listCard, true), GapCount(listCard, false)) == 0 && !HasPair(listCard);
}

// Tries the ace high first and the ace low only when that finds nothing. 5, 6, 8, 9 gives the id
// of the 6 at once; A, 3, 4 has no one-rank gap with the ace at 14, but with the ace at 1 the step
// to 3 makes the ace the answer.
int FindGapItem(std::span<const int> listCardOrigin) {
  const auto firstGap = [&](bool aceHigh) -> std::optional<int> {
    const Ids sorted = Sorted(listCardOrigin, aceHigh);
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
      if (sorted[i] == kJokerCardId) continue;
      if (RankOf(sorted[i + 1], aceHigh) == RankOf(sorted[i], aceHigh) + 2) return sorted[i];
    }
    return std::nullopt;
  };
  if (auto id = firstGap(true)) return *id;
  if (!HasAce(listCardOrigin)) return 5;
  return firstGap(false).value_or(5);
}

namespace {

bool RunHolds(const Ids& run, int rank, bool aceHigh) {
  return std::any_of(run.begin(), run.end(), [&](int id) { return RankOf(id, aceHigh) == rank; });
}

// One card a rank: a repeated rank neither breaks nor extends a run.
Runs AnySuitRuns(const Ids& sorted, bool aceHigh) {
  Runs runs;
  Ids run;
  // The size is unsigned and would wrap for an empty list; FindListStraight returns before calling
  // with one. A single card makes last 0, so the loop is skipped and no run results.
  const size_t last = sorted.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (sorted[i] == kJokerCardId) continue;
    const int r = RankOf(sorted[i], aceHigh);
    const int next = RankOf(sorted[i + 1], aceHigh);
    if (next == r + 1 && sorted[i + 1] != kJokerCardId) {
      // The lower card is already in the run when the previous step added it as the upper one, or
      // when its rank is repeated. Ranks 5, 6, 6, 7 give 5, 6, 7 with the first of the two sixes.
      if (!RunHolds(run, r, aceHigh)) run.push_back(sorted[i]);
      run.push_back(sorted[i + 1]);
      // A run that reaches the last card meets no later break to close it, so it is stored here;
      // the repeated-rank branch does the same for lists such as 5, 6, 6.
      if (i + 1 == last) runs.push_back(run);
    } else if (next == r) {
      if (i + 1 == last && !run.empty()) runs.push_back(run);
    } else if (!run.empty()) {
      // A run is filled two cards at a time when it starts, so one that is not empty already has
      // the minimum length.
      runs.push_back(run);
      run.clear();
    }
  }
  return runs;
}

Runs SameSuitRuns(const Ids& sorted, bool aceHigh) {
  // One open run per suit, indexed by id % 4, because the sorted list mixes the suits. Spade 5,
  // club 5, spade 6, spade 7 builds the spade run 5, 6, 7 while the club waits alone and is
  // dropped at the end.
  std::array<Ids, 4> open;
  Runs runs;
  const auto close = [&](Ids& run) {
    // Drops lone cards but clears in either case, so the suit can start again from the next card.
    if (run.size() >= 2) runs.push_back(run);
    run.clear();
  };
  for (const int id : sorted) {
    // Ids outside the deck, which could index past the four suits when negative, take no part.
    if (id < 0 || id >= kCardsPerDeck) continue;
    Ids& run = open[static_cast<size_t>(id % 4)];
    const int r = RankOf(id, aceHigh);
    // A second copy of the same card, from another deck, neither extends nor breaks the run.
    if (!run.empty() && RankOf(run.back(), aceHigh) == r) continue;
    if (!run.empty() && RankOf(run.back(), aceHigh) != r - 1) close(run);
    run.push_back(id);
  }
  // What is still open ends at the top, lowest end first.
  std::array<size_t, 4> order = {0, 1, 2, 3};
  // An empty suit ranks 0 and sorts first, where close ignores it. Equal ends fall back to the
  // suit index, since std::sort alone does not keep the order of equals.
  const auto endRank = [&](size_t s) { return open[s].empty() ? 0 : RankOf(open[s].back(), aceHigh); };
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return endRank(a) != endRank(b) ? endRank(a) < endRank(b) : a < b; });
  for (const size_t s : order) close(open[s]);
  return runs;
}

}  // namespace

Runs FindListStraight(std::span<const int> listCard, bool isAceHigh, bool requireSameSuit) {
  if (listCard.empty()) return {};
  const Ids sorted = Sorted(listCard, isAceHigh);
  return requireSameSuit ? SameSuitRuns(sorted, isAceHigh) : AnySuitRuns(sorted, isAceHigh);
}

Runs FindListStraight(std::span<const int> listCard, bool requireSameSuit) {
  Runs runs;
  // Runs without the ace turn up in both passes: A, 5, 6 yields 5, 6 twice.
  if (HasAce(listCard)) runs = FindListStraight(listCard, false, requireSameSuit);
  for (Ids& run : FindListStraight(listCard, true, requireSameSuit)) runs.push_back(std::move(run));
  return runs;
}

Ids FindListHighestStraight(std::span<const int> listCard, bool requireSameSuit) {
  Runs runs = FindListStraight(listCard, true, requireSameSuit);
  if (HasAce(listCard)) {
    for (Ids& run : FindListStraight(listCard, false, requireSameSuit)) runs.push_back(std::move(run));
  }
  Ids best;
  for (const Ids& run : runs) {
    // GetMaxRank reads the ace as 14 even in a low run, so from A, 2, 3, 7, 8, 9 the run A, 2, 3
    // replaces 7, 8, 9. On a full tie the earlier run stays, which favours the ace-high pass.
    if (run.size() > best.size() || (run.size() == best.size() && GetMaxRank(run) > GetMaxRank(best))) best = run;
  }
  return best;
}

Ids FindListHighestFlush(std::span<const int> listCard) {
  // The order in which the groups are compared; the strict comparison below gives a challenger
  // with an equal top card no win.
  constexpr std::array<CardSuit, 4> kOrder = {CardSuit::Clubs, CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Spades};
  std::array<Ids, 4> groups;
  for (size_t i = 0; i < kOrder.size(); ++i) groups[i] = GetListCardHaveSuit(listCard, kOrder[i]);
  return cards::LongestGroup(
      groups, [](const Ids& challenger, const Ids& best) { return GetMaxRank(challenger) > GetMaxRank(best); });
}

Ids FindFirstNCardHighestByRank(std::span<const int> listCardOrigin, int n) {
  Ids sorted = Sorted(listCardOrigin, true);
  // With fewer than n cards the whole list comes back in its original order, unsorted. n must not
  // be negative, as it is subtracted from the end iterator.
  if (static_cast<int>(sorted.size()) < n) return Ids(listCardOrigin.begin(), listCardOrigin.end());
  return Ids(sorted.end() - n, sorted.end());
}

Ids FindFirstNCardHighest(std::span<const int> listCardOrigin, int n) {
  const CardHand ranked = CardHandRanker::CalculateHandRankFromListCardID(Sorted(listCardOrigin, true));
  // Eight or more ids come back with value 0, so they too are picked by plain rank.
  if (ranked.handRank < 101) return FindFirstNCardHighestByRank(listCardOrigin, n);
  // For six or seven cards these are just the best five, so asking for more than five returns
  // fewer than n.
  const Ids rankedIds = ranked.GetListCardID();
  const Ids classCards = Sorted(CardHandRanker::GetHighestCards(rankedIds, ranked), true);
  const Ids others = Sorted(GetListCardNotInListHighest(classCards, rankedIds), true);
  if (static_cast<int>(classCards.size()) >= n) return Ids(classCards.end() - n, classCards.end());
  Ids picked = classCards;
  // The return above leaves n larger than the class cards, so the unsigned subtraction cannot
  // wrap. K, K, 9, 5, 2 with n = 3 has two class cards and wants one more, the 9 from the top of
  // the others.
  const size_t wanted = std::min(others.size(), static_cast<size_t>(n) - classCards.size());
  picked.insert(picked.end(), others.end() - static_cast<std::ptrdiff_t>(wanted), others.end());
  return picked;
}

bool CanHaveHigherRankThanStraight(std::span<const int> /*listCardID*/) { return true; }

// Four cards of a suit are one short of a flush; shorter lists are turned away before the ranking
// is done.
bool CanHaveHigherFlush(std::span<const int> listCardID) {
  if (listCardID.size() < 4) return false;
  const HighCardFlushCardHand hand = HighCardFlushHandRanker::CalculateHandRank(
      HighCardFlushCardHand(std::vector<int>(listCardID.begin(), listCardID.end())));
  return hand.HighestFlush().size() >= 4;
}

namespace {

// A rank held four times is listed but not counted in threes, which is for exactly three. threes
// is reset first, so the caller need not set it.
std::vector<int> RepeatedRanks(std::span<const int> listCardID, int& threes) {
  std::vector<int> ranks;
  threes = 0;
  for (const auto& [rank, count] : FindCountRank(listCardID)) {
    if (count >= 2) ranks.push_back(rank);
    if (count == 3) ++threes;
  }
  return ranks;
}

}  // namespace

bool CanHaveHigherFullHouse(std::span<const int> listCardID) {
  int threes = 0;
  const std::vector<int> repeated = RepeatedRanks(listCardID, threes);
  // Two repeated ranks, as in 7, 7, 9, 9, or a lone triple qualify; a lone pair or a lone four of
  // a kind does not.
  return repeated.size() >= 2 || (repeated.size() == 1 && threes == 1);
}

bool CanHaveHigherFourOfKind(std::span<const int> listCardID) { return CountThreeOfKind(listCardID) > 0; }

// Tests from the strongest class down and stops at the first that fits, so 7, 7, 7, 9, 9 reports
// FourOfKind. Any triple is caught there, which leaves the full house branch to hands with two
// repeated ranks and no triple.
bool CanHaveHigherRankThanStraightReverse(std::span<const int> listCardID, PokerHandType& type) {
  if (CanHaveHigherFourOfKind(listCardID)) {
    type = PokerHandType::FourOfKind;
  } else if (CanHaveHigherFullHouse(listCardID)) {
    type = PokerHandType::FullHouse;
  } else if (CanHaveHigherFlush(listCardID)) {
    type = PokerHandType::Flush;
  } else {
    type = PokerHandType::Straight;
  }
  return true;
}

std::optional<HigherHandCards> GetListHigherFlush(std::span<const int> listCardID, std::span<const int> listCardLeft) {
  if (!CanHaveHigherFlush(listCardID)) return std::nullopt;
  constexpr std::array<std::pair<CardSuit, PokerHandType>, 4> kOrder = {
      {{CardSuit::Clubs, PokerHandType::FlushClub},
       {CardSuit::Diamonds, PokerHandType::FlushDiamond},
       {CardSuit::Hearts, PokerHandType::FlushHeart},
       {CardSuit::Spades, PokerHandType::FlushSpade}}};
  HigherHandCards found;
  for (const auto& [suit, type] : kOrder) {
    // An entry is added even when no card of the suit is left, so its list of ids can be empty.
    if (CountSuit(listCardID, suit) >= 4) found.emplace_back(type, GetListHigherSuit(listCardLeft, suit));
  }
  return found;
}

std::optional<std::vector<std::pair<int, Ids>>> GetListHigherFullHouse(std::span<const int> listCardID,
                                                                       std::span<const int> listCardLeft) {
  int threes = 0;
  const std::vector<int> repeated = RepeatedRanks(listCardID, threes);
  // A lone pair gives no result, while no repeated rank at all gives a result with an empty list;
  // callers can tell the two apart.
  if (repeated.size() == 1 && CountRank(listCardID, repeated.front()) == 2) return std::nullopt;
  std::vector<std::pair<int, Ids>> found;
  for (const int rank : repeated) found.emplace_back(rank, GetListCardHaveRank(listCardLeft, rank));
  return found;
}

Ids GetListHigherFourOfKind(std::span<const int> listCardID, std::span<const int> listCardLeft) {
  for (const int id : listCardID) {
    // The first triple in list order decides; a second one is not looked at.
    if (CountRank(listCardID, RankOf(id)) == 3) return GetListCardHaveRank(listCardLeft, RankOf(id));
  }
  return {};
}

// Expects the run highest card first: 9, 8, 7, 6 offers the tens above the front and the fives
// below the back. An ace closes its own end, so A, K, Q, J offers just tens and 4, 3, 2, A just
// fives.
Ids GetListHigherStraight(std::span<const int> listHighestStraight, std::span<const int> listCardLeft) {
  if (listHighestStraight.empty()) return {};
  const int first = RankOf(listHighestStraight.front());
  const int last = RankOf(listHighestStraight.back());
  const bool hasAce = HasAce(listHighestStraight);
  const bool aceFirst = listHighestStraight.front() / 4 == 0;
  Ids found;
  if (!hasAce || !aceFirst) {
    for (const int id : GetListCardHaveRank(listCardLeft, first + 1)) found.push_back(id);
  }
  if (!hasAce || aceFirst) {
    for (const int id : GetListCardHaveRank(listCardLeft, last - 1)) found.push_back(id);
  }
  return found;
}

Ids GetListHigherStraightFlush(std::span<const int> /*listCardID*/, std::span<const int> listCardLeft,
                               std::span<const int> listHighestStraight) {
  // A run of mixed suits offers nothing. The empty test must come first because IsSameSuit reads
  // the front card.
  if (listHighestStraight.empty() || !IsSameSuit(listHighestStraight)) return {};
  const CardSuit suit = GetCardSuit(listHighestStraight.front());
  return Where(GetListHigherStraight(listHighestStraight, listCardLeft),
               [suit](int id) { return GetCardSuit(id) == suit; });
}

}  // namespace baize::CardUtils
