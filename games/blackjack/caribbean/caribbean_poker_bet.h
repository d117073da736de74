// The Caribbean poker bet: the dealer's up card and the four cards of the two dealt hands as one
// poker hand. A pair of tens or better wins by the pay table, a lower pair pushes, anything less
// loses.
#pragma once

#include <array>
#include <utility>

#include "cards/card_hand.h"
#include "games/blackjack/blackjack_rules.h"

namespace baize {

// Category base, pays to 1; a pair pays only from tens.
inline constexpr std::array<std::pair<int, int>, 9> kCaribbeanPokerPays = {{{CardHandRank::ROYAL_FLUSH_RANK, 250},
                                                                            {CardHandRank::STRAIGHT_FLUSH_RANK, 150},
                                                                            {CardHandRank::FOUR_OF_KIND_RANK, 50},
                                                                            {CardHandRank::FULL_HOUSE_RANK, 25},
                                                                            {CardHandRank::FLUSH_RANK, 7},
                                                                            {CardHandRank::STRAIGHT_RANK, 4},
                                                                            {CardHandRank::THREE_OF_KIND_RANK, 3},
                                                                            {CardHandRank::TWO_PAIR_RANK, 2},
                                                                            {CardHandRank::ONE_PAIR_RANK, 1}}};
inline constexpr int kCaribbeanLowestPayingPair = 110;  // a pair of tens on the five-card scale

// What a stake returns for a hand of this five-card-scale value: 0 lost, 1 back, 1 + n won n to 1.
int CaribbeanPokerReturns(int scaleValue);

// kind: the hand's five-card-scale value, which names its pay table row.
BlackjackSideBetOutcome CaribbeanPokerBet(const BlackjackDealtCards& cards);

}  // namespace baize
