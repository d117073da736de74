// The Omaha table over a stacked deck with the button on the user: on stand-in widgets, each paid
// record shown in turn (its winner, its cards, its name or low) and the user's hand marked every
// round, after a fold too; by real taps through the driver, what each game of the settings row
// pays, which low is counted and logged, four cards at every seat, and the stored choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_card_controller.h"
#include "games/ring/omaha/omaha_poker_game_controller.h"
#include "games/ring/omaha/omaha_poker_high_low_panel.h"
#include "games/ring/omaha/omaha_settings.h"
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
#include "tests/games/ring/fake_ring_view.h"
#include "tests/games/ring/ring_felt.h"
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

std::set<int> AsSet(const std::vector<int>& ids) { return {ids.begin(), ids.end()}; }

// The ids at the end of a log line, after its first `skip` words.
std::vector<int> IdsOf(const std::string& line, int skip) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i < skip; ++i) in >> word;
  std::vector<int> ids;
  for (int id = 0; in >> id;) ids.push_back(id);
  return ids;
}

// Three seats on stand-in widgets, high-low and pot limit, everyone checking or calling.
struct OmahaFelt : testing::RingFelt<OmahaPokerGameController, testing::FakeOmahaView> {
  explicit OmahaFelt(std::vector<int> deck) : RingFelt("OmahaPoker", 1000, {1000, 1000}, std::move(deck)) {
    view.settings = {
        .stake = 10, .playerCount = 3, .turnDuration = 15, .maxRaise = 3, .potLimit = true, .highLow = true};
    Server().PlaceButton(0);
  }
  // The log from the first record shown on, one list of lines per record.
  std::vector<std::vector<std::string>> Records() const {
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : view.log) {
      if (line == "reset") records.emplace_back();
      if (!records.empty()) records.back().push_back(line);
    }
    return records;
  }
};

// The quartered pot: seat 1's flush takes the high half, the user and seat 2 split the low with
// 7-5-3-2-A. Each record is shown on its own, in record order: the winner raised, the cards
// back to plain, then the high's five lit and named, or each low's five lit and its digits shown.
TEST(OmahaTable, AQuarteredPotShowsEachRecordInTurnWithItsCardsAndItsName) {
  std::vector<int> deck = Cards("Ac 3d Jd Jc  Js Ts 9h 9d  Ad 3c 9s 8d");
  const std::vector<int> board = Cards("2s 5c 7s Ks Qd");
  deck.insert(deck.end(), board.begin(), board.end());
  OmahaFelt felt(deck);
  const Counts before = Counts::Now();
  const Money biggest = StatController::OmahaPoker().GetBiggestWin();
  felt.Play();
  const std::vector<std::vector<std::string>> records = felt.Records();
  ASSERT_EQ(records.size(), 3U) << ::testing::PrintToString(felt.view.log);
  struct Shown {
    int seat;
    std::set<int> lit;
    std::string named;  // the low's line, or the start of the high's
    const char* paid;
  };
  const int flush = CardHandRank::FLUSH_RANK;
  const Shown wanted[] = {
      {1, AsSet(Cards("Js Ts 2s 7s Ks")), "name 1 " + std::to_string(flush / 100), "pay 1 30"},
      {0, AsSet(Cards("Ac 3d 2s 5c 7s")), "low 0 75321", "pay 0 15"},
      {2, AsSet(Cards("Ad 3c 2s 5c 7s")), "low 2 75321", "pay 2 15"},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string>& r = records[i];
    const Shown& w = wanted[i];
    ASSERT_EQ(r.size(), 6U) << ::testing::PrintToString(r);
    EXPECT_EQ(r[1], "winner " + std::to_string(w.seat));
    EXPECT_EQ(r[2], "cards plain");
    EXPECT_TRUE(r[3].starts_with("lit " + std::to_string(w.seat) + " ")) << r[3];
    EXPECT_EQ(AsSet(IdsOf(r[3], 2)), w.lit);
    EXPECT_TRUE(r[4].starts_with(w.named)) << r[4];
    EXPECT_EQ(r[5], w.paid);
  }
  // The user's low share is counted and its cards logged as it is shown; no biggest win.
  EXPECT_EQ((Counts::Now() - before).lows, 1);
  const auto lowest = UserController::GetInstance().LowestHandCards(GameType::OMAHA_POKER);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_EQ(AsSet({lowest->begin(), lowest->end()}), AsSet(Cards("Ac 3d 2s 5c 7s")));
  EXPECT_EQ(StatController::OmahaPoker().GetBiggestWin(), biggest);
}

