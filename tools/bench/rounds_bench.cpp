// Whole rounds through a game's server with no view: a simple player who stakes one unit on each
// bet offered and then bets every street (in Jubilee Draw, folds when the hint says so). The
// counters give what came back per unit staked, from the books: all bets, and the main bets
// alone, and each side bet on its own (`<bet>_return`), each with its standard error (`_se`). The
// jackpot and its fee are the table's and are left out.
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
#include "games/blackjack/blackjack_settings.h"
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
#include "tools/bench/booked_returns.h"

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

// A side bet's return per unit staked, round by round: `Settle` with what came back (stake and
// win, or nothing) adds it to the bench's side totals too.
struct SideBet {
  void Settle(const Money& back, Money& sidePayouts) {
    sidePayouts += back;
    returns.Add((back / Money(kUnit)).ToDouble());
  }
  RoundReturns returns;
};

// What a side bet that answers its net win gave back: the stake and the win, or nothing.
Money BackOfWin(const Money& win) { return win > 0 ? win + Money(kUnit) : Money(0); }

struct NoSetup {
  template <class Server>
  void operator()(Server& /*server*/) const {}
};

// Whole rounds of one game through its server: `round` plays one and answers what it staked on
// side bets, whose payouts the player sums as `sidePayouts` (a player without side bets has
// none); the books give the rest. `setup` runs once, before the first round.
template <class Server, class Player, class Round, class Setup = NoSetup>
void PlayRounds(benchmark::State& state, Player& player, Round round, Setup setup = {}) {
  engine::World world(BenchWorld());
  Server server(world, player);
  setup(server);
  BookedRounds rounds;
  Money sideStakes;
  for (auto _ : state) {
    TopUp();
    sideStakes += round(server);
    if constexpr (requires { player.sidePayouts; }) {
      rounds.Round(sideStakes, player.sidePayouts);
    } else {
      rounds.Round();
    }
  }
  rounds.Report(state);
}

// A closed-hand game's player stakes a unit on the ante and on both side bets.
const Money kTwoSideBets = 2 * kUnit;

struct JubileeDrawPlayer final : PokerJDListener {
  void OnResponse(PokerDJStartGameModel model) override { fold = model.isHintFold; }
  void OnResponse(PokerJDFlopRoundResponse) override {}
  void OnResponse(PokerJDTurnRoundResponse) override {}
  void OnResponse(PokerJDRiverRoundResponse response) override {
    bonus.Settle(BackOfWin(response.endGameModel.bonusBetWinMoney), sidePayouts);
  }
  void OnResponse(PokerJDFoldResponse response) override {
    bonus.Settle(BackOfWin(response.bonusBetWinMoney), sidePayouts);
  }
  bool fold = false;
  Money sidePayouts;
  SideBet bonus;
  SideBet c5;
};

void JubileeDrawRounds(benchmark::State& state) {
  JubileeDrawPlayer player;
  PlayRounds<PokerJDServer>(state, player, [&player](PokerJDServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    if (player.fold) {
      server.RequestFold();
    } else {
      server.RequestBet();
      server.RequestBet();
      server.RequestBet();
    }
    player.c5.Settle(BackOfWin(server.RequestC5Result().c5BetWinMoney), player.sidePayouts);
    return kTwoSideBets;
  });
  player.bonus.returns.Report(state, "bonus_return");
  player.c5.returns.Report(state, "c5_return");
}

struct ThreeCardHoldemPlayer final : ThreeCardHoldemListener {
  void OnResponse(ThreeCardHoldemFlopRoundResponse response) override {
    pair.Settle(BackOfWin(response.pairWinMoney), sidePayouts);
  }
  void OnResponse(BoardStreetAnswer) override {}
  void OnResponse(ThreeCardHoldemFoldResponse) override {}
  void OnResponse(BoardShowdownResult) override {}
  Money sidePayouts;
  SideBet pair;
};

void ThreeCardHoldemRounds(benchmark::State& state) {
  ThreeCardHoldemPlayer player;
  PlayRounds<ThreeCardHoldemServer>(state, player, [](ThreeCardHoldemServer& server) {
    server.RequestFlopRound(kUnit, kUnit);
    server.RequestBet();
    server.RequestBet();
    return Money(kUnit);
  });
  player.pair.returns.Report(state, "pair_return");
}

