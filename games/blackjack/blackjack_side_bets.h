// The blackjack side bets and the ace jackpot, as functions of the dealt cards. Match the Dealer
// reads the first two cards of the dealt pot against the up card; 21+3 the same three cards as a
// three-card poker hand. The pay tables are data, the same the settlement pays by and the pay-table
// panel lists.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "games/blackjack/blackjack_records.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"

namespace baize {

// Ranks ace to king (a ten and a king differ); a card matches in suit when it is also the up card's.
BlackjackMatchTheDealerKind GetMatchTheDealerKind(int card0, int card1, int upCard);
// 18 double suited, 13 suited and non-suited, 9 suited, 8 double non-suited, 4 non-suited, 0 none.
int MatchTheDealerFactor(BlackjackMatchTheDealerKind kind);
inline constexpr std::array<std::pair<BlackjackMatchTheDealerKind, int>, 5> kMatchTheDealerPays = {{
    {BlackjackMatchTheDealerKind::DOUBLE_SUITED, 18},
    {BlackjackMatchTheDealerKind::SUITED_NON_SUITED, 13},
    {BlackjackMatchTheDealerKind::SUITED, 9},
    {BlackjackMatchTheDealerKind::DOUBLE_NON_SUITED, 8},
    {BlackjackMatchTheDealerKind::NON_SUITED, 4},
}};

// Straight flush 30, three of a kind 20, straight 10 (the ace high or low), flush 5. A stake below
// 1 gives the untouched record.
Blackjack213Result Get213Result(int card0, int card1, int upCard, const Money& stake);
Blackjack213WinType Get213WinType(int card0, int card1, int upCard);
inline constexpr std::array<std::pair<Blackjack213WinType, int>, 4> k213Pays = {{
    {Blackjack213WinType::StraightFlush, 30},
    {Blackjack213WinType::ThreeOfKind, 20},
    {Blackjack213WinType::Straight, 10},
    {Blackjack213WinType::Flush, 5},
}};
int Blackjack213Factor(Blackjack213WinType type);

// The ace-jackpot class of one hand, by its first four aces: three of one suit or not, four all red
// or all black or not. Fewer than three aces win nothing.
BlackjackJackPot GetJackpotType(std::span<const int> cards);

}  // namespace baize
