// The Caribbean Stud table played through real taps on a stacked deck: the table held to the
// window through a hand, the raise tested alone against what the deal left, what each hand
// leaves in the bankroll and the statistics, and a booked win kept by leaving before its show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_registry.h"
#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/hand_texts.h"
#include "shell/money_run_animation.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/table_settings.h"
#include "tablekit/user_money_panel.h"
#include "tests/games/house_poker/expect_lit.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/online/online_test_support.h"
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

class CaribbeanStudTableTest : public testing::DrivenTable<CaribbeanStudSceneController> {
 protected:
  CaribbeanStudTableTest() { Reopen(kBankroll); }

  // A fresh world with the table open and the player holding the bankroll.
  void Reopen(const Money& bankroll) { Open(GameType::CARIBEAN_POKER, bankroll); }
  // An ante of 25; a six-card bonus and power play of 25 each when asked for; then the deal.
  void Bet(bool sixCard, bool powerPlay) {
    Expect("tap chip25");
    TapWhenShown("okAnte");
    if (sixCard) {
      TapWhenShown("enterSixCard");
      Expect("tap chip25");
      TapWhenShown("okSixCard");
    } else {
      TapWhenShown("skipSixCard");
    }
    if (powerPlay) {
      TapWhenShown("enterPowerPlay");
      Expect("tap chip25");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipPowerPlay");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  engine::Node& Felt() const { return table_->GetWidgets().misc->GetNode(); }
  Money OnTheTable() const { return Felt().Require("stakeLabel").GetComponent<UserMoneyPanel>()->Target(); }
  double Now() const { return driver_->GetWorld().GetClock().GameTime(); }
  // Plays on, a frame at a time, until the condition holds; the moment it first held.
  double When(const std::function<bool()>& holds, double patience = 40) {
    for (const double start = Now(); !holds(); Expect("wait 0.016")) {
      if (Now() - start > patience) {
        ADD_FAILURE() << "never came";
        return -1;
      }
    }
    return Now();
  }
  static bool Up(const engine::Node& node) { return node.ActiveInHierarchy(); }
  // Seconds at speed 1, as the table plays them.
  double Paced(double seconds) const { return seconds * table_->Speed(); }
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(CaribbeanStudTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("8h 8d 4c 4s 9h 7h 7d 2c 3s Jh");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  // Text and taps above the floors, and at most one gold button, in the window of the canvas.
  const auto floors = [&window] { testing::CheckFloors(window.contentItem(), {.fewestGold = 0, .kitScene = false}); };
  Expect("tap chip25");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipSixCard");
  TapWhenShown("enterPowerPlay");
  Expect("tap chip25");
  TapWhenShown("deal");
  for (double waited = 0; !CanTap("raise"); waited += 0.1) {
    ASSERT_LT(waited, 40.0) << "the decision never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Expect("tap raise");
  {
    SCOPED_TRACE("the showdown");
    Expect("wait 9");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// The deal has taken the ante and the fee: the raise needs twice the ante and no more. Refused,
// it takes nothing (the refill is offered instead) and the decision waits.
TEST_F(CaribbeanStudTableTest, TheRaiseNeedsTwiceTheAnteOfWhatTheDealLeft) {
  struct Case {
    int bankroll;
    bool raised;
  };
  for (const Case& c : {Case{100, true}, Case{76, false}}) {
    SCOPED_TRACE(c.bankroll);
    Reopen(c.bankroll);
    Deal("Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c");  // queen high loses to ace-king
    Bet(false, false);
    const Money staked = BankrollLedger::Get().stakes;
    TapWhenShown("raise");
    Expect("wait 1");
    EXPECT_EQ(BankrollLedger::Get().stakes - staked, Money(c.raised ? 50 : 0));
    EXPECT_EQ(table_->Server().GetCurrentRound(), c.raised ? PokerStudRound::Entry : PokerStudRound::Raise);
    if (c.raised) {
      EXPECT_EQ(Bankroll(), Money(23));
    } else {
      EXPECT_EQ(table_->Flow().OnTable(), Money(25)) << "nothing more on the felt";
      EXPECT_TRUE(table_->IsReady()) << "the fold still takes a tap";
    }
  }
}

// Bankroll 1,000, ante 25, the fee of 2; the player's five, then the dealer's.
TEST_F(CaribbeanStudTableTest, EachHandLeavesTheBankrollItsRulesSayAndCountsOneRound) {
  struct Case {
    const char* name;
    const char* cards;
    bool powerPlay;
    bool fold;
    int bankroll;
    int biggest;  // the win shown, stakes included; 0 for none
  };
  const Case cases[] = {
      {"two pair over a pair, power play paid", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", true, false, 1000 - 102 + 200 + 175,
       200},
      {"a dealer who does not qualify", "Qh Jd 9c 5s 2d Ah Qd 8c 7s 3d", false, false, 1000 - 77 + 100, 100},
      {"a draw with a pair: power play back", "8h 8d 2c 4s 9h 8c 8s 2d 4h 9d", true, false, 1000 - 102 + 75 + 25, 0},
      {"a fold loses the ante and power play", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", true, true, 1000 - 52, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(false, c.powerPlay);
    TapWhenShown(c.fold ? "fold" : "raise");
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::CaribeanStud();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetFold(), c.fold ? 1 : 0);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggest));
  }
}

// With both side bets switched off, the ante's confirmation deals at once; power play switched
// off on the panel is no longer asked for.
TEST_F(CaribbeanStudTableTest, SwitchedOffSideBetsAreNotAskedFor) {
  StoreSwitch(TableSwitch::SixCardBet, GameType::CARIBEAN_POKER, false);
  Expect("tap settings");
  TapWhenShown("powerPlayToggle");
  TapWhenShown("confirm");
  EXPECT_FALSE(SwitchOn(TableSwitch::PowerPlayBet, GameType::CARIBEAN_POKER)) << "stored by the panel";
  Expect("wait 1");
  Expect("tap chip25");
  TapWhenShown("okAnte");
  Expect("wait 1");
  EXPECT_EQ(table_->Server().GetCurrentRound(), PokerStudRound::Raise) << "dealt with the ante alone";
  EXPECT_EQ(table_->Server().GetCurrentPowerPlayBet(), Money(0));
}

// The six-card bonus is booked at the deal; the balance label holds it back until its show, and
// a table left meanwhile has lost nothing.
TEST_F(CaribbeanStudTableTest, ASixCardWinIsShownLateAndSurvivesLeavingTheTable) {
  // Five hearts with the dealer's up card: a flush, 15 to 1.
  Deal("2h 5h 9h Jh 3c Kh Qd 4s 7c 8d");
  Bet(true, false);
  const Money dealt = Money(kBankroll) - 2 - 50;
  EXPECT_EQ(Bankroll(), dealt + 400);
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 400);
}

// The six-card hand is the player's best of the game when it beats what is stored, as his own
// five would be.
TEST_F(CaribbeanStudTableTest, TheSixCardHandIsKeptAsThePlayersBestHand) {
  Deal("2h 5h 9h Jh 3c Kh Qd 4s 7c 8d");  // a flush of his four hearts and the dealer's king
  Bet(true, false);
  TapWhenShown("raise");
  const auto best = UserController::GetInstance().HighestHandCards(GameType::CARIBEAN_POKER);
  ASSERT_TRUE(best.has_value());
  std::vector<int> kept(best->begin(), best->end());
  std::vector<int> flush = Cards("2h 5h 9h Jh Kh");
  std::ranges::sort(kept);
  std::ranges::sort(flush);
  EXPECT_EQ(kept, flush);
}

// A lost six-card bonus names the hand over its notice, and its stake leaves the table with its
// chips, as a won one does: no stale figure stands beside the raise.
TEST_F(CaribbeanStudTableTest, ALostSixCardBonusIsNamedAndLeavesTheTableWithItsChips) {
  // Queens with the dealer's ace up: a pair, which the bonus does not pay.
  Deal("Qh Qd 9c 5s 2d Ah Kd 8c 5h 2c");
  Bet(true, false);
  engine::Node& name = Felt().Require("sideLoseText");
  engine::Node& notice = Felt().Require("noWinText");
  When([&] { return Up(notice); });
  EXPECT_TRUE(Up(name)) << "the hand is named beside the notice";
  const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(Cards("Qh Qd Ah 9c 5s"));
  EXPECT_EQ(name.Text(), Utility::GetRankStringFromInt(best.handRank, true));
  EXPECT_EQ(notice.Text(), CaribbeanStudSceneController::kNoSixCard);
  When([this] { return OnTheTable() == Money(25); });
  TapWhenShown("raise");
  EXPECT_EQ(OnTheTable(), Money(25 + 50)) << "the ante and the raise; the lost bonus has gone";
  When([this] { return OnTheTable() != Money(75); });
  EXPECT_EQ(OnTheTable(), Money(0)) << "the main bets have gone, and nothing stays";
  FinishHand();
  EXPECT_EQ(OnTheTable(), Money(0));
}

// A side bet's win panel counts the stake in: up before the win stacks fly, gone a second after
// the balance has counted it.
TEST_F(CaribbeanStudTableTest, ASideBetsWinPanelShowsTheStakeWithTheWinUntilTheBalanceHasIt) {
  struct Case {
    const char* name;
    const char* cards;
    bool sixCard;
    bool powerPlay;
    int panel;  // stake included
  };
  const Case cases[] = {
      {"a six-card flush, 15 to 1", "2h 5h 9h Jh 3c Kh Qd 4s 7c 8d", true, false, 25 * 16},
      {"power play over a pair, 6 to 1", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", false, true, 25 * 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(c.sixCard, c.powerPlay);
    engine::Node& panel = Felt().Require("sideWinPanel");
    const auto* counter = Felt().Require("sideWinAmount").GetComponent<MoneyRunAnimation>();
    if (c.powerPlay) TapWhenShown("raise");
    When([&] { return Up(panel) && panel.GroupAlpha() >= 1; }, 60);
    const Money before = Shown();
    const double revealed = When([&] { return Shown() != before; }, 20);
    EXPECT_TRUE(Up(panel)) << "still up as the balance counts";
    EXPECT_EQ(counter->GetCurrentMoneyValue(), Money(c.panel));
    const double gone = When([&] { return panel.GroupAlpha() < 1; });
    EXPECT_NEAR(gone - revealed, Paced(1), 0.05);
    if (c.sixCard) TapWhenShown("fold");
    FinishHand();
  }
}

// Without a board each hand has its own row: lighting the dealer's best leaves the player's.
TEST_F(CaribbeanStudTableTest, TheDealersLightLeavesThePlayersBestLit) {
  for (const bool fold : {false, true}) {
    SCOPED_TRACE(fold ? "a fold" : "the showdown");
    Reopen(kBankroll);
    Deal("8h 8d 4c 4s 9h 7h 7d 2c 3s Jh");  // two pair against a pair of sevens
    Bet(false, false);
    TapWhenShown(fold ? "fold" : "raise");
    When([this] { return Up(table_->GetWidgets().dealerHand->GetNode()); });
    const CaribbeanStudCardView& cards = *table_->GetWidgets().cards;
    using Row = HouseRowCardView::Row;
    const std::vector<int> pairs = Cards("8h 8d 4c 4s");
    testing::ExpectLit(cards.Cards(Row::Player), {pairs.begin(), pairs.end()}, true);
    const std::vector<int> sevens = Cards("7h 7d");
    testing::ExpectLit(cards.Cards(Row::Dealer), {sevens.begin(), sevens.end()}, false);
    FinishHand();
  }
}

// A credit the bankroll damps shows as booked: the money panel never runs past the bankroll.
TEST_F(CaribbeanStudTableTest, ADampedShowdownNeverShowsMoreThanTheBankroll) {
  Reopen(Money(GameSetting::OneBillion) * 3);
  Deal("Qh Jd 9c 5s 2d Ah Qd 8c 7s 3d");  // a dealer who does not qualify: 4 x the ante back
  for (int chip = 0; chip < 3; ++chip) Expect("tap chip100000");
  TapWhenShown("okAnte");
  TapWhenShown("skipSixCard");
  TapWhenShown("skipPowerPlay");
  TapWhenShown("raise");
  const Money staked = Bankroll();
  for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
    ASSERT_LT(waited, 60.0);
    ASSERT_LE(Shown(), Bankroll()) << "at " << waited << " s";
    Expect("wait 0.1");
  }
  EXPECT_LT(Bankroll() - staked, Money(1'200'000)) << "the credit was damped";
  Expect("wait 3");
  EXPECT_EQ(Shown(), Bankroll());
}

// The fold logs the hand's time as it begins; the clock starts again once the table is reset.
TEST_F(CaribbeanStudTableTest, AFoldTimesTheHandToItsTapAndTheNextFromTheReset) {
  auto events = testing::RecordAnalytics();
  const auto roundTimes = [&events] {
    std::vector<std::string> times;
    for (const auto& [event, parameter, value] : *events) {
      if (parameter == "RoundTime") times.push_back(value);
    }
    return times;
  };
  Deal("8h 8d 4c 4s 9h 7h 7d 2c 3s Jh");
  Bet(false, false);
  TapWhenShown("fold");
  EXPECT_EQ(roundTimes().size(), 1U) << "logged at the fold";
  FinishHand();
  const double reset = Now();
  Expect("wait 4.5");
  Deal("8h 8d 4c 4s 9h 7h 7d 2c 3s Jh");
  Bet(false, false);
  TapWhenShown("fold");
  ASSERT_EQ(roundTimes().size(), 2U);
  EXPECT_EQ(roundTimes()[1], std::to_string(static_cast<int64_t>(Now() - reset)));
}

// The moments of a hand fall where its pauses put them.
TEST_F(CaribbeanStudTableTest, TheHandsMomentsFallWhereItsPausesPutThem) {
  using Table = CaribbeanStudSceneController;
  const auto& w = table_->GetWidgets();
  const auto banner = [this](const char* part) {
    return [this, part] { return table_->GetWidgets().result->GetNode().Require(part).ActiveSelf(); };
  };
  {
    SCOPED_TRACE("a loss: the dealer's cards turned, named, and the pay row's pause though none lights");
    Deal("Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c");
    Bet(false, false);
    TapWhenShown("raise");
    const double raised = Now();
    const double named = When([&w] { return Up(w.dealerHand->GetNode()); });
    EXPECT_NEAR(named - raised, Paced(Table::kRaiseLaid + Table::kDealerShown.turned + Table::kDealerShown.lit), 0.05);
    EXPECT_NEAR(When(banner("lose")) - named, Paced(Table::kDealerShown.named + Table::kRowLit), 0.05);
    FinishHand();
  }
  {
    SCOPED_TRACE("a dealer who does not qualify: the banner does not wait for the ante's chips");
    Deal("Qh Jd 9c 5s 2d Ah Qd 8c 7s 3d");
    Bet(false, false);
    TapWhenShown("raise");
    const double notice = When([&w] { return Up(w.qualifiedText->GetNode()); });
    EXPECT_NEAR(When(banner("win")) - notice, Paced(Table::kNotQualifiedShown), 0.05);
    FinishHand();
  }
  {
    SCOPED_TRACE("power play lost: its own pauses before its notice");
    Deal("Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c");
    Bet(false, true);
    TapWhenShown("raise");
    const double lost = When(banner("lose"));
    const double notice = When([this] { return Up(Felt().Require("noWinObject")); });
    EXPECT_NEAR(notice - lost, Paced(Table::kResultShown + Table::kPowerPlayStart + Table::kPowerPlayStaked), 0.05);
    FinishHand();
  }
  {
    SCOPED_TRACE("a fold with the dealer's cards kept: a second before the cards go");
    StoreSwitch(TableSwitch::ShowCardAfterFold, GameType::CARIBEAN_POKER, false);
    table_->GetWidgets().settings->Init();  // as the panel reads the stored switch
    Deal("Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c");
    Bet(false, false);
    TapWhenShown("fold");
    const double folded = Now();
    const engine::Node& card = table_->GetWidgets().cards->CardAt(HouseRowCardView::Row::Player, 0)->GetNode();
    const engine::Vec3 dealt = card.LocalPosition();
    const double gone = When([&] { return card.LocalPosition().x != dealt.x || card.LocalPosition().y != dealt.y; });
    EXPECT_NEAR(gone - folded, Paced(Table::kFoldSweep + Table::kFoldCardsKept), 0.05);
    FinishHand();
  }
  {
    SCOPED_TRACE("both side bets off: the ante's confirmation deals at once");
    StoreSwitch(TableSwitch::SixCardBet, GameType::CARIBEAN_POKER, false);
    StoreSwitch(TableSwitch::PowerPlayBet, GameType::CARIBEAN_POKER, false);
    Expect("tap chip25");
    TapWhenShown("okAnte");
    EXPECT_EQ(table_->Server().GetCurrentRound(), PokerStudRound::Raise);
  }
}

// The raise pays list every standard row, the loss row included, with the high-card-or-better
// row above it; a winning pair or high card lights that row.
TEST_F(CaribbeanStudTableTest, TheRaisePaysListTheLossRowAndLightAHighCardWin) {
  PokerStudPayoutTable& pays = *table_->GetWidgets().payTable;
  std::vector<std::string> rows;
  for (size_t i = 0; i < 10 && i < pays.Items().size(); ++i) {
    rows.push_back(pays.Items()[i]->Rank() + " " + pays.Items()[i]->Payout());
  }
  EXPECT_EQ(rows,
            (std::vector<std::string>{"Royal flush 100 to 1", "Straight flush 50 to 1", "Four of a kind 20 to 1",
                                      "Full house 7 to 1", "Flush 5 to 1", "Straight 4 to 1", "Three of a kind 3 to 1",
                                      "Two pair 2 to 1", "High card or better 1 to 1", "Beaten by the dealer Lose"}));
  using Row = PokerPayOutPanelController::Row;
  struct Case {
    const char* hand;
    bool isLoss;
    const PayoutTableItem* lit;
  };
  const Case cases[] = {
      {"5h 6d 7c 8s 9h", false, pays.Item(Row::Straight)},
      {"Ah Ad 7c 8s 9h", false, pays.HighCardOrBetter()},
      {"Ah Kd 7c 8s 2h", false, pays.HighCardOrBetter()},
      {"5h 6d 7c 8s 9h", true, pays.Item(Row::Lost)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + (c.isLoss ? " lost" : ""));
    pays.ShowHighlight(CardHandRanker::CalculateHandRankFromListCardID(Cards(c.hand)).handRank, c.isLoss);
    for (const PayoutTableItem* item : pays.Items()) {
      EXPECT_EQ(item->WinLit(), item == c.lit && !c.isLoss) << item->Rank();
      EXPECT_EQ(item->LoseLit(), item == c.lit && c.isLoss) << item->Rank();
    }
  }
}

}  // namespace
}  // namespace baize
