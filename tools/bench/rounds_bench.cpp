// Whole rounds through a game's server with no view: a simple player who stakes one unit on each
// bet offered and then bets every street (in Jubilee Draw, folds when the hint says so). The
// counters give what came back per unit staked, from the books: all bets, and the main bets
// alone. The jackpot and its fee are the table's and are left out.
#include "tools/bench/rounds_bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/baccarat_war/baccarat/baccarat_server.h"
#include "games/baccarat_war/casino_war/war_server.h"
#include "games/baccarat_war/hi_lo/hi_lo_server.h"
#include "games/baccarat_war/poker_war/poker_war_server.h"
#include "games/baccarat_war/red_dog/red_dog_server.h"
#include "games/blackjack/ban_luck/ban_luck_server.h"
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"
#include "games/blackjack/lucky_lady/lucky_lady_server.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"
#include "games/dice_and_machines/horse_race/horse_race_server.h"
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"
#include "games/dice_and_machines/sicbo/sicbo_server.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/boston5/boston5_server.h"
#include "games/house_poker/caribbean_stud/poker_stud_server.h"
#include "games/house_poker/crazy_four/crazy_four_server.h"
#include "games/house_poker/high_card_flush/high_card_flush_server.h"
#include "games/house_poker/jubilee_draw/poker_jd_server.h"
#include "games/house_poker/let_it_ride/let_it_ride_server.h"
#include "games/house_poker/mississippi_stud/mis_stud_server.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"
#include "games/house_poker/three_card_poker/three_card_poker_server.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_server.h"
#include "games/pai_gow/pai_gow_poker_server.h"
#include "games/pai_gow/pai_gow_split.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"

namespace {

using namespace baize;

constexpr int kUnit = 10;
const Money kBankroll = 100'000'000;

engine::WorldOptions BenchWorld() {
  const auto dir = std::filesystem::temp_directory_path() / "baize-bench-rounds";
  std::filesystem::create_directories(dir);
  engine::WorldOptions options;
  options.dataDir = dir;
  options.seed = 2026;
  return options;
}

// Keeps the player far from broke and far below the balances whose gains are damped.
void TopUp() {
  UserController& user = UserController::GetInstance();
  if (user.BankRoll() < kBankroll / 2) user.BankRoll(kBankroll);
}

void SetReturnCounters(benchmark::State& state, const Money& sideStakes, const Money& sidePayouts) {
  const BankrollLedger& books = BankrollLedger::Get();
  state.counters["return"] = (books.payouts / books.stakes).ToDouble();
  state.counters["main_return"] = ((books.payouts - sidePayouts) / (books.stakes - sideStakes)).ToDouble();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Each hand's main return, for its standard error.
struct MainReturns {
  void Add(double main) {
    sum += main;
    squares += main * main;
  }
  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    const double mean = sum / n;
    state.counters["main_return_se"] = std::sqrt((squares / n - mean * mean) / n);
  }
  double sum = 0;
  double squares = 0;
};

// Rounds of a closed-hand game, whose player stakes a unit on the ante and on both side bets:
// play deals and takes the hand's decisions.
template <class Server, class Player, class Play>
void ClosedHandRounds(benchmark::State& state, Player& player, Play play) {
  engine::World world(BenchWorld());
  Server server(world, player);
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    play(server);
    sideStakes += kUnit * 2;
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
}

struct JubileeDrawPlayer final : PokerJDListener {
  void OnResponse(PokerJDInitStartGameResponse) override {}
  void OnResponse(PokerDJStartGameModel model) override { fold = model.isHintFold; }
  void OnResponse(PokerJDFlopRoundResponse) override {}
  void OnResponse(PokerJDTurnRoundResponse) override {}
  void OnResponse(PokerJDRiverRoundResponse response) override {
    const Money bonus = response.endGameModel.bonusBetWinMoney;
    if (bonus > 0) sidePayouts += bonus + kUnit;
  }
  void OnResponse(PokerJDFoldResponse response) override {
    if (response.bonusBetWinMoney > 0) sidePayouts += response.bonusBetWinMoney + kUnit;
  }
  bool fold = false;
  Money sidePayouts;
};

void JubileeDrawRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  JubileeDrawPlayer player;
  PokerJDServer server(world, player);
  server.InitStartGame();
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit, kUnit);
    sideStakes += kUnit * 2;
    if (player.fold) {
      server.RequestFold();
    } else {
      server.RequestBet();
      server.RequestBet();
      server.RequestBet();
    }
    const PokerJDC5Result c5 = server.RequestC5Result();
    if (c5.c5BetWinMoney > 0) player.sidePayouts += c5.c5BetWinMoney + kUnit;
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
}

