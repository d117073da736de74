// The Pai Gow Poker table played through real drags and taps on stacked decks: the split checked
// after every drop and Finish refused while it is invalid, the house way's help, what a hand
// leaves in the bankroll and that a booked win survives leaving before it is shown, the last hand
// kept on the felt until the next bet, and the table held to the window at every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/game_registry.h"
#include "cards/sprite_card.h"
#include "engine/world.h"
#include "games/pai_gow/pai_gow_card_view.h"
#include "games/pai_gow/pai_gow_poker_scene_controller.h"
#include "games/pai_gow/pai_gow_setting_panel.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/games/pai_gow/pai_gow_deal.h"
#include "tests/support/driven_table.h"
#include "tests/support/fake_online.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using testing::PaiGowCards;

constexpr int kBankroll = 1000;
// A dealer whose dealt rows are his house way under every way: J-9 / K-high.
constexpr std::string_view kDealerKingHigh = "Jd 9c Kh 7s 5h 3d 2c";

class PaiGowTableTest : public testing::DrivenTable<PaiGowPokerSceneController> {
 protected:
  // A fresh world whose first hand, dealt by itself as the table opens, is stacked.
  void Open(std::string_view player, std::string_view dealer, const std::function<void()>& before = {}) {
    DrivenTable::Open(
        GameType::PAI_GOW_POKER, kBankroll,
        [&] {
          testing::StackPaiGowDeal(driver_->GetWorld(), player, dealer);
          if (before) before();
        },
        0);
    WaitUntilSetting();
  }

  // Until the player may set his cards.
  void WaitUntilSetting() {
    for (double waited = 0; !CanTap("finish"); waited += 0.1) {
      ASSERT_LT(waited, 30.0) << "the hand was never dealt";
      Expect("wait 0.1");
    }
  }
  // Until betting is open again: the hand is over.
  void FinishHand() {
    for (double waited = 0; !CanTap("rebet") && !CanTap("okAnte"); waited += 0.1) {
      ASSERT_LT(waited, 60.0) << "the hand never ended";
      Expect("wait 0.1");
    }
  }
  PaiGowCardView& Cards() const { return *table_->GetWidgets().cards; }
  std::vector<int> Two() const { return Cards().PlayerRow(true); }
  std::vector<int> Five() const { return Cards().PlayerRow(false); }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  // Whether a hand's name shows in that colour (its hex digits, as the look reads them back).
  bool LabelIs(PaiGowHandLabels::Hand hand, std::string_view rgb) const {
    const engine::Value value = table_->GetWidgets().labels->Label(hand)->Property("textColor");
    return std::holds_alternative<std::string>(value) && std::get<std::string>(value).ends_with(rgb);
  }
};

TEST_F(PaiGowTableTest, ADropSwapsTwoCardsTheSplitIsCheckedAfterEachAndFinishWaitsForAValidOne) {
  // Two aces in front of a king-high five: invalid as dealt.
  Open("As Ah Kd 8c 6s 4c 2d", kDealerKingHigh);
  EXPECT_FALSE(table_->SplitValid());
  EXPECT_TRUE(LabelIs(PaiGowHandLabels::Hand::UserLow, "e2705f")) << "an invalid split reads red";
  Expect("tap finish");
  Expect("wait 1");
  EXPECT_EQ(table_->Server().GetCurrentRound(), PaiGowRound::Setting) << "Finish is refused";
  Expect("wait 5");  // the message hides itself

  // A-heart onto 8-club: A-8 in front of A-K-6-4-2, valid.
  Expect("drag player1 player3");
  Expect("wait 0.5");
  EXPECT_EQ(Two(), PaiGowCards("As 8c"));
  EXPECT_EQ(Five(), PaiGowCards("Kd Ah 6s 4c 2d"));
  EXPECT_TRUE(table_->SplitValid());
  EXPECT_TRUE(LabelIs(PaiGowHandLabels::Hand::UserLow, "e8c36a")) << "a valid one gold";

  // Dropped on the felt, a card slides home; within a row, two cards trade places.
  Expect("drag player2 setHint");
  Expect("wait 0.5");
  EXPECT_EQ(Five(), PaiGowCards("Kd Ah 6s 4c 2d"));
  Expect("drag player5 player6");
  Expect("wait 0.5");
  EXPECT_EQ(Five(), PaiGowCards("Kd Ah 6s 2d 4c"));
  EXPECT_EQ(Two(), PaiGowCards("As 8c"));

  TapWhenShown("finish");
  FinishHand();
  EXPECT_EQ(table_->Server().GetCurrentRound(), PaiGowRound::Entry);
}

