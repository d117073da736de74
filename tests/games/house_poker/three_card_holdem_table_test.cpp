// The Three Card Hold'em table played through real taps on a stacked deck: what each hand leaves
// in the bankroll, that a booked win is never lost by leaving before it is shown, that one royal
// is counted once, and that no stake or stack of a hand outlives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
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
using Chips = ThreeCardHoldemSceneController;

constexpr int kBankroll = 1000;

class ThreeCardHoldemTableTest : public testing::DrivenTable<ThreeCardHoldemSceneController> {
 protected:
  ThreeCardHoldemTableTest() { Reopen(); }

  // A fresh world with the table open and the player holding 1,000.
  void Reopen() {
    Open(GameType::THREE_CARD_HOLDEM, kBankroll);
    ASSERT_EQ(Bankroll(), Money(kBankroll));
  }
  // An ante of 10 and, when above 0, a Pair bet of 5; then the deal.
  void Bet(bool pair) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (!pair) {
      TapWhenShown("noPair");
      return;
    }
    TapWhenShown("enterPair");
    Expect("tap chip5");
    TapWhenShown("deal");
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(ThreeCardHoldemTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("As Ks 2c 7d Qs Js Ts");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("noPair");
  TapWhenShown("bet");
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("bet");
  Expect("wait 6");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

// Bankroll 1,000, ante 10, the jackpot fee of 2; player's cards, dealer's, then the board.
TEST_F(ThreeCardHoldemTableTest, EachHandLeavesTheBankrollItsRulesSay) {
  struct Case {
    const char* cards;
    bool pair;
    bool fold;
    int bankroll;
    int banner;  // the biggest win counted, stakes included; 0 for none
  };
  const Case cases[] = {
      {"Kh Kd 3c 3d 7s 9h Qc", false, false, 1018, 50},  // unqualified dealer: the ante comes back
      {"Kh Kd 4c 4d 7s 9h Qc", false, false, 1028, 60},  // a pair of fours qualifies
      {"2h 5d 3c 3d 7s 9h Qc", false, false, 968, 0},    // a loss to an unqualified dealer loses all
      {"Kh 2d Kd 2h 7s 9h Qc", false, false, 998, 0},    // a tie returns every bet
      {"Kh Kd 3c 3d 7s 9h Qc", true, true, 1038, 50},    // the Pair paid at the deal, and only once
      {"Kh Kd 3c 3d 7s 9h Qc", true, false, 1068, 100},  // the biggest win counts the Pair's win too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Reopen();
    const Money payoutsBefore = BankrollLedger::Get().payouts;
    Deal(c.cards);
    Bet(c.pair);
    if (c.fold) {
      TapWhenShown("fold");
    } else {
      TapWhenShown("bet");
      TapWhenShown("bet");
    }
    FinishHand();
    Expect("wait 5");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::ThreeCardHoldem();
    EXPECT_EQ(stats.GetRound(), 1);
    if (c.fold) {
      EXPECT_EQ(BankrollLedger::Get().payouts - payoutsBefore, Money(55)) << "the Pair pays 10 to 1, once";
      EXPECT_EQ(stats.GetFold(), 1);
      EXPECT_EQ(stats.GetLose(), 0) << "a fold is no loss";
    }
    if (c.banner > 0) EXPECT_EQ(StatController::ThreeCardHoldem().GetBiggestWin(), Money(c.banner));
  }
}

// The Pair is booked at the deal and the jackpot with the last decision; the balance label holds
// each back until its step, and a table left meanwhile has lost nothing.
TEST_F(ThreeCardHoldemTableTest, BookedWinsAreShownLateAndSurviveLeavingTheTable) {
  Deal("As Ks 2c 7d Qs Js Ts");
  Bet(true);
  // Ace-king suited: 30 to 1 on 5, with the stake, already in the bankroll.
  const Money dealt = Money(kBankroll) - 2 - 10 - 5;
  EXPECT_EQ(Bankroll(), dealt + 155);
  EXPECT_EQ(Shown(), dealt);

  TapWhenShown("bet");
  EXPECT_EQ(Shown(), dealt + 155 - 10) << "the Pair win is revealed before the first decision";
  TapWhenShown("bet");
  // A qualified dealer beaten: 20 + 20 + 20, and the royal flush's jackpot prize, booked now.
  const Money decided = Bankroll();
  EXPECT_GT(decided, dealt + 155 - 20 + 60) << "the jackpot waits for its show";
  EXPECT_EQ(Shown(), dealt + 155 - 20);

  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), decided);
}