struct ThreeCardHoldemPlayer final : ThreeCardHoldemListener {
  void OnResponse(ThreeCardHoldemStartGameResponse) override {}
  void OnResponse(ThreeCardHoldemFlopRoundResponse response) override {
    if (response.pairWinMoney > 0) sidePayouts += response.pairWinMoney + kUnit;
  }
  void OnResponse(ThreeCardHoldemRiverRoundResponse) override {}
  void OnResponse(ThreeCardHoldemFoldResponse) override {}
  void OnResponse(ThreeCardHoldemGameResultModel) override {}
  Money sidePayouts;
};

void ThreeCardHoldemRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  ThreeCardHoldemPlayer player;
  ThreeCardHoldemServer server(world, player);
  server.RequestStartGame();
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestFlopRound(kUnit, kUnit);
    sideStakes += kUnit;
    server.RequestBet();
    server.RequestBet();
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
}

// Ultimate Texas Hold'em: the player follows the hints, raising 4x before the flop when told to.
struct UltimateHoldemPlayer final : UltimateTexasHoldemListener {
  void OnResponse(UltimateTexasHoldemStartGameResponse) override {}
  void OnResponse(UltimateTexasHoldemTurnRoundResponse) override {}
  void OnResponse(UltimateTexasHoldemRiverRoundResponse) override {}
  void OnResponse(UltimateTexasHoldemEndGameResponse end) override {
    for (const Money& win : {end.tripsWin, end.badBeatWin, end.sixCard.winMoney - kUnit}) {
      if (win > 0) sidePayouts += win + kUnit;
    }
  }
  Money sidePayouts;
};

void UltimateTexasHoldemRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  UltimateHoldemPlayer player;
  UltimateTexasHoldemServer server(world, player);
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit, kUnit, kUnit);
    sideStakes += kUnit * 3;
    const std::array<int, 3> bets = {4, UltimateTexasHoldemServer::kFlopBet, UltimateTexasHoldemServer::kRiverBet};
    for (const int bet : bets) {
      const UltimateTexasHoldemAction hint = server.Hint();
      if (hint == UltimateTexasHoldemAction::Raise || hint == UltimateTexasHoldemAction::Call) {
        server.RequestBet(bet);
      } else if (hint == UltimateTexasHoldemAction::Fold) {
        server.RequestFold();
      } else {
        server.RequestCheck();
      }
      if (server.Round() == UltimateTexasHoldemRound::Entry) break;
    }
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
}

// Raises every hand; the six-card bonus and power play are the side bets.
struct CaribbeanStudPlayer final : PokerStudListener {
  void OnResponse(PokerStudDealResponse response) override { sidePayouts += response.sixCard.winMoney; }
  void OnResponse(PokerStudResultResponse response) override {
    const Money& powerPlay = response.powerPlayWinMoney;
    if (powerPlay > 0) sidePayouts += powerPlay;
    if (powerPlay == 0) sidePayouts += kUnit;  // returned on a draw with a dealer's pair
  }
  void OnResponse(PokerStudFoldResponse) override {}
  Money sidePayouts;
};

void CaribbeanStudRounds(benchmark::State& state) {
  CaribbeanStudPlayer player;
  ClosedHandRounds<PokerStudServer>(state, player, [](PokerStudServer& server) {
    server.RequestDealCard(kUnit, kUnit, kUnit);
    server.RequestBet();
  });
}

struct LetItRidePlayer final : LetItRideListener {
  void OnResponse(LetItRideDealResponse response) override { sidePayouts += response.threeCard.winMoney; }
  void OnResponse(LetItRideTurnResponse) override {}
  void OnResponse(LetItRideEndResponse response) override { sidePayouts += response.sixCard.winMoney; }
  Money sidePayouts;
};

// The player lets every bet ride.
void LetItRideRounds(benchmark::State& state) {
  LetItRidePlayer player;
  ClosedHandRounds<LetItRideServer>(state, player, [](LetItRideServer& server) {
    server.RequestDealCard(kUnit, kUnit, kUnit);
    server.RequestContinue();
    server.RequestContinue();
  });
}

