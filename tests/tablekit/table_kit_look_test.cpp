// The table kit's chips and panels drawn by the real renderer on a felt between the top bar and
// the dock, held to the look's floors and to the window at every shape. With BAIZE_SHOTS set to
// a folder, each is saved there as a PNG to be looked at beside the reference table.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickWindow>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "tablekit/bankroll_setting_panel.h"
#include "tablekit/bars_to_safe_area.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tablekit/higher_hand_rank_panel.h"
#include "tablekit/rule_panels.h"
#include "tablekit/setting_panel.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;
using engine::Vec3;

// The first shown item of that name under root.
QQuickItem* Shown(QQuickItem* root, const char* name) {
  // An item's isVisible is also false when a parent is hidden, so null means absent or not on
  // view. A hidden match does not end the search; its children and the items after it are still
  // tried.
  if (root->objectName() == name && root->isVisible()) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = Shown(child, name)) return found;
  }
  return nullptr;
}

// Sets a whole table before each test: felt, bars, chip tray, speed marks, four bet spots and the
// places that chips fly to. A test adds its bets or opens its panel and then calls Check, which
// runs the frames, holds the picture to the floors and saves it if asked.
class TableKitLookTest : public ::testing::Test {
 protected:
  TableKitLookTest() : stage({}, false, BAIZE_SOURCE_ASSETS) {
    stage.World().Scenes().Register("Baccarat", [](Node&) {});
    stage.World().Scenes().Load("Baccarat");
    stage.Frames(1);
    Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
    Node& bar = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/TopBar", "topBar");
    bar.SetProperty("title", std::string("Baize"));
    bar.SetProperty("jackpot", std::string("1,284,550"));
    Node& dock = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/Dock", "dock");
    dock.SetProperty("bankroll", std::string("24,675"));
    bar.AddComponent<BarsToSafeArea>(bar.GetRef(), dock.GetRef());
    tray = &dock.AddComponent<ChipBetPanelController>();
    // The order given here is the order of Chips(), so index 2 below is the 100 chip.
    tray->SetChips(dock.Require("tray"), {5, 25, 100, 500, 1000, 5000, 25000});

    Node& speedNode = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/SpeedMarks", "speed");
    speedNode.SetLocalPosition({760, 380, 0});
    speed = &speedNode.AddComponent<SpeedPanelController>(GameType::BACCARAT);

    Node& felt = Node::Create(stage.Layer(Layer::GameUi), "spots");
    const char* names[] = {"Bonus", "Ante", "Play", "Pair plus"};
    for (int i = 0; i < 4; ++i) {
      Node& spot = Node::Instantiate(felt, "kit/BetSpot", names[i]);
      spot.SetProperty("label", std::string(names[i]));
      // The spots are 280 apart and centred on the felt, at x = -420, -140, 140 and 420.
      spot.SetLocalPosition({-420.0F + i * 280, -90, 0});
      spots[i] = &spot;
    }
    Node& container = Node::Create(stage.Layer(Layer::GameUi), "chips");
    player = &Node::Create(container, "player");
    player->SetLocalPosition({0, -470, 0});
    dealer = &Node::Create(container, "dealer");
    dealer->SetLocalPosition({0, 330, 0});
    Node& places = Node::Create(container, "winPlaces");
    // Six places 120 apart, from x = -300 to 300.
    for (int i = 0; i < 6; ++i) Node::Create(places, "place").SetLocalPosition({-300.0F + i * 120, 150, 0});
    chips = &container.AddComponent<BaseChipController>();
    chips->SetPlayerAnchor(player);
    chips->SetDealerAnchor(dealer);
    chips->SetJackpotAnchors(&places, dealer);
    // Made after the controller has its anchors. Each bet spot ties the one shared chip controller
    // to its own node.
    for (int i = 0; i < 4; ++i) bets[i] = std::make_unique<BetSpot>(*chips, *spots[i]);
    // Two frames pass before the speed panel is initialised, so that the new components have
    // started.
    stage.Frames(2);
    speed->Init();
    speed->Show();
    // The same amount as the dock's text. It covers the chips up to 5,000 but not the 25,000 one,
    // so both states of a chip are in the picture.
    tray->UpdateChipBetAvailStatus(24'675);
    tray->Chips()[2]->SetSelected(true);
  }

  // Sets the chips and the written amount, which are separate: whoever takes the chips away must
  // clear the text as well.
  void Spot(int i, const Money& total) {
    bets[i]->Set(total);
    spots[i]->SetProperty("amount", Utility::ConvertMoneyNormal(total));
  }

  // The frame count picks the moment of the picture: 60 lets movement finish, while the flight and
  // sweep tests pass 12 and 14 to catch chips on their way. The rules are a copy, so the change
  // below stays in this call.
  void Check(const std::string& name, int frames = 60, testing::FloorRules rules = {.fewestGold = 0}) {
    stage.Frames(frames);
    // The look's own short animations (a switch sliding) run on the real clock.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Set here for every caller, whatever the rules passed in say.
    rules.kitScene = false;
    testing::CheckFloors(stage.Host().Window().contentItem(), rules);
    // After each change of shape two frames run, so that the layout has followed before it is
    // judged.
    testing::CheckAtEveryShape(stage.Host().Window(), [this] { stage.Frames(2); });
    // Without the variable no picture is saved. With it, a failed save fails the test, so the
    // folder must exist.
    if (const char* folder = std::getenv("BAIZE_SHOTS")) {
      const std::string file = std::string(folder) + "/baize-kit-" + name + ".png";
      EXPECT_TRUE(stage.Host().Window().grabWindow().save(QString::fromStdString(file))) << file;
    }
    // Covers everything logged since the stage was made, the setup included: one warning fails the
    // test.
    EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
  }

  // Declared first, so it is built before and destroyed after the bet spots below, which refer to
  // nodes of its world.
  testing::QtStage stage;
  ChipBetPanelController* tray = nullptr;
  SpeedPanelController* speed = nullptr;
  Node* spots[4] = {};
  std::unique_ptr<BetSpot> bets[4];
  Node* player = nullptr;
  Node* dealer = nullptr;
  BaseChipController* chips = nullptr;
};

TEST_F(TableKitLookTest, ChipsStacked) {
  Spot(0, 25);
  Spot(1, 150);
  Spot(2, 1'234'567);
  Check("chips-stacked");
  // One chip for 25, three for 150 and six for 1,234,567: the stack does not grow in step with the
  // amount, which keeps large bets readable.
  EXPECT_EQ(chips->ShownChipCount(), 1U + 3U + 6U);
}

TEST_F(TableKitLookTest, ChipsInFlight) {
  Spot(1, 100);
  bets[1]->Add(25);
  bets[2]->Add(500);
  chips->AddChipWin(100, *spots[1], true);
  // Twelve frames on, the added chips and the win are still moving.
  Check("chips-in-flight", 12);
}

TEST_F(TableKitLookTest, ChipsSwept) {
  Spot(0, 25);
  Spot(1, 300);
  Spot(2, 600);
  // The bets get 30 frames to settle before the side bet's win and the sweeps start.
  stage.Frames(30);
  chips->StartRoutine(chips->AddChipWinSidebet(100, 25, nullptr));
  stage.Frames(60);
  bets[1]->SweepToDealer();
  bets[2]->SweepToPlayer(true);
  // Sweeping moves the chips; the written 300 and 600 are cleared here so that they do not stay on
  // spots that have been emptied.
  spots[1]->SetProperty("amount", std::string());
  spots[2]->SetProperty("amount", std::string());
  Check("chips-swept", 14);
}

TEST_F(TableKitLookTest, BankrollPanel) {
  // Set before the panel opens, to the amount the dock already shows.
  UserController::GetInstance().BankRoll(24'675);
  BankrollSettingPanel::GetInstance().Show(true, false);
  Check("bankroll", 60, {.fewestGold = 1});
}

TEST_F(TableKitLookTest, SettingsPanel) {
  Node& node = Node::Instantiate(stage.Layer(Layer::TopUi), "house_poker/ThreeCardPokerSettings", "settings");
  auto& panel = node.AddComponent<BaseSettingShowHintPanel>(
      std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet, TableSwitch::ShowCardAfterFold});
  stage.Frames(2);
  panel.Reset();
  panel.Show();
  // Every table of both kinds is offered; picking one shows its pays.
  for (const char* part : {"sixCardTable0", "sixCardTable1", "sixCardTable2", "sixCardTable3", "threeCardTable0",
                           "threeCardTable1", "threeCardTable2", "threeCardTable3", "threeCardTable4"}) {
    ASSERT_NE(node.Find(part), nullptr) << part;
  }
  // Picks through the button's own tap, as a player would; the panel's settings must then hold
  // index 3.
  node.Find("threeCardTable3")->GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(panel.Settings().threeCardTable, 3);
  Check("settings", 60, {.fewestGold = 1});
}

TEST_F(TableKitLookTest, RulesAndSoundPanels) {
  Node& rules = Node::Instantiate(stage.Layer(Layer::TopUi), "prefab/GameRuleIsolate", "rules");
  // The rules view sits on a node of its own and is given the page and its text node, so it can
  // open and close the page from outside.
  auto& view = Node::Create(stage.Layer(Layer::TopUi), "ruleIsolate")
                   .AddComponent<GameRuleIsolate>(rules, rules.Require("ruleText"));
  stage.Frames(2);
  view.ShowRule();
  Check("rules", 60, {.fewestGold = 1});
  // The whole text shows, not the one line the page had while empty.
  QQuickItem* page = Shown(stage.Host().Window().contentItem(), "scroll");
  ASSERT_NE(page, nullptr);
  // The floor is 102 units, more than a page still sized for a single line would reach.
  EXPECT_GT(page->height(), 3 * 34);
  // The rules are closed and given 60 frames to go, because the sound panel opens on the same
  // layer.
  view.OnClickOK();
  stage.Frames(60);
  Node& sound = Node::Instantiate(stage.Layer(Layer::TopUi), "prefab/SoundSettingPanel", "sound");
  auto& panel = sound.AddComponent<SoundSettingPanel>();
  stage.Frames(10);
  panel.OnClickShow();
  Check("sound", 60, {.fewestGold = 1});
  // Its card-back row opens the chooser.
  EXPECT_EQ(Shown(stage.Host().Window().contentItem(), "back3"), nullptr);
  // The card back was not on view before this tap, so finding it afterwards shows that the tap
  // opened the chooser.
  sound.Require("cardBack").GetComponent<engine::Button>()->Tap();
  stage.Frames(30);
  EXPECT_NE(Shown(stage.Host().Window().contentItem(), "back3"), nullptr) << "the chooser is open";
}

}  // namespace
}  // namespace baize

