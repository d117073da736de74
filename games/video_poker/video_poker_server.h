// VideoPokerServer: the rules of the Jacks-or-Better machine, 9/6 pays. One deal of five cards is
// shared by 1, 3, 5 or 10 hands; the player holds cards of the deal, and every hand keeps the held
// cards and completes the others from the running deck, hand after hand. Each hand bets the same
// credits (1 to 5) and is paid per credit from the pay table.
//
// Credits are chips at a price: in the collection the player buys them (a purchase replaces the
// balance and takes nothing from the bankroll); in a single-game edition a credit is a chip and the
// balance is the bankroll. Every chip is booked when it moves: the deal takes the stake times the
// price from the bankroll, the draw pays the win times the price into it. So the bankroll always
// holds the credits' value, and what is not in credits (the money left) is bankroll - credits x
// price, where a gift or a refill made while credits are held stays.
//
// The deck runs on from round to round and hand to hand. When a draw finds it empty it becomes a
// new deck without the cards the hand already shows and without the round's five dealt cards, so
// no card shows twice in one hand and a discard never comes back into its own hand.
//
// Requests:
//   RequestBuyCredits(count, price)  1 <= count, count x price <= bankroll: balance := count,
//                                    price := price. Books nothing. False (and nothing) otherwise.
//   RequestStartGame(credits, hands) stake = credits x hands within the balance (and its chips
//                                    within the bankroll): takes stake x price, deals five cards,
//                                    answers VideoPokerDealResponse. False (and nothing) otherwise.
//   RequestDeal(held)                after a deal: every hand completed and rated in hand order, the
//                                    whole win x price paid at once, answers VideoPokerDrawResponse.
//   RequestGetMoneyAfterWatchAds()   free chips: twice the ad reward when the balance is empty or in
//                                    the collection, the ad reward once in an edition otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "shell/money.h"
#include "shell/poker_hand_type.h"
#include "tablekit/base_game_server.h"
#include "tablekit/server_listener.h"

namespace baize {

enum class VideoPokerRound { None, Draw };

// One rated hand.
struct VideoPokerHandResult {
  std::vector<int> cards;  // positions 0..4
  int payoutRate = 0;      // credits paid per credit bet
  int winCredit = 0;       // payoutRate x the credits bet on the hand
  CardHand hand;           // ranked
  PokerHandType handType = PokerHandType::None;
};

struct VideoPokerDealResponse {
  std::vector<int> cards;  // the deal, positions 0..4
  int betCredit = 0;
  int handCount = 0;
};

struct VideoPokerDrawResponse {
  std::vector<int> held;                    // ascending positions
  std::vector<VideoPokerHandResult> hands;  // hand 0 first
  int64_t totalWinCredit = 0;
  Money paid;  // what the bankroll took in
};

using VideoPokerListener = ServerListener<VideoPokerDealResponse, VideoPokerDrawResponse>;

class VideoPokerServer : public BaseGameServer {
 public:
  static constexpr std::array<int, 4> kHandCounts = {1, 3, 5, 10};
  static constexpr int kMaxBetCredit = 5;
  static constexpr int kCards = 5;
  static constexpr int kInitialPrice = 100;
  // A royal flush pays this per credit when the most credits are bet, else the first row's 250.
  static constexpr int kRoyalAtMaxBet = 800;

  struct PayRow {
    PokerHandType type;
    int lowestValue;  // the row holds hand values from here up to the row above
    int perCredit;
  };
  // Tested from the top down; below the last row nothing is paid.
  static constexpr std::array<PayRow, 9> kPayTable = {{
      {PokerHandType::RoyalFlush, 900, 250},
      {PokerHandType::StraightFlush, 800, 50},
      {PokerHandType::FourOfKind, 700, 25},
      {PokerHandType::FullHouse, 600, 9},
      {PokerHandType::Flush, 500, 6},
      {PokerHandType::Straight, 400, 4},
      {PokerHandType::ThreeOfKind, 300, 3},
      {PokerHandType::TwoPair, 200, 2},
      {PokerHandType::OnePair, 111, 1},  // jacks or better: a pair of jacks is 100 + 11
  }};

  // allInOne: the collection, where credits are bought; otherwise a credit is a chip.
  VideoPokerServer(engine::World& world, VideoPokerListener& listener, bool allInOne);

  bool RequestBuyCredits(const Money& count, const Money& price);
  bool RequestStartGame(int betCredit, int handCount);
  void RequestDeal(std::span<const int> heldPositions);
  void RequestGetMoneyAfterWatchAds();
  // What the last free chips raised the bankroll by, for the message that names them.
  const Money& LastGift() const { return lastGift_; }

  // The pay of a hand value per credit, and its row's category (None below jacks or better).
  static int PayoutRate(int handValue, int betCredit);
  static PokerHandType PayType(int handValue);
  static bool IsHandCount(int handCount);

  bool IsAllInOne() const { return allInOne_; }
  const Money& CreditPrice() const { return creditPrice_; }
  // The balance; never more than the bankroll covers at the price, since a bankroll that falls
  // below the credits' value from outside can no longer back them.
  Money GetTotalCredit() const;
  // The chips not in credits: bankroll - credits x price (0 in an edition, where all are credits).
  Money MoneyLeft() const;
  // The chips the credits stand for.
  Money CreditValue() const { return GetTotalCredit() * creditPrice_; }
  bool AwaitsDraw() const { return Awaits(VideoPokerRound::Draw); }

 protected:
  // One card of the running deck; an empty deck is rebuilt without the cards left out.
  int Draw(std::span<const int> leftOut);

 private:
  VideoPokerHandResult RateHand(std::vector<int> cards) const;

  VideoPokerListener& listener_;
  bool allInOne_;
  Money creditPrice_;
  Money totalCredit_;
  std::vector<int> listOriginCard_;
  std::vector<int> listCardHoldIndex_;
  int handCount_ = 1;
  int betCreditCount_ = 1;
  Money lastGift_;
};

}  // namespace baize
