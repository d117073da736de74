// The Ultimate Texas Hold'em table played through real taps on a stacked deck (player, dealer,
// board): what each hand leaves in the bankroll and the statistics, one category counted a hand
// whatever its labels show, and the felt held to the window at every shape through a hand.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"
#include "shell/build_flavour.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/driven_table.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using testing::Cards;
using testing::StackedRandom;

constexpr int kBankroll = 1000;

class UltimateHoldemTableTest : public testing::DrivenTable<UltimateTexasHoldemSceneController> {
 protected:
  UltimateHoldemTableTest() { Reopen(); }

  // A fresh world with the table open and the player holding 1,000.
  void Reopen() { Open(GameType::ULTIMATE_TEXAS_HOLDEM, kBankroll); }
  // The kit's, but the jackpot's message waits for its tap.
  void FinishHand() {
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      // The jackpot's message waits for its tap.
      if (CanTap("confirm")) Expect("tap confirm");
      ASSERT_LT(waited, 90.0) << "the hand never ended";
      Expect("wait 0.1");
    }
  }
  // An ante of 10 (and a blind of 10), trips of 5 when asked, no bad beat, a six-card bet of 5
  // when asked; the last answer deals.
  void Bet(bool trips, bool sixCard) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (trips) {
      TapWhenShown("enterTrips");
      Expect("tap chip5");
      TapWhenShown("okTrips");
    } else {
      TapWhenShown("noTrips");
    }
    TapWhenShown("noBadBeat");
    if (sixCard) {
      TapWhenShown("enterSixCard");
      Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("noSixCard");
    }
  }
  // The decisions, in order: each a button's name.
  void Decide(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) TapWhenShown(button);
  }
  // Plays the hand to its end, gathering every text shown on the way and each value the stakes
  // on the felt took, in order.
  void FinishHandWatching(std::set<std::string>& texts, std::vector<Money>& onTable) {
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      if (CanTap("confirm")) Expect("tap confirm");
      ASSERT_LT(waited, 90.0) << "the hand never ended";
      const Money now = table_->Flow().OnTable();
      if (onTable.empty() || onTable.back() != now) onTable.push_back(now);
      std::istringstream shown(driver_->Execute("texts").substr(3));
      for (std::string text; std::getline(shown, text, '|');) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        texts.insert(text);
      }
      // The hand labels are pills, which write their own text.
      if (const HandRankItem* notice = table_->GetWidgets().qualifiedText; notice->GetNode().ActiveInHierarchy()) {
        texts.insert("notQualified=" + notice->GetNode().Text());
      }
      Expect("wait 0.1");
    }
    onTable.push_back(table_->Flow().OnTable());
  }
  static int CategoriesCounted() {
    const auto& s = StatController::UltimateTexasHoldem();
    return s.GetRoyalFlushCount() + s.GetStraightFlushCount() + s.GetFourOfKindCount() + s.GetFullHouseCount() +
           s.GetFlushCount() + s.GetStraightCount() + s.GetThreeOfKindCount() + s.GetTwoPairCount() +
           s.GetOnePairCount() + s.GetHighCardCount();
  }
};

TEST_F(UltimateHoldemTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("Ks 9c Qh Qc Kd 9h 7d 4c 2s");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("noTrips");
  TapWhenShown("noBadBeat");
  TapWhenShown("noSixCard");
  TapWhenShown("check");
  TapWhenShown("bet2");
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("wait 10");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

// Bankroll 1,000, ante and blind 10 each, the jackpot fee of 2.
TEST_F(UltimateHoldemTableTest, EachHandLeavesTheBankrollAndTheStatisticsItsRulesSay) {
  struct Case {
    const char* name;
    const char* cards;
    bool trips;
    std::initializer_list<const char*> decisions;
    int bankroll;
    Money biggest;  // the biggest win counted
    bool folded;
  };
  const Case cases[] = {
      {"4x two pair over a pair: the blind pushes", "Ks 9c Qh Qc Kd 9h 7d 4c 2s", false, {"bet4"}, 1048, 110, false},
      {"1x flush over a pair: the blind pays 3 to 2",
       "Ad 3d Qh Qc Kd 9d 5c 7d 2s",
       false,
       {"check", "check", "call"},
       1033,
       65,
       false},
      {"a fold with trips on a full house",
       "7s 3c Ah Ac Kd Kh 7d 7c 2s",
       true,
       {"check", "check", "fold"},
       1018,
       40,
       true},
      {"a fold against ace-jack high wins nothing, however big the ante",
       "Ks 8c Ah Jc Qd 9h 7d 5c 2s",
       false,
       {"check", "check", "fold"},
       978,
       0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.trips, false);
    Decide(c.decisions);
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(table_->GetMoneyPanel()->Target(), Bankroll());
    const auto& stats = StatController::UltimateTexasHoldem();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetFold(), c.folded ? 1 : 0);
    EXPECT_EQ(stats.GetBiggestWin(), c.biggest);
    EXPECT_EQ(CategoriesCounted(), 1) << "one category a hand";
  }
}