// A card dragged across the others of an invalid split and dropped on the felt: every card it
// lit on its way is grey again, as are all seven.
TEST_F(PaiGowTableTest, ACardLitWhileDraggingOverAnInvalidSplitTurnsGreyAgain) {
  Open("As Ah Kd 8c 6s 4c 2d", kDealerKingHigh);
  ASSERT_FALSE(table_->SplitValid());
  Expect("drag player0 setHint");
  Expect("wait 1.5");
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(Cards().CardAt(HouseRowCardView::Row::Player, i)->Face().Tint().r, SpriteCard::kGrey.r) << i;
  }
}

TEST_F(PaiGowTableTest, TheHouseWaySetsThePlayersHandWhichThenNeedsNoHelp) {
  // One pair: the pair and the three lowest singles behind, the two highest singles in front.
  Open("As Ah Kd 8c 6s 4c 2d", kDealerKingHigh);
  TapWhenShown("houseWay");
  for (double waited = 0; !CanTap("finish"); waited += 0.1) {
    ASSERT_LT(waited, 20.0);
    Expect("wait 0.1");
  }
  std::vector<int> two = Two();
  std::sort(two.begin(), two.end());
  std::vector<int> expected = PaiGowCards("Kd 8c");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(two, expected);
  EXPECT_TRUE(table_->SplitValid());
  EXPECT_FALSE(CanTap("houseWay")) << "the help stays away until the two-card hand changes";
}

// The showdown brings each pair of hands to its places, the dealer's down toward the player's with
// his name and badge, while the other pair stays home; at the end every card and name is home.
TEST_F(PaiGowTableTest, TheShowdownBringsEachPairOfHandsToItsPlacesAndSendsThemHome) {
  using Hand = PaiGowHandLabels::Hand;
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh);
  const PaiGowHandLabels& labels = *table_->GetWidgets().labels;
  const engine::Vec3 labelHome = labels.Label(Hand::DealerLow)->LocalPosition();
  // The mean place of a hand's cards, less its home.
  const auto offset = [this](HouseRowCardView::Row row, bool low) {
    engine::Vec3 sum{};
    for (int i = low ? 0 : 2; i < (low ? 2 : 7); ++i) sum = sum + Cards().CardAt(row, i)->GetNode().LocalPosition();
    return sum * (1.0F / (low ? 2 : 5)) - Cards().HandCentre(row, low);
  };
  Expect("tap finish");
  for (double waited = 0; !labels.Badge(Hand::UserLow)->ActiveSelf(); waited += 0.1) {
    ASSERT_LT(waited, 30.0) << "the low hands were never shown down";
    Expect("wait 0.1");
  }
  const float drop = -offset(HouseRowCardView::Row::Dealer, true).y;
  EXPECT_GT(drop, 100) << "the dealer's low hand comes down";
  EXPECT_GE(labelHome.y - labels.Label(Hand::DealerLow)->LocalPosition().y, drop)
      << "its name with it, under its grown cards";
  EXPECT_NEAR(offset(HouseRowCardView::Row::Dealer, false).y, 0, 1) << "the high hands wait at home";
  EXPECT_GT(Cards().CardAt(HouseRowCardView::Row::Dealer, 0)->GetNode().LocalScale().x, PaiGowCardView::kDealerScale);

  for (double waited = 0; !labels.Badge(Hand::UserHigh)->ActiveSelf(); waited += 0.1) {
    ASSERT_LT(waited, 30.0) << "the high hands were never shown down";
    Expect("wait 0.1");
  }
  EXPECT_GT(-offset(HouseRowCardView::Row::Dealer, false).y, 100) << "then the dealer's high hand comes down";
  EXPECT_NEAR(offset(HouseRowCardView::Row::Dealer, true).y, 0, 1) << "after the low one went home";
  FinishHand();
  for (const auto row : {HouseRowCardView::Row::Player, HouseRowCardView::Row::Dealer}) {
    for (const bool low : {true, false}) {
      const engine::Vec3 off = offset(row, low);
      EXPECT_NEAR(off.x, 0, 1e-3);
      EXPECT_NEAR(off.y, 0, 1e-3);
    }
  }
  EXPECT_EQ(labels.Label(Hand::DealerLow)->LocalPosition(), labelHome);
  EXPECT_EQ(Cards().CardAt(HouseRowCardView::Row::Dealer, 0)->GetNode().LocalScale().x, PaiGowCardView::kDealerScale);
}

