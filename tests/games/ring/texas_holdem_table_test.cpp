// The hold'em table: its stored settings and their ranges, its speed and timings, and whole hands
// over a stacked deck, played by taps on the table's handlers on stand-in widgets and by real taps
// on the real table.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "engine/node.h"
#include "engine/qt/qt_host.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/ring/board_game_scene.h"
#include "games/ring/ring_speed.h"
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"
#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/speed_panel_controller.h"
#include "tests/games/ring/fake_ring_view.h"
#include "tests/games/ring/headless_table.h"
#include "tests/games/ring/ring_felt.h"
#include "tests/online/online_test_support.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"
#include "tools/drive/driver.h"
#include "tools/drive/hit_test.h"

namespace baize {
namespace {

using engine::Node;

bool FreeChipsOffered() {
  for (DialogItem* item : DialogManager::GetInstance().Items()) {
    if (item->IsOpen()) return true;
  }
  return false;
}

// The panel over the stored values given, as the table prepares it.
struct Panel {
  Panel(bool collection, int bankroll, const std::vector<std::pair<const char*, int64_t>>& stored = {}) {
    // The stake is stored as a 64-bit number, the others as ints.
    for (const auto& [key, value] : stored) {
      if (std::string_view(key) == "TexasHoldemStake") {
        MyPlayerDataSaver::SetLong(key, value);
      } else {
        MyPlayerDataSaver::SetInt(key, static_cast<int>(value));
      }
    }
    UserController::GetInstance().BankRoll(bankroll);
    Node& node = Node::Instantiate(world->SceneRoot(), "ring/SettingPanel", "settings");
    panel = &node.AddComponent<TexasHoldemGameSettingPanel>(collection);
    world.Frames(1);
    panel->Init();
  }
  testing::TestWorld world;
  TexasHoldemGameSettingPanel* panel = nullptr;
};

TEST(TexasHoldemSettings, TheStakeRangeFollowsTheBankrollAndNeverEndsBelowItsStart) {
  struct Case {
    int64_t stored;
    int bankroll;
    int64_t stake;
    int64_t sliderMax;
    bool offered;
  };
  // The slider ends at a two-hundredth of the bankroll in whole chips, 700 at most, 1 at least;
  // a stored stake is kept while its 200 do not exceed the bankroll, else fitted strictly below.
  const Case cases[] = {
      {5, 1'000, 5, 5, false},         {14, 1'000, 4, 5, false}, {14, 150'000, 14, 700, false},
      {700, 150'000, 700, 700, false}, {14, 1'399, 6, 6, false}, {14, 150, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.bankroll));
    Panel p(true, c.bankroll, {{"TexasHoldemStake", c.stored}});
    EXPECT_EQ(p.panel->Current().stake, c.stake);
    EXPECT_EQ(p.panel->RowMax(TexasHoldemGameSettingPanel::kStake), c.sliderMax);
    // The label at the slider's end reads the highest stake wherever the slider stops.
    EXPECT_EQ(p.panel->GetNode().Require("row0").Property("limit"), engine::Value(std::string("700")));
    EXPECT_EQ(FreeChipsOffered(), c.offered);
    p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kStake);
    EXPECT_LE(p.panel->Current().stake, c.sliderMax);
  }
}

TEST(TexasHoldemSettings, TheCollectionSeatsFiveWithoutALevelAndTheEditionSevenWithTheList) {
  {
    Panel p(true, 100'000, {{"Stud5PlayerCount", 7}, {"TexasHoldemAiLevel", 4}});
    EXPECT_EQ(p.panel->Current().playerCount, 5);
    EXPECT_EQ(p.panel->Settings().rows.size(), 4U) << "no level choice in the collection";
    EXPECT_EQ(p.panel->AiLevel(), 0);
  }
  Panel p(false, 100'000, {{"Stud5PlayerCount", 7}, {"TexasHoldemAiLevel", 4}});
  EXPECT_EQ(p.panel->Current().playerCount, 7);
  ASSERT_EQ(p.panel->Settings().rows.size(), 5U);
  EXPECT_EQ(p.panel->AiLevel(), 4);
  // Defaults of a fresh store, and what the panel stores back.
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kMaxRaise);
  p.panel->OnClickMinus(TexasHoldemGameSettingPanel::kTurnTime);
  p.panel->Save();
  const TexasHoldemSettings stored = TexasHoldemSettings::Load(7);
  EXPECT_EQ(stored.stake, 14);
  EXPECT_EQ(stored.turnDuration, 14);
  EXPECT_EQ(stored.maxRaise, 4);
  EXPECT_EQ(stored.playerCount, 7);
}

TEST(TexasHoldemSettings, ALevelBeyondTheListPlaysAsNormalAndIsKeptUntilOneIsChosen) {
  Panel p(false, 100'000, {{"TexasHoldemAiLevel", 9}});
  EXPECT_EQ(p.panel->AiLevel(), 3);
  EXPECT_EQ(TexasHoldemSettings::AiLevelName(9), "Normal");
  p.panel->Save();
  EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 9);
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  EXPECT_EQ(p.panel->AiLevel(), 4);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 4) << "stored the moment it is chosen";
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  EXPECT_EQ(p.panel->AiLevel(), 5) << "the list ends at Cheater";
}

TEST(TexasHoldemSpeed, EachLevelHasItsFactorAndEveryTimingFollowsIt) {
  const float factors[] = {2, 1.5F, 1, 0.75F, 0.5F};
  for (int level = 0; level < 5; ++level) EXPECT_FLOAT_EQ(RingSpeedFactor(level), factors[level]) << level;
  // Every duration, none forgotten: the record holds only durations.
  const BoardTimings base = BoardTimings::At(1);
  const BoardTimings slow = BoardTimings::At(2);
  static_assert(sizeof(BoardTimings) % sizeof(float) == 0);
  const auto* a = reinterpret_cast<const float*>(&base);
  const auto* b = reinterpret_cast<const float*>(&slow);
  for (size_t i = 0; i < sizeof(BoardTimings) / sizeof(float); ++i) EXPECT_FLOAT_EQ(b[i], 2 * a[i]) << i;
  EXPECT_FLOAT_EQ(base.timeCardMove, 0.29F);
  EXPECT_FLOAT_EQ(base.timeMoveCardGroupToMiddleAvatar, 0.25F);
}

// ---- Whole hands on stand-in widgets ----

using A = RingAction;
using Phase = RingServer::Phase;

using testing::Script;

// Cards: rank index x 4 + suit (spades, clubs, diamonds, hearts).
constexpr int kAs = 0, kKs = 48, kQs = 44, kJs = 40, kTs = 36, k2c = 5, k7d = 26, k3h = 11, k4d = 14, k9h = 35;
constexpr int k8c = 29, k5h = 19;
// The user's hole cards, then each computer's, then the board.
const std::vector<int> kRoyalForUser = {kAs, kKs, k2c, k7d, kQs, kJs, kTs, k3h, k4d};
const std::vector<int> kRoyalForComputer = {k2c, k7d, kAs, kKs, kQs, kJs, kTs, k3h, k4d};
const std::vector<int> kThreeSeats = {kAs, kKs, k2c, k7d, k8c, k5h, kQs, kJs, kTs, k3h, k9h};

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

struct Counts {
  int rounds, wins, losses, folds, royals;
  static Counts Now() {
    const auto& r = StatController::TexasHoldem();
    return {r.GetRound(), r.GetWin(), r.GetLose(), r.GetFold(), r.GetRoyalFlushCount()};
  }
  Counts operator-(const Counts& o) const {
    return {rounds - o.rounds, wins - o.wins, losses - o.losses, folds - o.folds, royals - o.royals};
  }
  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* out) {
  *out << "rounds " << c.rounds << " wins " << c.wins << " losses " << c.losses << " folds " << c.folds << " royals "
       << c.royals;
}

struct FixedSpeed final : SpeedPanel {
  int GetCurrentSpeed() const override { return level; }
  int level = 2;
};

// The hold'em table on stand-in widgets, the button on the user (so with two seats the user is
// the big blind and the computer opens).
struct HoldemFelt : testing::RingFelt<TexasHoldemGameController, testing::FakeHoldemView> {
  HoldemFelt(const Money& bankroll, const std::vector<Money>& computers, std::vector<int> deck = {})
      : RingFelt("TexasHoldem", bankroll, computers, std::move(deck)) {
    view.settings = {.stake = 10,
                     .playerCount = static_cast<int>(computers.size()) + 1,
                     .turnDuration = 15,
                     .maxRaise = 3,
                     .aiLevelIndex = 0};
    Server().PlaceButton(0);
  }
};

TEST(TexasHoldemTable, EachHandPaysItsWinnerOnceCountsItsOutcomeAndLightsOnlyAShowdownWinner) {
  struct Case {
    const char* name;
    std::vector<Money> computers;
    std::vector<int> deck;
    Script user;
    std::map<int, Script> computerScript;
    std::vector<testing::FakeHoldemView::Payment> paid;
    Money bankrollAfter;
    Counts counted;  // rounds, wins, losses, folds, royal flushes
    int litSeat;     // -1: nothing lit, the hand ended by folds
  };
  const std::vector<Case> cases = {
      {"checked down, the user's royal flush wins and is counted",
       {1000},
       kRoyalForUser,
       {},
       {},
       {{40, 0, {0}}},
       1020,
       {1, 1, 0, 0, 1},
       0},
      {"a computer's royal flush is nobody's statistic",
       {1000},
       kRoyalForComputer,
       {{A::CHECK}, {A::BET, 100}},
       {},
       {{240, 1, {0}}},
       880,
       {1, 0, 1, 0, 0},
       1},
      {"a raise the computer folds to: no showdown, nothing lit",
       {1000},
       kRoyalForComputer,
       {{A::RAISE, 60}},
       {{1, {{A::CALL}, {A::FOLD}}}},
       {{40, 0, {0}}},  // the raise's uncalled 40 comes back first
       1020,
       {1, 1, 0, 0, 0},
       -1},
      {"a fold counts a fold and a loss",
       {1000, 1000},
       kThreeSeats,
       {{A::FOLD}},
       {},
       {{40, 2, {0}}},  // the straight
       1000,
       {1, 0, 1, 1, 0},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemFelt felt(1000, c.computers, c.deck);
    felt.user = c.user;
    felt.computers = c.computerScript;
    const Counts before = Counts::Now();
    felt.Play();
    ASSERT_EQ(felt.view.paid.size(), c.paid.size());
    for (size_t i = 0; i < c.paid.size(); ++i) {
      EXPECT_EQ(felt.view.paid[i].amount, c.paid[i].amount);
      EXPECT_EQ(felt.view.paid[i].seat, c.paid[i].seat);
    }
    EXPECT_EQ(Bankroll(), c.bankrollAfter);
    EXPECT_EQ(felt.money.displayed, c.bankrollAfter);
    EXPECT_EQ(Counts::Now() - before, c.counted);
    EXPECT_EQ(felt.view.winner, c.litSeat);
    if (c.litSeat >= 0) {
      ASSERT_EQ(felt.view.lit.size(), 1U) << "only the main pot's winner is lit";
      EXPECT_EQ(felt.view.lit[0].first, c.litSeat);
      EXPECT_EQ(felt.view.lit[0].second.size(), 5U) << "the five cards that won";
    } else {
      EXPECT_TRUE(felt.view.lit.empty());
    }
    EXPECT_EQ(felt.roundsEnded, 1);
    EXPECT_TRUE(felt.view.settingsOpen);
  }
}

TEST(TexasHoldemTable, TheDealFliesFromTheDealerWithTheUsersCardsUpAndTheBlindsOnTheirBubbles) {
  HoldemFelt felt(1000, {1000, 1000}, kThreeSeats);
  felt.Play([&felt] { return felt.Server().GetPhase() == Phase::Turn; });
  EXPECT_EQ(felt.view.dealer, 0);
  ASSERT_EQ(felt.view.dealt.size(), 6U);
  const int order[] = {0, 1, 2, 0, 1, 2};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(felt.view.dealt[i].seat, order[i]);
    EXPECT_EQ(felt.view.dealt[i].faceDown, order[i] != 0);
  }
  EXPECT_EQ(felt.view.bubble[1], std::make_pair(A::SMALL_BLIND, Money(10)));
  EXPECT_EQ(felt.view.bubble[2], std::make_pair(A::BIG_BLIND, Money(20)));
  EXPECT_EQ(felt.view.chips[1], 990);
  EXPECT_EQ(felt.view.chips[2], 980);
  EXPECT_FALSE(felt.view.sevenSeats);
}

// The board table deals as many hole cards as its game does: four each at a four-card game.
class FourCardServer final : public BoardServer {
 public:
  FourCardServer(engine::World& world, RingTimer* timer) : BoardServer(world, FourCards(), timer) {}
  static RingRules FourCards() {
    RingRules rules = TexasHoldemServer::Rules();
    rules.cardsPerSeat = 4;
    return rules;
  }

