// BanLuckServer: the rules of Ban Luck, where the player banks against six computer seats.
//
// A round: a fresh deck; each seat in turn stakes a random 1 to 2 times the wager (whole chips,
// halves to even) and draws its whole hand (it stands on 16 or more, on a special hand, on five
// cards, and on a Free Hand without an ace at even odds); then the banker's two cards. A banker's
// Ban-Ban or Ban-Luck settles every seat at once at the banker's multiplier. Otherwise the seats
// holding Ban-Ban, Ban-Luck or a Free Hand settle at once at their own multiplier (a Free Hand
// neither pays nor is paid), and the banker plays: hits, reveals one seat (even money), reveals
// all (the banker's multiplier, whoever wins), or escapes on a Free Hand, which settles nothing
// more. A hit that busts or makes five cards settles every seat left.
//
// Requests and what each books: every seat is booked the moment it is settled, one bankroll
// write a seat, the banker's win a payout and the banker's loss a stake; nothing else moves.
//   RequestStartGame(wager)  the deal and the seats settled at once; answers BanLuckStartGameResponse.
//   RequestHit()             one card; answers BanLuckHitResponse, with the settlements when it ended the round.
//   RequestReveal(comID)     one unsettled seat; answers BanLuckCheckResponse.
//   RevealAll()              every unsettled seat; answers BanLuckCheckAllResponse.
//   RequestEscape()          on a banker's Free Hand: ends the round, books and answers nothing.
//   RequestGetMoneyAfterWatchAds()  the advertisement's chips; the bus hears the grant.
// A request outside its moment (a hit with no round, a seat already settled) does nothing and
// answers nothing. The server counts no statistics: the table does.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"
#include "games/blackjack/ban_luck/ban_luck_records.h"
#include "shell/money.h"
#include "tablekit/base_game_server.h"
#include "tablekit/server_listener.h"

namespace baize {

struct BanLuckStartGameResponse {
  std::vector<BanLuckComResult> results;  // the seats settled at the deal, in seat order
  BanLuckHandInfo userHandInfo;
  std::vector<BLComHandInfo> seats;  // all six, as dealt
  bool isFinish = false;             // every seat settled: the round is over
};

struct BanLuckHitResponse {
  int card = 0;
  BanLuckHandInfo userHandInfo;
  std::vector<BanLuckComResult> results;  // the final settlement, when the hit ended the round
  bool isFinish = false;
};

struct BanLuckCheckResponse {
  BanLuckComResult result;
  std::vector<BLComHandInfo> seats;
  BanLuckHandInfo userHandInfo;
  bool isFinish = false;
};

struct BanLuckCheckAllResponse {
  std::vector<BanLuckComResult> results;  // may be empty
};

using BanLuckListener =
    ServerListener<BanLuckStartGameResponse, BanLuckHitResponse, BanLuckCheckResponse, BanLuckCheckAllResponse>;

enum class BanLuckRound { Entry = 0, Banker = 1 };

class BanLuckServer final : public BaseGameServer {
 public:
  static constexpr int kSeats = 6;
  static constexpr float kLeastStake = 1;
  static constexpr float kMostStake = 2;
  static constexpr int kSeatStandsFrom = 16;

  BanLuckServer(engine::World& world, BanLuckListener& client) : BaseGameServer(world), client_(client) {}

  void RequestStartGame(const Money& anteMoney);
  void RequestHit();
  void RequestReveal(int comID);
  void RevealAll();
  // True when the round was the banker's to give up.
  bool RequestEscape();
  void RequestGetMoneyAfterWatchAds();

  BanLuckRound GetCurrentRound() const { return CurrentRound<BanLuckRound>(); }
  Money GetBetMoneyOfCom(int seat) const;
  const std::vector<BLComHandInfo>& Seats() const { return listComHandInfo_; }
  const BanLuckHandInfo& UserHand() const { return userHandInfo_; }

 private:
  BanLuckHandInfo DrawComCard();
  // Settles one seat at the multiplier: books it, marks it, and adds its record.
  void Settle(BLComHandInfo& seat, int multiplier, std::vector<BanLuckComResult>& results);
  std::vector<BanLuckComResult> EndGame();
  bool AnyUnsettled() const;

  BanLuckListener& client_;
  BanLuckHandInfo userHandInfo_;
  std::vector<BLComHandInfo> listComHandInfo_;
};

}  // namespace baize
