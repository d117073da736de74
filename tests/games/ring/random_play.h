// Seeded random legal play at a ring table (stud, hold'em, Omaha), held to the books after every
// step: stacks, round bets and pots never change in sum, no stack goes below zero, the bankroll
// moves exactly as the user's seat does, every pot is won by seats still in, its shares add up to
// it, and every hand ends.
// Stacks are uneven, short and in half chips; some hands every seat plays at random, in others
// the computers follow their rules and the user may let the clock act.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_server.h"
#include "games/ring/texas_holdem/texas_holdem_server.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_board_table.h"
#include "tests/games/ring/headless_table.h"

namespace baize::testing {

// What differs between the games: the server, its headless table and how a hand is started.
struct Stud5Play {
  using Server = Stud5Server;
  using Table = HeadlessTable;
  static constexpr int kMinSeats = 2;
  static constexpr int kMaxSeats = 5;
  static constexpr int kStakesToPlay = 1;
  static RingServer::StartResult Start(Server& server, int seats, int stake, engine::Random& rng) {
    return server.RequestStartGame(
        seats, stake, 30,
        rng.Range(0, 2) == 0 ? Stud5Variants::ONE_DOWN_FOUR_UP : Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
  }
};

struct TexasHoldemPlay {
  using Server = TexasHoldemServer;
  using Table = HeadlessBoardTable;
  static constexpr int kMinSeats = TexasHoldemServer::MIN_PLAYER;
  static constexpr int kMaxSeats = TexasHoldemServer::MAX_PLAYER;
  static constexpr int kStakesToPlay = BoardServer::STAKES_TO_PLAY;
  static RingServer::StartResult Start(Server& server, int seats, int stake, engine::Random& rng) {
    const int aiLevel = rng.Range(0, 10);
    const int maxRaise = rng.Range(1, 8);
    return server.RequestStartGame(seats, stake, 30, aiLevel, maxRaise);
  }
};

// Mostly pot-limit high-low hands, some without either switch.
struct OmahaPlay {
  using Server = OmahaPokerServer;
  using Table = HeadlessBoardTable;
  static constexpr int kMinSeats = OmahaPokerServer::MIN_PLAYER;
  static constexpr int kMaxSeats = OmahaPokerServer::MAX_PLAYER;
  static constexpr int kStakesToPlay = BoardServer::STAKES_TO_PLAY;
  static RingServer::StartResult Start(Server& server, int seats, int stake, engine::Random& rng) {
    const bool potLimit = rng.Range(0, 4) != 0;
    const bool highLow = rng.Range(0, 4) != 0;
    return server.RequestStartGame(seats, stake, 30, potLimit, highLow, rng.Range(1, 8));
  }
};

template <class Game>
class RandomPlayOf {
 public:
  explicit RandomPlayOf(engine::World& world) : server_(world, &timer_), table_(server_) {
    table_.onTurn = [this](const RingTurnResponse& turn) { OnTurn(turn); };
    table_.afterStep = [this] { Audit(); };
  }

  // Plays the hands, at a random table size or at seats; the faults found, at most a few.
  std::vector<std::string> Play(int hands, uint64_t seed, int seats = 0) {
    rng_.Seed(seed);
    seats_ = seats;
    for (int hand = 0; hand < hands && faults_.size() < kMostFaults; ++hand) PlayHand(hand);
    return faults_;
  }
  int64_t Actions() const { return actions_; }
  // How often the hands took each road, so a run that never reaches one shows.
  struct Roads {
    int sidePots = 0;
    int returnedBets = 0;
    int runOuts = 0;
    int showdowns = 0;
    int allFolds = 0;
  };
  const Roads& Taken() const { return roads_; }

 private:
  static constexpr size_t kMostFaults = 5;
  static constexpr int kMostSteps = 2000;

  Money Half(int whole) { return Money(whole) + (rng_.Range(0, 2) == 1 ? Money::Parse("0.5").value() : Money()); }

