// The trainer's table through real taps: a drill set up and played to its end (a wrong answer
// keeps its hand for one more, the result button after the last), the time limit counting whole
// tenths and judging a silent hand once, the count standing still behind the menu, the
// statistics stored as the drill goes, the drill's rules stored at the close, and panels closed
// back onto a running hand.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/trainer/blackjack_trainer_client.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

class TrainerTableTest : public testing::DrivenTable<BlackjackTrainerCllient> {
 protected:
  void OpenTrainer() { Open(GameType::BLACKJACK_TRAINER, 1000); }

  engine::Node& Top(std::string_view name) const {
    return driver_->GetWorld().LayerRoot(engine::Layer::TopUi).Require(name);
  }
  engine::Node& Ui(std::string_view name) const {
    return driver_->GetWorld().LayerRoot(engine::Layer::GameUi).Require(name);
  }
  // From the menu through the set-up: soft hands only, the limit at seconds (0 off).
  void StartSoftDrill(float seconds) {
    TapWhenShown("confirm");
    engine::Node& setup = Top("trainerSetup");
    setup.Require("hardHandToggle").GetComponent<engine::Toggle>()->SetIsOn(false);
    setup.Require("pairHandToggle").GetComponent<engine::Toggle>()->SetIsOn(false);
    setup.Require("timeSlider").GetComponent<engine::Slider>()->SetValue(seconds);
    TapWhenShown("confirm");
  }
  static std::string ButtonOf(BlackjackAction play) {
    switch (play) {
      case BlackjackAction::Split: return "button4";
      case BlackjackAction::Double: return "button5";
      case BlackjackAction::Hit: return "button6";
      case BlackjackAction::Stand: return "button7";
      default: return "button15";
    }
  }
  void AwaitButton(std::string_view name) {
    for (double waited = 0; !CanTap(name); waited += 0.1) {
      ASSERT_LT(waited, 20) << name << " never came: " << driver_->Execute("buttons");
      Expect("wait 0.1");
    }
  }
  int64_t Answered() const {
    const auto& drill = table_->Stats().DrillReporter();
    return drill ? drill->Get(BlackjackTrainerStatReporter::totalHand) : -1;
  }
};

TEST_F(TrainerTableTest, ADrillPlaysToItsEndAndStoresItsCounts) {
  OpenTrainer();
  StartSoftDrill(0);
  int answers = 0;
  int wrong = 0;
  for (; answers < 200; ++answers) {
    for (double waited = 0; !CanTap("button7"); waited += 0.1) {
      ASSERT_LT(waited, 20) << "no hand after " << answers << " answers: " << driver_->Execute("buttons");
      Expect("wait 0.1");
    }
    const BlackjackAction right = table_->Server().GetCorrectAction(table_->CurrentCards());
    const bool miss = answers == 3;
    BlackjackAction play = right;
    if (miss) play = right == BlackjackAction::Hit ? BlackjackAction::Stand : BlackjackAction::Hit;
    wrong += miss;
    Expect("tap " + ButtonOf(play));
    for (double waited = 0; !CanTap("nextHand") && !CanTap("resultButton"); waited += 0.1) {
      ASSERT_LT(waited, 20) << "no verdict";
      Expect("wait 0.1");
    }
    if (CanTap("resultButton")) break;
    if (answers == 3) {
      EXPECT_EQ(Ui("trainerSide").Require("textHandLeft").Text(), "77") << "a wrong answer keeps its hand";
      const std::string last = Ui("trainerSide").Require("textLastWrong").Text();
      EXPECT_EQ(last.rfind("Hand: A,", 0), 0U) << last;
    }
    Expect("tap nextHand");
  }
  EXPECT_EQ(answers + 1, 80 + wrong);
  EXPECT_EQ(Ui("trainerSide").Require("textHandLeft").Text(), "0");
  EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex),
            "Deck4_Hit17_Double_NoSurrender_Peek;");
  EXPECT_EQ(MyPlayerDataSaver::GetLong("Deck4_Hit17_Double_NoSurrender_Peek_totalHand"), 81);
  EXPECT_EQ(MyPlayerDataSaver::GetLong("Deck4_Hit17_Double_NoSurrender_Peek_softCorrect"), 80);
  Expect("tap resultButton");
  Expect("wait 2");
  EXPECT_TRUE(Top("trainerResult").ActiveInHierarchy());
}