// A bet of the hand the bankroll cannot cover is refused (the refill is offered instead): nothing
// is taken and the decision waits.
TEST_F(ThreeCardHoldemTableTest, ABetTheBankrollCannotCoverChangesNothing) {
  UserController::GetInstance().BankRoll(22);  // the ante, the fee and one bet
  table_->Flow().Refresh();
  Deal("2h 5d 3c 3d 7s 9h Qc");
  Bet(false);
  TapWhenShown("bet");
  const Money staked = BankrollLedger::Get().stakes;
  TapWhenShown("bet");
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "no stake was taken";
  EXPECT_EQ(table_->Server().GetCurrentRound(), JubileeDrawRound::River) << "the second decision still waits";
  EXPECT_EQ(table_->Flow().OnTable(), Money(20));
  EXPECT_TRUE(table_->IsReady()) << "the buttons take taps again";
}

TEST_F(ThreeCardHoldemTableTest, ARoyalIsCountedOnceAHandHoweverOftenItsLabelShows) {
  const int before = StatController::ThreeCardHoldem().GetRoyalFlushCount();
  Deal("As Ks 2c 7d Qs Js Ts");
  Bet(false);
  TapWhenShown("bet");
  TapWhenShown("bet");
  TapWhenShown("confirm");  // the jackpot's message
  FinishHand();
  EXPECT_EQ(StatController::ThreeCardHoldem().GetRoyalFlushCount(), before + 1);
}

// The bankroll in the dock is the free-chips tap: with a refill left it pays one at once, and the
// label shows it.
TEST_F(ThreeCardHoldemTableTest, ATapOnTheBankrollRefillsIt) {
  UserController& user = UserController::GetInstance();
  user.EnableBankroll(false);
  user.TimeRefillMoney(1);
  const Money refill = GameSetting::DEFAULT_ADS_MONEY * 3 + user.LastBet();
  Expect("tap bankrollTap");
  Expect("wait 3");
  EXPECT_EQ(Bankroll(), Money(kBankroll) + refill);
  EXPECT_EQ(user.TimeRefillMoney(), 0);
}

// Only the ante is stored as the last bet; the Pair's last-bet amount is the hand's own, and a
// hand without one offers the ante.
TEST_F(ThreeCardHoldemTableTest, OnlyTheAnteIsStoredAndThePairRemembersItsOwnStake) {
  UserController& user = UserController::GetInstance();
  user.LastBet(1, 777);
  const auto foldHand = [this] {
    TapWhenShown("fold");
    FinishHand();
  };
  // The last bets of both phases, on the table: ante plus what the Pair's button places.
  const auto lastBets = [this] {
    TapWhenShown("lastBet");
    TapWhenShown("okAnte");
    TapWhenShown("enterPair");
    TapWhenShown("lastBet");
    return table_->Flow().OnTable();
  };
  Deal("2h 5d 3c 3d 7s 9h Qc");
  Bet(true);  // ante 10, Pair 5
  EXPECT_EQ(user.LastBet(0), Money(10));
  EXPECT_EQ(user.LastBet(1), Money(777)) << "no side bet is stored";
  foldHand();
  EXPECT_EQ(lastBets(), Money(10 + 5));
  TapWhenShown("deal");
  foldHand();
  Bet(false);
  foldHand();
  EXPECT_EQ(lastBets(), Money(10 + 10)) << "a hand without a Pair bet offers the ante";
}

