// The Ban Luck table played through real taps on stacked deals: every seat booked when the server
// settles it and shown seat by seat, a decided seat kept when the table is left mid-show, the
// wager offered from the bankroll and offered again when the bankroll changes from outside, the
// escape on a Free Hand, and the banker's five cards of 21 tripling every stake.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/widgets.h"
#include "games/blackjack/ban_luck/ban_luck_scene_controller.h"
#include "games/blackjack/ban_luck/ban_luck_seats.h"
#include "games/blackjack/ban_luck/ban_luck_views.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "stats/stat_controller.h"
#include "stats/stat_reporters.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/ban_luck/ban_luck_deal.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

using testing::BanLuckDeal;
using testing::C;
using Cards = std::vector<int>;

const Cards k18 = {C(10, 's'), C(8, 's')};
const Cards k17 = {C(10, 'c'), C(7, 'c')};
const Cards k19 = {C(10, 'd'), C(9, 'd')};
const Cards kFree = {C(8, 'h'), C(7, 'h')};
const std::vector<float> kEvenStakes(6, 1.0F);  // every seat stakes the wager

class BanLuckTableTest : public testing::DrivenTable<BanLuckSceneController> {
 protected:
  void Reopen(const Money& bankroll) { Open(GameType::BAN_LUCK, bankroll); }
  void Stack(const BanLuckDeal& deal) { driver_->GetWorld().SetRandom(testing::ScriptBanLuckDeal(deal)); }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  Money Wager() const { return table_->GetWidgets().buttons->GetCurrentWagerAmount(); }
  const WagerSlider& Slider() const { return *table_->GetWidgets().buttons->Slider(); }
  // Plays on until the condition holds; the seconds it took, to a tenth.
  double Until(const std::function<bool()>& holds, double patience = 120) {
    double waited = 0;
    for (; !holds(); waited += 0.1) {
      if (waited >= patience) {
        ADD_FAILURE() << "never came";
        break;
      }
      Expect("wait 0.1");
    }
    return waited;
  }
  void UntilWager() {
    Until([this] { return CanTap("okWager"); });
  }
  bool MarkerShown(int seat, const char* marker) const {
    return table_->GetWidgets().seats->Seat(seat).GetNode().Require(marker).ActiveInHierarchy();
  }
};

// Banker 12: seats 0 and 3 hold Ban-Ban and Ban-Luck, seat 5 a Free Hand; the rest 18, 17, 19.
BanLuckDeal SpecialSeats() {
  return {{{C(14, 's'), C(14, 'c')}, k18, k17, {C(14, 'd'), C(13, 'd')}, k19, kFree},
          {C(5, 'h'), C(7, 'd')},
          {},
          kEvenStakes};
}

TEST_F(BanLuckTableTest, SeatsAreBookedWhenSettledAndReachTheMoneyPanelSeatBySeat) {
  Reopen(1200);
  UntilWager();
  EXPECT_EQ(Slider().Minimum(), 1);
  EXPECT_EQ(Slider().Maximum(), 100);
  const Money w = Wager();
  Stack(SpecialSeats());
  Expect("tap okWager");
  // The deal settled three seats: booked at once, none of it shown yet.
  EXPECT_EQ(Bankroll(), Money(1200) - w * 5);
  EXPECT_EQ(Shown(), 1200);
  Until([this] { return MarkerShown(0, "lose"); });
  Until([&] { return Shown() == Money(1200) - w * 3; });
  EXPECT_EQ(Shown(), Money(1200) - w * 3);
  // The banker's turn: a reveal on every seat still to settle.
  Until([this] { return CanTap("revealAll"); });
  EXPECT_EQ(Shown(), Money(1200) - w * 5);
  for (const int seat : {1, 2, 4}) EXPECT_TRUE(CanTap("reveal" + std::to_string(seat))) << seat;
  for (const int seat : {0, 3, 5}) EXPECT_FALSE(CanTap("reveal" + std::to_string(seat))) << seat;
  EXPECT_FALSE(CanTap("freeHand"));
  // One seat at even money, then the rest at the banker's one.
  Expect("tap reveal1");
  EXPECT_EQ(Bankroll(), Money(1200) - w * 6);
  EXPECT_EQ(Shown(), Money(1200) - w * 5);
  Until([this] { return CanTap("revealAll"); });
  EXPECT_FALSE(CanTap("reveal1"));
  Expect("tap revealAll");
  EXPECT_EQ(Bankroll(), Money(1200) - w * 8);
  UntilWager();
  EXPECT_EQ(Shown(), Bankroll());
  // Every settled seat is a round of the banker's: five lost, the Free Hand drawn.
  const auto& stats = StatController::BanLuck();
  EXPECT_EQ(stats.GetRound(), 6);
  EXPECT_EQ(stats.GetWin(), 0);
  EXPECT_EQ(stats.GetLose(), 5);
  EXPECT_EQ(stats.GetDraw(), 1);
}