// Plays every hand; pair plus and the six-card bonus are the side bets, the ante bonus pays with
// the main bets. Each hand's main return is kept for its standard error.
struct ThreeCardPokerPlayer final : ThreeCardPokerListener {
  void OnResponse(ThreeCardPokerDealResponse response) override {
    if (response.pairPlusWin > 0) sidePayouts += response.pairPlusWin + kUnit;
    anteBonus = response.anteBonus;
  }
  void OnResponse(ThreeCardPokerResultResponse response) override {
    sidePayouts += response.sixCard.winMoney;
    mainReturns.Add(((response.mainBooked + anteBonus) / Money(2 * kUnit)).ToDouble());
  }
  Money sidePayouts;
  Money anteBonus;
  MainReturns mainReturns;
};

void ThreeCardPokerRounds(benchmark::State& state) {
  ThreeCardPokerPlayer player;
  ClosedHandRounds<ThreeCardPokerServer>(state, player, [](ThreeCardPokerServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestPlay(true);
  });
  player.mainReturns.Report(state);
}

// Raises three antes where the hand allows it and one otherwise, never folds; Queen Up and the
// six-card bonus are the side bets, the super bonus counts with the main bets.
struct CrazyFourPlayer final : CrazyFourPokerListener {
  void OnResponse(CrazyFourPokerDealResponse response) override {
    if (response.queenUpWin > 0) sidePayouts += response.queenUpWin + kUnit;
    allow3x = response.allow3xBet;
  }
  void OnResponse(CrazyFourPokerResultResponse response) override {
    sidePayouts += response.sixCard.winMoney;
    const Money staked = Money(kUnit) * (2 + response.betCount);
    mainReturns.Add(((response.mainBooked + response.superBonusBooked) / staked).ToDouble());
  }
  bool allow3x = false;
  Money sidePayouts;
  MainReturns mainReturns;
};

// Raises as far as the flush allows; the flush and straight-flush bets are the side bets, paid at
// the deal. Each hand's main return is kept for its standard error.
struct HighCardFlushPlayer final : HighCardFlushListener {
  void OnResponse(HighCardFlushDealResponse response) override {
    if (response.flushWin > 0) sidePayouts += response.flushWin + kUnit;
    if (response.straightFlushWin > 0) sidePayouts += response.straightFlushWin + kUnit;
  }
  void OnResponse(HighCardFlushResultResponse response) override {
    mainReturns.Add((response.mainBooked / (Money(kUnit) + response.raiseMoney)).ToDouble());
  }
  void OnResponse(HighCardFlushFoldResponse) override {}
  Money sidePayouts;
  MainReturns mainReturns;
};

void CrazyFourRounds(benchmark::State& state) {
  CrazyFourPlayer player;
  ClosedHandRounds<CrazyFourPokerServer>(state, player, [&player](CrazyFourPokerServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestRaise(player.allow3x ? 3 : 1);
  });
  player.mainReturns.Report(state);
}

void HighCardFlushRounds(benchmark::State& state) {
  HighCardFlushPlayer player;
  ClosedHandRounds<HighCardFlushServer>(state, player, [](HighCardFlushServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestRaise(server.HighestRaise());
  });
  player.mainReturns.Report(state);
}

// Boston 5: a unit on the three wagers and on the three-card bonus, the side bet; the raise is the
// only play. The ante bonus pays with the main bets. Each hand's main return is kept for its
// standard error.
struct Boston5Player final : Boston5Listener {
  void OnResponse(Boston5DealResponse response) override {
    if (response.bonusWin > 0) sidePayouts += response.bonusWin + kUnit;
  }
  void OnResponse(Boston5ResultResponse response) override {
    const Money main = response.mainBooked + response.anteBonusBooked;
    mainReturns.Add((main / Money(Boston5Server::kTieUnits * kUnit)).ToDouble());
  }
  Money sidePayouts;
  MainReturns mainReturns;
};

void Boston5Rounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  Boston5Player player;
  Boston5Server server(world, player);
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, true);
    server.RequestBet();
    sideStakes += kUnit;
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  player.mainReturns.Report(state);
}

// Bets one ante on every street; the three-card and six-card bonuses are the side bets. Each
// hand's main return is kept for its standard error.
struct MisStudPlayer final : MisStudListener {
  void OnResponse(MisStudDealResponse) override {}
  void OnResponse(MisStudStreetResponse) override {}
  void OnResponse(MisStudEndResponse response) override {
    sidePayouts += response.threeCard.winMoney + response.sixCard.winMoney;
    const double main = (response.mainBooked / Money(4 * kUnit)).ToDouble();
    sum += main;
    squares += main * main;
  }
  void OnResponse(MisStudFoldResponse) override {}
  Money sidePayouts;
  double sum = 0;
  double squares = 0;
};

void MisStudRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  MisStudPlayer player;
  MisStudServer server(world, player);
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit, kUnit);
    sideStakes += kUnit * 2;
    for (int street = 0; street < MisStudServer::kStreets; ++street) server.RequestBetStreet(1);
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  const double n = static_cast<double>(state.iterations());
  const double mean = player.sum / n;
  state.counters["main_return_se"] = std::sqrt((player.squares / n - mean * mean) / n);
}

// Re-bets twice on every hand; insured, buys the sixth card too. The insurance is the side stake:
// it buys the right to the sixth card and pays nothing itself.
struct BonusSixPlayer final : BonusSixListener {
  void OnResponse(BonusSixDealResponse) override {}
  void OnResponse(BonusSixBetResponse) override {}
  void OnResponse(BonusSixSixthResponse) override {}
  void OnResponse(BonusSixEndResponse) override {}
  void OnResponse(BonusSixFoldResponse) override {}
  Money sidePayouts;
};

void BonusSixRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  BonusSixPlayer player;
  BonusSixServer server(world, player);
  const bool insured = state.range(0) != 0;
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, insured);
    server.RequestBet();
    server.RequestBet();
    if (insured) {
      sideStakes += BonusSixServer::Insurance(kUnit);
      server.RequestBuy6Card();
    }
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
}

struct PaiGowPlayer final : PaiGowPokerListener {
  void OnResponse(PaiGowDealResponse response) override { sidePayouts += response.fortuneWin; }
  void OnResponse(PaiGowEndResponse) override {}
  Money sidePayouts;
};

// The first valid split of the seven, for a house way that left the rows invalid.
PaiGowRows AnyValidSplit(const std::vector<int>& seven) {
  for (size_t a = 0; a < seven.size(); ++a) {
    for (size_t b = a + 1; b < seven.size(); ++b) {
      PaiGowRows rows{{seven[a], seven[b]}, {}};
      for (size_t i = 0; i < seven.size(); ++i) {
        if (i != a && i != b) rows.five.push_back(seven[i]);
      }
      if (IsValidSplit(rows.two, rows.five)) return rows;
    }
  }
  return {};
}

// The player stakes a unit on the ante and one on the fortune, and sets his hand by the house way.
void PaiGowPokerRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  PaiGowPlayer player;
  PaiGowPokerServer server(world, player);
  Money sideStakes;
  int64_t invalid = 0;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit, PaiGowAiType::Canterbury);
    sideStakes += kUnit;
    const PaiGowRows set = server.UserAi().SetRows();
    server.RequestEndGame(set.five, set.two);
    if (server.GetCurrentRound() == PaiGowRound::Setting) {
      ++invalid;
      const PaiGowRows rows = AnyValidSplit(server.UserCards());
      server.RequestEndGame(rows.five, rows.two);
    }
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  state.counters["house_way_invalid"] = static_cast<double>(invalid);
}

// Whole races, a unit on spades each: the race is drawn at the deal and the bet pays at once.
struct HorseRacePlayer final : HorseRaceListener {
  void OnResponse(HorseRaceStartResponse) override {}
  void OnResponse(HorseRaceBetResponse response) override { credited = response.credited; }
  void OnResponse(HorseRaceResultResponse) override {}
  Money credited;
};

void HorseRaceRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  HorseRacePlayer player;
  HorseRaceServer server(world, player);
  const HorseRaceBets bets = {{CardSuit::Spades, kUnit}};
  MainReturns returns;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame();
    server.RequestBet(bets);
    server.RequestResult(bets);
    returns.Add((player.credited / kUnit).ToDouble());
  }
  SetReturnCounters(state, 0, 0);
  returns.Report(state);
}

// Baccarat: a unit on the Player hand each deal, with the tie bet when the argument is 1; the deal
// settles the round.
struct BaccaratPlayer final : BaccaratListener {
  void OnResponse(BaccaratDealResponse response) override { credited = response.credited; }
  Money credited;
};

void BaccaratRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  BaccaratPlayer player;
  BaccaratServer server(world, player);
  const bool tieBet = state.range(0) != 0;
  const Money stake = BaccaratServer::StakeOf(kUnit, tieBet);
  MainReturns returns;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, tieBet);
    returns.Add((player.credited / stake).ToDouble());
  }
  SetReturnCounters(state, 0, 0);
  returns.Report(state);
}

