// The Poker War table played through real taps on a stacked shoe: what each hand leaves in the
// bankroll and which result it counts, the trade and the raise the bankroll must cover, a booked
// win surviving a table left before it is shown, the order of the settlement's show, the last
// bets, and the table at every window shape through a hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "games/baccarat_war/poker_war/poker_war_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/games/baccarat_war/poker_war_shoe.h"
#include "tests/games/baccarat_war/settled_pills.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class PokerWarTableTest : public testing::DrivenTable<PokerWarGameController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::POKER_WAR, bankroll);
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // An ante of 10, and 5 on the perfect match when asked for; then the deal.
  void Bet(bool perfectMatch) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (perfectMatch) {
      TapWhenShown("enterPerfectMatch");
      Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipPerfectMatch");
    }
  }
  void AwaitDecision() {
    for (double waited = 0; !CanTap("stand"); waited += 0.1) {
      ASSERT_LT(waited, 60) << "the decision never came";
      Expect("wait 0.1");
    }
  }
  // The next deal, from the fresh shoe of a table just opened.
  void Deal(std::string_view cards) { driver_->GetWorld().SetRandom(testing::PokerWarDraws(cards)); }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// Bankroll 1,000, ante 10, perfect match 5. The cards: the player's, the dealer's two, the trade's.
TEST_F(PokerWarTableTest, EachHandLeavesTheBankrollAndTheResultItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* name;
    const char* cards;
    bool perfectMatch;
    const char* decisions;  // T trade, S stand, R raise
    int bankroll;
    Counted counted;
    int biggestWin;
  };
  const Case cases[] = {
      {"stand, won", "Kh 5c 9d", false, "S", 1010, Win, 10},
      {"trade, raise, won: the trade stake counts in the biggest win", "3h 5c 9d Qs", false, "TR", 1020, Win, 30},
      {"raise, drawn", "Ah Ac Kd", false, "R", 1000, Draw, 0},
      {"lost, the perfect match paid 3 to 1", "6s 7d 6d", true, "S", 1000 - 15 + 20, Lose, 15},
      {"raise, drawn against the very card twice", "As As As", true, "R", 1000 - 25 + 20 + 505, Draw, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.perfectMatch);
    for (const char decision : std::string_view(c.decisions)) {
      TapWhenShown(decision == 'T' ? "trade" : (decision == 'S' ? "stand" : "raise"), 60);
    }
    FinishHand();
    Expect("wait 5");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    auto& stats = StatController::PokerWar();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.counted == Win ? 1 : 0);
    EXPECT_EQ(stats.GetDraw(), c.counted == Draw ? 1 : 0);
    EXPECT_EQ(stats.GetLose(), c.counted == Lose ? 1 : 0);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggestWin));
  }
}

// A trade needs two antes in the bankroll, its own and room for a raise; short of it the offer
// opens, nothing is taken and the decisions stay. A raise needs one. After a trade the trade is
// offered no more.
TEST_F(PokerWarTableTest, TheTradeNeedsTwoAntesAndComesOnce) {
  Reopen(29);
  Deal("4h 5c 9d Ks");
  Bet(false);
  AwaitDecision();
  EXPECT_TRUE(CanTap("trade"));
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap trade");
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "19 left does not cover 20";
  EXPECT_EQ(table_->Server().GetCurrentRound(), PokerWarRound::Dealt);
  EXPECT_TRUE(table_->IsReady()) << "the decisions take taps again";
  table_->OnClickRaise();  // under the offer: 19 covers one ante
  FinishHand();
  EXPECT_EQ(BankrollLedger::Get().stakes, staked + 10);

  Reopen();
  Deal("4h 5c 9d Ks");
  Bet(false);
  AwaitDecision();
  Expect("tap trade");
  AwaitDecision();
  EXPECT_FALSE(CanTap("trade"));
  EXPECT_TRUE(CanTap("raise"));
  EXPECT_EQ(table_->Server().UserCard(), testing::Cards("Ks").front());
}

// The settlement books the main bets and the perfect match at once; the balance label holds them
// back until their show, and a table left meanwhile has lost nothing.
TEST_F(PokerWarTableTest, BookedWinsAreShownLateAndSurviveLeavingTheTable) {
  Reopen();
  Deal("5s 5s Kd");
  Bet(true);
  AwaitDecision();
  Expect("tap stand");
  const Money dealt = Money(kBankroll) - 15;
  EXPECT_EQ(Bankroll(), dealt + 55) << "the ante lost, 10 to 1 on the very card";
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 55);
}