// Ante as last bet; the dealer's J-9 / K-high beaten twice: 2 x ante back, booked at Finish and
// shown with the banner; a table left before it loses nothing.
TEST_F(PaiGowTableTest, AWinIsBookedAtFinishShownLateAndSurvivesLeavingTheTable) {
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh);
  const Money ante = table_->Server().GetAnteMoney();
  ASSERT_GT(ante, 0);
  EXPECT_EQ(Bankroll(), Money(kBankroll) - ante);
  Expect("tap finish");
  EXPECT_EQ(Bankroll(), Money(kBankroll) + ante) << "booked when decided";
  EXPECT_EQ(Shown(), Money(kBankroll) - ante) << "shown only with the result";
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), Money(kBankroll) + ante);
}

TEST_F(PaiGowTableTest, TheLastHandStaysOnTheFeltUntilTheNextBetClearsIt) {
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh);
  const Money ante = table_->Server().GetAnteMoney();
  Expect("tap finish");
  FinishHand();
  EXPECT_EQ(Shown(), Bankroll());
  EXPECT_EQ(StatController::PaiGowPoker().GetWin(), 1);
  EXPECT_TRUE(table_->TableKept());
  EXPECT_TRUE(Cards().CardAt(HouseRowCardView::Row::Player, 0)->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(CanTap("chip5")) << "no chips while the last hand lies on the felt";

  Expect("tap lastBet");
  Expect("wait 3");
  EXPECT_FALSE(table_->TableKept());
  EXPECT_FALSE(Cards().CardAt(HouseRowCardView::Row::Player, 0)->GetNode().ActiveInHierarchy());
  EXPECT_EQ(table_->Flow().Stake(0), ante) << "then the last ante is placed";
  EXPECT_TRUE(CanTap("okAnte"));
}