// Three Card Blackjack: the player stakes a unit on the ante and on Ace Plus and always plays.
// net_per_ante is the main bets' net over the ante, with its standard error.
struct ThreeCardBlackjackPlayer final : ThreeCardBlackjackListener {
  void OnResponse(ThreeCardBlackjackStartGameResponse response) override {
    if (response.acePlusWinMoney > 0) sidePayouts += response.acePlusWinMoney + kUnit;
  }
  void OnResponse(ThreeCardBlackjackEndGameResponse end) override {
    // Each line returns its net win and its stake, or nothing.
    double net = -2;
    for (const Money& win : {end.anteWinMoney, end.playWinMoney}) {
      if (end.result != BlackjackResult::LOSE) net += (win / kUnit).ToDouble() + 1;
    }
    nets.Add(net);
  }
  Money sidePayouts;
  MainReturns nets;
};

void ThreeCardBlackjackRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  ThreeCardBlackjackPlayer player;
  ThreeCardBlackjackServer server(world, player);
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit);
    sideStakes += kUnit;
    server.RequestRaise(true);
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  const double n = static_cast<double>(state.iterations());
  state.counters["net_per_ante"] = player.nets.sum / n;
  player.nets.Report(state);
  state.counters["net_per_ante_se"] = state.counters["main_return_se"];
  state.counters.erase("main_return_se");
}
// Ban Luck: the player banks a wager of one unit against six seats, hits below 16 and then
// reveals every seat. The return is the seats', per unit they stake (the banker's edge is one
// less it), each round's with its standard error.
struct BanLuckBanker final : BanLuckListener {
  void Add(const std::vector<BanLuckComResult>& results) {
    for (const BanLuckComResult& r : results) seatsNet += r.moneyChanged.ToDouble();
  }
  void OnResponse(BanLuckStartGameResponse r) override {
    for (const BLComHandInfo& seat : r.seats) staked += seat.betMoney.ToDouble();
    Add(r.results);
  }
  void OnResponse(BanLuckHitResponse r) override { Add(r.results); }
  void OnResponse(BanLuckCheckResponse r) override { Add({r.result}); }
  void OnResponse(BanLuckCheckAllResponse r) override { Add(r.results); }
  double staked = 0;
  double seatsNet = 0;
};

void BanLuckRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  BanLuckBanker banker;
  BanLuckServer server(world, banker);
  MainReturns returns;
  for (auto _ : state) {
    TopUp();
    const double staked = banker.staked;
    const double net = banker.seatsNet;
    server.RequestStartGame(kUnit);
    while (server.GetCurrentRound() == BanLuckRound::Banker &&
           server.UserHand().point < BanLuckServer::kSeatStandsFrom) {
      server.RequestHit();
    }
    server.RevealAll();
    returns.Add(1 + (banker.seatsNet - net) / (banker.staked - staked));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["return"] = 1 + banker.seatsNet / banker.staked;
  state.counters["return_se"] = std::sqrt((returns.squares / n - (returns.sum / n) * (returns.sum / n)) / n);
  state.counters["banker_net_per_stake"] = -banker.seatsNet / banker.staked;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// PokerBo: a unit on each of the nine spots every deal; beside the whole return, each spot's own
// with its standard error, to hold against the exact figures.
struct PokerBoPlayer final : PokerBoListener {
  void OnResponse(PokerBoDealResponse response) override {
    std::array<double, kPokerBoSpots> back = {};
    for (const PokerBoSpotWin& win : response.wins) back[static_cast<size_t>(SpotIndex(win.slot))] = 1 + win.factor;
    for (size_t spot = 0; spot < back.size(); ++spot) {
      sums[spot] += back[spot];
      squares[spot] += back[spot] * back[spot];
    }
  }
  std::array<double, kPokerBoSpots> sums = {};
  std::array<double, kPokerBoSpots> squares = {};
};

void PokerBoRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  PokerBoPlayer player;
  PokerBoServer server(world, player);
  std::vector<PokerBoStake> stakes;
  for (int spot = 0; spot < kPokerBoSpots; ++spot) stakes.push_back({SpotAt(spot), kUnit});
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(stakes);
  }
  SetReturnCounters(state, 0, 0);
  const double n = static_cast<double>(state.iterations());
  for (size_t spot = 0; spot < player.sums.size(); ++spot) {
    const double mean = player.sums[spot] / n;
    const std::string name(kPokerBoSpotNames[spot]);
    state.counters["return_" + name] = mean;
    state.counters["se_" + name] = std::sqrt((player.squares[spot] / n - mean * mean) / n);
  }
}