 private:
  CardHand FindBestHand(std::span<const int> hole, std::span<const int> board) const override {
    std::vector<int> cards(hole.begin(), hole.end());
    cards.insert(cards.end(), board.begin(), board.end());
    return CardHandRanker::CalculateHandRankFromListCardID(cards);
  }
  std::vector<RingComputerCharacter> DrawCharacters(int playerCount) override {
    return std::vector<RingComputerCharacter>(static_cast<size_t>(playerCount));
  }
  ComputerMove ChooseComputerMove(const RingComputerTurn&) override { return {}; }
};

class FourCardTable final : public BoardGameScene {
 public:
  FourCardTable(testing::FakeHoldemView& view, RingTimer* timer)
      : BoardGameScene(GameType::TEXAS_HOLDEM, view), timer_(timer) {}
  FourCardServer& Server() const { return *server_; }

 protected:
  void Awake() override {
    server_ = std::make_unique<FourCardServer>(GetWorld(), timer_);
    server_->SetListener(this, this);
    SetServer(server_.get());
  }
  RingServer::StartResult StartHand() override {
    UseLayout(3);
    return server_->RequestStartGame(3, 10, 15, 0, 3);
  }
  Money ChosenStake() const override { return 10; }
  FeltPrintText FeltPrint() const override { return {}; }

