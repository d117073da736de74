// Every blackjack table prints on its cloth what its server pays and how its dealer plays, and
// prints it again when a setting changes the dealer's rule; no stack of chips ever covers it.
#include "games/blackjack/blackjack_felt_print.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/node.h"
#include "engine/qt/qt_node_view.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/world.h"
#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_setting_panel.h"
#include "games/blackjack/blackjack_table_scene.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"
#include "games/blackjack/trainer/blackjack_trainer_client.h"
#include "games/blackjack/trainer/blackjack_trainer_settings.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/chip_stack.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

// Gathers what a cloth says, title and smaller lines apart, so the tests can set it against text
// built from the rules in force. A test starts an edition with Open, takes its print with
// ReadPrint and looks for the expected wording here.
struct Printed {
  std::string title;
  std::string lines;
  // Looks for a plain, case-sensitive substring in either part, so a rule may stand in the title
  // or in the lines. An empty string would match any print.
  bool Holds(const std::string& words) const {
    return title.find(words) != std::string::npos || lines.find(words) != std::string::npos;
  }
};

// The cloth's print; a table that prints in two corners has a second item on the right.
Printed ReadPrint(const engine::World& world) {
  Printed read;
  // An item the table lacks is skipped, so a cloth with one print reads the same way as a cloth
  // with two; with neither, both strings stay empty and the caller's expectations fail.
  for (const char* item : {"feltPrint", "feltPrintRight"}) {
    const engine::Node* print = world.FindNode(item);
    if (print == nullptr) continue;
    // A property that holds something other than a string reads as empty rather than throwing.
    const auto text = [print](const char* name) {
      const engine::Value value = print->Property(name);
      const auto* shown = std::get_if<std::string>(&value);
      return shown == nullptr ? std::string() : *shown;
    };
    // The newline goes in only after earlier text: "A" then "B" gives "A\nB", and no phrase can
    // match across the two corners. An empty second title still leaves "A\n", which matters where
    // a test compares the title exactly.
    read.title += read.title.empty() ? text("title") : "\n" + text("title");
    read.lines += read.lines.empty() ? text("lines") : "\n" + text("lines");
  }
  return read;
}

// The first component of its kind in the tree.
template <class T>
T* FindComponent(const engine::Node& node) {
  // Depth first, the node itself before its children; null when the whole subtree has none.
  if (auto* found = node.GetComponent<T>()) return found;
  for (const auto& child : node.Children()) {
    if (auto* found = FindComponent<T>(*child)) return found;
  }
  return nullptr;
}

// The edition started on its table, past its opening.
std::unique_ptr<drive::Driver> Open(const char* edition) {
  // The Qt application has to exist before the driver is built. The checks here are EXPECT because
  // ASSERT can't be used in a function that returns a value, so a failed start is recorded and the
  // driver is still handed back. The caller owns it and must keep it while using the table.
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.edition = edition;
  options.seed = 7;
  auto driver = std::make_unique<drive::Driver>(options);
  EXPECT_EQ(driver->StartError(), "");
  EXPECT_EQ(driver->Execute("wait 3"), "ok");
  return driver;
}

TEST(BlackjackFeltPrint, EachTableOfTheRoundEnginePrintsItsServersPaysAndDealerRule) {
  for (const char* edition : {"BlackJack", "Spanish21", "CaribbeanBlackjack", "LuckyLadyBlackjack"}) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    auto* table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    ASSERT_NE(table, nullptr);
    const BaseGameServerBlackjack& server = table->Server();
    const Printed print = ReadPrint(driver->GetWorld());
    // An exact match, so a title from a second item would fail it too.
    EXPECT_EQ(print.title, "Blackjack pays " + PaysText(server.Rules().naturalPays));
    EXPECT_TRUE(print.Holds(BlackjackDealerRule(server.Rules().dealerStandsOn, server.DealerHitsSoft17())))
        << print.lines;
    EXPECT_TRUE(print.Holds("Insurance pays " + PaysText(BaseGameServerBlackjack::kInsurancePays))) << print.lines;
    // Compares two booleans, so the line must be there when the rules have such a pay and missing
    // when they don't.
    EXPECT_EQ(print.Holds("21 always wins"), server.Rules().twentyOnePay != nullptr) << print.lines;
  }
}

