// The Mississippi Stud table played through real taps on a stacked deck: the table held to the
// window through a hand, a street tested alone against what the deal left, what each hand leaves
// in the bankroll and the statistics, a hand settled by its third street kept by leaving during
// its show, and the hint markers in the game's own edition only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_registry.h"
#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/build_flavour.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/table_settings.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/driven_table.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class MisStudTableTest : public testing::DrivenTable<MisStudSceneController> {
 protected:
  MisStudTableTest() { Reopen(kBankroll); }

  void Reopen(const Money& bankroll) { Open(GameType::MIS_STUD, bankroll); }
  // An ante of 25; a three-card and a six-card bonus of 25 each when asked for; then the deal.
  void Bet(bool threeCard, bool sixCard) {
    Expect("tap chip25");
    TapWhenShown("okAnte");
    if (threeCard) {
      TapWhenShown("enterThreeCard");
      Expect("tap chip25");
      TapWhenShown("okThreeCard");
    } else {
      TapWhenShown("skipThreeCard");
    }
    if (sixCard) {
      TapWhenShown("enterSixCard");
      Expect("tap chip25");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipSixCard");
    }
  }
  // Bets the streets in order ("313": 3x, 1x, 3x) as each is offered; F folds.
  void Play(const std::string& streets) {
    for (const char street : streets) TapWhenShown(street == 'F' ? "fold" : std::string("bet") + street);
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(MisStudTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("Jh Jd 2c 5s 9h 3c");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  const auto floors = [&window] { testing::CheckFloors(window.contentItem(), {.fewestGold = 0, .kitScene = false}); };
  Expect("tap chip25");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  TapWhenShown("okAnte");
  TapWhenShown("enterThreeCard");
  Expect("tap chip25");
  TapWhenShown("okThreeCard");
  TapWhenShown("skipSixCard");
  Play("3");
  for (double waited = 0; !CanTap("bet1"); waited += 0.1) {
    ASSERT_LT(waited, 40.0) << "the second street never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Play("11");
  {
    SCOPED_TRACE("the result");
    Expect("wait 6");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// The deal has taken the ante and the fee: three antes on a street need 75 of what is left.
// Refused, the street takes nothing (the refill is offered instead) and the decision waits.
TEST_F(MisStudTableTest, AStreetOfThreeAntesNeedsThemOfWhatTheDealLeft) {
  struct Case {
    int bankroll;
    bool taken;
  };
  for (const Case& c : {Case{102, true}, Case{101, false}}) {
    SCOPED_TRACE(c.bankroll);
    Reopen(c.bankroll);
    Deal("Kh 4d 2c 5s 9h 3c");
    Bet(false, false);
    const Money staked = BankrollLedger::Get().stakes;
    TapWhenShown("bet3");
    Expect("wait 1");
    EXPECT_EQ(BankrollLedger::Get().stakes - staked, Money(c.taken ? 75 : 0));
    EXPECT_EQ(table_->Server().GetCurrentRound(), c.taken ? MisStudRound::SecondStreet : MisStudRound::FirstStreet);
    if (!c.taken) {
      EXPECT_EQ(table_->Flow().OnTable(), Money(25)) << "nothing more on the felt";
      EXPECT_TRUE(table_->IsReady()) << "the fold still takes a tap";
    }
  }
}

// Bankroll 1,000, ante 25, the fee of 2; the player's two, the community three, the bonus card.
TEST_F(MisStudTableTest, EachHandLeavesTheBankrollItsRulesSayAndCountsOneRound) {
  struct Case {
    const char* name;
    const char* cards;
    bool threeCard;
    const char* streets;
    int bankroll;
    int wins, draws, losses, folds;
  };
  const Case cases[] = {
      {"jacks, 1x each: even money", "Jh Jd 2c 5s 9h 3c", false, "111", 1000 - 102 + 200, 1, 0, 0, 0},
      {"tens, 2x 1x 3x: every stake back", "Th Td 2c 5s 9h 3c", false, "213", 1000 - 177 + 175, 0, 1, 0, 0},
      {"fives lose every stake", "5h 5d 2c Js 9h 3c", false, "111", 1000 - 102, 0, 0, 1, 0},
      {"a fold at the third street", "Kh 4d 2c 5s 9h 3c", false, "12F", 1000 - 102, 0, 0, 1, 1},
      {"a fold whose community pair pays the bonus", "2h 7d Qc Qs 9h 3c", true, "1F", 1000 - 77 + 50, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(c.threeCard, false);
    Play(c.streets);
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::MisStud();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.wins);
    EXPECT_EQ(stats.GetDraw(), c.draws);
    EXPECT_EQ(stats.GetLose(), c.losses);
    EXPECT_EQ(stats.GetFold(), c.folds);
  }
}

// The third street settles the hand as it is bet: the balance label holds the win back until its
// show, and a table left meanwhile has lost nothing.
TEST_F(MisStudTableTest, AHandSettledByItsThirdStreetSurvivesLeavingTheTable) {
  Deal("Jh Jd 2c 5s 9h 3c");
  Bet(false, false);
  Play("111");
  Expect("wait 0.2");
  const Money settled = Money(kBankroll) - 102 + 200;
  EXPECT_EQ(Bankroll(), settled);
  EXPECT_EQ(Shown(), settled - 200) << "the win waits for its show";
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), settled);
}

// With a three-card bonus staked the bonus is shown first, then the hand, then the six-card bonus:
// each show adds only its own win, so the balance label never reads more than the bankroll.
TEST_F(MisStudTableTest, TheBalanceShowsEachWinAtItsShowAndNeverMoreThanTheBankroll) {
  struct Case {
    const char* name;
    const char* cards;
    bool sixCard;
    int bankroll;
  };
  const Case cases[] = {
      {"eights push, the bonus lost", "8h 8d 2c 5s 9h 3c", false, 1000 - 127 + 100},
      {"queens and the bonus's pair both win", "2h 7d Qc Qs 9h 3c", false, 1000 - 127 + 200 + 50},
      {"queens, the bonus and the six-card pair", "2h 7d Qc Qs 9h 3c", true, 1000 - 152 + 200 + 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(true, c.sixCard);
    Play("111");
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90.0) << "the hand never ended";
      ASSERT_LE(Shown(), Bankroll()) << "at " << waited << " s";
      Expect("wait 0.1");
    }
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
  }
}

// Each street's decision comes with a marker over the advice in the game's own edition, and with
// the hint button; the collection shows neither.
TEST_F(MisStudTableTest, TheHintMarksTheAdviceInTheGamesOwnEditionOnly) {
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "collection");
    Reopen(kBankroll);
    BuildFlavour::Get().isIsolate = edition;
    Deal("4h 4d 2c 5s 9h 3c");  // a pair: three antes
    Bet(false, false);
    for (double waited = 0; !CanTap("bet3"); waited += 0.1) {
      ASSERT_LT(waited, 40.0);
      Expect("wait 0.1");
    }
    EXPECT_EQ(CanTap("hint"), edition);
    const std::vector<engine::Node*>& hints = table_->GetWidgets().hints;  // 1x, 2x, 3x, fold
    const std::vector<bool> raise3x = {false, true, true, false};
    for (size_t i = 0; i < hints.size(); ++i) EXPECT_EQ(hints[i]->ActiveSelf(), edition && raise3x[i]) << i;
    if (edition) {
      for (engine::Node* hint : hints) hint->SetActive(false);
      Expect("tap hint");
      EXPECT_TRUE(hints[2]->ActiveSelf()) << "the hint button puts the advice back";
      EXPECT_TRUE(CanTap("bet3")) << "the decision stays open";
    }
    BuildFlavour::Get().isIsolate = false;
  }
}