// A pair of kings and a low from the turn, the user folded before the flop: every round its cards
// go back to plain before the board comes, then its best high's category is marked and logged,
// and its low is listed once it has one.
TEST(OmahaTable, AFoldedUsersBestHandIsMarkedAndLoggedEveryRound) {
  std::vector<int> deck = Cards("Ks 2c 4d 3h  Js Ts 9h 9d  Ad 3c 9s 8d");
  const std::vector<int> board = Cards("Kd 5c 7s 8h Qd");
  deck.insert(deck.end(), board.begin(), board.end());
  OmahaFelt felt(deck);
  felt.user = {{RingAction::FOLD}};
  felt.Play();
  const std::vector<std::string>& log = felt.view.log;
  std::vector<std::string> looks;
  for (const std::string& line : log) {
    if (line == "plain" || line.starts_with("marked") || line.starts_with("low panel") || line.starts_with("board")) {
      looks.push_back(line.starts_with("board") ? "board" : line.substr(0, line.find(' ')));
    }
  }
  // No low before the turn: the flop holds two low cards.
  const std::vector<std::string> wanted = {"plain",  "board", "board", "board", "marked", "plain", "board",
                                           "marked", "low",   "plain", "board", "marked", "low"};
  EXPECT_EQ(looks, wanted);
  const auto last =
      std::find_if(log.rbegin(), log.rend(), [](const std::string& l) { return l.starts_with("marked"); });
  ASSERT_NE(last, log.rend());
  EXPECT_EQ(AsSet(IdsOf(*last, 1)), AsSet(Cards("Ks Kd")));
  const auto lowPanel =
      std::find_if(log.rbegin(), log.rend(), [](const std::string& l) { return l.starts_with("low panel"); });
  ASSERT_NE(lowPanel, log.rend());
  EXPECT_EQ(AsSet(IdsOf(*lowPanel, 2)), AsSet(Cards("2c 3h 5c 7s 8h")));
  const auto best = UserController::GetInstance().HighestHandCards(GameType::OMAHA_POKER);
  ASSERT_TRUE(best.has_value());
  EXPECT_EQ(AsSet({best->begin(), best->end()}).count(Cards("Kd")[0]), 1U);
  for (const auto& record : felt.Records()) EXPECT_NE(record.at(1), "winner 0");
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
  OmahaPokerHighLowPanel& LowPanel() const {
    return *driver->GetWorld().FindNode("highLowPanel")->GetComponent<OmahaPokerHighLowPanel>();
  }
  // The user's cards and the board's that carry the high mark.
  int MarkedCards() const {
    auto& cards = *driver->GetWorld().FindNode("cards")->GetComponent<OmahaPokerCardController>();
    std::vector<Card2D*> all = cards.GetListCardOfSeat(0);
    all.insert(all.end(), cards.BoardCards().begin(), cards.BoardCards().end());
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](Card2D* card) {
      const auto* marked = dynamic_cast<OmahaCard2D*>(card);
      return marked != nullptr && marked->HighShown();
    }));
  }
  engine::Node& UsersLabel() const {
    engine::Node& seats = driver->GetWorld().LayerRoot(engine::Layer::GameUi).Require("seats");
    return seats.GetComponent<RingSeatList>()->GetSeat(0).GetNode().Require("handLabel");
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
  RingRaisePanel& RaisePanel() const {
    return *driver->GetWorld().FindNode("raisePanel")->GetComponent<RingRaisePanel>();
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
    bool listsLow;   // the user's low in the panel after the flop
    int riverMarks;  // the user's cards and the board's that make its high: the wheel, two kings
  };
  const Case cases[] = {
      {"a scoop of both halves counts the low", wheel, true, true, 2, 1, true, 5},
      {"the same hand high only counts none", wheel, false, false, 2, 0, false, 5},
      {"the computer's low takes half back", split, false, true, 0, 0, false, 2},
      {"high only, the high takes it all", split, true, false, 2, 0, false, 2},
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
        EXPECT_EQ(label.find("Low"), std::string::npos) << label;
        EXPECT_EQ(t.LowPanel().IsShowing(), c.listsLow);
        if (c.listsLow) EXPECT_EQ(t.LowPanel().ShownCards(), Cards("Ad 2c 3s 4h 5d"));
      }
      if (t.Server().CurrentRound() == 3) EXPECT_EQ(t.MarkedCards(), c.riverMarks);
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
  EXPECT_FALSE(t.settings->Switch(OmahaSettings::kPotLimit));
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
  EXPECT_FALSE(t.settings->Switch(OmahaSettings::kPotLimit));
  EXPECT_TRUE(t.settings->Switch(OmahaSettings::kHighLow));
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