// Sic Bo: a unit on one spot of each kind every roll (big, odd, a triple, any triple, a double, a
// total, a combination, a face). Its exact return per unit staked, from the 216 rolls, is
// (214 + 216 + 181 + 192 + 192 + 200 + 210 + 208) / (8 x 216) = 1,613 / 1,728; each roll's return
// gives the standard error.
constexpr std::array<SicboBetSlotType, 8> kSicboSpread = {
    SicboBetSlotType::BIG,      SicboBetSlotType::ODD,     SicboBetSlotType::TRIPLE_3, SicboBetSlotType::TRIPLE_ANY,
    SicboBetSlotType::DOUBLE_2, SicboBetSlotType::TOTAL_9, SicboBetSlotType::COMB_2_5, SicboBetSlotType::DICE_6};

struct SicboPlayer final : SicboListener {
  void OnResponse(SicboStartGameResponse response) override {
    returns.Add(response.paidBack.ToDouble() / (kUnit * static_cast<double>(kSicboSpread.size())));
  }
  MainReturns returns;
};

void SicboRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  SicboPlayer player;
  SicboServer server(world, player);
  std::vector<Money> board(kSicboSpotCount);
  for (const SicboBetSlotType spot : kSicboSpread) board[static_cast<size_t>(SpotIndex(spot))] = kUnit;
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(board);
  }
  SetReturnCounters(state, 0, 0);
  player.returns.Report(state);
  state.counters["exact_return"] = 1'613.0 / 1'728.0;
}

// A blackjack player who stakes a unit on every dealt hand and on the first side bet, declines
// insurance, and hits below 17.
struct BlackjackPlayer final : BlackjackListener {
  void OnResponse(BlackjackStartGameResponse response) override { side.Add(response.sideBets[0].returns); }
  void OnResponse(BjPlayerHaveBlackjackRes) override {}
  void OnResponse(BlackjackInsurranceResponse) override {}
  void OnResponse(BlackjackHitResponse) override {}
  void OnResponse(BlackjackSplitResponse) override {}
  void OnResponse(BlackjackStandResponse) override {}
  void OnResponse(BlackjackSurrenderResponse) override {}
  void OnResponse(BlackjackResultResponse) override {}
  void OnResponse(BlackjackShuffleResponse) override {}
  void OnResponse(BlackjackRefillResponse) override {}
  MainReturns side;  // what the side stake returned per unit, each round
};

