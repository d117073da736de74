// The PokerBo table played through real taps on a stacked shoe: what a round leaves in the
// bankroll, the statistics and the stored last bet; a win booked at the deal surviving a table
// left before it is shown; the board kept whole during a round, a deal the bankroll no longer
// covers, a chip the bankroll cannot add; the default last bet; how a round shows itself (cards
// turned as they land, a win blinking, paid in stacks and sized by its pay, the rate prompt after
// the board opens); and the table at every window shape through a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/dice_and_machines/poker_bo/poker_bo_client.h"
#include "games/dice_and_machines/win_stacks.h"
#include "shell/bankroll_ledger.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/table_kit_hooks.h"
#include "tests/games/dice_and_machines/poker_bo_shoe.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;
constexpr int kFee = 2;
using S = PokerBoBetSlot;

class PokerBoTableTest : public testing::DrivenTable<PokerBoClient> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::POKER_Bo, bankroll);
    ASSERT_EQ(table_->Flow().Phase(), BoardPhase::Betting);
  }
  void Shoe(std::string_view cards) {
    driver_->GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(testing::ShoeDealing(cards)));
  }
  // A spot tap once the last placement's chips have landed.
  void Stake(std::string_view spot) {
    for (double waited = 0; !table_->Flow().TakesInput(); waited += 0.1) {
      ASSERT_LT(waited, 5) << "the board stayed locked";
      Expect("wait 0.1");
    }
    Expect("tap " + std::string(spot));
  }
  void FinishRound(double patience = 60) {
    for (double waited = 0; table_->Flow().Phase() != BoardPhase::Betting; waited += 0.1) {
      ASSERT_LT(waited, patience) << "the round never ended";
      Expect("wait 0.1");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  static Money StoredLastBet(S spot) {
    return MyPlayerDataSaver::GetDecimal(PokerBoClient::kLastBetKey + std::to_string(SpotIndex(spot)), -1);
  }
};

// 25 on two pair and 25 on hearts; two pair with two hearts pays both. Each staked spot counts a
// round, and the deal stores exactly its board as the last bet.
TEST_F(PokerBoTableTest, ARoundPaysItsSpotsCountsEachAndStoresItsBoard) {
  Reopen();
  Shoe("Kh Kd 7s 7c 2h");
  Expect("tap chip25");
  Stake("twoPair");
  Stake("hearts");
  Stake("deal");
  const Money dealt = Money(kBankroll) - 50 - kFee;
  EXPECT_EQ(Bankroll(), dealt + 25 + 325 + 25 + 25) << "booked at the deal";
  EXPECT_EQ(Shown(), dealt) << "the wins wait for their show";
  Expect("tap pair");
  EXPECT_EQ(table_->Flow().Total(), Money(50)) << "a spot tap during the round changes nothing";
  FinishRound();
  EXPECT_EQ(Bankroll(), dealt + 400);
  EXPECT_EQ(Shown(), dealt + 400);
  EXPECT_EQ(table_->Flow().Total(), Money(0));
  EXPECT_EQ(StatController::PokerBo().GetRound(), 2);
  EXPECT_EQ(StatController::PokerBo().GetWin(), 2);
  EXPECT_EQ(StatController::PokerBo().GetBiggestWin(), Money(350));
  for (int spot = 0; spot < kPokerBoSpots; ++spot) {
    const bool staked = SpotAt(spot) == S::TwoPair || SpotAt(spot) == S::Heart;
    EXPECT_EQ(StoredLastBet(SpotAt(spot)), Money(staked ? 25 : 0)) << spot;
  }
  EXPECT_EQ(BankrollLedger::Get().stakes, Money(50));

  // The next round loses both: two losses, and the rebet places the board just played.
  Shoe("As 9c 7d 4c 2s");
  Stake("rebet");
  Expect("wait 1");
  EXPECT_EQ(table_->Flow().Stake(SpotIndex(S::TwoPair)), Money(25));
  EXPECT_EQ(table_->Flow().Stake(SpotIndex(S::Heart)), Money(25));
  Stake("deal");
  FinishRound();
  EXPECT_EQ(StatController::PokerBo().GetLose(), 2);
  EXPECT_EQ(StatController::PokerBo().GetRound(), 4);
  EXPECT_EQ(Bankroll(), dealt + 400 - 50 - kFee);
}

TEST_F(PokerBoTableTest, AFlushLeavesThePayTableUnlitAndItsWinBookedAtTheDealSurvivesLeavingTheTable) {
  Reopen();
  Shoe("Ah 9h 7h 4h 2h");
  Expect("tap chip25");
  Stake("straightUp");
  Stake("deal");
  const Money won = Money(kBankroll) - 25 - kFee + 25 + 25 * 50 + 100;  // and the flush's jackpot of 100
  EXPECT_EQ(Bankroll(), won);
  EXPECT_LT(Shown(), won);
  Expect("wait 5");
  const engine::Node* pays = driver_->GetWorld().LayerRoot(engine::Layer::Table).Find("payTable");
  ASSERT_NE(pays, nullptr);
  EXPECT_EQ(pays->Property("highlight"), engine::Value{int64_t{-1}})
      << "the hand is named, the pay table stays as printed";
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), won);
}