 private:
  RingTimer* timer_;
  std::unique_ptr<FourCardServer> server_;
};

TEST(TexasHoldemTable, TheBoardTableDealsTheHoleCardsOfItsGame) {
  testing::RingFelt<FourCardTable, testing::FakeHoldemView> felt("TexasHoldem", 1000, {1000, 1000}, {});
  felt.Play([&felt] { return felt.Server().GetPhase() == Phase::Turn; });
  ASSERT_EQ(felt.view.dealt.size(), 12U);
  for (int seat = 0; seat < 3; ++seat) {
    std::vector<int> dealt;
    for (const auto& card : felt.view.dealt) {
      if (card.seat == seat) dealt.push_back(card.card);
    }
    EXPECT_EQ(dealt, felt.Server().GetPlayer(seat).hand.GetListCardID()) << seat;
  }
}

TEST(TexasHoldemTable, SixPlayersSitAtTheSevenSeatLayout) {
  HoldemFelt felt(10'000, {1000, 1000, 1000, 1000, 1000});
  felt.Play([&felt] { return felt.Server().GetPhase() == Phase::Turn; });
  EXPECT_TRUE(felt.view.sevenSeats);
  EXPECT_EQ(felt.view.seats, 6);
}

// Restart after a fold drops the hand at any moment: one loss, the fold counted, nothing paid
// later, and nothing of the hand plays on into the next.
TEST(TexasHoldemTable, RestartAfterAFoldCountsOneLossAtAnyMomentAndTheNextHandPlays) {
  struct Case {
    const char* name;
    std::function<bool(HoldemFelt&)> tapWhen;
  };
  const Case cases[] = {
      {"at once", [](HoldemFelt& f) { return f.view.restartShown; }},
      {"on the flop", [](HoldemFelt& f) { return f.view.restartShown && f.view.board.size() == 3; }},
      {"during the last sweep", [](HoldemFelt& f) { return f.view.restartShown && Counts::Now().losses == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemFelt felt(1000, {1000, 1000}, kThreeSeats);
    const auto events = testing::RecordAnalytics();
    const auto logged = [&events](const char* parameter) {
      return std::count_if(events->begin(), events->end(),
                           [parameter](const auto& e) { return std::get<1>(e) == parameter; });
    };
    felt.user = {{A::FOLD}};
    const Counts before = Counts::Now();
    felt.Play([&] { return c.tapWhen(felt); });
    ASSERT_TRUE(felt.view.restartShown);
    const int sweeps = felt.view.sweeps;
    felt.table->OnClickRestart();
    felt.table->OnClickRestart();
    felt.Seconds(30);
    EXPECT_FALSE(felt.table->IsGamePlaying());
    EXPECT_EQ(felt.view.sweeps, sweeps + 1) << "the cards go to the pot as after a hand played out";
    EXPECT_EQ(Counts::Now() - before, (Counts{1, 0, 1, 1, 0}));
    EXPECT_EQ(felt.roundsEnded, 1);
    EXPECT_EQ(felt.layers.rate.counted, 0) << "no rating after a Restart";
    EXPECT_EQ(Bankroll(), 1000) << "the user folded before putting a chip in";
    EXPECT_TRUE(felt.view.settingsOpen);
    felt.user = {};
    felt.Play();
    EXPECT_EQ(Counts::Now().rounds - before.rounds, 2);
    EXPECT_EQ(felt.roundsEnded, 2);
    EXPECT_EQ(felt.layers.rate.counted, 1) << "a hand played out offers it";
    EXPECT_EQ(logged("StartGame"), 2);
    EXPECT_EQ(logged("RoundTime"), 2);
  }
}

TEST(TexasHoldemTable, GoingBrokeOffersFreeChipsAndTheNextHandSeatsThem) {
  HoldemFelt felt(25, {1000}, kRoyalForComputer);
  // The big blind's option holds no raise it cannot pay: check, then all in against a bet.
  felt.user = {{A::CHECK}, {A::ALL_IN}};
  felt.computers = {{1, {{A::CALL}, {A::BET, 100}}}};
  felt.Play();
  EXPECT_EQ(Bankroll(), 0);
  const Money staked = BankrollLedger::Get().stakes;
  felt.table->OnStartGameClick();
  felt.Seconds(1);
  EXPECT_FALSE(felt.table->IsGamePlaying()) << "below the big blind nothing starts";
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
  EXPECT_TRUE(FreeChipsOffered());
  const int prepared = felt.view.settingsPrepared;
  felt.World().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  EXPECT_GE(Bankroll(), Money(2000) + GameSetting::DEFAULT_ADS_MONEY);
  EXPECT_EQ(felt.money.displayed, Bankroll());
  EXPECT_EQ(felt.view.settingsPrepared, prepared + 1) << "the stake's range follows the new bankroll";
  felt.Play([&felt] { return felt.Server().GetPhase() == Phase::Turn; });
  EXPECT_EQ(felt.Server().GetPlayer(0).moneyLeft, Bankroll());
}

TEST(TexasHoldemTable, EveryPauseFollowsTheSpeedAndTheComputersThinkAtIt) {
  // From Play to the first turn: the deal and the blinds, all at the table's speed. The flop's
  // cards come the speed twice over apart.
  std::map<int, int> frames;
  std::map<int, int> flop;
  for (const int level : {0, 2, 4}) {
    SCOPED_TRACE(level);
    HoldemFelt felt(1000, {1000, 1000}, kThreeSeats);
    FixedSpeed speed;
    speed.level = level;
    felt.table->SetSpeedPanel(&speed);
    felt.table->OnSpeedPanelValueChanged();
    EXPECT_FLOAT_EQ(felt.view.speed, RingSpeedFactor(level));
    EXPECT_FLOAT_EQ(felt.view.cardMove, 0.29F * RingSpeedFactor(level));
    EXPECT_FLOAT_EQ(felt.Server().Speed(), RingSpeedFactor(level));
    felt.table->OnStartGameClick();
    int frame = 0;
    while (felt.Server().GetPhase() != Phase::Turn && frame < 60 * 60) {
      felt.stage.Frames(1);
      ++frame;
    }
    frames[level] = frame;
    int firstCardAt = -1;
    frame = 0;
    felt.Play([&] {
      ++frame;
      if (felt.view.board.size() == 1 && firstCardAt < 0) firstCardAt = frame;
      if (felt.view.board.size() < 3) return false;
      flop[level] = frame - firstCardAt;
      return true;
    });
    ASSERT_GE(firstCardAt, 0);
    felt.table->SetSpeedPanel(nullptr);
  }
  EXPECT_NEAR(static_cast<double>(frames[0]) / frames[2], 2, 0.1);
  EXPECT_NEAR(static_cast<double>(frames[4]) / frames[2], 0.5, 0.1);
  EXPECT_NEAR(static_cast<double>(flop[0]) / flop[2], 4, 0.3);
}

// ---- Real taps on the real table ----

bool Offers(const std::string& buttons, const std::string& name) {
  return (buttons + " ").find(" " + name + " ") != std::string::npos;
}

// The game's own edition through the driver, the deck stacked and the button on the user. The
// user's moves are taps; a computer seat's are made for it the moment its turn opens, before its
// own thinking ends (which the engine then ignores).
struct TappedTable {
  TappedTable(const Money& bankroll, int players, std::vector<int> deck) {
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.edition = "TexasHoldem";
    options.seed = 5;
    driver = std::make_unique<drive::Driver>(options);
    EXPECT_EQ(driver->StartError(), "");
    EXPECT_EQ(driver->Execute("wait 3"), "ok");
    table = dynamic_cast<TexasHoldemGameController*>(BaseGameScene::Instance());
    EXPECT_NE(table, nullptr);
    UserController::GetInstance().BankRoll(bankroll);
    driver->GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
    auto* panel = driver->GetWorld().LayerRoot(engine::Layer::TopUi).Find("settings");
    settings = panel->GetComponent<TexasHoldemGameSettingPanel>();
    settings->Init();
    settings->SetRow(TexasHoldemGameSettingPanel::kPlayers, players);
    settings->Show();
    EXPECT_EQ(driver->Execute("wait 1"), "ok");
    table->Server().StackDeck(std::move(deck));
    table->Server().PlaceButton(0);
    for (int seat = 1; seat < players; ++seat) table->Server().SetSeatChips(seat, 10'000);
  }
  TexasHoldemServer& Server() const { return table->Server(); }
  std::string Buttons() const { return driver->Execute("buttons"); }

  // Plays until Play shows again, or the user's tap named "stop" is made: `user` picks the
  // user's taps (names between spaces) from the buttons offered, the computers check or call
  // unless computerMove has moved for the seat.
  void PlayHand(const std::function<std::string(const std::string&)>& user) {
    ASSERT_EQ(driver->Execute("tap play"), "ok");
    for (int step = 0; step < 2000; ++step) {
      const std::string offered = Buttons();
      if (Offers(offered, "play") && !table->IsGamePlaying()) return;
      if (Server().GetPhase() == RingServer::Phase::Turn && Server().CurrentTurn() != 0) {
        const int seat = Server().CurrentTurn();
        if (computerMove && computerMove(seat)) continue;
        if (!Server().RequestCheck(seat)) Server().RequestCall(seat);
      } else if (table->IsUserTurn() && (Offers(offered, "check") || Offers(offered, "call"))) {
        std::string taps = user(offered);
        const bool stop = taps.starts_with("stop ");
        if (stop) taps = taps.substr(5);
        for (size_t from = 0; from < taps.size();) {
          const size_t end = std::min(taps.find(' ', from), taps.size());
          ASSERT_EQ(driver->Execute("tap " + taps.substr(from, end - from)), "ok") << offered;
          from = end + 1;
        }
        if (stop) return;
      }
      ASSERT_EQ(driver->Execute("wait 0.1"), "ok");
    }
    FAIL() << "the hand did not end";
  }

  std::function<bool(int seat)> computerMove;
  std::unique_ptr<drive::Driver> driver;
  TexasHoldemGameController* table = nullptr;
  TexasHoldemGameSettingPanel* settings = nullptr;
};

std::string CheckOrCall(const std::string& offered) { return Offers(offered, "check") ? "check" : "call"; }

TEST(TexasHoldemTapped, AHandWonAtShowdownPaysTheBlindsCountsTheRoyalFlushAndLogsTheBestHand) {
  TappedTable t(10'000, 2, kRoyalForUser);
  const int stake = static_cast<int>(t.settings->Current().stake);
  const Counts before = Counts::Now();
  t.PlayHand(CheckOrCall);
  EXPECT_EQ(Bankroll(), 10'000 + 2 * stake) << "the big blind each put in, won";
  EXPECT_EQ(Counts::Now() - before, (Counts{1, 1, 0, 0, 1}));
  EXPECT_TRUE(UserController::GetInstance().HighestHandCards(GameType::TEXAS_HOLDEM).has_value());
  EXPECT_EQ(t.table->GetMoneyPanel()->Target(), Bankroll());
}

// The bar's speed icon brings up the marks; a tap on them steps the level, which is kept and
// which the table plays at from then on.
TEST(TexasHoldemTapped, ATapOnTheSpeedMarksStepsTheLevelTheTablePlaysAt) {
  TappedTable t(10'000, 2, kRoyalForUser);
  engine::Node* marks = t.driver->GetWorld().FindNode("speedMarks");
  ASSERT_NE(marks, nullptr);
  auto* speed = marks->GetComponent<SpeedPanelController>();
  ASSERT_NE(speed, nullptr);
  ASSERT_EQ(t.driver->Execute("tap speed"), "ok");
  EXPECT_TRUE(marks->ActiveInHierarchy());
  const int before = speed->GetCurrentSpeed();
  ASSERT_EQ(t.driver->Execute("tap speedMarks"), "ok");
  const int after = speed->GetCurrentSpeed();
  EXPECT_EQ(after, (before + 1) % 5);
  EXPECT_FLOAT_EQ(t.table->Speed(), RingSpeedFactor(after));
  speed->Init();
  EXPECT_EQ(speed->GetCurrentSpeed(), after) << "kept";
}

// Raise opens the amount and turns into its confirmation where it stood: a second tap of a
// quick double tap raises, and never goes all in or folds.
TEST(TexasHoldemTapped, RaiseTurnsIntoItsConfirmationUnderTheFinger) {
  TappedTable t(10'000, 2, kRoyalForUser);
  QQuickWindow& window = t.driver->Host().Window();
  const auto centreOf = [&window](const char* name) {
    QPointF centre(-1, -1);
    testing::Walk(window.contentItem(), [&](QQuickItem* item) {
      if (item->objectName() == name && item->isVisible()) {
        centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
      }
    });
    return centre;
  };
  const auto nameAt = [&window](QPointF at) {
    for (QQuickItem* item = drive::PointerTakerAt(window, at); item != nullptr; item = item->parentItem()) {
      if (!item->objectName().isEmpty()) return item->objectName().toStdString();
    }
    return std::string();
  };
  // The computer raises first, so the user has all four: fold, call, raise and all in.
  const int stake = static_cast<int>(t.settings->Current().stake);
  bool computerRaised = false;
  t.computerMove = [&](int seat) {
    if (computerRaised) return false;
    computerRaised = t.Server().RequestRaise(seat, Money(6 * stake));
    return computerRaised;
  };
  bool raised = false;
  t.PlayHand([&](const std::string& offered) -> std::string {
    if (!Offers(offered, "allIn") || (!Offers(offered, "raise") && !Offers(offered, "bet"))) {
      return CheckOrCall(offered);
    }
    const char* open = Offers(offered, "raise") ? "raise" : "bet";
    const QPointF finger = centreOf(open);
    EXPECT_EQ(t.driver->Execute(std::string("tap ") + open), "ok");
    EXPECT_EQ(t.driver->Execute("wait 0.2"), "ok");
    EXPECT_TRUE(Offers(t.Buttons(), "confirm")) << t.Buttons();
    EXPECT_EQ(nameAt(finger), "confirm");
    raised = true;
    return "stop confirm";
  });
  EXPECT_TRUE(raised);
}

// A folded seat lit by the emoticon that answers the user's fold is dimmed again later; a
// Restart drops that, so no seat of the next hand goes dim.
TEST(TexasHoldemTapped, AFoldThenRestartCountsOneLossAndTheNextHandHasNoDimmedSeat) {
  TappedTable t(10'000, 3, kThreeSeats);
  // The button on seat 1: it acts first and folds, seat 2 calls, the user (the big blind) folds.
  t.Server().PlaceButton(1);
  bool seatOneFolded = false;
  t.computerMove = [&](int seat) {
    if (seat != 1 || seatOneFolded) return false;
    seatOneFolded = t.Server().RequestFold(1);
    return seatOneFolded;
  };
  const int stake = static_cast<int>(t.settings->Current().stake);
  const Counts before = Counts::Now();
  t.PlayHand([](const std::string&) { return std::string("stop fold"); });
  ASSERT_TRUE(seatOneFolded);
  for (int i = 0; i < 30 && !Offers(t.Buttons(), "restart"); ++i) ASSERT_EQ(t.driver->Execute("wait 0.1"), "ok");
  ASSERT_TRUE(Offers(t.Buttons(), "restart")) << t.Buttons();
  ASSERT_EQ(t.driver->Execute("tap restart"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 3"), "ok");
  EXPECT_FALSE(t.table->IsGamePlaying());
  EXPECT_TRUE(Offers(t.Buttons(), "play"));
  EXPECT_EQ(Counts::Now() - before, (Counts{1, 0, 1, 1, 0}));
  EXPECT_EQ(Bankroll(), 10'000 - 2 * stake) << "the big blind is lost, nothing more";
  t.computerMove = {};
  ASSERT_EQ(t.driver->Execute("tap play"), "ok");
  // Longer than an emoticon lives at any speed.
  ASSERT_EQ(t.driver->Execute("wait 6"), "ok");
  ASSERT_TRUE(t.table->IsGamePlaying());
  engine::Node& seats = t.driver->GetWorld().LayerRoot(engine::Layer::GameUi).Require("seats");
  for (const auto& seat : seats.Children()) {
    if (seat->ActiveSelf() && seat->Name() != "winnerMask") EXPECT_FLOAT_EQ(seat->GroupAlpha(), 1) << seat->Name();
  }
  EXPECT_EQ(Counts::Now().losses - before.losses, 1) << "still one loss";
}

TEST(TexasHoldemTapped, GoingBrokeOffersFreeChipsWhoseTapRefillsAndDealsAgain) {
  // A stake of 1 fits 250 chips; all of them go in and are lost.
  TappedTable t(250, 2, kRoyalForComputer);
  // On the flop a bet of all the user's chips: the raise panel's plus to its end, then confirm.
  t.PlayHand([](const std::string& offered) {
    if (!Offers(offered, "bet")) return CheckOrCall(offered);
    std::string taps = "bet";
    for (int i = 0; i < 21; ++i) taps += " plus";
    return taps + " confirm";
  });
  EXPECT_EQ(Bankroll(), 0);
  ASSERT_EQ(t.driver->Execute("tap play"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 1"), "ok");
  EXPECT_FALSE(t.table->IsGamePlaying());
  const std::string offered = t.Buttons();
  ASSERT_TRUE(Offers(offered, "confirm")) << "the free-chip offer: " << offered;
  ASSERT_EQ(t.driver->Execute("tap confirm"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 2"), "ok");
  EXPECT_GE(Bankroll(), Money(2000) + GameSetting::DEFAULT_ADS_MONEY);
  EXPECT_EQ(t.table->GetMoneyPanel()->Target(), Bankroll());
  ASSERT_EQ(t.driver->Execute("tap play"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 4"), "ok");
  EXPECT_TRUE(t.table->IsGamePlaying());
}

// The full table at every shape of window, with its settings open before the hand and with the
// raise panel open on the user's turn: the bars at the window's edges, the seats, the panel and
// the buttons inside it.
TEST(TexasHoldemTapped, TheFullTableHoldsToTheWindowAtEveryShape) {
  TappedTable t(10'000, 7, kRoyalForUser);
  auto& window = t.driver->Host().Window();
  const auto settle = [&t] { t.driver->Execute("wait 0.2"); };
  {
    SCOPED_TRACE("settings");
    testing::CheckAtEveryShape(window, settle);
  }
  t.PlayHand([](const std::string& offered) {
    EXPECT_TRUE(Offers(offered, "raise")) << offered;
    return std::string("stop raise");
  });
  ASSERT_EQ(t.driver->Execute("wait 1"), "ok");
  ASSERT_TRUE(Offers(t.Buttons(), "confirm")) << t.Buttons();
  SCOPED_TRACE("raising");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