// Ultimate Texas Hold'em: the player follows the hints, raising 4x before the flop when told to.
struct UltimateHoldemPlayer final : UltimateTexasHoldemListener {
  void OnResponse(PokerDJStartGameModel) override {}
  void OnResponse(BoardStreetAnswer) override {}
  void OnResponse(UltimateTexasHoldemEndGameResponse end) override {
    trips.Settle(BackOfWin(end.tripsWin), sidePayouts);
    badBeat.Settle(BackOfWin(end.badBeatWin), sidePayouts);
    sixCard.Settle(end.sixCard.winMoney, sidePayouts);
  }
  Money sidePayouts;
  SideBet trips;
  SideBet badBeat;
  SideBet sixCard;
};

void UltimateTexasHoldemRounds(benchmark::State& state) {
  UltimateHoldemPlayer player;
  PlayRounds<UltimateTexasHoldemServer>(state, player, [](UltimateTexasHoldemServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit, kUnit);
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
    return Money(3 * kUnit);
  });
  player.trips.returns.Report(state, "trips_return");
  player.badBeat.returns.Report(state, "bad_beat_return");
  player.sixCard.returns.Report(state, "six_card_return");
}

// Raises every hand; the six-card bonus and power play are the side bets.
struct CaribbeanStudPlayer final : PokerStudListener {
  void OnResponse(PokerStudDealResponse response) override { sixCard.Settle(response.sixCard.winMoney, sidePayouts); }
  void OnResponse(PokerStudResultResponse response) override {
    // The answer is the stake and win on a win, nothing on a draw (the stake returned), less the
    // stake on a loss.
    const Money& answer = response.powerPlayWinMoney;
    powerPlay.Settle(answer > 0 ? answer : answer == 0 ? Money(kUnit) : Money(0), sidePayouts);
  }
  void OnResponse(PokerStudFoldResponse) override {}
  Money sidePayouts;
  SideBet sixCard;
  SideBet powerPlay;
};

void CaribbeanStudRounds(benchmark::State& state) {
  CaribbeanStudPlayer player;
  PlayRounds<PokerStudServer>(state, player, [](PokerStudServer& server) {
    server.RequestDealCard(kUnit, kUnit, kUnit);
    server.RequestBet();
    return kTwoSideBets;
  });
  player.sixCard.returns.Report(state, "six_card_return");
  player.powerPlay.returns.Report(state, "power_play_return");
}

struct LetItRidePlayer final : LetItRideListener {
  void OnResponse(StreetDeal response) override { threeCard.Settle(response.threeCard.winMoney, sidePayouts); }
  void OnResponse(StreetCard) override {}
  void OnResponse(StreetResult response) override { sixCard.Settle(response.sixCard.winMoney, sidePayouts); }
  void OnResponse(StreetFold) override {}
  Money sidePayouts;
  SideBet threeCard;
  SideBet sixCard;
};

// The player lets every bet ride.
void LetItRideRounds(benchmark::State& state) {
  LetItRidePlayer player;
  PlayRounds<LetItRideServer>(state, player, [](LetItRideServer& server) {
    server.RequestDealCard(kUnit, kUnit, kUnit);
    server.RequestContinue();
    server.RequestContinue();
    return kTwoSideBets;
  });
  player.threeCard.returns.Report(state, "three_card_return");
  player.sixCard.returns.Report(state, "six_card_return");
}

// Plays every hand; pair plus and the six-card bonus are the side bets, the ante bonus pays with
// the main bets.
struct ThreeCardPokerPlayer final : ThreeCardPokerListener {
  void OnResponse(ThreeCardPokerDealResponse response) override {
    pairPlus.Settle(BackOfWin(response.pairPlus.win), sidePayouts);
  }
  void OnResponse(ThreeCardPokerResultResponse response) override {
    sixCard.Settle(response.sixCard.winMoney, sidePayouts);
  }
  Money sidePayouts;
  SideBet pairPlus;
  SideBet sixCard;
};

