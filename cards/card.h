// Card: a card as a cheap value. A card is named by one int, its id: 0..51 for the standard deck
// (rank index id / 4 with the ace at 0 and the king at 12, suit id % 4), 52 for the joker, 999 for
// the placeholder that pads short hands and -1 for an empty slot. Lists of ids are what servers,
// rankers and views exchange; a Card is what a hand record holds.
#pragma once

#include <string>

namespace baize {

enum class CardSuit : int {
  Spades = 0,
  Clubs = 1,
  Diamonds = 2,
  Hearts = 3,
  Null = 4,  // the placeholder's
};

inline constexpr int kJokerCardId = 52;
inline constexpr int kNullCardId = 999;
inline constexpr int kEmptyCardSlot = -1;
inline constexpr int kCardsPerDeck = 52;
// The placeholder's rank index lies above every real one. It is fixed, and the evaluators never
// let a placeholder match anything, so padding can neither pair nor draw a random number.
inline constexpr int kNullCardRankIndex = 19;

// Rank numbers: two 2 .. king 13, ace 14 (1 where it plays low). The joker's constant is its id.
namespace CardRankNumber {
inline constexpr int Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10,
                     Jack = 11, Queen = 12, King = 13, Ace = 14, Joker = 52;
}

// The rank number of a rank index 0..12; 0 for any other index (joker, placeholder).
constexpr int RankNumberOfIndex(int rankIndex, bool aceHigh = true) {
  if (rankIndex == 0) return aceHigh ? 14 : 1;
  return rankIndex >= 1 && rankIndex <= 12 ? rankIndex + 1 : 0;
}
// Ids outside 0..51 (joker, placeholder) have rank number 0.
constexpr int RankNumberOfId(int id, bool aceHigh = true) {
  return id >= 0 && id < kCardsPerDeck ? RankNumberOfIndex(id / 4, aceHigh) : 0;
}

// The readable form of a card from which ids are built.
struct CardName {
  CardName(int rank, CardSuit suit) : rank_(rank), suit_(suit) {}
  int Rank() const { return rank_; }  // 2..14, the ace 14; 52 for the joker
  CardSuit Suit() const { return suit_; }

 private:
  int rank_;
  CardSuit suit_;
};

class Card {
 public:
  static constexpr int NULL_CARD_ID = kNullCardId;

  constexpr explicit Card(int id) : cardID_(id) {
    InitSuit();
    InitRank();
  }

  int ID() const { return cardID_; }
  CardSuit Suit() const { return suit_; }
  int Rank() const { return rank_; }              // rank index, ace 0
  int RankNumber() const { return rankNumber_; }  // ace 14; 0 outside 0..51
  bool IsPlaceholder() const { return cardID_ == kNullCardId; }

  // "Ace", "2".."10", "J", "Q", "K"; "none" for any other rank index.
  std::string GetRankName() const;
  // The id, its rank name and its suit's name: "0_Ace_Spades", "999_none_NULL".
  static std::string GetName(int id);

  bool operator==(const Card& other) const { return cardID_ == other.cardID_; }

 private:
  constexpr void InitSuit() {
    if (cardID_ == kNullCardId) {
      suit_ = CardSuit::Null;
    } else if (cardID_ % 4 >= 0) {
      suit_ = static_cast<CardSuit>(cardID_ % 4);
    }
  }
  constexpr void InitRank() {
    rank_ = cardID_ == kNullCardId ? kNullCardRankIndex : cardID_ / 4;
    rankNumber_ = cardID_ == kNullCardId ? 0 : RankNumberOfIndex(rank_);
  }

  int cardID_;
  CardSuit suit_ = CardSuit::Spades;
  int rank_ = 0;
  int rankNumber_ = 0;
};

}  // namespace baize