template <class Server>
void BlackjackRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  BlackjackPlayer player;
  Server server(world, player);
  for (auto _ : state) {
    TopUp();
    server.RequestDeal(kUnit, kUnit, 0);
    if (server.Phase() == BlackjackPhase::Insurance) server.RequestInsurranceBet(false);
    while (server.Phase() == BlackjackPhase::Playing) {
      if (BlackjackHandRanker::Evaluate(server.GetListUserCard(server.GetCurrentPot())).point < 17) {
        server.RequestHit();
      } else {
        server.RequestStand();
      }
    }
  }
  const double n = static_cast<double>(state.iterations());
  const double mean = player.side.sum / n;
  state.counters["return"] = (BankrollLedger::Get().payouts / BankrollLedger::Get().stakes).ToDouble();
  state.counters["side_return"] = mean;
  state.counters["side_return_se"] = std::sqrt((player.side.squares / n - mean * mean) / n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Spins of the slot machine: each credits its lines as prizes, which the return per spin sums.
// The bankroll is held low, where no gain is damped.
void SlotMachineSpins(benchmark::State& state) {
  engine::World world(BenchWorld());
  struct Spins final : SlotMachineListener {
    void OnResponse(SlotMachineSpinResponse r) override {
      int won = 0;
      for (const auto& [line, chips] : r.lineWins) won += chips;
      returns.Add(won);
    }
    MainReturns returns;
  } spins;
  SlotMachineServer server(world, spins);
  UserController& user = UserController::GetInstance();
  for (auto _ : state) {
    if (user.BankRoll() > kBankroll) user.BankRoll(kBankroll / 2);
    server.RequestStartGame(SlotMachineServer::kBet);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["return_per_spin"] = BankrollLedger::Get().prizes.ToDouble() / n;
  const double mean = spins.returns.sum / n;
  state.counters["return_per_spin_se"] = std::sqrt((spins.returns.squares / n - mean * mean) / n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Red Dog raising the full ante on spreads of seven or more, never on the others: the return per
// unit staked, and per ante (the edge quoted for the game), with its standard error.
struct RedDogPlayer final : RedDogListener {
  static constexpr int kRaiseFrom = 7;
  void OnResponse(RedDogDealResponse response) override {
    spread = response.spread;
    if (response.kind != RedDogDeal::Spread) perAnte.Add((response.booked / Money(kUnit)).ToDouble() - 1);
  }
  void OnResponse(RedDogThirdCardResponse response) override {
    perAnte.Add(((response.booked - response.raise) / Money(kUnit)).ToDouble() - 1);
  }
  int spread = 0;
  MainReturns perAnte;
};

void RedDogRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  RedDogPlayer player;
  RedDogServer server(world, player);
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit);
    if (server.GetCurrentRound() == RedDogRound::Raise)
      server.RequestConsecutiveCard(player.spread >= RedDogPlayer::kRaiseFrom ? kUnit : 0);
  }
  SetReturnCounters(state, 0, 0);
  const double n = static_cast<double>(state.iterations());
  const double mean = player.perAnte.sum / n;
  state.counters["net_per_ante"] = mean;
  state.counters["net_per_ante_se"] = std::sqrt((player.perAnte.squares / n - mean * mean) / n);
}

// Hi-Lo: a unit ante, each guess the likelier direction (higher up to the seven), collected after
// `wins` right guesses. Each guess of two higher or queen lower returns 100.83%; the rest less.
void HiLoRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  struct Quiet final : HiLoListener {
    void OnResponse(HiLoDealResponse) override {}
    void OnResponse(HiLoWinResponse) override {}
    void OnResponse(HiLoLoseResponse) override {}
    void OnResponse(HiLoCollectResponse) override {}
  } quiet;
  HiLoServer server(world, quiet);
  const auto wins = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TopUp();
    server.RequestDeal(kUnit);
    for (int won = 0; server.GetCurrentRound() != HiLoRound::None; ++won) {
      if (won == wins) {
        server.RequestCollect();
        break;
      }
      server.RequestHiLo(HiLoServer::GetPointOfCard(server.FaceUpCard()) <= 7);
    }
  }
  SetReturnCounters(state, 0, 0);
}

// Casino War: a unit on the ante and on the tie bet; at equal cards always war (arg 0) or always
// surrender (arg 1). ante_return is per first ante (one less its edge), each hand's kept for its
// standard error; main_return is per unit of ante and war staked; tie_return per unit of tie bet.
struct WarPlayer final : WarListener {
  void OnResponse(WarDealResponse response) override {
    sidePayouts += response.tieBooked;
    if (!response.isTie) mainReturns.Add((response.mainBooked / kUnit).ToDouble());
  }
  // The war's second ante is a stake of its own: per first ante, it comes off what came back.
  void OnResponse(WarEndResponse response) override {
    mainReturns.Add(((response.mainBooked - response.warBet) / kUnit).ToDouble());
  }
  void OnResponse(WarSurrenderResponse response) override { mainReturns.Add((response.booked / kUnit).ToDouble()); }
  Money sidePayouts;
  MainReturns mainReturns;
};

void WarRounds(benchmark::State& state) {
  const bool surrenders = state.range(0) != 0;
  engine::World world(BenchWorld());
  WarPlayer player;
  WarServer server(world, player);
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit);
    if (server.GetCurrentRound() != WarRound::WarOrSurrender) continue;
    if (surrenders) {
      server.RequestSurrender();
    } else {
      server.RequestWar();
    }
  }
  const Money sideStakes = Money(kUnit) * static_cast<int64_t>(state.iterations());
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  const double n = static_cast<double>(state.iterations());
  state.counters["ante_return"] = player.mainReturns.sum / n;
  state.counters["tie_return"] = (player.sidePayouts / sideStakes).ToDouble();
  player.mainReturns.Report(state);
}

// Poker War: a unit on the ante and on the perfect match, played the best way: trade a two to a
// five, stand on a six to a ten, raise a jack to an ace (after a trade too). Each hand's main net
// per ante and the side bet's net per stake are kept for their standard errors.
struct PokerWarPlayer final : PokerWarListener {
  void OnResponse(PokerWarDealResponse /*response*/) override {}
  void OnResponse(PokerWarTradeResponse /*response*/) override {}
  void OnResponse(PokerWarResultResponse response) override {
    const int antes = 1 + (response.traded ? 1 : 0) + (response.action == PokerWarAction::Raise ? 1 : 0);
    perAnte.Add(((response.mainBooked - Money(antes * kUnit)) / Money(kUnit)).ToDouble());
    side.Add(((response.sideBooked - Money(kUnit)) / Money(kUnit)).ToDouble());
    sidePayouts += response.sideBooked;
  }
  Money sidePayouts;
  MainReturns perAnte;
  MainReturns side;
};