void ThreeCardPokerRounds(benchmark::State& state) {
  ThreeCardPokerPlayer player;
  PlayRounds<ThreeCardPokerServer>(state, player, [](ThreeCardPokerServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestPlay(true);
    return kTwoSideBets;
  });
  player.pairPlus.returns.Report(state, "pair_plus_return");
  player.sixCard.returns.Report(state, "six_card_return");
}

// Raises three antes where the hand allows it and one otherwise, never folds; Queen Up and the
// six-card bonus are the side bets, the super bonus counts with the main bets.
struct CrazyFourPlayer final : CrazyFourPokerListener {
  void OnResponse(CrazyFourPokerDealResponse response) override {
    queenUp.Settle(BackOfWin(response.queenUp.win), sidePayouts);
    allow3x = response.allow3xBet;
  }
  void OnResponse(CrazyFourPokerResultResponse response) override {
    sixCard.Settle(response.sixCard.winMoney, sidePayouts);
  }
  bool allow3x = false;
  Money sidePayouts;
  SideBet queenUp;
  SideBet sixCard;
};

// Raises as far as the flush allows; the flush and straight-flush bets are the side bets, paid at
// the deal.
struct HighCardFlushPlayer final : HighCardFlushListener {
  void OnResponse(HighCardFlushDealResponse response) override {
    flush.Settle(BackOfWin(response.flushBet.win), sidePayouts);
    straightFlush.Settle(BackOfWin(response.straightFlushBet.win), sidePayouts);
  }
  void OnResponse(HighCardFlushResultResponse) override {}
  void OnResponse(HighCardFlushFoldResponse) override {}
  Money sidePayouts;
  SideBet flush;
  SideBet straightFlush;
};

void CrazyFourRounds(benchmark::State& state) {
  CrazyFourPlayer player;
  PlayRounds<CrazyFourPokerServer>(state, player, [&player](CrazyFourPokerServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestRaise(player.allow3x ? 3 : 1);
    return kTwoSideBets;
  });
  player.queenUp.returns.Report(state, "queen_up_return");
  player.sixCard.returns.Report(state, "six_card_return");
}

void HighCardFlushRounds(benchmark::State& state) {
  HighCardFlushPlayer player;
  PlayRounds<HighCardFlushServer>(state, player, [](HighCardFlushServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    server.RequestRaise(server.HighestRaise());
    return kTwoSideBets;
  });
  player.flush.returns.Report(state, "flush_return");
  player.straightFlush.returns.Report(state, "straight_flush_return");
}

// Boston 5: a unit on the three wagers and on the three-card bonus, the side bet; the raise is the
// only play. The ante bonus pays with the main bets.
struct Boston5Player final : Boston5Listener {
  void OnResponse(Boston5DealResponse response) override { bonus.Settle(BackOfWin(response.bonusWin), sidePayouts); }
  void OnResponse(Boston5ResultResponse) override {}
  Money sidePayouts;
  SideBet bonus;
};

void Boston5Rounds(benchmark::State& state) {
  Boston5Player player;
  PlayRounds<Boston5Server>(state, player, [](Boston5Server& server) {
    server.RequestStartGame(kUnit, true);
    server.RequestBet();
    return Money(kUnit);
  });
  player.bonus.returns.Report(state, "bonus_return");
}

// Bets one ante on every street; the three-card and six-card bonuses are the side bets.
struct MisStudPlayer final : MisStudListener {
  void OnResponse(StreetDeal) override {}
  void OnResponse(StreetCard) override {}
  void OnResponse(StreetResult response) override {
    threeCard.Settle(response.threeCard.winMoney, sidePayouts);
    sixCard.Settle(response.sixCard.winMoney, sidePayouts);
  }
  void OnResponse(StreetFold) override {}
  Money sidePayouts;
  SideBet threeCard;
  SideBet sixCard;
};

void MisStudRounds(benchmark::State& state) {
  MisStudPlayer player;
  PlayRounds<MisStudServer>(state, player, [](MisStudServer& server) {
    server.RequestStartGame(kUnit, kUnit, kUnit);
    for (int street = 0; street < MisStudServer::kStreets; ++street) server.RequestBetStreet(1);
    return kTwoSideBets;
  });
  player.threeCard.returns.Report(state, "three_card_return");
  player.sixCard.returns.Report(state, "six_card_return");
}