// From the stand on, sampled: the perfect match's text comes a second after the dealer's cards
// are up; a win flies its net amount (3 to 1 on 5: 15) and shows no panel; a loss keeps its
// stake on the felt while "No matches" stands and its row lights. The marker stays at the raise
// through the whole settlement, and the result's label stays up while the cards go to the pile.
TEST_F(PokerWarTableTest, TheSettlementShowsThePerfectMatchAndTheResultInTheirOrder) {
  struct Case {
    const char* name;
    const char* cards;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"matched, 3 to 1", "6s 7d 6d", "Match one card", PokerWarGameController::kDealerHigher},
      {"no match", "Kh 5c 9d", PokerWarGameController::kNoMatches, PokerWarGameController::kUserHigher},
  };
  constexpr double kStep = 0.05;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(true);
    const engine::Node& felt = table_->GetWidgets().misc->GetNode();
    const engine::Node& trail = felt.Require("trail");
    const engine::Vec3 raise = felt.Require("raiseSpot").LocalPosition();
    const auto atRaise = [&] {
      const engine::Vec3 at = trail.LocalPosition();
      return trail.ActiveInHierarchy() && std::hypot(at.x - raise.x, at.y - raise.y) < 100;
    };
    AwaitDecision();
    EXPECT_TRUE(atRaise()) << "at the decision";
    Expect("tap stand");
    const bool won = std::string_view(c.text) != PokerWarGameController::kNoMatches;
    const engine::Node& flying = felt.Require("flyingWin");
    double textAt = -1;
    double labelGone = -1;
    bool flewNet = false;
    bool flewGross = false;  // stake and win
    bool panelShown = false;
    bool stakeKeptWhileNamed = true;
    bool trailStayed = true;
    double t = 0;
    for (; table_->Flow().Phase() != HousePhase::Ante; t += kStep) {
      ASSERT_LT(t, 30) << "the hand never ended";
      Expect("wait 0.05");
      const double now = t + kStep;
      if (textAt < 0 && Showing(c.text)) textAt = now;
      if (Showing(c.label)) labelGone = now;
      if (flying.ActiveInHierarchy() && flying.GroupAlpha() > 0) {
        flewNet = flewNet || flying.Text() == "15";
        flewGross = flewGross || flying.Text() == "20";
      }
      panelShown = panelShown || felt.Require("sideWinPanel").ActiveInHierarchy();
      if (!won && textAt > 0 && now < textAt + 1.9) stakeKeptWhileNamed &= table_->Flow().OnTable() == 15;
      if (table_->Flow().Phase() == HousePhase::Hand) trailStayed &= atRaise();
    }
    EXPECT_GT(textAt, 2.2) << "0.45, the dealer's two turns, and a second more";
    EXPECT_LT(textAt, 3);
    EXPECT_EQ(flewNet, won);
    EXPECT_FALSE(flewGross);
    EXPECT_FALSE(panelShown);
    EXPECT_TRUE(stakeKeptWhileNamed);
    EXPECT_TRUE(trailStayed);
    EXPECT_GT(labelGone, t - 0.15) << "the label went before the cards were swept";
  }
}

// Once a won or drawn hand's main bets are settled, their chips gone home and nothing left on the
// table, no pill names a stake while the cards go to the pile, until the next bet.
TEST_F(PokerWarTableTest, TheMainPillsStayEmptyOnceTheBetsAreSettled) {
  for (const char* cards : {"Kh 5c 9d", "Ah Ac Kd"}) {
    SCOPED_TRACE(cards);
    Reopen();
    Deal(cards);
    Bet(false);
    TapWhenShown("raise", 60);
    const testing::SettledPills seen = testing::WatchSettledPills(
        table_->Flow(), *table_->GetWidgets().chips, {PokerWarChipController::kAnte, PokerWarChipController::kRaise},
        [this] { Expect("wait 0.05"); });
    ASSERT_TRUE(seen.ended) << "the hand never ended";
    EXPECT_TRUE(seen.settled);
    EXPECT_FALSE(seen.named) << "a pill named its stake once the main bets were settled";
  }
}

// The first hand offers the stored last bets; a hand without the perfect match keeps the older
// one for the next.
TEST_F(PokerWarTableTest, TheLastBetsAreTheAnteAndTheLastPerfectMatch) {
  Open(GameType::POKER_WAR, kBankroll, [] {
    UserController::GetInstance().LastBet(0, 20);
    UserController::GetInstance().LastBet(1, 5);
  });
  EXPECT_TRUE(CanTap("lastBet"));
  Expect("tap lastBet");
  EXPECT_EQ(table_->Flow().Stake(0), Money(20));
  TapWhenShown("okAnte");
  TapWhenShown("enterPerfectMatch");
  TapWhenShown("lastBet");
  EXPECT_EQ(table_->Flow().Stake(1), Money(5));
  TapWhenShown("deal");
  TapWhenShown("stand", 60);
  FinishHand();

  Bet(false);
  TapWhenShown("stand", 60);
  FinishHand();
  EXPECT_EQ(UserController::GetInstance().LastBet(0), Money(10));
  EXPECT_EQ(UserController::GetInstance().LastBet(1), Money(5)) << "kept through a hand without it";
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(PokerWarTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  Deal("Kh 5c 9d");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipPerfectMatch");
  AwaitDecision();
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("raise");
  Expect("wait 7");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