void PokerWarRounds(benchmark::State& state) {
  engine::World world(BenchWorld());
  PokerWarPlayer player;
  PokerWarServer server(world, player);
  Money sideStakes;
  const auto raises = [&server] { return PointAceHigh(server.UserCard()) >= 11; };
  for (auto _ : state) {
    TopUp();
    server.RequestStartGame(kUnit, kUnit);
    sideStakes += kUnit;
    if (PointAceHigh(server.UserCard()) <= 5) server.RequestTrade();
    server.RequestEndGame(raises() ? PokerWarAction::Raise : PokerWarAction::Stand);
  }
  SetReturnCounters(state, sideStakes, player.sidePayouts);
  const double n = static_cast<double>(state.iterations());
  const auto report = [&state, n](const char* name, const MainReturns& returns) {
    const double mean = returns.sum / n;
    state.counters[name] = mean;
    state.counters[std::string(name) + "_se"] = std::sqrt((returns.squares / n - mean * mean) / n);
  };
  report("main_per_ante", player.perAnte);
  report("side_return", player.side);
}
}  // namespace

void RegisterRoundsBenchmarks() {
  benchmark::RegisterBenchmark("rounds/JUBILEE_DRAW", JubileeDrawRounds);
  benchmark::RegisterBenchmark("rounds/THREE_CARD_HOLDEM", ThreeCardHoldemRounds);
  benchmark::RegisterBenchmark("rounds/ULTIMATE_TEXAS_HOLDEM", UltimateTexasHoldemRounds);
  benchmark::RegisterBenchmark("rounds/CARIBEAN_POKER", CaribbeanStudRounds);
  benchmark::RegisterBenchmark("rounds/THREE_CARD_POKER", ThreeCardPokerRounds);
  benchmark::RegisterBenchmark("rounds/CRAZY_FOUR", CrazyFourRounds);
  benchmark::RegisterBenchmark("rounds/HIGH_CARD_FLUSH", HighCardFlushRounds);
  benchmark::RegisterBenchmark("rounds/BOSTON_5", Boston5Rounds);
  benchmark::RegisterBenchmark("rounds/PAI_GOW_POKER", PaiGowPokerRounds);
  benchmark::RegisterBenchmark("rounds/LET_IT_RIDE", LetItRideRounds);
  benchmark::RegisterBenchmark("rounds/MIS_STUD", MisStudRounds);
  benchmark::RegisterBenchmark("rounds/BONUS_SIX", BonusSixRounds)->ArgName("insured")->Arg(0)->Arg(1);
  benchmark::RegisterBenchmark("rounds/HORSE_RACE", HorseRaceRounds);
  benchmark::RegisterBenchmark("rounds/THREE_CARD_BLACKJACK", ThreeCardBlackjackRounds);
  benchmark::RegisterBenchmark("rounds/BAN_LUCK", BanLuckRounds);
  benchmark::RegisterBenchmark("rounds/POKER_Bo", PokerBoRounds);
  benchmark::RegisterBenchmark("rounds/SICBO", SicboRounds);
  benchmark::RegisterBenchmark("rounds/CARIBBEAN_BLACKJACK", BlackjackRounds<CaribbeanBlackjackServer>);
  benchmark::RegisterBenchmark("rounds/LUCKY_LADY_BLACKJACK", BlackjackRounds<LuckyLadyServer>);
  benchmark::RegisterBenchmark("rounds/SLOT_MACHINE", SlotMachineSpins);
  benchmark::RegisterBenchmark("rounds/BACCARAT", BaccaratRounds)->ArgName("tie")->Arg(0)->Arg(1);
  benchmark::RegisterBenchmark("rounds/RED_DOG", RedDogRounds);
  benchmark::RegisterBenchmark("rounds/HIGH_LOW", HiLoRounds)->ArgName("wins")->Arg(1)->Arg(3);
  benchmark::RegisterBenchmark("rounds/WAR", WarRounds)->ArgName("surrender")->Arg(0)->Arg(1);
  benchmark::RegisterBenchmark("rounds/POKER_WAR", PokerWarRounds);
}