// The hints switch is offered only where it acts: in the game's own edition.
TEST(MisStudTable, TheSettingsOfferTheHintsOnlyInTheEdition) {
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "collection");
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    for (const app::GameEntry& entry : app::BuiltInGames()) {
      if (entry.type == GameType::MIS_STUD) options.games = std::vector<app::GameEntry>{entry};
    }
    if (edition) options.edition = "MisStud";
    drive::Driver driver(options);
    if (!edition) EXPECT_EQ(driver.Execute("open MisStud"), "ok");
    driver.Execute("wait 3");
    EXPECT_EQ(driver.Execute("tap settings"), "ok");
    driver.Execute("wait 1");
    const std::string texts = driver.Execute("texts");
    EXPECT_NE(texts.find("Three-card bonus"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Hints") != std::string::npos, edition) << texts;
  }
}

// The hand pays list the two pair rows of this game above the loss row, read from the rule the
// server pays by, and the five light their own row.
TEST_F(MisStudTableTest, TheHandPaysListThePairRowsAndLightTheFivesRow) {
  ThreeCardBonusPayoutTable& pays = *table_->GetWidgets().payTable;
  std::vector<std::string> rows;
  for (size_t i = 0; i < 11 && i < pays.Items().size(); ++i) {
    rows.push_back(pays.Items()[i]->Rank() + " " + pays.Items()[i]->Payout());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"Royal flush 500 to 1", "Straight flush 100 to 1", "Four of a kind 40 to 1",
                                            "Full house 10 to 1", "Flush 6 to 1", "Straight 4 to 1",
                                            "Three of a kind 3 to 1", "Two pair 2 to 1", "Jacks or better 1 to 1",
                                            "Sixes to tens Push", "Pair of fives or less Lose"}));
  using Row = PokerPayOutPanelController::Row;
  struct Case {
    const char* hand;
    bool isLoss;
    const PayoutTableItem* lit;
  };
  const Case cases[] = {
      {"Th Td 2c 5s 9h", false, pays.ExtraItem(1)},
      {"Qh Qd 2c 5s 9h", false, pays.ExtraItem(0)},
      {"2h 5h 9h Jh Kh", false, pays.Item(Row::Flush)},
      {"5h 5d 2c Js 9h", true, pays.Item(Row::Lost)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + (c.isLoss ? " lost" : ""));
    pays.ShowHighlight(CardHandRanker::CalculateHandRankFromListCardID(testing::Cards(c.hand)).handRank, c.isLoss);
    for (const PayoutTableItem* item : pays.Items()) {
      EXPECT_EQ(item->WinLit(), item == c.lit && !c.isLoss) << item->Rank();
      EXPECT_EQ(item->LoseLit(), item == c.lit && c.isLoss) << item->Rank();
    }
  }
}

}  // namespace
}  // namespace baize