TEST(BlackjackFeltPrint, TheDealersRuleFollowsTheSoft17SettingWhereTheRulesAllowIt) {
  for (const char* edition : {"BlackJack", "Spanish21"}) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    auto* table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    ASSERT_NE(table, nullptr);
    auto* panel = FindComponent<BlackjackSettingPanel>(driver->GetWorld().LayerRoot(engine::Layer::TopUi));
    ASSERT_NE(panel, nullptr);
    // Whatever the setting was at the start, going to true and then to false makes at least one
    // real change.
    for (const bool hits : {true, false}) {
      // A copy of the settings in force, so that only the soft 17 choice differs.
      BlackjackSettings chosen = table->Server().Settings();
      chosen.enableHit17 = hits;
      panel->onChange(chosen);
      EXPECT_EQ(driver->Execute("wait 0.1"), "ok");  // the print reaches its item with the next frame
      // The server is checked first, so a failure below points at the print and not at the rule.
      ASSERT_EQ(table->Server().DealerHitsSoft17(), hits);
      const Printed print = ReadPrint(driver->GetWorld());
      // Both wordings are checked each time, so a stale line left beside the new one would fail.
      EXPECT_EQ(print.Holds("Dealer hits soft 17"), hits) << print.lines;
      EXPECT_EQ(print.Holds("Dealer stands on all 17s"), !hits) << print.lines;
    }
  }
}

// Where a node is drawn, in the window's pixels; empty for a node without a view.
QRectF Drawn(const engine::Node& node) {
  const engine::QtNodeView* view = engine::QtViewFactory::ViewOf(node);
  // A template's root has its own size (the print's, as its lines need); its frame may have none.
  const QQuickItem* item = view == nullptr ? nullptr : view->PropertyTarget();
  // Falls back to the frame when the view has no property target.
  if (item == nullptr && view != nullptr) item = view->Frame();
  if (item == nullptr) return {};
  // Mapping the item's own rectangle to the scene takes in the position and scale of its parents,
  // so boxes from different branches can be compared.
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(BlackjackFeltPrint, NoStackOnAnyChipPlaceCoversThePrint) {
  // 1,000 + 100 + 25 + 10 + 5 + 1: the tallest stack.
  const Money tallest = 1141;
  // Stops the test if the amount no longer makes a stack of full height, as a shorter one would
  // prove less.
  ASSERT_EQ(ChipStackValues(tallest).size(), static_cast<size_t>(kMaxChipsPerStack));
  const std::vector<std::string> places = {"double", "win",   "bonusWin", "matchWin", "sideBetWin",
                                           "spot0",  "spot1", "spot2",    "spot3",    "spot4",
                                           "spot5",  "spot6", "spot7",    "spot8",    "insurance"};
  for (const char* edition : {"BlackJack", "Spanish21", "LuckyLadyBlackjack", "CaribbeanBlackjack"}) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    auto* table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetWidgets().chips, nullptr);
    BlackjackChipView& chips = *table->GetWidgets().chips;
    // A full stack on every place the felt has, as a round would stand it there.
    const engine::Node* first = driver->GetWorld().FindNode("double");
    ASSERT_NE(first, nullptr);
    // The chips are made beside the places, under the same parent: the places are listed first.
    std::vector<const engine::Node*> found;
    for (const auto& node : first->Parent()->Children()) {
      if (std::ranges::find(places, node->Name()) != places.end()) found.push_back(node.get());
    }
    std::vector<std::pair<std::string, ChipStack>> stacks;
    // Walks the gathered pointers, since adding chips changes the parent's list of children. The
    // position goes into the label because several nodes can share a name.
    for (const engine::Node* node : found) {
      const engine::Vec3 at = node->LocalPosition();
      stacks.emplace_back(node->Name() + " at " + std::to_string(at.x) + "," + std::to_string(at.y),
                          chips.AddChipAtPos(chips.CentredBase(at, kMaxChipsPerStack), tallest));
    }
    // Fifteen names give more than 20 stacks only if some repeat; too few would mean the places
    // weren't found and little was tested.
    ASSERT_GT(stacks.size(), 20U);
    ASSERT_EQ(driver->Execute("wait 0.1"), "ok");
    const engine::Node* print = driver->GetWorld().FindNode("feltPrint");
    ASSERT_NE(print, nullptr);
    const QRectF printed = Drawn(*print);
    // An empty rectangle intersects nothing, so without this a print that isn't drawn would pass
    // every check below.
    ASSERT_GT(printed.height(), 40);
    for (const auto& [place, stack] : stacks) {
      for (const ChipRef& chip : stack) {
        ASSERT_NE(chip.Node(), nullptr) << place;
        const QRectF drawn = Drawn(*chip.Node());
        ASSERT_FALSE(drawn.isEmpty()) << place;
        // Edges that only touch don't count as intersecting.
        EXPECT_FALSE(drawn.intersects(printed)) << place << ": chip " << drawn.top() << ".." << drawn.bottom()
                                                << ", print " << printed.top() << ".." << printed.bottom();
      }
    }
  }
}

