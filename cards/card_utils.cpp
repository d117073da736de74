/*
 * Reads rank, suit and names out of card ids, builds decks of ids, and deals hands of a wanted
 * poker class. An id is the rank index times four plus the suit, with the ace at index 0 and
 * spades at 0, so division and remainder take it apart. GetRandomHand works on a copy of the
 * caller's deck: SeedCards takes the cards that make the class, random draws fill the rest, and
 * the strength check accepts the result or starts again. Random numbers come from the generator
 * passed in.
 */
#include "cards/card_utils.h"

#include <algorithm>
#include <array>

#include "cards/hand_strength.h"
#include "engine/random.h"
#include "shell/hand_texts.h"

namespace baize::CardUtils {

// Id 50 divides to index 12, the king, and leaves suit 2, diamonds.
int GetCardRankNumber(int cardID, bool aceHigh) { return RankNumberOfIndex(cardID / 4, aceHigh); }

int GetCardRankValue(int cardID) {
  const int index = cardID / 4;
  if (index < 0 || index > 12) return 0;
  // The ace counts 1 and the jack, queen and king are capped at 10: the jack's index 10 gives 11,
  // cut to 10.
  return std::min(index + 1, 10);
}

CardSuit GetCardSuit(int cardID) {
  const int suit = cardID % 4;
  // The cast relies on the enum numbering clubs, diamonds and hearts as the remainders 1 to 3.
  // Remainder 0, or a negative one, gives spades.
  return suit >= 1 ? static_cast<CardSuit>(suit) : CardSuit::Spades;
}

std::string GetCardRankName(int cardID) {
  static constexpr std::array<const char*, 13> kNames = {"A", "2", "3",  "4", "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
  if (cardID == kJokerCardId) return "Joker";
  const int index = cardID / 4;
  return index >= 0 && index <= 12 ? kNames[index] : "";
}

std::string GetCardSuitString(int cardID) {
  static constexpr std::array<const char*, 4> kNames = {"Spades", "Club", "Diamond", "Heart"};
  const int suit = cardID % 4;
  // In C++ a negative id can leave a negative remainder, which must not index the table.
  return suit >= 0 ? kNames[suit] : "s";
}

std::string GetCardRankNameAndSuit(int cardID) { return GetCardRankName(cardID) + "_" + GetCardSuitString(cardID); }

std::string GetSuitAndRankString(int cardID) { return GetCardRankName(cardID) + GetCardSuitString(cardID); }

std::string GetCardNameFromRank(int rank) { return Utility::GetCardNameFromRank(rank); }

int GetCardIdFromName(const CardName& name) {
  // The ace goes back to 1 because ids put it first. The queen of diamonds is 12 * 4 - 4 + 2 = 46.
  const int rank = name.Rank() == CardRankNumber::Ace ? 1 : name.Rank();
  return rank * 4 - 4 + static_cast<int>(name.Suit());
}

std::vector<int> GetListCardIdFromName(std::span<const CardName> names) {
  std::vector<int> ids;
  for (const CardName& name : names) {
    ids.push_back(name.Rank() == CardRankNumber::Joker ? kJokerCardId : GetCardIdFromName(name));
  }
  return ids;
}

std::vector<int> GetListIdFromListCard(std::span<const Card> cards) {
  std::vector<int> ids;
  for (const Card& card : cards) ids.push_back(card.ID());
  return ids;
}

// Aces are counted under 14; asking for 1 does not find them.
int CountRank(std::span<const int> listCard, int rank) {
  return static_cast<int>(
      std::count_if(listCard.begin(), listCard.end(), [rank](int id) { return GetCardRankNumber(id, true) == rank; }));
}

int CountSuit(std::span<const int> listCard, CardSuit suit) {
  return static_cast<int>(
      std::count_if(listCard.begin(), listCard.end(), [suit](int id) { return GetCardSuit(id) == suit; }));
}

int CountCardID(std::span<const int> listCard, int cardID) {
  return static_cast<int>(std::count(listCard.begin(), listCard.end(), cardID));
}

namespace {

std::vector<int> Passes(int count, int idsPerPass) {
  std::vector<int> ids;
  // The max keeps a negative count from becoming a huge unsigned size; the loop then adds nothing.
  ids.reserve(static_cast<size_t>(std::max(count, 0) * idsPerPass));
  for (int pass = 0; pass < count; ++pass) {
    for (int id = 0; id < idsPerPass; ++id) ids.push_back(id);
  }
  return ids;
}

}  // namespace

// The ids come in ascending order, deck after deck; chance enters when GetCardFromList draws.
std::vector<int> GenerateRandomDeck(int deckCount) { return Passes(deckCount, kCardsPerDeck); }

std::vector<int> GenerateListCard(int count) { return Passes(count, kCardsPerDeck - 1); }

int GetCardFromList(std::vector<int>& listCard, engine::Random& random) {
  // The upper bound is exclusive, so each position can be drawn. The list must hold a card, since
  // the result is read at once.
  const auto at = listCard.begin() + random.Range(0, static_cast<int>(listCard.size()));
  const int id = *at;
  listCard.erase(at);
  return id;
}

int GetFirstCardWithRank(std::span<const int> listCard, int rank) {
  const auto at =
      std::find_if(listCard.begin(), listCard.end(), [rank](int id) { return GetCardRankNumber(id, true) == rank; });
  return at != listCard.end() ? *at : 12;  // the four of spades, kept for the developer deals that rely on it
}

int GetCardRankFromList(std::vector<int>& listCard, int rank) {
  const int id = GetFirstCardWithRank(listCard, rank);
  // The id may be the fallback rather than a card of the list, so its removal is conditional.
  if (auto at = std::find(listCard.begin(), listCard.end(), id); at != listCard.end()) listCard.erase(at);
  return id;
}

namespace {

// The seed cards of one attempt at a hand of the class, taken out of the working deck.
std::vector<int> SeedCards(std::vector<int>& deck, PokerHandType type, engine::Random& random) {
  std::vector<int> hand;
  const auto take = [&](int rank, int count) {
    for (int i = 0; i < count; ++i) hand.push_back(GetCardRankFromList(deck, rank));
  };
  // Adds an exact id whether or not the deck still holds it, unlike take, which searches by rank.
  const auto place = [&](int id) {
    hand.push_back(id);
    if (auto at = std::find(deck.begin(), deck.end(), id); at != deck.end()) deck.erase(at);
  };
  // Gives 2 to 13, so aces do not seed the classes that use it.
  const auto randomRank = [&] { return random.Range(2, 14); };
  const auto otherRank = [&](int than) {
    int rank = randomRank();
    while (rank == than) rank = randomRank();
    return rank;
  };
  switch (type) {
    case PokerHandType::RoyalFlush: {
      const int s = random.Range(0, 4);
      // Indexes 9 to 12 and 0: ten, jack, queen, king and ace of suit s.
      for (const int id : {36 + s, 40 + s, 44 + s, 48 + s, s}) place(id);
      break;
    }
    case PokerHandType::StraightFlush: {
      // Starts from index 2 to 7, so the highest run is eight to queen and cannot become a royal
      // flush.
      const int j = random.Range(2, 8);
      const int s = random.Range(0, 4);
      for (int k = j; k <= j + 4; ++k) place(k * 4 + s);
      break;
    }
    case PokerHandType::FourOfKind: take(randomRank(), 4); break;
    case PokerHandType::FullHouse: {
      const int pair = randomRank();
      take(pair, 2);
      take(otherRank(pair), 3);
      break;
    }
    case PokerHandType::Flush: {
      const int s = random.Range(0, 4);
      std::vector<int> indexes;
      // Five different indexes may still form a straight flush; the check in GetRandomHand rejects
      // that attempt.
      while (indexes.size() < 5) {
        const int j = random.Range(0, 12);  // ace .. queen: the developer flush is never king-high
        if (std::find(indexes.begin(), indexes.end(), j) == indexes.end()) indexes.push_back(j);
      }
      for (const int j : indexes) place(j * 4 + s);
      break;
    }
    case PokerHandType::Straight: {
      // Starts at 2 to 8, so the top card is a queen at most.
      const int start = random.Range(2, 9);
      for (int rank = start; rank < start + 5; ++rank) take(rank, 1);
      break;
    }
    case PokerHandType::ThreeOfKind: take(randomRank(), 3); break;
    case PokerHandType::TwoPair: {
      const int first = randomRank();
      take(first, 2);
      take(otherRank(first), 2);
      break;
    }
    case PokerHandType::OnePair: take(randomRank(), 2); break;
    case PokerHandType::Highcard:
      for (int i = 0; i < 5; ++i) hand.push_back(GetCardFromList(deck, random));
      break;
    case PokerHandType::FiveAce:
      take(CardRankNumber::Ace, 4);
      // Adds the ace of spades again even though take may have removed it, which makes the fifth
      // ace.
      place(0);
      break;
    default: break;
  }
  return hand;
}

}  // namespace

// If every attempt fails, the last hand is returned anyway, so the class is not guaranteed. Seeds
// are not cut either: a full house asked for with cardCount 3 still has five cards.
std::vector<int> GetRandomHand(std::vector<int>& listCardOrigin, PokerHandType handType, int cardCount,
                               engine::Random& random) {
  constexpr int kAttempts = 20;
  std::vector<int> deck;
  std::vector<int> hand;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Each attempt starts from the full deck, or the cards of rejected hands would be lost.
    deck = listCardOrigin;
    hand = SeedCards(deck, handType, random);
    while (static_cast<int>(hand.size()) < cardCount) hand.push_back(GetCardFromList(deck, random));
    // A five-ace hand is never ranked, so its attempts run out. The deck is one deck's, which
    // the strength reads.
    if (handType != PokerHandType::FiveAce && cards::StrengthHandType(cards::StrengthOf(hand)) == handType) break;
  }
  // Written back after the loop, so the caller's deck loses just the cards of the returned hand.
  listCardOrigin = deck;
  return hand;
}

}  // namespace baize::CardUtils