// Half a second: "0.5" first, then a tenth a tick while the hand waits, "0" and one wrong answer
// at the limit; the menu over the hand stops the count where it stands.
TEST_F(TrainerTableTest, TheLimitCountsTenthsAndStandsStillBehindTheMenu) {
  OpenTrainer();
  StartSoftDrill(0.5F);
  engine::Node& timer = Ui("timer");
  for (double waited = 0; !CanTap("button7"); waited += 0.01) {
    ASSERT_LT(waited, 20);
    Expect("wait 0.01");
  }
  EXPECT_EQ(std::get<std::string>(timer.Property("text")), "0.5");
  Expect("wait 0.25");
  const std::string shown = std::get<std::string>(timer.Property("text"));
  EXPECT_TRUE(shown == "0.3" || shown == "0.2") << shown;
  Expect("tap trainerMenu");
  Expect("wait 3");
  EXPECT_EQ(std::get<std::string>(timer.Property("text")), shown);
  EXPECT_EQ(Answered(), 0);
  Expect("tap cancel");  // resume
  Expect("wait 1.5");
  EXPECT_EQ(std::get<std::string>(timer.Property("text")), "0");
  EXPECT_EQ(Answered(), 1);
  EXPECT_EQ(table_->Stats().DrillReporter()->GetTotalWrong(), 1);
  // The next hand answered in time gives one result, and no time-out after it.
  TapWhenShown("nextHand");
  for (double waited = 0; !CanTap("button7"); waited += 0.01) {
    ASSERT_LT(waited, 20);
    Expect("wait 0.01");
  }
  Expect("tap button7");
  Expect("wait 2");
  EXPECT_EQ(Answered(), 2);
}

// The set-up's step buttons move the time by half a second, down to "Off" and no further.
TEST_F(TrainerTableTest, TheTimeStepsByHalfSecondsDownToOff) {
  OpenTrainer();
  TapWhenShown("confirm");
  Expect("wait 1");
  engine::Node& text = Top("trainerSetup").Require("timeText");
  const struct {
    const char* tap;
    int times;
    const char* shown;
  } steps[] = {{"timePlus", 1, "2.5"}, {"timeMinus", 5, "Off"}, {"timeMinus", 1, "Off"}, {"timePlus", 1, "0.5"}};
  for (const auto& step : steps) {
    for (int i = 0; i < step.times; ++i) Expect(std::string("tap ") + step.tap);
    EXPECT_EQ(text.Text(), step.shown) << step.tap << " x" << step.times;
  }
}

// The rules a drill starts with are stored when the trainer closes, though the chart was never
// opened; a trainer opened and closed untouched stores no rules.
TEST_F(TrainerTableTest, ADrillsRulesAreStoredWhenTheTrainerCloses) {
  const struct {
    bool drill;
    int decks, surrender;  // stored, -1 for none
  } cases[] = {{false, -1, -1}, {true, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drill ? "a drill" : "untouched");
    OpenTrainer();
    if (c.drill) {
      TapWhenShown("confirm");
      engine::Node& setup = Top("trainerSetup");
      setup.Require("deckTabs").GetComponent<engine::Slider>()->SetValue(0);
      setup.Require("surrenderTabs").GetComponent<engine::Slider>()->SetValue(1);
      Expect("tap confirm");
      AwaitButton("button7");
    }
    Expect("scene TestScene");
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::BlackjackTrainerDecksSetting, -1), c.decks);
    EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::BlackjackTrainerSurrenderSetting, -1), c.surrender);
  }
}