// With the fortune offered: the first hand deals itself with the last ante and the last fortune
// bet, which a flush in the seven pays 4 to 1 at the deal, its pay table on the felt. Then the
// question after the ante (its phase offering last bet and rebet, which deals with the fortune),
// a hand skipped without it, and a rebet that stakes the last fortune bet again.
TEST_F(PaiGowTableTest, TheFortuneBetIsAskedPaidAtTheDealAndRebetAfterAHandWithoutIt) {
  Open("2s 6s 8s Ts Qs 3h 4c", kDealerKingHigh, [] { PaiGowSettings{.fortune = true}.Save(); });
  const std::vector<Money> first = table_->Flow().LastDealt();
  ASSERT_EQ(first.size(), 2U);
  const Money ante = first[0];
  const Money fortune = first[1];
  ASSERT_GT(fortune, 0) << "the opening rebet stakes the last fortune bet";
  EXPECT_EQ(Bankroll(), Money(kBankroll) - ante + fortune * 4) << "a flush: the stake back and 4 to 1";
  EXPECT_TRUE(table_->GetWidgets().fortunePays->ActiveInHierarchy()) << "its pay table shows while offered";
  Expect("tap finish");
  FinishHand();

  // Last bet, OK: the fortune is asked at once; entering it offers last bet and rebet.
  Expect("tap lastBet");
  TapWhenShown("okAnte");
  Expect("wait 0.05");
  EXPECT_TRUE(CanTap("enterFortune"));
  EXPECT_TRUE(CanTap("skipFortune"));
  Expect("tap enterFortune");
  EXPECT_TRUE(CanTap("lastBet"));
  EXPECT_TRUE(CanTap("rebet"));
  Expect("tap rebet");
  WaitUntilSetting();
  EXPECT_EQ(table_->Flow().LastDealt(), (std::vector<Money>{ante, fortune}));
  TapWhenShown("finish");
  FinishHand();

  // A hand without it; the rebet after it stakes the fortune again.
  Expect("tap lastBet");
  TapWhenShown("okAnte");
  TapWhenShown("skipFortune");
  WaitUntilSetting();
  EXPECT_EQ(table_->Flow().LastDealt(), (std::vector<Money>{ante, Money()}));
  TapWhenShown("finish");
  FinishHand();
  const Money before = Bankroll();
  Expect("tap rebet");
  WaitUntilSetting();
  EXPECT_EQ(table_->Flow().LastDealt(), (std::vector<Money>{ante, fortune}));
  EXPECT_LE(Bankroll(), before - ante) << "the ante is taken; the fortune is settled at the deal";
}

// The cloud names the ways: the tabs and the chosen way's label change as the list arrives, a
// way the short list lacks reads "Minesota", and the header takes the cloud's detailed names.
TEST_F(PaiGowTableTest, TheCloudsHouseWayNamesReachTheTabsTheLabelAndTheHeader) {
  std::unique_ptr<testing::FakeOnline> online;
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh, [this, &online] {
    online = std::make_unique<testing::FakeOnline>(driver_->GetWorld());
    online->Set("Config/PaigowPokerConfig/UseOnlineConfig", 1);
    online->Set("Config/PaigowPokerConfig/HousewayName", AnyList{"Shakopee", "Mashantucket"});
  });
  Expect("wait 1");
  const PaiGowSettingPanel& settings = *table_->GetWidgets().settings;
  const engine::Node& node = settings.GetNode();
  const auto text = [&node](const char* part) {
    const engine::Value value = node.Find(part)->Property("text");
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string();
  };
  EXPECT_EQ(text("houseWay0"), "Shakopee");
  EXPECT_EQ(text("houseWay1"), "Mashantucket");
  EXPECT_EQ(text("houseWay2"), "Minesota");
  EXPECT_EQ(node.Find("houseWayName")->Text(), "Shakopee");
  EXPECT_NE(settings.HouseWayText(0).find("House Way for Canterbury Park casino in Shakopee, Minnesota."),
            std::string::npos);
}

TEST_F(PaiGowTableTest, LastBetOnAKeptTableWithTooLittleLeavesTheTableAsItIs) {
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh);
  const Money ante = table_->Server().GetAnteMoney();
  Expect("tap finish");
  FinishHand();
  ASSERT_TRUE(table_->TableKept());
  UserController::GetInstance().BankRoll(ante - 1);
  Expect("tap lastBet");
  Expect("wait 3");
  EXPECT_TRUE(table_->TableKept());
  EXPECT_TRUE(Cards().CardAt(HouseRowCardView::Row::Player, 0)->GetNode().ActiveInHierarchy());
  EXPECT_EQ(table_->Flow().Stake(0), Money());
}

// At every shape of window, while setting the hand and at the result: the bars at the window's
// edges, the felt inside it and clear of the bars.
TEST_F(PaiGowTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Open("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh);
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  {
    SCOPED_TRACE("setting");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap finish");
  Expect("wait 12");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