// A royal flush shown on the flop, the river and with the six-card bonus is counted once.
TEST_F(UltimateHoldemTableTest, ARoyalIsCountedOnceAHandHoweverOftenItsLabelShows) {
  Deal("Ah Kh 2c 3c Qh Jh Th 5c 6d");
  Bet(false, true);
  Decide({"check", "check", "call"});
  FinishHand();
  const auto& stats = StatController::UltimateTexasHoldem();
  EXPECT_EQ(stats.GetRoyalFlushCount(), 1);
  EXPECT_EQ(CategoriesCounted(), 1);
}

// Every stake is tested together, the blind beside the ante: 100 holds ante 25 (with its blind),
// trips 25 and bad beat 25, and not one chip more.
TEST_F(UltimateHoldemTableTest, TheBankrollMustHoldEveryStakeOnTheFeltTheBlindIncluded) {
  UserController::GetInstance().BankRoll(100);
  table_->Flow().Refresh();
  Expect("tap chip25");
  TapWhenShown("okAnte");
  TapWhenShown("enterTrips");
  Expect("tap chip25");
  TapWhenShown("okTrips");
  TapWhenShown("enterBadBeat");
  Expect("tap chip25");
  EXPECT_EQ(table_->Flow().Total(), Money(100));
  table_->Flow().OnChip(1);
  EXPECT_EQ(table_->Flow().Total(), Money(100)) << "101 is refused, and the offer of free chips opens instead";
}

// Ante and blind 10, trips 5 and six-card 5 as each case asks. A won side bet and the blind leave
// the felt's count once, as their chips go; a lost one stays counted until the hand ends. Each
// show uses the table's words, a win counting stake and win.
TEST_F(UltimateHoldemTableTest, EachSettledBetLeavesTheFeltOnceAndSaysItInTheTablesWords) {
  struct Case {
    const char* name;
    const char* cards;
    bool trips;
    bool sixCard;
    std::initializer_list<const char*> decisions;
    std::vector<Money> onTable;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"trips on a full house after a fold",
       "7s 3c Ah Ac Kd Kh 7d 7c 2s",
       true,
       false,
       {"check", "check", "fold"},
       {25, 20, 0},
       {"winText=Trips Win +45", "winAmount=45"}},
      {"the blind paid 3 to 2 on a flush",
       "Ad 3d Qh Qc Kd 9d 5c 7d 2s",
       false,
       false,
       {"check", "check", "call"},
       {30, 20, 0},
       {"winText=Blind Win +25", "winAmount=25"}},
      {"the blind pushes below a straight",
       "Ks 9c Qh Qc Kd 9h 7d 4c 2s",
       false,
       false,
       {"bet4"},
       {60, 50, 0},
       {"pushText=Blind pushes"}},
      {"lost side bets against a dealer who does not qualify",
       "Ks 8c Ah Jc Qd 9h 7d 5c 2s",
       true,
       true,
       {"check", "check", "call"},
       {40, 0},
       {"noWinText=No Trip bet win", "noWinText=King high", "noWinText=No six card bonus win",
        "notQualified=Dealer not qualified"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.trips, c.sixCard);
    Decide(c.decisions);
    std::set<std::string> texts;
    std::vector<Money> onTable;
    FinishHandWatching(texts, onTable);
    EXPECT_EQ(onTable, c.onTable);
    for (const std::string& text : c.texts) EXPECT_TRUE(texts.contains(text)) << text;
  }
}