// Re-bets twice on every hand; insured, buys the sixth card too. The insurance is the side stake:
// it buys the right to the sixth card and pays nothing itself.
struct BonusSixPlayer final : BonusSixListener {
  void OnResponse(StreetDeal) override {}
  void OnResponse(StreetCard) override {}
  void OnResponse(StreetResult) override {}
  void OnResponse(StreetFold) override {}
  Money sidePayouts;
};

void BonusSixRounds(benchmark::State& state) {
  BonusSixPlayer player;
  const bool insured = state.range(0) != 0;
  PlayRounds<BonusSixServer>(state, player, [insured](BonusSixServer& server) {
    server.RequestStartGame(kUnit, insured);
    server.RequestBet();
    server.RequestBet();
    if (!insured) return Money(0);
    server.RequestBuy6Card();
    return BonusSixServer::Insurance(kUnit);
  });
}

struct PaiGowPlayer final : PaiGowPokerListener {
  void OnResponse(PaiGowDealResponse response) override { fortune.Settle(response.fortuneWin, sidePayouts); }
  void OnResponse(PaiGowEndResponse) override {}
  Money sidePayouts;
  SideBet fortune;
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
  PaiGowPlayer player;
  int64_t invalid = 0;
  PlayRounds<PaiGowPokerServer>(state, player, [&invalid](PaiGowPokerServer& server) {
    server.RequestStartGame(kUnit, kUnit, PaiGowAiType::Canterbury);
    const PaiGowRows set = server.UserAi().SetRows();
    server.RequestEndGame(set.five, set.two);
    if (server.GetCurrentRound() == PaiGowRound::Setting) {
      ++invalid;
      const PaiGowRows rows = AnyValidSplit(server.UserCards());
      server.RequestEndGame(rows.five, rows.two);
    }
    return Money(kUnit);
  });
  player.fortune.returns.Report(state, "fortune_return");
  state.counters["house_way_invalid"] = static_cast<double>(invalid);
}

// Whole races, a unit on spades each: the race is drawn at the deal and the bet pays at once.
struct HorseRacePlayer final : HorseRaceListener {
  void OnResponse(HorseRaceStartResponse) override {}
  void OnResponse(HorseRaceBetResponse) override {}
  void OnResponse(HorseRaceResultResponse) override {}
};

void HorseRaceRounds(benchmark::State& state) {
  HorseRacePlayer player;
  const HorseRaceBets bets = {{CardSuit::Spades, kUnit}};
  PlayRounds<HorseRaceServer>(state, player, [&bets](HorseRaceServer& server) {
    server.RequestStartGame();
    server.RequestBet(bets);
    server.RequestResult();
    return Money(0);
  });
}

// Baccarat: a unit on the Player hand each deal, with the tie bet when the argument is 1; the deal
// settles the round.
struct BaccaratPlayer final : BaccaratListener {
  void OnResponse(BaccaratDealResponse) override {}
};

void BaccaratRounds(benchmark::State& state) {
  BaccaratPlayer player;
  const bool tieBet = state.range(0) != 0;
  PlayRounds<BaccaratServer>(state, player, [tieBet](BaccaratServer& server) {
    server.RequestStartGame(kUnit, tieBet);
    return Money(0);
  });
}

