// PokerBoServer: the rules of PokerBo, poker dealt the way a dice board is played: the player
// spreads stakes over nine spots and one deal of five cards settles them all; no decision follows.
//
// Each deal is drawn from a fresh shoe of six decks, so the same card can come twice. Four suit
// spots pay by how many of the five show their suit: 2 even money, 3 2 to 1, 4 5 to 1, 5 50 to 1.
// Five hand-class spots pay when the five make that class: high card and one pair 1 to 1, two pair
// 13, three of a kind 20, and "straight or better" by the hand: five of one rank 300 (five aces
// too), straight 25, flush 50, full house 100, four of a kind 150, straight flush 400, royal 500.
// Exactly one class spot wins every deal; the suit spots are independent of it.
//
// Requests, and what each books:
//   RequestStartGame(stakes)  takes every stake, one write each in the stakes' order; then each
//                     winning spot pays its win and then its stake, two writes (a win at factor f
//                     returns s + s x f); a losing stake stays taken. The jackpot class of the five
//                     is open from then to the next deal (five aces: none). Answers
//                     PokerBoDealResponse after every chip is booked. No stake deals all the same.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x stake + the advertisement reward, the stake
//                     fixed at the first grant (the remembered last bet then) for as long as the
//                     server lives; the bus then hears "RequestGetMoneyAfterWatchAds".
// The server checks no bankroll, takes no jackpot fee and counts no statistics: the table does.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "cards/card_hand.h"
#include "games/dice_and_machines/board_server.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// PokerBoBetSlot: the nine bet spots of PokerBo. A spot's value is stable: it keys every per-spot
// map and ends the spot's stored last-bet key. The four suit spots carry the values of the card
// suits (id % 4), so a suit spot's value is the suit it counts.
enum class PokerBoBetSlot : int {
  Spades = 0,
  Clubs = 1,
  Diamond = 2,
  Heart = 3,
  High_Card = 4,
  Pair = 5,
  TwoPair = 6,
  ThreeOfKind = 7,
  StraightUp = 8,
};

inline constexpr int kPokerBoSpots = 9;
inline constexpr int kPokerBoSuitSpots = 4;

constexpr int SpotIndex(PokerBoBetSlot slot) { return static_cast<int>(slot); }
constexpr PokerBoBetSlot SpotAt(int index) { return static_cast<PokerBoBetSlot>(index); }
constexpr bool IsSuitSpot(PokerBoBetSlot slot) { return SpotIndex(slot) < kPokerBoSuitSpots; }

// The names the felt and the nodes go by, in the spots' order.
inline constexpr std::array<std::string_view, kPokerBoSpots> kPokerBoSpotNames = {
    "spades", "clubs", "diamonds", "hearts", "highCard", "pair", "twoPair", "threeOfKind", "straightUp"};

using PokerBoStake = BoardStakeOf<PokerBoBetSlot>;
using PokerBoSpotWin = BoardWinOf<PokerBoBetSlot>;

// The settlement's stakes and winners in the stakes' order, and what the payouts brought the
// bankroll (credited: less when its rules trim a gain).
struct PokerBoDealResponse : BoardSettlement<PokerBoBetSlot> {
  std::vector<int> cards;  // five, in draw order
  CardHand hand;           // the five ranked; its value is what the table names
  PokerJackpotType jackpot = PokerJackpotType::None;
};

using PokerBoListener = ServerListener<PokerBoDealResponse>;

class PokerBoServer final : public BoardServer<PokerBoServer, PokerBoListener> {
 public:
  static constexpr int kShoeDecks = 6;
  static constexpr int kDealtCards = 5;

  // The pays, to 1. A suit spot's by how many of the five show its suit (fewer than two lose).
  static constexpr std::array<int, kDealtCards + 1> kSuitPays = {0, 0, 1, 2, 5, 50};
  // A class spot below straight up wins when the five's class is its own.
  struct ClassPay {
    PokerBoBetSlot slot;
    int rank;  // the class's CardHandRank base
    int pays;
  };
  static constexpr std::array<ClassPay, 4> kClassPays = {{
      {PokerBoBetSlot::High_Card, CardHandRank::HIGH_CARD_RANK, 1},
      {PokerBoBetSlot::Pair, CardHandRank::ONE_PAIR_RANK, 1},
      {PokerBoBetSlot::TwoPair, CardHandRank::TWO_PAIR_RANK, 13},
      {PokerBoBetSlot::ThreeOfKind, CardHandRank::THREE_OF_KIND_RANK, 20},
  }};
  // "Straight or better" by the five: five of one rank first, then by the hand's class, with the
  // name its pay table prints.
  static constexpr int kFiveOfOneRank = -1;  // no class of the ranker's: a shoe's five of one rank
  struct StraightUpPay {
    int rank;  // the class's CardHandRank base
    int pays;
    const char* name;
  };
  static constexpr std::array<StraightUpPay, 7> kStraightUpPays = {{
      {kFiveOfOneRank, 300, "Five of a kind"},
      {CardHandRank::ROYAL_FLUSH_RANK, 500, "Royal flush"},
      {CardHandRank::STRAIGHT_FLUSH_RANK, 400, "Straight flush"},
      {CardHandRank::FOUR_OF_KIND_RANK, 150, "Four of a kind"},
      {CardHandRank::FULL_HOUSE_RANK, 100, "Full house"},
      {CardHandRank::FLUSH_RANK, 50, "Flush"},
      {CardHandRank::STRAIGHT_RANK, 25, "Straight"},
  }};

  using BoardServer::BoardServer;

  void RequestStartGame(std::span<const PokerBoStake> stakes);
  // What an advertisement brings now.
  Money FreeChipsAmount();

  // The factor a spot pays on five cards of the given hand value; 0 when it loses.
  static int SpotFactor(PokerBoBetSlot slot, std::span<const int> five, int handValue);

 private:
  Money currentBetMoney_;  // the stake of the free chips, fixed at the first grant
};

}  // namespace baize
