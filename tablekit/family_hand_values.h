// Plain values of the blackjack-like families that the table kit's labels and jackpot chips read:
// a valued blackjack hand, a valued Ban Luck hand, the three-card blackjack ace bet's outcomes and
// the life of a seat's emoticon. The rankers that make them belong to their families.
#pragma once

#include <vector>

namespace baize {

// The class of a blackjack total: 16 to 21, above 21, anything else.
enum class BJHandRank : int { License = 0, Burst = 1, none = 2 };

struct BlackjackHandRank {
  std::vector<int> Cards;
  int point = 0;
  bool isBlackjack = false;
  BJHandRank HandRank = BJHandRank::License;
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
