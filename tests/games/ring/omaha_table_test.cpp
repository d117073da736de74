// The Omaha table played by real taps through the driver, the deck stacked and the button on the
// user: what each game of the settings row pays, which low is counted and logged, four cards at
// every seat, and the stored choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_game_controller.h"
#include "games/ring/omaha/omaha_poker_game_setting_panel.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_seat_list.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/speed_panel_controller.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

// "Ad 2c Kh": rank then suit (spades, clubs, diamonds, hearts); ids are rank index x 4 + suit.
std::vector<int> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> ids;
  std::string card;
  const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
  while (in >> card) {
    int index = 0;
    while (ranks[index] != card.substr(0, 1)) ++index;
    ids.push_back(index * 4 + static_cast<int>(std::string("scdh").find(card.back())));
  }
  return ids;
}

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

bool FreeChipsOffered() {
  for (DialogItem* item : DialogManager::GetInstance().Items()) {
    if (item->IsOpen()) return true;
  }
  return false;
}

void CloseDialogs() {
  for (DialogItem* item : DialogManager::GetInstance().Items()) {
    if (item->IsOpen()) item->Dismiss();
  }
}

bool Offers(const std::string& buttons, const std::string& name) {
  return (buttons + " ").find(" " + name + " ") != std::string::npos;
}

struct Counts {
  int rounds, wins, losses, folds, lows;
  static Counts Now() {
    const auto& r = StatController::OmahaPoker();
    return {r.GetRound(), r.GetWin(), r.GetLose(), r.GetFold(), r.GetLowHandCount()};
  }
  Counts operator-(const Counts& o) const {
    return {rounds - o.rounds, wins - o.wins, losses - o.losses, folds - o.folds, lows - o.lows};
  }
  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* out) {
  *out << "rounds " << c.rounds << " wins " << c.wins << " losses " << c.losses << " folds " << c.folds << " lows "
       << c.lows;
}