// 100 on high card with a bankroll of 100: a chip the board cannot add is refused and the choice
// stays; a bankroll lowered to 60 elsewhere (the bankroll panel, say) leaves a board the deal
// refuses, stakes kept. Each refusal opens the offer of chips.
TEST_F(PokerBoTableTest, ADealOrAChipTheBankrollNoLongerCoversChangesNothing) {
  Reopen(100);
  Expect("tap chip100");
  Stake("highCard");
  Expect("wait 1");
  const int64_t chosen = table_->SelectedChip();
  Expect("tap chip25");
  EXPECT_EQ(table_->SelectedChip(), chosen) << "100 staked and 25 more is beyond a bankroll of 100";
  UserController::GetInstance().BankRoll(60);
  const Money stakes = BankrollLedger::Get().stakes;
  Expect("tap deal");
  Expect("wait 1");
  EXPECT_EQ(table_->Flow().Phase(), BoardPhase::Betting);
  EXPECT_EQ(table_->Flow().Stake(SpotIndex(S::High_Card)), Money(100));
  EXPECT_EQ(BankrollLedger::Get().stakes, stakes) << "nothing was taken";
}

// With nothing stored the rebet places 39 on clubs, 12 on one pair, 14 on hearts and 19 on
// straight up, 84 in all; a double while a placement's chips land does nothing, and the buttons
// take taps again once they have landed.
TEST_F(PokerBoTableTest, TheDefaultLastBetAndADoubleUnderThePlacementsLock) {
  Reopen();
  Expect("tap rebet");
  Expect("wait 2");
  const auto& flow = table_->Flow();
  EXPECT_EQ(flow.Stake(SpotIndex(S::Clubs)), Money(39));
  EXPECT_EQ(flow.Stake(SpotIndex(S::Pair)), Money(12));
  EXPECT_EQ(flow.Stake(SpotIndex(S::Heart)), Money(14));
  EXPECT_EQ(flow.Stake(SpotIndex(S::StraightUp)), Money(19));
  EXPECT_EQ(flow.Total(), Money(84));
  EXPECT_EQ(Shown(), Money(kBankroll - 84));
  Expect("tap chip5");
  Expect("tap spades");
  Expect("tap double");
  EXPECT_EQ(flow.Total(), Money(89)) << "a double while the chips land does nothing";
  Stake("double");
  EXPECT_EQ(flow.Total(), Money(178));
  EXPECT_EQ(Shown(), Money(kBankroll - 178));
}

// Each card turns a moment after it lands, not once all five lie face down. The two pair blinks
// before it stays lit, its win label is sized by its pay, the win panel fades in, and the rate
// prompt hears of the deal twice, a moment after the board is open again.
TEST_F(PokerBoTableTest, ARoundTurnsEachCardAsItLandsBlinksItsWinAndCountsTheRatePromptAfter) {
  Reopen();
  testing::FakeRate rate;
  RatePrompt* const appRate = std::exchange(TableKitHooks::Get().rate, &rate);
  Shoe("Kh Kd 7s 7c 2h");
  Expect("tap chip25");
  Stake("twoPair");
  Stake("deal");

  HouseRowCardView& cards = *table_->Cards();
  const engine::Node& table = driver_->GetWorld().LayerRoot(engine::Layer::Table);
  std::vector<double> landed(5, -1);
  std::vector<double> turned(5, -1);
  for (double at = 0; at < 3; at += 0.02) {
    for (int i = 0; i < 5; ++i) {
      const SpriteCard* card = cards.CardAt(HouseRowCardView::Row::Player, i);
      ASSERT_NE(card, nullptr);
      const engine::Vec3 spot = table.Require("card" + std::to_string(i)).LocalPosition();
      const engine::Vec3 now = card->GetNode().LocalPosition();
      if (landed[i] < 0 && std::abs(now.x - spot.x) < 0.5F && std::abs(now.y - spot.y) < 0.5F) landed[i] = at;
      if (turned[i] < 0 && !card->IsCardBack()) turned[i] = at;
    }
    Expect("wait 0.02");
  }
  for (int i = 0; i < 5; ++i) {
    ASSERT_GE(landed[i], 0) << "card " << i << " never landed";
    EXPECT_GE(turned[i], landed[i]) << "card " << i << " turned in flight";
    EXPECT_LT(turned[i] - landed[i], 0.45) << "card " << i << " lay face down";
  }

  const engine::Node& spot = table_->SpotNode(SpotIndex(S::TwoPair));
  int blinks = 0;
  std::string look;
  for (double waited = 0; spot.Property("win") == engine::Value{std::string()}; waited += 0.05) {
    ASSERT_LT(waited, 20) << "the win was never paid";
    const engine::Value now = spot.Property("look");
    if (now == engine::Value{std::string(BoardTableScene::Look::kWon)} && look != BoardTableScene::Look::kWon) ++blinks;
    look = std::get_if<std::string>(&now) != nullptr ? std::get<std::string>(now) : std::string();
    Expect("wait 0.05");
  }
  EXPECT_EQ(blinks, 3) << "lit five times in turn: on, off, on, off, on";
  EXPECT_EQ(spot.Property("look"), engine::Value{std::string(BoardTableScene::Look::kWon)});
  EXPECT_EQ(spot.Property("winScale"), engine::Value{1.3}) << "two pair pays 13";

  const engine::Node& panel = table.Require("winPanel");
  for (double waited = 0; !panel.ActiveSelf(); waited += 0.1) {
    ASSERT_LT(waited, 10) << "the win panel never showed";
    Expect("wait 0.1");
  }
  Expect("wait 0.1");
  const float fading = panel.GroupAlpha();
  EXPECT_GT(fading, 0);
  EXPECT_LT(fading, 1) << "the panel fades in";

  FinishRound();
  EXPECT_EQ(rate.counted, 0) << "the board opens first";
  Expect("wait 0.6");
  EXPECT_EQ(rate.counted, 2);
  EXPECT_EQ(rate.asked, 1) << "after a win";
  TableKitHooks::Get().rate = appRate;
}

