// Spanish21Server: Spanish 21. Decks of 48 without the tens, the dealer dealt first; a hand ends
// at 21 or a bust; pots split again to four hands, aces play on; surrender at any time, refunding
// exactly half; a 21 always wins, with a bonus for five, six and seven cards and for 6-7-8 and
// 7-7-7, and a super bonus for three sevens against a dealer seven; a natural wins 3:2 rounded up
// even against a dealer blackjack; the dealer stands on 17 with no card limit and draws even when
// no hand is left. Side bets: Match the Dealer and 21+3. The refill doubles the bet and the base.
#pragma once

#include <span>

#include "games/blackjack/base_game_server_blackjack.h"

namespace baize {

const BlackjackRules& Spanish21Rules();

// The bonus factor of a 21: five cards 1.5, six 2, seven or more 3; three-card 6-7-8 or 7-7-7 3 in
// spades, 2 in one other suit, 1.5 mixed; any other 21 1.
Money GetMultiFactorOf21(std::span<const int> cards);
// Three sevens of any suits against a dealer seven: 1000 for a stake below 25, 5000 up to 499, and
// from 500 the stake times 1000; otherwise 0.
Money GetSuperBonus(const Money& stake, std::span<const int> cards, int upCard);

class Spanish21Server : public BaseGameServerBlackjack {
 public:
  Spanish21Server(engine::World& world, BlackjackListener& listener)
      : BaseGameServerBlackjack(world, GameType::SPANISH21, Spanish21Rules(), listener) {}
};

}  // namespace baize