  void PlayHand(int hand) {
    const int seats = seats_ > 0 ? seats_ : rng_.Range(Game::kMinSeats, Game::kMaxSeats + 1);
    constexpr int kStakes[] = {1, 5, 10, 25, 100};
    const int stake = kStakes[rng_.Range(0, 5)];
    allRandom_ = rng_.Range(0, 2) == 0;
    for (int seat = 1; seat < seats; ++seat) server_.SetSeatChips(seat, Half(stake * rng_.Range(50, 400)));
    // The user from a bare stake to deep, often a few chips over the stake.
    const int userStakes = rng_.Range(0, 3) == 0 ? Game::kStakesToPlay : rng_.Range(Game::kStakesToPlay, 300);
    UserController::GetInstance().BankRoll(Half(stake * userStakes + rng_.Range(0, stake + 1)));
    table_.Clear();
    hand_ = hand;
    started_ = false;
    if (Game::Start(server_, seats, stake, rng_) != RingServer::StartResult::Started) {
      Fault("did not start");
      return;
    }
    total_ = Sum();
    started_ = true;
    int steps = 0;
    while (!table_.ended && steps++ < kMostSteps && timer_.Fire()) {
    }
    if (!table_.ended) Fault("never ended");
    Audit();
    for (const RingPot& pot : server_.Pots()) {
      bool live = false;
      for (const RingPotPlayer& entry : pot.players) live = live || !server_.GetPlayer(entry.id).IsFolded();
      if (!live) Fault("a pot with no seat still in");
    }
    roads_.sidePots += server_.Pots().size() > 1 ? 1 : 0;
    roads_.runOuts += table_.runOut.empty() ? 0 : 1;
    roads_.showdowns += table_.showdown.hands.empty() ? 0 : 1;
    roads_.allFolds += table_.end.allFold ? 1 : 0;
    for (const RingConcludeRoundResponse& round : table_.concluded)
      roads_.returnedBets += round.returned.id >= 0 ? 1 : 0;
    Money shares;
    for (const RingPot& paid : table_.end.paid) {
      if (server_.GetPlayer(paid.winPlayerID).IsFolded()) Fault("a pot paid to a folded seat");
      shares += paid.FindPotPlayer(paid.winPlayerID)->stack;
    }
    Money pots;
    for (const RingPot& pot : server_.Pots()) pots += pot.Total();
    if (table_.ended && shares != pots) Fault("shares of " + shares.ToString() + " from pots of " + pots.ToString());
  }

  void OnTurn(const RingTurnResponse& turn) {
    if (turn.seat != 0 && !allRandom_) return;            // the computer's own rules, after its think time
    if (turn.seat == 0 && rng_.Range(0, 8) == 0) return;  // the clock acts
    ++actions_;
    const RingAction pick = turn.actions[static_cast<size_t>(rng_.Range(0, static_cast<int>(turn.actions.size())))];
    // Amounts anywhere around the allowed range, half chips too: the server keeps them in it.
    const Money amount = turn.minimumAmount + Half(rng_.Range(-5, 40)) * (rng_.Range(0, 4) == 0 ? 100 : 1);
    const bool taken = RequestAction(server_, turn.seat, pick, amount);
    if (!taken) Fault("a legal action was refused");
  }

  Money Sum() const {
    Money sum;
    for (const RingPlayer& player : server_.Players()) sum += player.moneyLeft + server_.RoundBet(player.id);
    // Paid pots are already in the stacks.
    if (server_.GetPhase() == RingServer::Phase::Dealt || !Settled()) {
      for (const RingPot& pot : server_.Pots()) sum += pot.Total();
    }
    return sum;
  }
  bool Settled() const { return server_.IsBettingOver(); }

  void Audit() {
    if (!started_) return;
    if (Sum() != total_) Fault("chips changed: " + Sum().ToString() + " against " + total_.ToString());
    for (const RingPlayer& player : server_.Players()) {
      if (player.moneyLeft.IsNegative()) Fault("seat " + std::to_string(player.id) + " below zero");
    }
    if (UserController::GetInstance().BankRoll() != server_.GetPlayer(0).moneyLeft) {
      Fault("the bankroll " + UserController::GetInstance().BankRoll().ToString() + " is not the seat's " +
            server_.GetPlayer(0).moneyLeft.ToString());
    }
  }

  void Fault(const std::string& what) {
    if (faults_.size() < kMostFaults) faults_.push_back("hand " + std::to_string(hand_) + ": " + what);
  }

  ManualTimer timer_;
  typename Game::Server server_;
  typename Game::Table table_;
  engine::Random rng_{1};
  std::vector<std::string> faults_;
  Money total_;
  int hand_ = 0;
  int seats_ = 0;
  bool allRandom_ = false;
  bool started_ = false;
  int64_t actions_ = 0;
  Roads roads_;
};

using RandomPlay = RandomPlayOf<Stud5Play>;
using TexasHoldemRandomPlay = RandomPlayOf<TexasHoldemPlay>;
using OmahaRandomPlay = RandomPlayOf<OmahaPlay>;

}  // namespace baize::testing
