// Plain values of the blackjack-like families that the table kit's labels and jackpot chips read:
// a valued blackjack hand, a valued Ban Luck hand, the three-card blackjack ace bet's outcomes and
// the life of a seat's emoticon. The rankers that make them belong to their families.
#pragma once

#include <cstdint>
#include <vector>

namespace baize {

// The class of a total: 16 to 21 License, above 21 Burst, anything else none. Only Burst decides
// anything in blackjack; the other two are the Ban Luck terms.
enum class BJHandRank : int32_t { License = 0, Burst = 1, none = 2 };

// A valued blackjack hand, as the family's ranker makes it and the labels show it.
struct BlackjackHandRank {
  std::vector<int> Cards;  // a copy, in the caller's order
  int point = 0;
  bool isBlackjack = false;  // two cards: an ace and a ten-valued card
  BJHandRank HandRank = BJHandRank::License;

  bool IsBust() const { return HandRank == BJHandRank::Burst; }
  bool operator==(const BlackjackHandRank&) const = default;
};

enum class BLHandRank : int { Bust = 4, none = 5, FreeHand = 6, License = 7, FiveDragon = 8, BanLuck = 9, BanBan = 10 };

struct BanLuckHandInfo {
  std::vector<int> Cards;
  int point = 0;
  bool isBlackjack = false;  // not used by Ban Luck
  BLHandRank HandRank = BLHandRank::none;
};

enum class ThreeCardBlackjackAcePlusWinType : int { AAA = 0, AAT = 1, AAx = 2, ATT = 3, ATx = 4, Axx = 5, No_Ace = 6 };

// How long a seat's emoticon stays, in seconds at speed 1.
inline constexpr float emoticonLifeTime = 2.0F;

}  // namespace baize