// Back from the calculator (opened from the menu over a hand) and from the set-up (opened from the
// bar) lands on a menu that still resumes the hand, whose count goes on from where it stood. The
// tapped play then stays, faded, beside the next-hand button until that is tapped.
TEST_F(TrainerTableTest, BackOntoTheMenuResumesTheHandAndTheTappedPlayStays) {
  OpenTrainer();
  StartSoftDrill(10);
  engine::Node& timer = Ui("timer");
  auto shown = [&] { return std::get<std::string>(timer.Property("text")); };
  const std::vector<std::string> paths[] = {{"trainerMenu", "houseEdgeCalculator", "confirm"}, {"settings", "cancel"}};
  for (const std::vector<std::string>& taps : paths) {
    SCOPED_TRACE(taps.front());
    AwaitButton("button7");
    for (const std::string& name : taps) {
      Expect("tap " + name);
      Expect("wait 1");
    }
    const std::string stood = shown();
    Expect("wait 1");
    EXPECT_EQ(shown(), stood);
    ASSERT_TRUE(CanTap("cancel")) << "no Resume: " << driver_->Execute("buttons");
    Expect("tap cancel");
    Expect("wait 1.5");
    EXPECT_NE(shown(), stood);
  }
  EXPECT_EQ(Answered(), 0);
  Expect("tap button7");
  AwaitButton("nextHand");
  EXPECT_EQ(Answered(), 1);
  engine::Node& stand = Ui("dock").Require("button7");
  EXPECT_TRUE(stand.ActiveInHierarchy());
  EXPECT_FLOAT_EQ(stand.EffectiveAlpha(), 0.5F);
  EXPECT_FLOAT_EQ(Ui("dock").Require("nextHand").EffectiveAlpha(), 1);
  Expect("tap nextHand");
  EXPECT_FALSE(stand.ActiveInHierarchy());
}

// The trainer opens on its menu alone; each other panel is made by the tap that first opens it,
// the chart whole, and opened again it is the same one.
TEST_F(TrainerTableTest, ItsPanelsAreMadeByTheTapThatFirstOpensThem) {
  OpenTrainer();
  engine::World& world = driver_->GetWorld();
  for (const char* panel :
       {"trainerChartPanel", "trainerSetup", "trainerCalculator", "trainerStatPanel", "trainerResult", "trainerHelp"}) {
    EXPECT_EQ(world.FindNode(panel), nullptr) << panel;
  }
  TapWhenShown("strategyCharts");
  Expect("wait 3");
  engine::Node* chart = world.FindNode("trainerChartPanel");
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->ActiveInHierarchy());
  size_t cells = 0;
  for (const char* group : {"group0", "group1", "group2"}) {
    for (const auto& part : chart->Require("grid").Require(group).Children()) cells += part->Name().starts_with("cell");
  }
  EXPECT_EQ(cells, (17 + 9 + 10) * 10U) << "a cell for each hand against each up card";
  Expect("tap confirm");
  Expect("wait 1");
  TapWhenShown("strategyCharts");
  EXPECT_EQ(world.FindNode("trainerChartPanel"), chart);
}

// Its own edition opens on the trainer's menu, whose "About us" is the edition's list of games.
TEST(TrainerEdition, OpensOnTheMenu) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.edition = "BlackjackTrainer";
  drive::Driver driver(options);
  ASSERT_EQ(driver.StartError(), "");
  EXPECT_EQ(driver.Execute("wait 6"), "ok");
  const std::string buttons = driver.Execute("buttons") + " ";
  EXPECT_NE(buttons.find(" aboutUs "), std::string::npos) << buttons;
  EXPECT_NE(buttons.find(" confirm "), std::string::npos) << buttons;
  EXPECT_EQ(driver.Execute("tap aboutUs"), "ok");
  EXPECT_EQ(driver.Execute("wait 1"), "ok");
  const engine::Node* view = driver.GetWorld().FindNode("gameMenuIsolate");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Require("view").ActiveInHierarchy());
}

}  // namespace
}  // namespace baize