TEST_F(BanLuckTableTest, ABankersBanLuckIsBookedAtTheDealAndSurvivesLeavingTheTable) {
  Reopen(1200);
  UntilWager();
  const Money w = Wager();
  // Seat 0 holds Ban-Ban and beats the banker at two stakes; seat 1's Ban-Luck draws; seat 2's
  // Free Hand neither pays nor is paid; the other three pay two stakes each.
  Stack({{{C(14, 's'), C(14, 'c')}, {C(14, 'd'), C(12, 'd')}, kFree, k18, k17, k19},
         {C(14, 'h'), C(13, 'h')},
         {},
         kEvenStakes});
  Expect("tap okWager");
  const Money settled = Money(1200) + w * 4;
  EXPECT_EQ(Bankroll(), settled);
  Expect("wait 5");
  Expect("open BanLuck");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), settled);
  table_ = dynamic_cast<BanLuckSceneController*>(BaseGameScene::Instance());
  ASSERT_NE(table_, nullptr);
  EXPECT_EQ(Shown(), settled);
}

TEST_F(BanLuckTableTest, TheWagerFollowsTheBankrollAndARefillMidRoundLeavesTheRoundRunning) {
  // Short of 12 chips, with no free refill left, no wager is offered; the watched advertisement's
  // chips bring the slider, to a twelfth of the bankroll.
  Open(GameType::BAN_LUCK, 11, [] { UserController::GetInstance().TimeRefillMoney(0); });
  Expect("wait 3");
  EXPECT_FALSE(CanTap("okWager"));
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  Expect("wait 0.5");
  UntilWager();
  EXPECT_EQ(Bankroll(), 11 + 3'109);
  EXPECT_EQ(Slider().Maximum(), 260);
  EXPECT_EQ(Shown(), Bankroll());

  // A refill while the seats play changes the panel and nothing of the round.
  Stack(SpecialSeats());
  Expect("tap okWager");
  const Money w = Wager();
  Expect("wait 4");
  ASSERT_FALSE(CanTap("revealAll"));
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  Expect("wait 0.5");
  EXPECT_FALSE(CanTap("okWager"));
  EXPECT_EQ(Bankroll(), Money(11 + 3'109 * 2) - w * 5);
  EXPECT_EQ(Shown(), 11 + 3'109 * 2);
  Until([this] { return CanTap("revealAll"); });
  EXPECT_EQ(Shown(), Bankroll());
}

TEST_F(BanLuckTableTest, ABankrollOfTwelveOffersOneChip) {
  Reopen(12);
  UntilWager();
  EXPECT_EQ(Slider().Minimum(), 1);
  EXPECT_EQ(Slider().Maximum(), 1);
  EXPECT_EQ(Wager(), 1);
}

TEST_F(BanLuckTableTest, AnEscapeOnAFreeHandSendsTheRestHomeAndKeepsTheDealsSettlements) {
  Reopen(1200);
  UntilWager();
  const Money w = Wager();
  // Banker ten-five: seat 0's Ban-Luck is paid at the deal; the escape settles no one else.
  Stack({{{C(14, 's'), C(13, 's')}, k18, k17, k19, {C(9, 'c'), C(9, 'h')}, {C(12, 'c'), C(6, 'c')}},
         {C(10, 'h'), C(5, 'h')},
         {},
         kEvenStakes});
  Expect("tap okWager");
  EXPECT_EQ(Bankroll(), Money(1200) - w * 2);
  Until([this] { return CanTap("freeHand"); });
  Expect("tap freeHand");
  // The speed marks stay on the bar from the clean-up into the next wager. At speed 1 the next
  // wager comes 0.2 s for the chips, 14 cards a quarter of a move apart and a second's rest, 0.3 s,
  // then the wager's opening of 0.6 s and the OK's 0.1 s.
  const engine::Node* marks = driver_->GetWorld().FindNode("speedMarks");
  ASSERT_NE(marks, nullptr);
  const double took = Until([&] {
    EXPECT_TRUE(marks->ActiveInHierarchy());
    return CanTap("okWager");
  });
  EXPECT_NEAR(took, 0.2 + 14 * 0.35 * 0.25 + 1.0 + 0.3 + 0.6 + 0.1, 0.25);
  Expect("wait 1");
  EXPECT_TRUE(marks->ActiveInHierarchy());
  EXPECT_EQ(Bankroll(), Money(1200) - w * 2);
  EXPECT_EQ(Shown(), Bankroll());
  EXPECT_EQ(StatController::BanLuck().GetRound(), 1);
}

// Three hits take the banker to five cards worth 21: every seat pays three stakes, and the table
// says so, triples each seat's shown stake and stands two more stacks beside it. A seat's point
// line stays blank until it is settled; its card count reads the cards it holds.
TEST_F(BanLuckTableTest, FiveCardsOf21TripleEveryStake) {
  Reopen(1200);
  UntilWager();
  const Money w = Wager();
  Stack({{{C(5, 'c'), C(6, 'c'), C(7, 'h')}, k18, k17, k19, {C(10, 'h'), C(6, 'h')}, {C(11, 's'), C(7, 's')}},
         {C(2, 'd'), C(3, 'd')},
         {C(4, 'd'), C(5, 'd'), C(7, 'd')},
         kEvenStakes});
  Expect("tap okWager");
  const BanLuckComputerSeat& seat = table_->GetWidgets().seats->Seat(0);
  const std::string unsettled = "\nBet: " + Utility::ConvertMoneyNormal(w) + "\nPoint \nCard: 3";
  for (int hit = 0; hit < 3; ++hit) {
    Until([this] { return CanTap("hit"); });
    EXPECT_EQ(seat.InfoText(), unsettled) << hit;
    Expect("tap hit");
  }
  // The last hit settled every seat at three stakes.
  EXPECT_EQ(Bankroll(), Money(1200) + w * 18);
  const size_t oneStack = table_->GetWidgets().chips->SeatChips(0).size();
  Until([this] { return Showing("Dealer have Five Dragons with 21 points. All player x3 their bet"); });
  EXPECT_EQ(seat.InfoText(), unsettled);
  Until([&] { return seat.InfoText().starts_with("\nBet: " + Utility::ConvertMoneyNormal(w * 3)); });
  EXPECT_EQ(table_->GetWidgets().chips->SeatChips(0).size(), oneStack * 3);
  Until([&] { return seat.InfoText().find("Point: 18") != std::string::npos; });
  EXPECT_EQ(seat.InfoText(),
            "\nBet: " + Utility::ConvertMoneyNormal(w * 3) + "\n<color=red>Point: 18</color>\nCard: 3");
  UntilWager();
  EXPECT_EQ(Shown(), Bankroll());
  EXPECT_EQ(StatController::BanLuck().GetWin(), 6);
}

// A seat's stake flies in on a straight line at the chips' own pace even at the fastest speed,
// and its chips leave from the top down, a third of a move apart.
TEST_F(BanLuckTableTest, SeatChipsComeInStraightAndLeaveOneByOneFromTheTop) {
  Reopen(1200);
  UntilWager();
  for (int tap = 0; tap < 2; ++tap) Expect("tap speedMarks");  // the fastest: a wait takes 0.4 of itself
  // Stakes of about 1.37 wagers make stacks of four to six chips.
  Stack({{k18, k17, k19, {C(10, 'h'), C(6, 'h')}, {C(11, 's'), C(7, 's')}, {C(9, 'h'), C(9, 'c')}},
         {C(2, 'd'), C(3, 'd')},
         {},
         std::vector<float>(6, 1.37F)});
  Expect("tap okWager");
  BanLuckChipController& chips = *table_->GetWidgets().chips;
  const auto flying = [&] {
    for (int seat = 0; seat < BanLuckSceneController::kSeats; ++seat) {
      if (!chips.SeatChips(seat).empty()) return seat;
    }
    return -1;
  };
  // Frame by frame, to see the stake on its seat before it sets off.
  for (int frame = 0; flying() < 0; ++frame) {
    ASSERT_LT(frame, 600) << "no stake came";
    Expect("wait " + std::to_string(engine::Clock::kStep));
  }
  const int seat = flying();
  const ChipRef first = chips.SeatChips(seat).front();
  const engine::Vec3 from = first.Node()->LocalPosition();
  // Two tenths in, a move scaled by the speed would be over: this one is still on its way, on
  // the line from the seat to its spot.
  Expect("wait 0.2");
  const engine::Vec3 mid = first.Node()->LocalPosition();
  Expect("wait 0.3");
  const engine::Vec3 to = first.Node()->LocalPosition();
  const float along = (mid.x - from.x) * (to.x - from.x) + (mid.y - from.y) * (to.y - from.y);
  const float length = (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
  ASSERT_GT(length, 100.F);
  // At an even pace two thirds of the way, less a frame; an easing out would be further on.
  EXPECT_NEAR(along / length, (0.2F - engine::Clock::kStep) / BaseChipController::kTimeChipMove, 0.1F);
  const float off = (mid.x - from.x) * (to.y - from.y) - (mid.y - from.y) * (to.x - from.x);
  EXPECT_LT(std::abs(off) / std::sqrt(length), 1.F) << "off the straight line";

  // Back to speed 1 for the chips leaving.
  for (int tap = 0; tap < 3; ++tap) Expect("tap speedMarks");
  Until([this] { return CanTap("revealAll"); });
  const ChipStack stack = chips.SeatChips(0);
  ASSERT_GE(stack.size(), 3U);
  std::vector<engine::Vec3> at;
  for (const ChipRef& chip : stack) at.push_back(chip.Node()->LocalPosition());
  const auto left = [&](size_t i) { return !stack[i].Live() || stack[i].Node()->LocalPosition() != at[i]; };
  const float gap = BaseChipController::kTimeChipMove / 3;
  chips.MoveChipOfSeatToUser(0, true);
  for (size_t gone = 1; gone < stack.size(); ++gone) {
    Expect("wait " + std::to_string(gap * (gone == 1 ? 0.5F : 1.F)));  // half-way between two
    for (size_t i = 0; i < stack.size(); ++i)
      EXPECT_EQ(left(i), i >= stack.size() - gone) << gone << " gone, chip " << i;
  }
  Expect("wait 0.5");
  for (const ChipRef& chip : stack) EXPECT_FALSE(chip.Live());
}

// At every window shape, in the wager, the banker's turn with four cards and the seats settled:
// the bars held to the window, and no seat's plate, the banker's hand name, the notice or the
// slider over another.
TEST_F(BanLuckTableTest, TheTableHoldsToEveryWindowShapeWithNothingOverAnother) {
  Reopen(1200);
  UntilWager();
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  const auto apart = [&window] {
    std::vector<std::pair<std::string, QRectF>> boxes;
    testing::Walk(window.contentItem(), [&](QQuickItem* item) {
      if (!testing::Shown(item)) return;
      const std::string name = item->objectName().toStdString();
      if (testing::IsA(item, "BanLuckSeat") || testing::IsA(item, "BanLuckWager")) {
        boxes.emplace_back(item->metaObject()->className(), testing::SceneBox(item));
      } else if (name == "userHandLabel" || name == "notice" || name == "waiting") {
        boxes.emplace_back(name, testing::SceneBox(item));
      }
    });
    EXPECT_GE(boxes.size(), 6U);
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second)) << boxes[i].first << " over " << boxes[j].first;
      }
    }
  };
  {
    SCOPED_TRACE("the wager");
    testing::CheckAtEveryShape(window, settle, apart);
  }
  Stack({{k18, k17, k19, {C(10, 'h'), C(6, 'h')}, {C(11, 's'), C(7, 's')}, {C(9, 'h'), C(9, 'c')}},
         {C(2, 'd'), C(3, 'd')},
         {C(2, 'c'), C(3, 'c'), C(4, 'd')},
         kEvenStakes});
  Expect("tap okWager");
  for (int hit = 0; hit < 2; ++hit) {
    Until([this] { return CanTap("hit"); });
    Expect("tap hit");
  }
  Until([this] { return CanTap("revealAll"); });
  {
    SCOPED_TRACE("the banker's turn");
    testing::CheckAtEveryShape(window, settle, apart);
  }
  Expect("tap revealAll");
  Expect("wait 12");
  SCOPED_TRACE("the seats settled");
  testing::CheckAtEveryShape(window, settle, apart);
}

}  // namespace
}  // namespace baize