// A table opens offering the last ante as the Pair's last bet, whatever amount the player's
// side-bet slot holds.
TEST_F(ThreeCardHoldemTableTest, ATableOpensOfferingTheLastAnteAsThePair) {
  // The store is asked for inside the call: opening makes the world, and the store with it, anew.
  Open(GameType::THREE_CARD_HOLDEM, kBankroll, [] { UserController::GetInstance().LastBet(1, 777); });
  TapWhenShown("lastBet");
  TapWhenShown("okAnte");
  TapWhenShown("enterPair");
  TapWhenShown("lastBet");
  EXPECT_EQ(table_->Flow().Stake(1), table_->Flow().Stake(0));
}

// A win over a dealer short of a pair of fours says so before the banner; over a qualified dealer
// the notice never shows.
TEST_F(ThreeCardHoldemTableTest, AnUnqualifiedDealerIsNamedBeforeTheWin) {
  for (const bool qualified : {false, true}) {
    SCOPED_TRACE(qualified ? "qualified" : "not qualified");
    Reopen();
    Deal(qualified ? "Kh Kd 4c 4d 7s 9h Qc" : "Kh Kd 3c 3d 7s 9h Qc");
    Bet(false);
    TapWhenShown("bet");
    TapWhenShown("bet");
    const HandRankItem& notice = *table_->GetWidgets().qualifiedText;
    Expect("wait 8.2");  // the dealer's hand has been shown
    EXPECT_EQ(notice.GetNode().ActiveSelf(), !qualified);
    if (!qualified) EXPECT_EQ(notice.Text(), ThreeCardHoldemSceneController::kNotQualified);
    Expect("wait 2");
    EXPECT_FALSE(notice.GetNode().ActiveSelf()) << "the notice makes way for the banner";
  }
}

// The winnings are laid over the stakes' pills: while they lie there the pills are empty, and
// before, each pill names its stake.
TEST_F(ThreeCardHoldemTableTest, WinningsLaidOnTheSpotsHideTheirStakePills) {
  Deal("Kh Kd 4c 4d 7s 9h Qc");
  Bet(false);
  TapWhenShown("bet");
  TapWhenShown("bet");
  const ThreeCardHoldemChips& chips = *table_->GetWidgets().chips;
  const auto pill = [&chips](const char* spot) {
    const engine::Value amount = chips.Spot(spot).Anchor().Property("amount");
    return std::holds_alternative<std::string>(amount) ? std::get<std::string>(amount) : std::string();
  };
  EXPECT_EQ(pill(Chips::kAnte), "10");
  EXPECT_EQ(pill(Chips::kRiver), "10");
  Expect("wait 8.5");
  ASSERT_EQ(table_->Flow().Phase(), HousePhase::Hand) << "the result is still shown";
  for (const char* spot : {Chips::kAnte, Chips::kFlop, Chips::kRiver}) EXPECT_EQ(pill(spot), "") << spot;
}

// A Pair bet cleared while its chips fly stays empty when they land, and when a hand ends every
// spot is empty with no chip left on the felt.
TEST_F(ThreeCardHoldemTableTest, EachSpotEndsShowingItsStakeAndNoStackOutlivesTheHand) {
  Deal("2h 5d 3c 3d 7s 9h Qc");
  Expect("tap chip5");
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("enterPair");
  Expect("tap chip5");
  Expect("tap clear");
  Expect("wait 2");
  const ThreeCardHoldemChips& chips = *table_->GetWidgets().chips;
  EXPECT_TRUE(chips.Spot(Chips::kPair).Chips().empty());
  EXPECT_FALSE(chips.Spot(Chips::kAnte).Chips().empty());

  Expect("tap chip5");
  TapWhenShown("deal");
  TapWhenShown("bet");
  TapWhenShown("bet");
  FinishHand();
  Expect("wait 3");
  for (const char* spot : {Chips::kAnte, Chips::kPair, Chips::kFlop, Chips::kRiver}) {
    EXPECT_TRUE(chips.Spot(spot).Chips().empty()) << spot;
    EXPECT_EQ(chips.Spot(spot).Total(), Money()) << spot;
  }
  EXPECT_EQ(chips.ShownChipCount(), 0U);
}

}  // namespace
}  // namespace baize