// A side bet's pill names its stake until its chips leave, won or lost, and stays empty after.
TEST_F(UltimateHoldemTableTest, ASettledSideBetsPillClearsAsItsChipsLeave) {
  const struct {
    const char* name;
    const char* cards;
  } cases[] = {{"both lost", "Ks 8c Ah Jc Qd 9h 7d 5c 2s"}, {"trips won", "7s 3c Ah Ac Kd Kh 7d 7c 2s"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(true, true);
    Decide({"check", "check"});
    const UltimateHoldemChipView& chips = *table_->GetWidgets().chips;
    const auto pill = [&chips](const char* spot) {
      const engine::Value amount = chips.Spot(spot).Anchor().Property("amount");
      return std::holds_alternative<std::string>(amount) ? std::get<std::string>(amount) : std::string();
    };
    std::set<std::string> left;
    for (double waited = 0; table_->Flow().Phase() == HousePhase::Hand; waited += 0.1) {
      ASSERT_LT(waited, 90.0) << "the hand never ended";
      if (CanTap("call")) Expect("tap call");
      if (CanTap("fold")) Expect("tap fold");
      for (const char* spot : {UltimateHoldemChipView::kTrips, UltimateHoldemChipView::kSixCard}) {
        if (chips.Spot(spot).Total() == 0) left.insert(spot);
        if (left.contains(spot)) {
          EXPECT_EQ(pill(spot), "") << spot << " at " << waited;
        } else {
          EXPECT_EQ(pill(spot), "5") << spot << " at " << waited;
        }
      }
      Expect("wait 0.1");
    }
    EXPECT_EQ(left.size(), 2U) << "both bets were settled within the hand";
  }
}

// The hint button comes with each decision in the game's own edition, where the markers show, and
// puts the advice back; the collection, which shows no marker, offers none.
TEST_F(UltimateHoldemTableTest, TheHintButtonShowsTheAdviceInTheGamesOwnEdition) {
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "collection");
    Reopen();
    BuildFlavour::Get().isIsolate = edition;
    Deal("Ks 9c Qh Qc Kd 9h 7d 4c 2s");  // king-nine: raise
    Expect("tap chip10");
    TapWhenShown("okAnte");
    TapWhenShown("noTrips");
    TapWhenShown("noBadBeat");
    TapWhenShown("noSixCard");
    for (double waited = 0; !CanTap("check"); waited += 0.1) {
      ASSERT_LT(waited, 40.0);
      Expect("wait 0.1");
    }
    Expect("wait 1");
    EXPECT_EQ(CanTap("hint"), edition);
    if (edition) {
      const std::vector<engine::Node*>& hints = table_->GetWidgets().hints;  // check, bet4, bet3, ...
      for (engine::Node* hint : hints) hint->SetActive(false);
      Expect("tap hint");
      EXPECT_FALSE(hints[0]->ActiveSelf());
      EXPECT_TRUE(hints[1]->ActiveSelf());
      EXPECT_TRUE(hints[2]->ActiveSelf());
      EXPECT_TRUE(CanTap("check")) << "the decision stays open";
    }
    BuildFlavour::Get().isIsolate = false;
  }
}

// Every table choice counts once a tap, the six-card table's too, and none while the panel is
// closed or before it has read the settings.
TEST_F(UltimateHoldemTableTest, TableChoicesAreGuardedAndIgnoredWhileThePanelIsClosed) {
  UltimateHoldemSettingPanel& panel = *table_->GetWidgets().settings;
  panel.OnSixCardTableChosen(1);
  panel.OnTripsTableChosen(2);
  EXPECT_EQ(panel.Settings().sixCardTable, 0) << "closed";
  EXPECT_EQ(panel.Own().tripsTable, 1) << "closed";
  Expect("tap settings");
  Expect("wait 1");
  panel.OnSixCardTableChosen(1);
  panel.OnTripsTableChosen(2);
  EXPECT_EQ(panel.Settings().sixCardTable, 1);
  EXPECT_EQ(panel.Own().tripsTable, 1) << "within the guard of the six-card choice";
  Expect("wait 0.2");
  panel.OnBadBeatTableChosen(2);
  EXPECT_EQ(panel.Own().badBeatTable, 2);
}

// A table chosen in the settings shows on the felt's pay table and pays the next hand.
TEST_F(UltimateHoldemTableTest, ATripsTableChosenInTheSettingsIsShownAndPays) {
  const UltimateHoldemPayoutTable& pays = *table_->GetWidgets().payTable;
  constexpr auto kTrips = UltimateHoldemPayoutTable::Bet::Trips;
  EXPECT_EQ(pays.Row(kTrips, 400)->Payout(), "4 to 1");
  Expect("tap settings");
  TapWhenShown("tripsTable2");
  TapWhenShown("confirm");
  EXPECT_EQ(pays.Row(kTrips, 400)->Payout(), "5 to 1");
  EXPECT_EQ(pays.Row(kTrips, 500)->Payout(), "6 to 1");
  Expect("wait 1");
  Deal("8s 6c Ah Jc Kd 9h 7d 5c 2s");  // a straight on the river
  Bet(true, false);
  Decide({"check", "check", "fold"});
  FinishHand();
  EXPECT_EQ(Bankroll(), Money(kBankroll - 2 - 20 - 5 + 30));
}

}  // namespace
}  // namespace baize
