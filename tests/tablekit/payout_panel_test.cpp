// The sliding pay tables: which row a hand lights, the win and loss lights, the slide, the scroll
// and the side-bet rows that follow the settings' chosen tables.
#include "tablekit/payout_panel.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/widgets.h"
#include "shell/game_identity.h"
#include "tablekit/setting_panel.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/table_settings.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/payout_panel_stage.h"

namespace baize {
namespace {

using engine::Node;

using testing::MakePanel;

// Builds pay-table panels through MakePanel and checks them from outside, by the rows their
// lookups return, the rows' pay texts, the panel's place and the lights each section reports. A
// hand value goes through a lookup to a row, a highlight call lights that row, and Lights reads
// the result back from the section's node. That string has one character per row from the top: w
// for a win, l for a loss, a dash for dark. Each test makes its own world, which the panel and its
// row pointers belong to.
std::string Lights(const PayoutPanelController& panel, int section) {
  const Node& view = panel.GetNode().Require("content").Require("section" + std::to_string(section));
  return std::get<std::string>(view.Property("lights"));
}

// The hundreds of a hand value pick the row: 205 is two pair, 303 three of a kind, 814 a straight
// flush. Both 1900 and 10014 land on the royal flush row.
TEST(PayoutPanel, EachHandValueLightsItsRow) {
  testing::TestWorld world;
  auto& panel = MakePanel<ThreeCardBonusPayoutTable>(world);
  using P = PokerPayOutPanelController;
  struct Case {
    int hand;
    // The lowest hand value that may win. With 300 here, 205 falls short and gets the loss row;
    // with 0 the same hand gets the two pair row.
    int minHandAllow;
    PayoutTableItem* row;
  };
  // A value of 109 clears a minimum of 0 but has no row, so the lookup gives null and not the loss
  // row. A hand of -1 is a loss even when the minimum is lower still, at -5.
  const Case standard[] = {
      {200 + 5, 300, panel.Item(P::Lost)},
      {200 + 5, 0, panel.Item(P::TwoPair)},
      {100 + 9, 0, nullptr},
      {-1, 0, panel.Item(P::Lost)},
      {-1, -5, panel.Item(P::Lost)},
      {1900, 0, panel.Item(P::RoyalFlush)},
      {10014, 0, panel.Item(P::RoyalFlush)},
      {814, 0, panel.Item(P::StraightFlush)},
      {303, 0, panel.Item(P::ThreeOfKind)},
  };
  for (const Case& c : standard) {
    EXPECT_EQ(panel.GetItemStandardPoker(c.hand, c.minHandAllow), c.row) << c.hand << " from " << c.minHandAllow;
  }
  using S = SixCardBonusPayoutPanel;
  // The six-card rows keep 1900 and 900 apart, where the standard table shows one royal flush row.
  // Two pair pays nothing here, so 213 is a loss, and 399 still counts as three of a kind because
  // the hundreds alone decide.
  EXPECT_EQ(panel.GetItemSixCard(1900), panel.SixCardItem(S::SuperRoyal));
  EXPECT_EQ(panel.GetItemSixCard(900), panel.SixCardItem(S::Royal));
  EXPECT_EQ(panel.GetItemSixCard(213), panel.SixCardItem(S::Loss6));
  EXPECT_EQ(panel.GetItemSixCard(399), panel.SixCardItem(S::ThreeOfKind6));
  using T = ThreeCardBonusPayoutTable;
  // Values in the 500s and the 600s share the straight row. A hand of 14 has no row in this
  // lookup; the loss light for it comes from HighlightThreeCard, as the next test shows.
  EXPECT_EQ(panel.GetItemThreeCard(914), panel.ThreeCardItem(T::MiniRoyal));
  EXPECT_EQ(panel.GetItemThreeCard(514), panel.ThreeCardItem(T::Straight3));
  EXPECT_EQ(panel.GetItemThreeCard(614), panel.ThreeCardItem(T::Straight3));
  EXPECT_EQ(panel.GetItemThreeCard(102), panel.ThreeCardItem(T::Pair3));
  EXPECT_EQ(panel.GetItemThreeCard(14), nullptr);
  EXPECT_TRUE(P::IsNormalPokerHandRank(200));
  EXPECT_FALSE(P::IsNormalPokerHandRank(199));
}

TEST(PayoutPanel, RowsStayLitUntilTheResetAndEachSideBetScrollsToItsRows) {
  testing::TestWorld world;
  auto& panel = MakePanel<ThreeCardBonusPayoutTable>(world);
  // Nine main rows, nine six-card rows and seven three-card rows, which become sections 0, 1 and 2
  // in Lights.
  EXPECT_EQ(panel.Items().size(), 9U + 9U + 7U);
  // 505 is a flush, the fifth row from the top, hence the w at the fifth place of section 0.
  panel.HighlightItem(panel.GetItemStandardPoker(505, 0), true, true);
  panel.HighlightSixCard(213, false);
  EXPECT_EQ(panel.ScrollPosition(), 0);
  // The lookup finds no row for 14, so the section's last row gets the loss light, and the panel
  // scrolls to the three-card rows.
  panel.HighlightThreeCard(14);
  EXPECT_FLOAT_EQ(panel.ScrollPosition(), ThreeCardBonusPayoutTable::kThreeCardLabelScrollPos);
  EXPECT_EQ(Lights(panel, 0), "----w----");
  EXPECT_EQ(Lights(panel, 1), "--------l");
  EXPECT_EQ(Lights(panel, 2), "------l");
  // The pair lights beside the loss row of the hand before: highlights add up until a reset.
  panel.HighlightThreeCard(102);
  EXPECT_EQ(Lights(panel, 2), "-----wl");

  // A win light replaces a loss light on the same row, and the reset darkens every section.
  panel.HighlightItem(panel.ThreeCardItem(ThreeCardBonusPayoutTable::Loss3), true, false);
  EXPECT_EQ(Lights(panel, 2), "-----ww");
  // With no item to light, this call leaves all three sections dark and puts the scroll at 1.
  panel.HighlightItem(nullptr, true, true);
  EXPECT_EQ(panel.ScrollPosition(), 1);
  for (int section = 0; section < 3; ++section) {
    EXPECT_EQ(Lights(panel, section).find_first_not_of('-'), std::string::npos) << section;
  }
}

// MakePanel gives 100 as the open height and 700 as the closed one, and the panel starts open, so
// only the close button shows. Thirty frames are enough for a slide to end.
TEST(PayoutPanel, EachSlideStartsFromTheOtherEndAndSwapsTheButtons) {
  testing::TestWorld world;
  auto& panel = MakePanel<PokerPayOutPanelController>(world);
  Node& node = panel.GetNode();
  EXPECT_EQ(node.LocalPosition().y, 100);
  EXPECT_FALSE(node.Require("openButton").ActiveSelf());
  EXPECT_TRUE(node.Require("closeButton").ActiveSelf());
  panel.OnClickClose();
  world.Frames(30);
  EXPECT_EQ(node.LocalPosition().y, 700);
  EXPECT_TRUE(node.Require("openButton").ActiveSelf());
  EXPECT_FALSE(node.Require("scroll").ActiveSelf()) << "closed rows still drawn";
  panel.OnClickOpen();
  // The rows are back before a frame has run, so they are drawn during the whole slide.
  EXPECT_TRUE(node.Require("scroll").ActiveSelf());
  world.Frames(1);
  EXPECT_GT(node.LocalPosition().y, 600) << "the slide starts from the closed place";
  world.Frames(30);
  EXPECT_EQ(node.LocalPosition().y, 100);
  panel.OnClickOpen();  // already open: it plays the slide again
  // No frame has run since the click: opening an open panel first puts it at the closed height,
  // then slides it down again.
  EXPECT_EQ(node.LocalPosition().y, 700);
  world.Frames(30);
  EXPECT_EQ(node.LocalPosition().y, 100);
  EXPECT_TRUE(panel.IsOpen());
}

TEST(PayoutPanel, TheSideBetRowsShowTheTablesTheSettingsChoose) {
  testing::TestWorld world;
  auto& panel = MakePanel<ThreeCardBonusPayoutTable>(world);
  Node& settingsNode = Node::Create(world->SceneRoot(), "settings");
  auto& settings = settingsNode.AddComponent<BaseSettingPanel>(
      std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet});
  // From here the panel takes its side-bet pays from the settings; the test never tells the panel
  // itself which table to show.
  panel.FollowSettings(settings);
  world.Frames(1);
  settings.Reset();
  using S = SixCardBonusPayoutPanel;
  using T = ThreeCardBonusPayoutTable;
  EXPECT_EQ(panel.SixCardItem(S::SuperRoyal)->Payout(), "20000 to 1");
  EXPECT_EQ(panel.SixCardItem(S::Flush6)->Payout(), "15 to 1");
  EXPECT_EQ(panel.SixCardItem(S::Loss6)->Payout(), "Lose");
  EXPECT_EQ(panel.ThreeCardItem(T::MiniRoyal)->Payout(), "50 to 1");
  // The new pays are read with no frame in between, so the rows must change within these calls.
  // The loss rows keep their word whichever table is chosen.
  settings.OnThreeCardTableChosen(3);
  settings.OnSixCardTableChosen(3);
  EXPECT_EQ(panel.ThreeCardItem(T::MiniRoyal)->Payout(), "200 to 1");
  EXPECT_EQ(panel.SixCardItem(S::Flush6)->Payout(), "20 to 1");
  EXPECT_EQ(panel.ThreeCardItem(T::Loss3)->Payout(), "Lose");
}

// A main table as data: the standard pays read from a rule, two extra rows with their bands (one a
// push), above the bonus rows.
TEST(PayoutPanel, MainRowsAsDataShowTheRulesPaysAndLightTheirBands) {
  // Each entry pairs a hand value with its pay to one: {600, 10} makes the full house row read "10
  // to 1".
  static constexpr PayTableRow kPays[] = {{900, 500}, {800, 100}, {700, 40}, {600, 10}, {500, 6},
                                          {400, 4},   {300, 3},   {200, 2},  {100, 1}};
  // Each extra row starts at its hand value and ends below the next better one. So 111 and up
  // light the first, 106 to 110 the second, and 105 falls to the loss row. A text of its own, such
  // as "Push", is shown in place of the pay.
  static constexpr ExtraPayRow kExtra[] = {{"Jacks or better", 111, 1}, {"Sixes to tens", 106, 0, "Push"}};
  static constexpr PayoutRowText kRows[] = {{"Royal flush", ""},     {"Straight flush", ""}, {"Four of a kind", ""},
                                            {"Full house", ""},      {"Flush", ""},          {"Straight", ""},
                                            {"Three of a kind", ""}, {"Two pair", ""},       {"Other hands", "Lose"}};
  testing::TestWorld world;
  auto& panel = MakePanel<ThreeCardBonusPayoutTable>(world, MainPayRows{"Pays", kRows, kPays, kExtra});
  using P = PokerPayOutPanelController;
  EXPECT_EQ(panel.Items().size(), 11U + 9U + 7U);
  EXPECT_EQ(panel.Item(P::RoyalFlush)->Payout(), "500 to 1");
  EXPECT_EQ(panel.Item(P::FullHouse)->Payout(), "10 to 1");
  EXPECT_EQ(panel.Item(P::TwoPair)->Payout(), "2 to 1");
  EXPECT_EQ(panel.Item(P::Lost)->Payout(), "Lose");
  EXPECT_EQ(panel.ExtraItem(0)->Payout(), "1 to 1");
  EXPECT_EQ(panel.ExtraItem(1)->Payout(), "Push");
  // An index past the last extra row gives null.
  EXPECT_EQ(panel.ExtraItem(2), nullptr);
  // The main section: royal flush .. two pair, the two extra rows, the loss row.
  const std::pair<int, const char*> wins[] = {{114, "--------w--"}, {111, "--------w--"}, {110, "---------w-"},
                                              {106, "---------w-"}, {105, "----------l"}, {205, "-------w---"},
                                              {900, "w----------"}};
  for (const auto& [hand, lights] : wins) {
    // Each call puts out the light of the hand before, so every string has a single lit row.
    panel.ShowHighlight(hand, false);
    EXPECT_EQ(Lights(panel, 0), lights) << hand;
  }
  // With true as the second argument, 114 lights the loss row although it lies in the first extra
  // row's band.
  panel.ShowHighlight(114, true);
  EXPECT_EQ(Lights(panel, 0), "----------l");
}

}  // namespace
}  // namespace baize
