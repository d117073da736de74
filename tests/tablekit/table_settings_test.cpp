/*
 * Checks the side-bet pay tables against full counts of hands, and the way a table's settings are
 * stored, read back and shown. A switch and a pay-table index are kept under separate keys built
 * for each game. BaseSettingPanel writes them when its parts are tapped, and TableSettings::Load
 * reads the same values without any view, so several tests change a setting on one side and read
 * it on the other. The panel tests also fix when a template is loaded and bound.
 */
#include "tablekit/table_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/widgets.h"
#include "shell/game_identity.h"
#include "tablekit/setting_panel.h"
#include "tablekit/side_bet_pay_tables.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// What the player nets staking 1 on every hand, from the number of hands of each category.
int64_t Net(PayTable table, const std::vector<std::pair<int, int64_t>>& counts, int64_t losers) {
  // PayOut gives odds to one: a winning hand adds its odds and keeps its stake, and a losing hand
  // costs 1. Sums over millions of hands need the 64-bit type.
  int64_t net = -losers;
  for (const auto& [value, count] : counts) net += count * PayOut(table, value);
  return net;
}

// The counts and the losers must add up to every possible hand, as 5,660 + 16,440 = 22,100 does
// for three cards. A net of -1,708 over those hands is a house edge of about 7.7 percent. The
// expected arrays need one entry for each table, since the loops run to the table counts.
TEST(SideBetPayTables, EveryTableNetsWhatItsHouseEdgeSays) {
  // All 20,358,520 six-card hands, super royal down to trips.
  const std::vector<std::pair<int, int64_t>> six = {{1900, 4},     {914, 184},    {805, 1656},   {702, 14664},
                                                    {613, 165984}, {514, 205792}, {414, 361620}, {314, 732160}};
  const int64_t expectedSix[] = {-1'706'976, -2'890'576, -3'034'576, -2'045'616};
  for (int t = 0; t < kSixCardTableCount; ++t) EXPECT_EQ(Net(SixCardPayTable(t), six, 18'876'456), expectedSix[t]) << t;
  // All 22,100 three-card hands.
  const std::vector<std::pair<int, int64_t>> three = {{914, 4},   {812, 44},   {705, 52},
                                                      {514, 720}, {413, 1096}, {110, 3744}};
  const int64_t expectedThree[] = {-1708, -1568, -1452, -968, -928};
  for (int t = 0; t < kThreeCardTableCount; ++t) {
    EXPECT_EQ(Net(ThreeCardPayTable(t), three, 16'440), expectedThree[t]) << t;
  }
  EXPECT_EQ(PayOut(SixCardPayTable(0), 212), 0) << "two pair pays nothing";
  EXPECT_EQ(SixCardPayTable(7).data(), SixCardPayTable(kDefaultPayTable).data()) << "a damaged index reads the default";
}

// The literal keys are the point of this test: if a key changes, values already stored under the
// old one are no longer found.
TEST(TableSettings, KeysJoinTheGamesNameAndAFewGamesHaveTheirOwn) {
  testing::TestWorld world;
  const std::string stud(Utility::GetGameNameFromGameType(GameType::CARIBEAN_POKER));
  EXPECT_EQ(KeyOf(TableSwitch::SixCardBet, GameType::CARIBEAN_POKER).key, stud + "SixCardOption");
  EXPECT_EQ(SixCardTableKey(GameType::CARIBEAN_POKER), "SixCardPayTable" + stud);
  EXPECT_EQ(KeyOf(TableSwitch::ThreeCardBet, GameType::MIS_STUD).key, "MisStudThreeCardOption");
  EXPECT_EQ(ThreeCardTableKey(GameType::MIS_STUD), "PairPlusPayTableMississippi Stud");
  // Let It Ride keeps its stored name in both keys, whatever the table is called on screen.
  EXPECT_EQ(KeyOf(TableSwitch::ThreeCardBet, GameType::LET_IT_RIDE).key, "ThreeCardSideBetOptionLet'emRide");
  EXPECT_EQ(ThreeCardTableKey(GameType::LET_IT_RIDE), "PairPlusPayTableLet'emRide");
  // Three Card Poker's switch and its table index each have a key of their own.
  EXPECT_EQ(KeyOf(TableSwitch::ThreeCardBet, GameType::THREE_CARD_POKER).key, "ThreeCardPokerPairPlusOption");
  // The prefix that marks a switch for Let It Ride marks the table index here, so a key's kind
  // cannot be told from its prefix alone.
  EXPECT_EQ(ThreeCardTableKey(GameType::THREE_CARD_POKER), "ThreeCardSideBetOptionThree Card Poker");
  EXPECT_EQ(KeyOf(TableSwitch::ShowHint, GameType::ULTIMATE_TEXAS_HOLDEM).key, "UltimateTexasHoldemTrainModeOption");
  EXPECT_EQ(KeyOf(TableSwitch::ShowHandRank, GameType::ULTIMATE_TEXAS_HOLDEM).key, "UltimateTexasHoldemShowHandOption");
}

TEST(TableSettings, AChosenTableSurvivesARestartAndTheSwitchAndTheTableNeverTouchEachOther) {
  testing::TestWorld world;
  const std::vector<TableSwitch> switches = {TableSwitch::ThreeCardBet};
  engine::Node& node = engine::Node::Create(world->SceneRoot(), "settings");
  // The panel finds its parts by these names. The nodes are created bare, and the Toggle and
  // Button tapped below are there once the panel has bound them.
  engine::Node::Create(node, "threeCardToggle");
  for (int i = 0; i < kThreeCardTableCount; ++i) engine::Node::Create(node, "threeCardTable" + std::to_string(i));
  auto& panel = node.AddComponent<BaseSettingPanel>(switches);
  std::vector<int> pushed;
  panel.onThreeCardTable = [&pushed](PayTable table) { pushed.push_back(PayOut(table, 914)); };
  world.Frames(1);
  panel.Init();
  EXPECT_TRUE(panel.EnableThreeCardBet()) << "on by default";
  node.Find("threeCardTable3")->GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(pushed.back(), 200);
  // Two taps bring the switch back to on, and the index chosen before them must still be 3.
  node.Find("threeCardToggle")->GetComponent<engine::Toggle>()->Tap();
  node.Find("threeCardToggle")->GetComponent<engine::Toggle>()->Tap();
  EXPECT_TRUE(panel.EnableThreeCardBet());
  EXPECT_EQ(panel.Settings().threeCardTable, 3);

  // From here on the values can come only from storage, not from the panel.
  world.Restart();
  // Read as a server reads it, without a view. The settings are the current game's.
  const TableSettings read = TableSettings::Load(GameType::JUBILEE_DRAW, switches);
  EXPECT_TRUE(read.threeCardBet);
  EXPECT_EQ(PayOut(read.ThreeCardTable(), 914), 200);
  // A switch the layout lacks is off.
  EXPECT_FALSE(TableSettings::Load(GameType::JUBILEE_DRAW, {}).threeCardBet);
}

// A settings panel with one switch and its close button.
constexpr const char* kPanel = R"(
import QtQuick
Item {
  width: 800; height: 600
  Item { objectName: "threeCardToggle"; property bool on: true; signal toggled(bool on); width: 100; height: 60 }
  Item { objectName: "confirm"; signal tapped(); y: 100; width: 100; height: 60 }
}
)";

TEST(TableSettings, APanelNotYetShownReadsItsSettingsAndBindsItsPartsAsItFirstShows) {
  testing::QtStage stage({{"test/Settings", kPanel}});
  const GameType game = Utility::GetCurrentGameType();
  // Off is the opposite of both the default and the template's own "on: true", so a false below
  // can only have come from the stored value.
  StoreSwitch(TableSwitch::ThreeCardBet, game, false);
  engine::Node& node = engine::Node::Instantiate(stage.Layer(engine::Layer::TopUi), "test/Settings", "settings");
  auto& panel = node.AddComponent<BaseSettingPanel>(std::vector{TableSwitch::ThreeCardBet});
  // Reads the settings without loading the template, which stays pending until Show.
  panel.Reset();
  stage.Frames(2);
  EXPECT_TRUE(node.TemplatePending()) << "a table opened is not kept waiting for it";
  EXPECT_FALSE(panel.EnableThreeCardBet());

  panel.Show();
  stage.Frames(1);
  engine::Node& toggle = node.Require("threeCardToggle");
  EXPECT_EQ(toggle.Property("on"), engine::Value{false}) << "shown as stored";
  toggle.GetComponent<engine::Toggle>()->Tap();
  EXPECT_TRUE(panel.EnableThreeCardBet());
  const std::vector switches{TableSwitch::ThreeCardBet};
  EXPECT_TRUE(TableSettings::Load(game, switches).threeCardBet);
  // The view's property is checked only after another frame, while the panel and the store are
  // already right straight after the tap.
  stage.Frames(1);
  EXPECT_EQ(toggle.Property("on"), engine::Value{true});
}

// Neither Reset nor Show is called here: the first frame alone has to hide the node, and it must
// do so without loading the template.
TEST(TableSettings, APanelIsPutAwayFromTheTablesFirstFrameBeforeItsSettingsAreRead) {
  testing::QtStage stage({{"test/Settings", kPanel}});
  engine::Node& node = engine::Node::Instantiate(stage.Layer(engine::Layer::TopUi), "test/Settings", "settings");
  node.AddComponent<BaseSettingPanel>(std::vector{TableSwitch::ThreeCardBet});
  stage.Frames(1);
  EXPECT_FALSE(node.ActiveSelf()) << "not drawn over the table as it opens";
  EXPECT_TRUE(node.TemplatePending());
}

TEST(TableSettings, AStoredIndexOutOfRangeReadsAsTheDefaultTable) {
  testing::TestWorld world;
  // There are four six-card tables, 0 to 3, and five three-card tables, 0 to 4. A stored 4 is
  // therefore out of range for the first and valid for the second.
  for (const int stored : {-1, 4, 5, 99}) {
    SCOPED_TRACE(stored);
    StoreSixCardTable(GameType::CRAZY_FOUR, stored);
    StoreThreeCardTable(GameType::CRAZY_FOUR, stored);
    const TableSettings read = TableSettings::Load(GameType::CRAZY_FOUR, {});
    EXPECT_EQ(read.sixCardTable, kDefaultPayTable);
    EXPECT_EQ(read.threeCardTable, stored == 4 ? 4 : kDefaultPayTable);
  }
}

TEST(TableSettings, AGameOfferingFewerSixCardTablesHasItsOwnDefaultAndRange) {
  testing::TestWorld world;
  EXPECT_EQ(TableSettings::Load(GameType::ULTIMATE_TEXAS_HOLDEM, {}).sixCardTable, 0);
  EXPECT_EQ(TableSettings::Load(GameType::CARIBEAN_POKER, {}).sixCardTable, kDefaultPayTable);
  // For this game 1 is still in range while 2 and -1 fall back to 0, its own default, and not to
  // kDefaultPayTable.
  for (const auto& [stored, read] : {std::pair{1, 1}, {2, 0}, {-1, 0}}) {
    StoreSixCardTable(GameType::ULTIMATE_TEXAS_HOLDEM, stored);
    EXPECT_EQ(TableSettings::Load(GameType::ULTIMATE_TEXAS_HOLDEM, {}).sixCardTable, read) << stored;
  }
}

}  // namespace
}  // namespace baize
