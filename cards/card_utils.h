// CardUtils: what plain arithmetic and lookup give of card ids (ranks, suits, names), counting,
// decks and the one random draw. The searches over lists of ids are in card_search.h.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cards/card.h"
#include "shell/poker_hand_type.h"

namespace baize::engine {
class Random;
}

namespace baize::CardUtils {

int GetCardRankNumber(int cardID, bool aceHigh);
// The blackjack value: ace 1, two to nine their pips, ten and faces 10; 0 outside 0..51.
int GetCardRankValue(int cardID);
// id % 4 when it is 1..3, otherwise spades.
CardSuit GetCardSuit(int cardID);
// "A", "2".."10", "J", "Q", "K"; "Joker" for 52; otherwise empty.
std::string GetCardRankName(int cardID);
// "Spades", "Club", "Diamond", "Heart"; "s" for a negative remainder.
std::string GetCardSuitString(int cardID);
std::string GetCardRankNameAndSuit(int cardID);  // "A_Spades"
std::string GetSuitAndRankString(int cardID);    // "KHeart"
// By rank number, the ace as 14 or 1.
std::string GetCardNameFromRank(int rank);
int GetCardIdFromName(const CardName& name);
// As above, with a name of rank 52 giving the joker whatever its suit.
std::vector<int> GetListCardIdFromName(std::span<const CardName> names);
std::vector<int> GetListIdFromListCard(std::span<const Card> cards);
// A hand value's category: rounded down to its hundred. The side-bet pay tables are keyed by it.
constexpr int GetBareRank(int rank) { return rank / 100 * 100; }

int CountRank(std::span<const int> listCard, int rank);
int CountSuit(std::span<const int> listCard, CardSuit suit);
int CountCardID(std::span<const int> listCard, int cardID);

// deckCount ordered passes of 0..51, not shuffled: every draw takes a random position.
std::vector<int> GenerateRandomDeck(int deckCount);
// count passes of 0..50: the developer deck that lacks the king of hearts.
std::vector<int> GenerateListCard(int count);
// The one draw: the id at a uniformly random position, taken out. The list must not be empty.
int GetCardFromList(std::vector<int>& listCard, engine::Random& random);
// The first id of the rank number (ace 14), or 12 when there is none.
int GetFirstCardWithRank(std::span<const int> listCard, int rank);
// The same, taken out of the list.
int GetCardRankFromList(std::vector<int>& listCard, int rank);
// Developer deal: up to 20 attempts at cardCount cards of the class handType from a copy of the
// deck; the deck then loses the cards of the attempt returned.
std::vector<int> GetRandomHand(std::vector<int>& listCardOrigin, PokerHandType handType, int cardCount,
                               engine::Random& random);

}  // namespace baize::CardUtils