#include "tablekit/chip_block_panel.h"
#include "tablekit/misc_controller.h"

namespace baize {
namespace {

TEST_F(TableKitLookTest, TableWidgets) {
  // The dock comes from the fixture and is found by its name, so renaming it there breaks this
  // lookup.
  Node& dock = *stage.World().FindNode("dock");
  Node& actions = dock.Require("actions");
  Node& clear = Node::Instantiate(actions, "kit/ActionButton", "clearBet");
  clear.SetProperty("text", std::string("Clear"));
  Node& ok = Node::Instantiate(actions, "kit/ActionButton", "okAnte");
  ok.SetProperty("text", std::string("Deal"));
  ok.SetProperty("gold", true);
  Node& last = Node::Instantiate(actions, "kit/ActionButton", "lastBet");
  last.SetProperty("text", std::string("Last bet"));
  // An inactive button must leave the row to the other two; the picture shows Clear and Deal
  // alone.
  last.SetActive(false);  // nothing to repeat yet

  Spot(1, 150);
  Node& holder = Node::Create(stage.Layer(Layer::GameUi), "handHolder");
  holder.SetLocalPosition({-560, 250, 0});
  Node& win = Node::Instantiate(holder, "kit/Pill", "winText");
  win.SetProperty("textColor", std::string("#E8C36A"));
  // Just the win text is handed over, the other parts keeping their defaults, so the controller is
  // used here with what one label needs.
  auto& misc = Node::Create(stage.Layer(Layer::GameUi), "misc")
                   .AddComponent<BaseMiscController>(BaseMiscController::Parts{.winText = &win}, 0.3F);
  Node& block = Node::Create(stage.Layer(Layer::GameUi), "chipBlock");
  block.SetLocalPosition({560, -60, 0});
  auto& chipBlock = block.AddComponent<ChipBlockPanel>(60.0F);
  stage.Frames(2);
  misc.ShowPokerHand(803, true, true);
  chipBlock.Show(1'130);
  // Started as a routine, so it plays out during the 100 frames that Check runs.
  chips->StartRoutine(chips->AddChipJackPot(PokerJackpotType::RoyalFlush, 600'000));
  Check("widgets", 100, {.fewestGold = 1});
}

}  // namespace
}  // namespace baize

#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {
namespace {

// The pay table at the felt's left as a round has lit it: the main hand won, the side bets lost.
TEST_F(TableKitLookTest, PayoutPanel) {
  // On the table layer, so that closed it slides under the top bar.
  Node& node = Node::Instantiate(stage.Layer(Layer::Table), "kit/PayoutPanel", "payout");
  node.SetLocalPosition({-710, 40, 0});
  auto& panel = node.AddComponent<ThreeCardBonusPayoutTable>(40.0F, 650.0F);
  panel.SetWidth(420);
  stage.Frames(2);
  // The pay tables are chosen before anything is lit, so that the highlights fall on rows that
  // already carry their pays.
  panel.UpdatePayoutSixCard(SixCardPayTable(2));
  panel.UpdatePayOutThreeCard(ThreeCardPayTable(2));
  // The rows before Lost count up from 0 and each takes the pay at its own index: row 0 gets 250,
  // row 1 gets 50. A new row before Lost needs a new entry in kPays, or the loop reads past its
  // end.
  for (int row = 0; row < PokerPayOutPanelController::Lost; ++row) {
    static constexpr int kPays[] = {250, 50, 25, 9, 6, 4, 3, 2};
    panel.Item(static_cast<PokerPayOutPanelController::Row>(row))->UpdateTextPayout(kPays[row]);
  }
  panel.HighlightItem(panel.GetItemStandardPoker(505, 0), true, true);
  Check("payout-poker", 60);
  // Nothing is reset before this call, so the picture holds the side bet's result together with
  // the main hand's.
  panel.HighlightSixCard(213, false);
  Check("payout", 60);
  // Cleared first, so that the three card row is judged by itself.
  panel.ResetHighlight();
  panel.HighlightThreeCard(102);
  Check("payout-three-card", 60);
  // Closing is animated; the 60 frames in Check let the table slide away before the picture is
  // taken.
  panel.OnClickClose();
  Check("payout-closed", 60);
}

// The jackpot on the top bar, and its rules opened by a tap on it.
TEST_F(TableKitLookTest, JackpotPanel) {
  Node& bar = *stage.World().FindNode("topBar");
  Node& info = Node::Instantiate(stage.Layer(Layer::TopUi), "prefab/JackpotInfoPanel", "jackpotInfo");
  Node& pill = bar.Require("jackpot");
  auto& panel = pill.AddComponent<JubileeDrawJackpotController>(GameType::JUBILEE_DRAW, &pill, &info);
  stage.Frames(2);
  panel.Init();
  // Three separate bets, so the picture shows the jackpot after repeated taps and not in its first
  // state.
  for (int i = 0; i < 3; ++i) panel.BetJackpot();
  Check("jackpot", 30);
  panel.OnClickInfo();
  Check("jackpot-rules", 60, {.fewestGold = 1});
}

// The result over the felt, with the hand labels beside their hands.
struct ResultLook {
  // Builds the result panel and both hand labels on the given layer. The layer's world owns the
  // nodes, so the pointers kept here hold only while the stage lives.
  explicit ResultLook(Node& layer) {
    Node& root = Node::Instantiate(layer, "prefab/GameResultPanel", "result");
    // Over the cards, clear of the bet spots below.
    root.SetLocalPosition({0, 230, 0});
    panel = &root.AddComponent<GameResultPanel>(
        GameResultPanel::Parts{&root.Require("win"), &root.Require("lose"), &root.Require("draw"),
                               &root.Require("winParticle"), &root.Require("winText"), &root.Require("lostText")});
    Node& player = Node::Instantiate(layer, "kit/Pill", "playerRank");
    player.SetProperty("textColor", std::string("#E8C36A"));
    // Each label gets two places 200 apart, the second nearer the centre: the player's go from
    // -820 to -620, the dealer's from 760 to 560.
    playerRank = &player.AddComponent<HandRankItem>(Vec3{-820, 90, 0}, Vec3{-620, 90, 0});
    Node& dealer = Node::Instantiate(layer, "kit/Pill", "dealerRank");
    dealerRank = &dealer.AddComponent<HandRankItem>(Vec3{760, 300, 0}, Vec3{560, 300, 0});
  }
  GameResultPanel* panel;
  HandRankItem* playerRank;
  HandRankItem* dealerRank;
};

TEST_F(TableKitLookTest, WinBannerAndHandLabels) {
  ResultLook look(stage.Layer(Layer::GameUi));
  stage.Frames(2);
  // Player and dealer are shown with opposite flags, so that the winning and the losing look of a
  // label are in one picture.
  look.playerRank->ShowPokerHandRank(313, GameType::BONUS_SIX, true, false);
  look.dealerRank->ShowPokerHandRank(212, GameType::BONUS_SIX, false, false);
  look.panel->ShowWin(GameType::BONUS_SIX, 2'450, 2.5F);
  Check("result-win", 100);
}

TEST_F(TableKitLookTest, LoseAndPushBannersAndBlackjackLabels) {
  ResultLook look(stage.Layer(Layer::GameUi));
  stage.Frames(2);
  // The player's three cards make 23, over the limit of 21, while the dealer has 21 with two
  // cards: a bust and a blackjack side by side.
  look.playerRank->ShowBlackjackRank({{40, 44, 8}, 23, false}, true, GameType::BLACKJACK);
  look.dealerRank->ShowBlackjackRank({{0, 40}, 21, true}, false, GameType::BLACKJACK);
  look.panel->ShowLose(GameType::BLACKJACK);
  Check("result-lose", 70);
  // The same label is used again for a rank of another game, with no cards given, so its text must
  // be replaced and not added to.
  look.playerRank->ShowBanLuckRank({{}, 21, false, BLHandRank::BanBan});
  // The test does not take the lose banner down first, so this also covers one result following
  // straight on another.
  look.panel->ShowDraw(GameType::BLACKJACK);
  Check("result-push", 70);
}

// The offer of one more card over the table, closed and with its chances open.
TEST_F(TableKitLookTest, HigherHandOffer) {
  // An empty component, there because a routine is started on a component.
  struct Runner final : engine::Component {};
  auto& table = Node::Create(stage.World().SceneRoot(), "table").AddComponent<Runner>();
  stage.Frames(1);
  const std::vector<int> hand = {27, 31, 35, 47, 25};  // four hearts and a pair of sevens
  std::vector<int> left;
  // Takes the lowest 40 ids that are not in the hand. Four of the held cards lie below 44, so the
  // loop stops after id 43.
  for (int id = 0; left.size() < 40; ++id) {
    if (std::find(hand.begin(), hand.end(), id) == hand.end()) left.push_back(id);
  }
  HigherHandRankPanel& panel = HigherHandRankPanel::GetInstance();
  // The flush lists nine hearts, the thirteen of the suit less the four held, and the full house
  // lists the two other sevens. The last hand has no cards at all, so the panel has to cope with
  // an empty list.
  table.StartRoutine(panel.SetInfo({{PokerHandType::FlushHeart, {3, 7, 11, 15, 19, 23, 39, 43, 51}},
                                    {PokerHandType::FullHouse, {24, 26}},
                                    {PokerHandType::FourOfKind, {}}},
                                   300, 120, hand, left));
  // SetInfo is a routine and gets ten frames to fill the panel before it is shown.
  stage.Frames(10);
  panel.Show();
  Check("higher-hand", 40, {.fewestGold = 1});
  // The offer wraps to a second line, and the button below leaves it whole.
  QQuickItem* root = stage.Host().Window().contentItem();
  QQuickItem* offer = Shown(root, "moneyText");
  QQuickItem* button = Shown(root, "detailButton");
  ASSERT_TRUE(offer != nullptr && button != nullptr);
  // The implicit height is what the wrapped text needs, even where its box is smaller, so text
  // running out of its box is measured too.
  const double textBottom = offer->mapToScene(QPointF(0, offer->property("implicitHeight").toReal())).y();
  EXPECT_GT(offer->property("implicitHeight").toReal(), 2 * 34) << "two lines";
  // Scene y grows downwards, so the button's top must lie at or below the end of the text.
  EXPECT_GE(button->mapToScene(QPointF()).y(), textBottom);
  panel.OnClickDetail();
  // The chances must be open first: front() needs at least one shown item.
  panel.ShownItems().front()->OnClickPossibleCard();
  Check("higher-hand-chances", 60, {.fewestGold = 1});
}

}  // namespace
}  // namespace baize