TEST(BlackjackFeltPrint, TheOtherTablesPrintTheirOwnRulesFromTheirServers) {
  using Three = ThreeCardBlackjackServer;
  // Asked at 20 points, so this case says nothing of the rate at 21.
  const std::string dragon = PaysText(BanLuckHandRanker::GetMultiplier({20, BLHandRank::FiveDragon}));
  // The expected words are built from the servers' own constants. The qualifying limit is
  // exclusive, hence the + 1 for the lowest total that qualifies.
  const struct {
    const char* edition;
    std::string words;
  } cases[] = {
      {"ThreeCardBlackjack", "qualifies with " + std::to_string(Three::kDealerQualifiesAbove + 1)},
      {"ThreeCardBlackjack", PaysText(Three::AcePlusPay(ThreeCardBlackjackAcePlusWinType::AAA))},
      {"BanLuck", "Ban-Ban pays " + PaysText(BanLuckHandRanker::GetMultiplier({21, BLHandRank::BanBan}))},
      {"BanLuck", "Ban-Luck pays " + PaysText(BanLuckHandRanker::GetMultiplier({21, BLHandRank::BanLuck}))},
      {"BanLuck", "Five Dragon pays " + dragon},
  };
  // Each case starts a driver of its own, which is gone before the next begins, even when the
  // edition repeats.
  for (const auto& [edition, words] : cases) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    const Printed print = ReadPrint(driver->GetWorld());
    EXPECT_TRUE(print.Holds(words)) << words << " in " << print.title << " / " << print.lines;
  }
}

TEST(BlackjackFeltPrint, TheTrainersClothCarriesTheDrillsRules) {
  const auto driver = Open("BlackjackTrainer");
  const BlackjackTrainerRules stored = BlackjackTrainerSettings::Load();
  EXPECT_EQ(ReadPrint(driver->GetWorld()).title, BlackjackDealerRule(17, stored.hitSoft17));

  // Flipping the stored values guarantees a difference whatever was saved. The changed rules go
  // only to the text builder; they are neither saved nor shown on the cloth.
  BlackjackTrainerRules other = stored;
  other.hitSoft17 = !stored.hitSoft17;
  other.allowDoubleAfterSplit = !stored.allowDoubleAfterSplit;
  const FeltPrintText changed = TrainerFeltPrint(other);
  EXPECT_NE(changed.title, TrainerFeltPrint(stored).title);
  EXPECT_NE(changed.lines, TrainerFeltPrint(stored).lines);
}

}  // namespace
}  // namespace baize