// Three Card Blackjack: the player stakes a unit on the ante and on Ace Plus and always plays.
// net_per_ante is the main bets' net over the ante, with its standard error.
struct ThreeCardBlackjackPlayer final : ThreeCardBlackjackListener {
  void OnResponse(ThreeCardBlackjackStartGameResponse response) override {
    acePlus.Settle(BackOfWin(response.acePlusWinMoney), sidePayouts);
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
  SideBet acePlus;
  RoundReturns nets;
};

void ThreeCardBlackjackRounds(benchmark::State& state) {
  ThreeCardBlackjackPlayer player;
  PlayRounds<ThreeCardBlackjackServer>(state, player, [](ThreeCardBlackjackServer& server) {
    server.RequestStartGame(kUnit, kUnit);
    server.RequestRaise(true);
    return Money(kUnit);
  });
  player.nets.Report(state, "net_per_ante");
  player.acePlus.returns.Report(state, "ace_plus_return");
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
  RoundReturns returns;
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
  PokerBoPlayer player;
  std::vector<PokerBoStake> stakes;
  for (int spot = 0; spot < kPokerBoSpots; ++spot) stakes.push_back({SpotAt(spot), kUnit});
  PlayRounds<PokerBoServer>(state, player, [&stakes](PokerBoServer& server) {
    server.RequestStartGame(stakes);
    return Money(0);
  });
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
// (214 + 216 + 181 + 192 + 192 + 200 + 210 + 208) / (8 x 216) = 1,613 / 1,728.
constexpr std::array<SicboBetSlotType, 8> kSicboSpread = {
    SicboBetSlotType::BIG,      SicboBetSlotType::ODD,     SicboBetSlotType::TRIPLE_3, SicboBetSlotType::TRIPLE_ANY,
    SicboBetSlotType::DOUBLE_2, SicboBetSlotType::TOTAL_9, SicboBetSlotType::COMB_2_5, SicboBetSlotType::DICE_6};

struct SicboPlayer final : SicboListener {
  void OnResponse(SicboStartGameResponse) override {}
};

void SicboRounds(benchmark::State& state) {
  SicboPlayer player;
  std::vector<SicboStake> board;
  for (const SicboBetSlotType spot : kSicboSpread) board.push_back({spot, kUnit});
  PlayRounds<SicboServer>(state, player, [&board](SicboServer& server) {
    server.RequestStartGame(board);
    return Money(0);
  });
  state.counters["exact_return"] = 1'613.0 / 1'728.0;
}

// A blackjack player who stakes a unit on every dealt hand and on the first side bet, declines
// insurance, and hits below 17. The shoe runs down as the table's default has it, or (Lucky Lady's
// argument 1) is shuffled every hand, which the table does by making it again before every card.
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
  RoundReturns side;  // what the side stake returned per unit, each round
};

template <class Server>
void BlackjackRounds(benchmark::State& state, GameType game, bool everyHand) {
  engine::World world(BenchWorld());
  BlackjackSettings settings = BlackjackSettings::Load(game);
  settings.shuffleMode = everyHand ? BlackjackShuffleMode::EveryHand : BlackjackSettings::kDefaultMode;
  settings.Store(game);
  BlackjackPlayer player;
  PlayRounds<Server>(state, player, [](Server& server) {
    server.RequestDeal(kUnit, kUnit, 0);
    if (server.Phase() == BlackjackPhase::Insurance) server.RequestInsurranceBet(false);
    while (server.Phase() == BlackjackPhase::Playing) {
      if (BlackjackHandRanker::Evaluate(server.GetListUserCard(server.GetCurrentPot())).point < 17) {
        server.RequestHit();
      } else {
        server.RequestStand();
      }
    }
    return Money(0);
  });
  player.side.Report(state, "side_return");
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
    RoundReturns returns;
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
  RoundReturns perAnte;
};

void RedDogRounds(benchmark::State& state) {
  RedDogPlayer player;
  PlayRounds<RedDogServer>(state, player, [&player](RedDogServer& server) {
    server.RequestStartGame(kUnit);
    if (server.GetCurrentRound() == RedDogRound::Raise)
      server.RequestConsecutiveCard(player.spread >= RedDogPlayer::kRaiseFrom ? kUnit : 0);
    return Money(0);
  });
  player.perAnte.Report(state, "net_per_ante");
}

// Hi-Lo: a unit ante, each guess the likelier direction (higher up to the seven), collected after
// `wins` right guesses. Each guess of two higher or queen lower returns 100.83%; the rest less.
void HiLoRounds(benchmark::State& state) {
  struct Quiet final : HiLoListener {
    void OnResponse(HiLoDealResponse) override {}
    void OnResponse(HiLoWinResponse) override {}
    void OnResponse(HiLoLoseResponse) override {}
    void OnResponse(HiLoCollectResponse) override {}
  } quiet;
  const auto wins = static_cast<int>(state.range(0));
  PlayRounds<HiLoServer>(state, quiet, [wins](HiLoServer& server) {
    server.RequestDeal(kUnit);
    for (int won = 0; server.GetCurrentRound() != HiLoRound::None; ++won) {
      if (won == wins) {
        server.RequestCollect();
        break;
      }
      server.RequestHiLo(HiLoServer::GetPointOfCard(server.FaceUpCard()) <= 7);
    }
    return Money(0);
  });
}

// Casino War: a unit on the ante and on the tie bet; at equal cards always war (arg 0) or always
// surrender (arg 1). ante_return is per first ante (one less its edge); main_return is per unit
// of ante and war staked; tie_return per unit of tie bet.
struct WarPlayer final : WarListener {
  void OnResponse(WarDealResponse response) override {
    tie.Settle(response.tieBooked, sidePayouts);
    if (!response.isTie) perAnte.Add((response.mainBooked / kUnit).ToDouble());
  }
  // The war's second ante is a stake of its own: per first ante, it comes off what came back.
  void OnResponse(WarEndResponse response) override {
    perAnte.Add(((response.mainBooked - response.warBet) / kUnit).ToDouble());
  }
  void OnResponse(WarSurrenderResponse response) override { perAnte.Add((response.booked / kUnit).ToDouble()); }
  Money sidePayouts;
  SideBet tie;
  RoundReturns perAnte;
};

void WarRounds(benchmark::State& state) {
  const bool surrenders = state.range(0) != 0;
  WarPlayer player;
  PlayRounds<WarServer>(state, player, [surrenders](WarServer& server) {
    server.RequestStartGame(kUnit, kUnit);
    if (server.GetCurrentRound() == WarRound::WarOrSurrender) {
      if (surrenders) {
        server.RequestSurrender();
      } else {
        server.RequestWar();
      }
    }
    return Money(kUnit);
  });
  player.perAnte.Report(state, "ante_return");
  player.tie.returns.Report(state, "tie_return");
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
  RoundReturns perAnte;
  RoundReturns side;
};

void PokerWarRounds(benchmark::State& state) {
  PokerWarPlayer player;
  PlayRounds<PokerWarServer>(state, player, [](PokerWarServer& server) {
    server.RequestStartGame(kUnit, kUnit);
    if (PointAceHigh(server.UserCard()) <= 5) server.RequestTrade();
    server.RequestEndGame(PointAceHigh(server.UserCard()) >= 11 ? PokerWarAction::Raise : PokerWarAction::Stand);
    return Money(kUnit);
  });
  player.perAnte.Report(state, "main_per_ante");
  player.side.Report(state, "side_net");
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
  benchmark::RegisterBenchmark("rounds/CARIBBEAN_BLACKJACK", [](benchmark::State& state) {
    BlackjackRounds<CaribbeanBlackjackServer>(state, GameType::CARIBBEAN_BLACKJACK, false);
  });
  benchmark::RegisterBenchmark("rounds/LUCKY_LADY_BLACKJACK",
                               [](benchmark::State& state) {
                                 BlackjackRounds<LuckyLadyServer>(state, GameType::LUCKY_LADY_BLACKJACK,
                                                                  state.range(0) != 0);
                               })
      ->ArgName("every_hand")
      ->Arg(0)
      ->Arg(1);
  benchmark::RegisterBenchmark("rounds/SLOT_MACHINE", SlotMachineSpins);
  benchmark::RegisterBenchmark("rounds/BACCARAT", BaccaratRounds)->ArgName("tie")->Arg(0)->Arg(1);
  benchmark::RegisterBenchmark("rounds/RED_DOG", RedDogRounds);
  benchmark::RegisterBenchmark("rounds/HIGH_LOW", HiLoRounds)->ArgName("wins")->Arg(1)->Arg(3);
  benchmark::RegisterBenchmark("rounds/WAR", WarRounds)->ArgName("surrender")->Arg(0)->Arg(1);
  benchmark::RegisterBenchmark("rounds/POKER_WAR", PokerWarRounds);
}