// The table in the game's own edition; the computers check or call, the user checks or calls by
// taps, or folds when asked.
struct TappedTable {
  TappedTable(const Money& bankroll, int players, bool potLimit, bool highLow, std::vector<int> deck) {
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.edition = "OmahaPoker";
    options.seed = 5;
    driver = std::make_unique<drive::Driver>(options);
    EXPECT_EQ(driver->StartError(), "");
    EXPECT_EQ(driver->Execute("wait 3"), "ok");
    table = dynamic_cast<OmahaPokerGameController*>(BaseGameScene::Instance());
    EXPECT_NE(table, nullptr);
    UserController::GetInstance().BankRoll(bankroll);
    driver->GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
    auto* panel = driver->GetWorld().LayerRoot(engine::Layer::TopUi).Find("settings");
    settings = panel->GetComponent<OmahaPokerGameSettingPanel>();
    settings->Init();
    settings->SetRow(OmahaPokerGameSettingPanel::kPlayers, players);
    settings->SetSwitches({potLimit, highLow});
    settings->Show();
    EXPECT_EQ(driver->Execute("wait 1"), "ok");
    table->Server().StackDeck(std::move(deck));
    table->Server().PlaceButton(0);
    for (int seat = 1; seat < players; ++seat) table->Server().SetSeatChips(seat, 10'000);
  }
  OmahaPokerServer& Server() const { return table->Server(); }
  std::string Buttons() const { return driver->Execute("buttons"); }
  int64_t Stake() const { return settings->Current().stake; }
  engine::Node& UsersLabel() const {
    engine::Node& seats = driver->GetWorld().LayerRoot(engine::Layer::GameUi).Require("seats");
    return seats.GetComponent<Stud5SeatController>()->GetSeat(0).GetNode().Require("handLabel");
  }

  // Play, the computers calling, up to the user's first turn that offers `action`.
  void ToUsersTurnWith(const std::string& action) {
    ASSERT_EQ(driver->Execute("tap play"), "ok");
    for (int i = 0; i < 100 && !(table->IsUserTurn() && Offers(Buttons(), action)); ++i) {
      if (Server().GetPhase() == RingServer::Phase::Turn && Server().CurrentTurn() != 0) {
        Server().RequestCall(Server().CurrentTurn());
      }
      ASSERT_EQ(driver->Execute("wait 0.1"), "ok");
    }
    ASSERT_TRUE(Offers(Buttons(), action)) << Buttons();
  }
  Stud5RaisePanelController& RaisePanel() const {
    return *driver->GetWorld().FindNode("raisePanel")->GetComponent<Stud5RaisePanelController>();
  }

  // Plays until Play shows again; `onTurn` sees the table at each of the user's turns.
  void PlayHand(bool fold = false, const std::function<void()>& onTurn = {}) {
    ASSERT_EQ(driver->Execute("tap play"), "ok");
    for (int step = 0; step < 3000; ++step) {
      const std::string offered = Buttons();
      if (Offers(offered, "play") && !table->IsGamePlaying()) return;
      if (Server().GetPhase() == RingServer::Phase::Turn && Server().CurrentTurn() != 0) {
        const int seat = Server().CurrentTurn();
        if (!Server().RequestCheck(seat)) Server().RequestCall(seat);
        continue;
      }
      if (table->IsUserTurn() && (Offers(offered, "check") || Offers(offered, "call"))) {
        if (onTurn) onTurn();
        const std::string tap = fold ? "fold" : Offers(offered, "check") ? "check" : "call";
        ASSERT_EQ(driver->Execute("tap " + tap), "ok") << offered;
        if (fold) fold = false;
      }
      ASSERT_EQ(driver->Execute("wait 0.1"), "ok");
    }
    FAIL() << "the hand did not end";
  }

  std::unique_ptr<drive::Driver> driver;
  OmahaPokerGameController* table = nullptr;
  OmahaPokerGameSettingPanel* settings = nullptr;
};

// The user's wheel against two pairs, the user's high against the computer's low, each by every
// game the row offers: a low is counted only where the user takes a low share.
TEST(OmahaTapped, EachGamePaysItsHalvesAndOnlyTheUsersLowShareIsCountedAndLogged) {
  const std::vector<int> wheel = [] {
    std::vector<int> deck = Cards("Ad 2c Kh Ks  Qh Jd 9h 9s");
    const std::vector<int> board = Cards("3s 4h 5d Qc Jc");
    deck.insert(deck.end(), board.begin(), board.end());
    return deck;
  }();
  const std::vector<int> split = [] {
    std::vector<int> deck = Cards("As Ks Qd Jd  2d 3c 9h 9s");
    const std::vector<int> board = Cards("4h 5c 7s Kd Tc");
    deck.insert(deck.end(), board.begin(), board.end());
    return deck;
  }();
  struct Case {
    const char* name;
    const std::vector<int>& deck;
    bool potLimit, highLow;
    int stakesWon;  // net, the big blind each put in
    int lows;
    bool labelsLow;  // the user's label after the flop
  };
  const Case cases[] = {
      {"a scoop of both halves counts the low", wheel, true, true, 2, 1, true},
      {"the same hand high only counts none", wheel, false, false, 2, 0, false},
      {"the computer's low takes half back", split, false, true, 0, 0, false},
      {"high only, the high takes it all", split, true, false, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TappedTable t(10'000, 2, c.potLimit, c.highLow, c.deck);
    const Counts before = Counts::Now();
    bool turned = false;
    t.PlayHand(false, [&] {
      turned = true;
      EXPECT_EQ(t.Server().IsPotLimit(), c.potLimit);
      EXPECT_EQ(t.Server().IsHighLow(), c.highLow);
      EXPECT_EQ(t.Server().GetPlayer(0).hand.GetListCardID().size(), 4U);
      if (t.Server().CurrentRound() >= 1) {
        const std::string label = std::get<std::string>(t.UsersLabel().Property("text"));
        EXPECT_EQ(label.ends_with(" \u00b7 Low 54321"), c.labelsLow) << label;
        EXPECT_EQ(label.find("Low") != std::string::npos, c.labelsLow) << label;
      }
    });
    EXPECT_TRUE(turned);
    EXPECT_EQ(Bankroll(), Money(10'000 + c.stakesWon * t.Stake()));
    EXPECT_EQ(t.table->GetMoneyPanel()->Target(), Bankroll());
    const Counts counted = Counts::Now() - before;
    EXPECT_EQ(counted.rounds, 1);
    EXPECT_EQ(counted.losses, 0);
    EXPECT_EQ(counted.lows, c.lows);
    if (c.lows > 0) {
      const auto lowest = UserController::GetInstance().LowestHandCards(GameType::OMAHA_POKER);
      ASSERT_TRUE(lowest.has_value());
      std::vector<int> ids(lowest->begin(), lowest->end());
      std::vector<int> wanted = Cards("Ad 2c 3s 4h 5d");
      std::sort(ids.begin(), ids.end());
      std::sort(wanted.begin(), wanted.end());
      EXPECT_EQ(ids, wanted);
    }
  }
}

// A hand's diagnostics are Debug lines, which no run that counts warnings fails on; the end of
// the hand lists its records, here the user's scoop as a high and a low record.
TEST(OmahaTapped, AHandsDiagnosticsAreDebugLinesAndItsEndListsItsRecords) {
  std::vector<int> deck = Cards("Ad 2c Kh Ks  Qh Jd 9h 9s  3s 4h 5d Qc Jc");
  TappedTable t(10'000, 2, true, true, deck);
  engine::Log& log = t.driver->GetWorld().GetLog();
  std::vector<std::string> debug;
  const uint64_t warnings = log.WarningCount();
  log.SetSink([&debug](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Debug) debug.emplace_back(line);
  });
  t.PlayHand();
  const auto count = [&debug](const std::string& start) {
    return std::count_if(debug.begin(), debug.end(), [&start](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_EQ(count("Play 1"), 1);
  EXPECT_EQ(count("Next round"), 3);
  EXPECT_GE(count("Handle next Turn 0 "), 4);
  const std::string half = std::to_string(2 * t.Stake());
  const std::string summary = "Number of pot end game: 2\nWinPlayerID: 0\tHighHandWin: " + half +
                              "\tLowHandWin: 0\nWinPlayerID: 0\tHighHandWin: 0\tLowHandWin: " + half + "\n";
  EXPECT_EQ(std::count(debug.begin(), debug.end(), summary), 1);
  EXPECT_EQ(log.WarningCount(), warnings);
}

// The pot-limit switch tapped off before the hand: the hand is played and stored without it.
TEST(OmahaTapped, AFoldAtSevenSeatsCountsAFoldAndALossAndTheTappedSwitchIsStored) {
  TappedTable t(10'000, 7, true, true, {});
  ASSERT_EQ(t.driver->Execute("tap switch0"), "ok");
  EXPECT_FALSE(t.settings->Switch(OmahaPokerGameSettingPanel::kPotLimit));
  const Counts before = Counts::Now();
  t.PlayHand(true);
  EXPECT_EQ(Counts::Now() - before, (Counts{1, 0, 1, 1, 0}));
  EXPECT_FALSE(t.Server().IsPotLimit());
  EXPECT_TRUE(t.Server().IsHighLow());
  for (int seat = 0; seat < 7; ++seat) EXPECT_EQ(t.Server().GetPlayer(seat).hand.GetListCardID().size(), 4U) << seat;
  t.settings->Save();
  const OmahaSettings stored = OmahaSettings::Load();
  EXPECT_FALSE(stored.potLimit);
  EXPECT_TRUE(stored.highLow);
  EXPECT_EQ(stored.playerCount, 7);
  // The level is stored as it is picked, for hold'em; the Omaha computers take none.
  for (int i = 0; i < 5; ++i) t.settings->OnClickPlus(OmahaPokerGameSettingPanel::kAiLevel);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 5);
  t.settings->SetSwitches({true, false});
  t.settings->Init();
  EXPECT_FALSE(t.settings->Switch(OmahaPokerGameSettingPanel::kPotLimit));
  EXPECT_TRUE(t.settings->Switch(OmahaPokerGameSettingPanel::kHighLow));
}

// The big blind's option after the small blind's call: the raise panel ends at the pot's top
// under pot limit (the bets in, 4 stakes, and the call, 2), at all the user's chips without it.
TEST(OmahaTapped, TheRaisePanelEndsAtThePotLimitOrAtTheUsersChips) {
  for (const bool potLimit : {true, false}) {
    SCOPED_TRACE(potLimit ? "pot limit" : "no limit");
    TappedTable t(10'000, 2, potLimit, true, {});
    const Money stake(t.Stake());
    t.ToUsersTurnWith("raise");
    ASSERT_EQ(t.driver->Execute("tap raise"), "ok");
    ASSERT_EQ(t.driver->Execute("wait 0.5"), "ok");
    EXPECT_EQ(t.RaisePanel().Maximum(), potLimit ? stake * 6 : Money(10'000));
  }
}

// Cancel, tapped on the open panel, closes it and brings back the turn's own buttons; the panel
// opens again as before.
TEST(OmahaTapped, TheRaisePanelsCancelBringsBackTheTurnsButtons) {
  TappedTable t(10'000, 2, true, true, {});
  t.ToUsersTurnWith("raise");
  const std::string turn = t.Buttons();
  ASSERT_EQ(t.driver->Execute("tap raise"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 0.5"), "ok");
  EXPECT_TRUE(Offers(t.Buttons(), "confirm")) << t.Buttons();
  ASSERT_EQ(t.driver->Execute("tap cancel"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 0.5"), "ok");
  EXPECT_FALSE(t.RaisePanel().IsOpen());
  EXPECT_EQ(t.Buttons(), turn);
  EXPECT_TRUE(t.table->IsUserTurn());
  ASSERT_EQ(t.driver->Execute("tap raise"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 0.5"), "ok");
  EXPECT_TRUE(t.RaisePanel().IsOpen());
  EXPECT_TRUE(Offers(t.Buttons(), "cancel")) << t.Buttons();
}

// Restart is there the moment the user folds, before the folded cards have gone.
TEST(OmahaTapped, RestartShowsAtTheUsersFold) {
  TappedTable t(10'000, 3, true, true, {});
  t.ToUsersTurnWith("fold");
  ASSERT_EQ(t.driver->Execute("tap fold"), "ok");
  ASSERT_EQ(t.driver->Execute("wait 0.1"), "ok");
  EXPECT_TRUE(Offers(t.Buttons(), "restart")) << t.Buttons();
}

// The stake slider runs to 700 whatever the bankroll; only a stored stake is fitted to a
// two-hundredth of it. A stake the bankroll cannot cover offers free chips when the panel shows
// and when Play is tapped, and deals nothing.
TEST(OmahaTapped, TheStakeRunsTo700AndAStakeOverTheBankrollOffersFreeChips) {
  struct Case {
    int bankroll;
    int fitted;  // the stored 700, fitted
    bool deals;
  };
  for (const Case c : {Case{5'000, 24, true}, Case{600, 2, false}}) {
    SCOPED_TRACE(c.bankroll);
    TappedTable t(c.bankroll, 2, true, true, {});
    MyPlayerDataSaver::SetInt("OmahaPokerStake", 700);
    t.settings->Init();
    t.settings->SetRow(OmahaPokerGameSettingPanel::kPlayers, 2);
    EXPECT_EQ(t.Stake(), c.fitted);
    EXPECT_FALSE(FreeChipsOffered());
    auto* slider = t.driver->GetWorld().FindNode("row0")->Find("slider")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(700);
    EXPECT_EQ(t.Stake(), 700);
    t.settings->Show();
    EXPECT_EQ(FreeChipsOffered(), !c.deals);
    CloseDialogs();
    ASSERT_EQ(t.driver->Execute("wait 1"), "ok");
    ASSERT_EQ(t.driver->Execute("tap play"), "ok");
    EXPECT_EQ(t.table->IsGamePlaying(), c.deals);
    if (c.deals) EXPECT_EQ(t.Server().Stake(), Money(700));
    EXPECT_EQ(FreeChipsOffered(), !c.deals);
  }
}

// Each tap on the speed marks steps the level; Omaha plays at the house tables' factor, 0.3 a
// level either side of the default, not at hold'em's steps.
TEST(OmahaTapped, TheSpeedMarksStepTheFactorByThreeTenthsALevel) {
  TappedTable t(10'000, 2, true, true, {});
  engine::Node* marks = t.driver->GetWorld().FindNode("speedMarks");
  ASSERT_NE(marks, nullptr);
  auto* speed = marks->GetComponent<SpeedPanelController>();
  ASSERT_NE(speed, nullptr);
  ASSERT_EQ(t.driver->Execute("tap speed"), "ok");
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_EQ(t.driver->Execute("tap speedMarks"), "ok");
    const int level = speed->GetCurrentSpeed();
    EXPECT_FLOAT_EQ(t.table->Speed(), 1 + 0.3F * static_cast<float>(2 - level)) << level;
    EXPECT_FLOAT_EQ(t.Server().Speed(), t.table->Speed()) << level;
  }
}

}  // namespace
}  // namespace baize