// The five are greyed one after another, and only then their deciding cards lit one after another
// (two pair above a pair of sixes: in the player's frame); the kicker stays grey.
TEST_F(PokerBoTableTest, TheHandIsGreyedThenLitCardByCard) {
  Reopen();
  Shoe("Kh Kd 7s 7c 2h");
  Expect("tap chip25");
  Stake("twoPair");
  Stake("deal");
  const HouseRowCardView& cards = *table_->Cards();
  std::vector<double> greyed(5, -1);
  std::vector<double> lit(5, -1);
  for (double at = 0; at < 5; at += 0.02) {
    for (size_t i = 0; i < 5; ++i) {
      const SpriteCard& card = *cards.CardAt(HouseRowCardView::Row::Player, static_cast<int>(i));
      if (greyed[i] < 0 && card.Face().Tint().r < 1) greyed[i] = at;  // greying under way
      if (lit[i] < 0 && card.FrameMyUser().ActiveSelf()) lit[i] = at;
    }
    Expect("wait 0.02");
  }
  for (size_t i = 0; i < 5; ++i) ASSERT_GE(greyed[i], 0) << "card " << i << " never greyed";
  for (size_t i = 1; i < 5; ++i) EXPECT_GT(greyed[i], greyed[i - 1]) << "card " << i << " greyed with the one before";
  EXPECT_LT(lit[4], 0) << "the kicker is not lit";
  std::vector<double> lights(lit.begin(), lit.begin() + 4);
  std::sort(lights.begin(), lights.end());
  EXPECT_GT(lights.front(), greyed[4]) << "the light waits for the last card greyed";
  for (size_t i = 1; i < lights.size(); ++i) EXPECT_GT(lights[i], lights[i - 1]) << "two cards lit at once";
}

// The pay of a win as its stacks and its label show it, over five win places.
TEST(PokerBoWinShow, StacksAndLabelSizeFollowThePay) {
  struct Case {
    S slot;
    int stake;
    int factor;
    size_t places;
    std::vector<int> stacks;
    double scale;
  };
  const Case cases[] = {
      {S::Pair, 10, 1, 5, {10}, 1},
      {S::Spades, 10, 2, 5, {10, 10}, 1.1},
      {S::Heart, 10, 5, 5, {10, 10, 10, 10, 10}, 1.2},
      {S::TwoPair, 10, 13, 5, {26, 26, 26, 26, 26}, 1.3},
      {S::ThreeOfKind, 5, 20, 5, {20, 20, 20, 20, 20}, 1.3},
      {S::Clubs, 10, 50, 4, {125, 125, 125, 125}, 1.5},
      {S::StraightUp, 25, 25, 5, {125, 125, 125, 125, 125}, 1.5},
      {S::Heart, 25, 5, 4, {32, 31, 31, 31}, 1.2},  // the stacks add up to the win
      {S::Diamond, 7, 50, 4, {88, 88, 87, 87}, 1.5},
  };
  for (const Case& c : cases) {
    const PokerBoSpotWin win{c.slot, c.stake, Money(c.stake) * Money(c.factor), c.factor};
    const std::vector<Money> stacks = WinStacks(win.win, win.factor, c.places);
    EXPECT_EQ(stacks, std::vector<Money>(c.stacks.begin(), c.stacks.end())) << c.factor;
    EXPECT_EQ(PokerBoClient::WinScale(c.factor), c.scale) << c.factor;
  }
}

TEST_F(PokerBoTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughARound) {
  Reopen();
  Shoe("Kh Kd 7s 7c 2h");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip25");
  Stake("twoPair");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  Stake("deal");
  Expect("wait 10");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
