// The blackjack widgets drawn by the real renderer on the family's felt: the betting spots, four
// split hands of many cards with their totals and the hand in play lit, and a settled round with
// its wins. Each screen is held to the look's floors and checked for overlap; with BAIZE_SHOTS set
// to a folder each is saved there as a PNG.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_felt.h"
#include "games/blackjack/blackjack_pay_panels.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_setting_panel.h"
#include "games/blackjack/caribbean/caribbean_blackjack_layout.h"
#include "games/blackjack/classic/blackjack_layout.h"
#include "games/blackjack/spanish21/spanish21_layout.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tablekit/hand_rank_item.h"
#include "tests/cards/card_names.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;
using engine::Vec3;
using testing::C;

// Build gives entry i to button i without a bounds check, so the list needs at least kCount
// entries, and inserting one in the middle shifts the captions after it.
constexpr const char* kButtonTexts[] = {"OK",  "Clear", "Last bet", "Deal",    "Split", "Double",
                                        "Hit", "Stand", "Insure",   "No",      "Match", "No match",
                                        "OK",  "21+3",  "No 21+3",  "Give up", "Rebet"};

// Makes a rank for display without any cards. Any total up to 21 is classed License, even a
// dealer's lone 6, so this is no substitute for the ranker.
BlackjackHandRank Rank(int point, bool blackjack = false) {
  return {.Cards = {},
          .point = point,
          .isBlackjack = blackjack,
          .HandRank = point > 21 ? BJHandRank::Burst : BJHandRank::License};
}

// Builds a whole table once per test and keeps borrowed pointers to its components. Build has to
// come first, since the pointers are null until then; a test then places chips and cards, runs
// frames so the routines can play, and ends in Check.
class BlackjackLookTest : public ::testing::Test {
 protected:
  // Puts the kit's felt, bar and dock on their layers, then hangs the blackjack components on a
  // table node and on the dock. The layout is copied into the fixture first, and both the felt and
  // the card view are configured from that copy.
  void Build(const BlackjackTableLayout& tableLayout, GameType game) {
    layout = tableLayout;
    stage.World().Scenes().Register("Blackjack", [](Node&) {});
    stage.World().Scenes().Load("Blackjack");
    stage.Frames(1);
    Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
    Node& bar = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/TopBar", "topBar");
    bar.SetProperty("title", std::string("Blackjack"));
    bar.SetProperty("jackpot", std::string("84,550"));
    Node& dock = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/Dock", "dock");
    dock.SetProperty("bankroll", std::string("24,675"));
    // The canvas reaches 540 above and below its centre, and a node is placed by its middle. A bar
    // 80 high would therefore stand at y 500, its top edge exactly on the canvas edge; the dock
    // mirrors this at the bottom.
    bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
    dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
    auto& tray = dock.AddComponent<ChipBetPanelController>();
    tray.SetChips(dock.Require("tray"), {5, 25, 100, 500, 1000});

    auto& cardsNode = Node::Create(stage.Layer(Layer::Table), "cards");
    cards = &cardsNode.AddComponent<BlackjackCardView>();
    Node& table = Node::Create(stage.Layer(Layer::GameUi), "table");
    felt = BuildBlackjackFelt(table, layout);
    Node& player = Node::Create(table, "player");
    player.SetLocalPosition({0, -470, 0});
    Node& dealer = Node::Create(table, "dealer");
    dealer.SetLocalPosition({0, 330, 0});
    chips = &table.AddComponent<BlackjackChipView>();
    chips->SetPlayerAnchor(&player);
    chips->SetDealerAnchor(&dealer);
    // The chip spots come from the felt, so BuildBlackjackFelt has to have run before the chip
    // view can be wired.
    chips->SetSpots(felt.chipNodes);

    BlackjackButtons::Nodes nodes{};
    Node& actions = dock.Require("actions");
    for (int i = 0; i < BlackjackButtons::kCount; ++i) {
      Node& button = Node::Instantiate(actions, "kit/ActionButton", "button" + std::to_string(i));
      button.SetProperty("text", std::string(kButtonTexts[i]));
      nodes[static_cast<size_t>(i)] = &button;
    }
    buttons = &dock.AddComponent<BlackjackButtons>(nodes);
    buttons->HideAll();

    // Collects the felt's nodes for the strip, with a pot info component added to each place in
    // the felt's own order. Pot numbers used later by ShowRankAtPot and ShowOutcome rely on that
    // order.
    BlackjackResultStrip::Extra extra;
    for (Node* info : felt.potInfo) extra.pots.push_back(&info->AddComponent<BlackjackPotInfo>(game));
    extra.trailPlaces = felt.trailPlaces;
    Node& label = *felt.dealerLabel->Parent();
    label.SetActive(true);
    extra.dealerLabel = &felt.dealerLabel->AddComponent<HandRankItem>(Vec3{-80, 0, 0}, Vec3{0, 0, 0});
    extra.bonusSign = felt.bonusSign->Parent();
    extra.bonusStart = felt.bonusStart;
    extra.bonusFinish = felt.bonusFinish;
    // Captures the fixture and not the card view itself, so the pointer is read when the hook is
    // called.
    extra.onBust = [this](int pot) { cards->TintBusted(pot); };
    strip =
        &table.AddComponent<BlackjackResultStrip>(BaseMiscController::Parts{.moneyWinPanel = felt.winPanel->Parent(),
                                                                            .noWinObject = felt.noWinSign->Parent(),
                                                                            .winText = felt.sideBetText,
                                                                            .loseText = felt.noWinSign},
                                                  std::move(extra), 0.3F);
    stage.Frames(2);
    cards->Configure(layout.cards);
    // Both places have their centre at y 560, above the canvas edge at 540, one to the right and
    // one to the left.
    cards->holePos.position = {760, 560, 0};
    cards->trapPos.position = {-760, 560, 0};
    cards->startRotation = {0, 0, 30};
    cards->cardScale = {0.8F, 0.8F, 1};
    strip->Reset();
    chips->ResetRound();
    // The same amount as the bankroll text set on the dock, so the chips offered agree with the
    // figure shown.
    tray.UpdateChipBetAvailStatus(24'675);
  }

  // Starts one routine per card, four frames apart, and returns without waiting for the last to
  // finish. Callers run more frames before they rely on where the cards lie.
  void Deal(int pot, std::vector<int> ids) {
    for (int id : ids) {
      cards->StartRoutine(cards->DealToPot(pot, id));
      stage.Frames(4);
    }
  }

  // No two shown totals overlap, and none covers a card's corner index.
  void CheckTotalsClear() {
    std::vector<QRectF> boxes;
    QQuickItem* root = stage.Host().Window().contentItem();
    // Finds the totals by object name, whatever their depth in the item tree, and maps them to
    // scene coordinates so boxes under different parents can be compared. Hidden ones are left
    // out. Renaming the potInfo items would leave the list empty and the checks below would pass
    // without testing anything.
    testing::Walk(root, [&](QQuickItem* item) {
      if (!testing::Shown(item) || !item->objectName().startsWith("potInfo")) return;
      boxes.push_back(item->mapRectToScene(item->boundingRect()));
    });
    for (size_t i = 0; i < boxes.size(); ++i) {
      // Starting j after i compares each pair once and never a box with itself.
      for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    }
    for (int pot = 0; pot < cards->PotCount(); ++pot) {
      for (SpriteCard* card : cards->Hand(pot)) {
        const Vec3 at = card->GetNode().LocalPosition();
        const Vec3 scale = card->GetNode().LocalScale();
        // The card's top-left corner in scene pixels (canvas y up, origin at the centre).
        const QRectF corner(960 + at.x - CardView::kWidth * scale.x / 2, 540 - at.y - CardView::kHeight * scale.y / 2,
                            40 * scale.x, 70 * scale.y);
        for (const QRectF& box : boxes) EXPECT_FALSE(box.intersects(corner)) << "pot " << pot;
      }
    }
  }

  // Spanish 21 split twice into four hands of many cards, the last one doubled and in play.
  void FourSplitHands() {
    // Splitting pot 0 moves its cards to pots 1 and 2, pot 1 to 3 and 4, and pot 2 to 5 and 6. The
    // four hands in play are therefore 3 to 6, while 0 to 2 are left empty. The order matters: a
    // pot needs its second card before it can be split again.
    Build(Spanish21Layout(), GameType::SPANISH21);
    chips->SetBet(0, 100);
    cards->StartRoutine(cards->AnimStartGame({C(8, 's'), C(8, 'h')}, {C(6, 'd'), C(10, 'c')}));
    stage.Frames(120);
    // Cards and chips are split by separate calls with the same pot number; leaving one out would
    // part a hand from its stake.
    cards->StartRoutine(cards->AnimSplit(0));
    chips->Split(0, 100);
    stage.Frames(90);
    Deal(1, {C(8, 'c')});
    Deal(2, {C(8, 'd')});
    stage.Frames(30);
    cards->StartRoutine(cards->AnimSplit(1));
    chips->Split(1, 100);
    stage.Frames(60);
    cards->StartRoutine(cards->AnimSplit(2));
    chips->Split(2, 100);
    stage.Frames(60);
    // Long hands of small cards: the most a hand holds before 21.
    Deal(3, {C(2, 's'), C(2, 'h'), C(3, 'd'), C(14, 'c'), C(2, 'c'), C(3, 's'), C(14, 'h')});
    Deal(4, {C(14, 's'), C(2, 'd'), C(3, 'c'), C(3, 'h'), C(14, 'd'), C(4, 's')});
    Deal(5, {C(10, 'h'), C(5, 'c')});
    Deal(6, {C(3, 'c'), C(9, 's')});
    // Pot 6 already holds its third card here, so the doubled stake is added to a finished hand.
    chips->Double(6, 100);
    stage.Frames(60);
    // These totals are handed straight to the strip and are not worked out from the cards dealt,
    // so changing a hand above means changing its figure here. The dealer shows 6 because the ten
    // is still face down.
    strip->ShowRankAtPot(Rank(21), 3);
    strip->ShowRankAtPot(Rank(20), 4);
    strip->ShowRankAtPot(Rank(23), 5);
    strip->ShowRankAtPot(Rank(20), 6);
    strip->ShowDealerRank(Rank(6));
  }

  // Ends a test by letting the scene settle and then judging it. The given frames drive the
  // engine's routines; the look checks, the optional picture and the log check follow.
  void Check(const std::string& name, int frames = 90) {
    stage.Frames(frames);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    testing::CheckFloors(stage.Host().Window().contentItem(), {.fewestGold = 0, .kitScene = false});
    CheckTotalsClear();
    // An unset variable gives null and no picture is taken. The folder has to exist already, as
    // saving an image does not create it, and a failed save fails the test.
    if (const char* folder = std::getenv("BAIZE_SHOTS")) {
      const std::string file = std::string(folder) + "/blackjack-" + name + ".png";
      EXPECT_TRUE(stage.Host().Window().grabWindow().save(QString::fromStdString(file))) << file;
    }
    // One warning logged at any point since the stage was made fails the test, and the last one is
    // printed to help find it.
    EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
  }

  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
  BlackjackTableLayout layout;
  BlackjackFelt felt;
  // These point at components living on the stage's nodes. The fixture does not delete them, and a
  // new Build would replace them.
  BlackjackCardView* cards = nullptr;
  BlackjackChipView* chips = nullptr;
  BlackjackButtons* buttons = nullptr;
  BlackjackResultStrip* strip = nullptr;
};

TEST_F(BlackjackLookTest, Betting) {
  Build(ClassicBlackjackLayout(), GameType::BLACKJACK);
  chips->AddBet(0, 150);
  chips->AddBet(BlackjackChipView::kMatchSpot, 25);
  chips->AddBet(BlackjackChipView::k213Spot, 10);
  buttons->Show213(false);
  Check("betting");
  // Stake(0) stays at 150 with 25 and 10 on the side spots, so side bets are kept apart from the
  // hand's own stake.
  EXPECT_EQ(chips->Stake(0), Money(150));
}

TEST_F(BlackjackLookTest, FourSplitHandsOfManyCards) {
  FourSplitHands();
  strip->MoveTrailToSpot(6);
  chips->SetActivePot(6);
  buttons->ShowPlay(false, true, false);
  Check("four-split-hands");
  // The eight left by the split plus the seven cards dealt to pot 3. The emptied pots checked next
  // prove that a split moves the cards and leaves no copy behind.
  EXPECT_EQ(cards->Hand(3).size(), 8U);
  for (int pot = 0; pot < 3; ++pot) EXPECT_TRUE(cards->Hand(pot).empty()) << pot;
}

// The same four hands settled: each shows its result and amount, the wins stand beside them.
TEST_F(BlackjackLookTest, FourSplitHandsSettled) {
  FourSplitHands();
  cards->StartRoutine(cards->ShowDealerCards());
  stage.Frames(30);
  // The dealer's 6 and 10 with this 4 make 20. That fits the outcomes below: the 21 in pot 3 wins,
  // the 20s in pots 4 and 6 push, and the 23 in pot 5 loses.
  cards->StartRoutine(cards->DealDealer(C(4, 'h')));
  stage.Frames(40);
  strip->ShowDealerRank(Rank(20));
  chips->SetActivePot(-1);
  strip->HighlightAllPots();
  chips->StartRoutine(chips->PayPot(3, 150));
  // A push is paid with a win of 0; the lost pot 5 gets no PayPot and has its chips swept instead.
  chips->StartRoutine(chips->PayPot(4, 0));
  chips->StartRoutine(chips->PayPot(6, 0));
  stage.Frames(60);
  strip->ShowOutcome(3, PotOutcome::Win, "+150");
  strip->ShowOutcome(4, PotOutcome::Push);
  strip->ShowOutcome(5, PotOutcome::Lose, "-100");
  strip->ShowOutcome(6, PotOutcome::Push);
  chips->SweepPot(5, false, false);
  buttons->HideAll();
  Check("four-split-settled");
}

TEST_F(BlackjackLookTest, SettledWithWins) {
  Build(Spanish21Layout(), GameType::SPANISH21);
  chips->SetBet(0, 100);
  chips->SetBet(BlackjackChipView::kMatchSpot, 10);
  chips->SetBet(BlackjackChipView::k213Spot, 10);
  // Three sevens of spades against a dealer's seven: the first two come with the deal and the
  // third as a hit, which makes the 21 shown. The dealer's 7 and 10 make the 17.
  cards->StartRoutine(cards->AnimStartGame({C(7, 's'), C(7, 's')}, {C(7, 'h'), C(10, 'c')}));
  stage.Frames(120);
  Deal(0, {C(7, 's')});
  stage.Frames(30);
  cards->StartRoutine(cards->ShowDealerCards());
  stage.Frames(30);
  // The 5,100 holds the 5,000 passed separately plus 100, the size of the stake. The strip is
  // given the whole sum as its text.
  chips->StartRoutine(chips->PayPot(0, 5100, 5000));
  chips->StartRoutine(chips->PaySideBet(BlackjackChipView::kMatchSpot, 90));
  chips->StartRoutine(chips->PaySideBet(BlackjackChipView::k213Spot, 200));
  strip->ShowRankAtPot(Rank(21), 0);
  stage.Frames(40);
  strip->ShowOutcome(0, PotOutcome::Win, "+5,100");
  strip->ShowMatchResult(4);
  strip->ShowDealerRank(Rank(17));
  strip->ShowSuperBonus();
  buttons->HideAll();
  Check("settled-wins", 40);
}

TEST_F(BlackjackLookTest, ClassicSplitDoubledAndInsured) {
  Build(ClassicBlackjackLayout(), GameType::BLACKJACK);
  chips->SetBet(0, 50);
  cards->StartRoutine(cards->AnimStartGame({C(9, 's'), C(9, 'd')}, {C(14, 'h'), C(10, 'c')}));
  stage.Frames(120);
  // Half of the 50 staked on the hand. The test lights the insurance spot itself on the next line.
  chips->Insure(25);
  felt.chipNodes.insurance->SetActive(true);
  cards->StartRoutine(cards->AnimSplit(0));
  chips->Split(0, 50);
  stage.Frames(60);
  Deal(1, {C(2, 'c'), C(5, 'h'), C(3, 'h')});
  Deal(2, {C(2, 'h')});
  // The double falls between two deals, as in play: 9 and 2 make 11, the stake is doubled, and the
  // one card after it brings the hand to 21. Pot 2 is then paid 100, twice what the plain win in
  // pot 1 gets.
  chips->Double(2, 50);
  Deal(2, {C(10, 'h')});
  stage.Frames(40);
  strip->ShowRankAtPot(Rank(19), 1);
  strip->ShowRankAtPot(Rank(21), 2);
  strip->HighlightAllPots();
  chips->StartRoutine(chips->PayPot(2, 100));
  chips->StartRoutine(chips->PayPot(1, 50));
  stage.Frames(60);
  strip->ShowOutcome(1, PotOutcome::Win, "+50");
  strip->ShowOutcome(2, PotOutcome::Win, "+100");
  strip->ShowDealerRank(Rank(18));
  Check("classic-split-won");
}

// The side-bet pays at the felt's left as a deal has lit them, over a table being bet on.
TEST_F(BlackjackLookTest, SideBetPays) {
  Build(Spanish21Layout(), GameType::SPANISH21);
  Node& node = Node::Instantiate(stage.Layer(Layer::Table), "kit/PayoutPanel", "payout");
  node.SetLocalPosition({-680, 90, 0});
  // The height limit is set on the node before the panel component is added to it.
  node.SetProperty("maxHeight", 480);
  auto& panel = node.AddComponent<BlackjackPayoutPanel>(90.0F, 650.0F, true);
  panel.SetWidth(540);
  stage.Frames(2);
  // A main bet and one side bet are laid while the panel shows both kinds of result, so lit pays
  // and betting chips are judged in the same picture.
  chips->SetBet(0, 100);
  chips->SetBet(BlackjackChipView::k213Spot, 10);
  panel.ShowMatchResult(2);
  panel.Show213Result(3);
  Check("side-bet-pays");
}

TEST_F(BlackjackLookTest, SettingsPopup) {
  Build(ClassicBlackjackLayout(), GameType::BLACKJACK);
  Node& node = Node::Instantiate(stage.Layer(Layer::TopUi), "blackjack/BlackjackSettingPanel", "settings");
  auto& panel = node.AddComponent<BlackjackSettingPanel>();
  stage.Frames(2);
  // Eight decks and non-default choices are passed in directly, so the picture does not depend on
  // stored settings.
  panel.Show({.deckCount = 8,
              .shuffleMode = BlackjackShuffleMode::After50,
              .enableHit17 = true,
              .enableMatchDealer = true,
              .enable213 = false,
              .enableAlwaysShowDealerCards = false});
  stage.Frames(60);
  Check("settings");
  // The whole popup stands on the canvas, each mode on its own row.
  QQuickItem* root = stage.Host().Window().contentItem();
  std::vector<QRectF> rows;
  testing::Walk(root, [&](QQuickItem* item) {
    if (testing::Shown(item) && item->objectName().startsWith("shuffleMode")) {
      rows.push_back(item->mapRectToScene(item->boundingRect()));
    }
  });
  // One row for each of the four shuffle modes. The prefix has to match exactly four shown items,
  // so a shown child named with the same prefix would break the count.
  ASSERT_EQ(rows.size(), 4U);
  // Rows are compared with the one found just before them, which is enough for a column walked
  // from one end to the other.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].intersects(rows[i - 1]));
}

// Every hand of a row of four split hands won doubled: its stake, its double and three win stacks.
// No stack of one hand may stand within a chip of another hand's.
TEST(BlackjackSplitRow, NeighbouringHandsStacksKeepAChipApart) {
  const struct {
    const char* table;
    BlackjackTableLayout layout;
  } tables[] = {{"Spanish 21", Spanish21Layout()}, {"Caribbean", CaribbeanBlackjackLayout()}};
  for (const auto& [table, layout] : tables) {
    SCOPED_TRACE(table);
    std::vector<std::pair<int, engine::Vec3>> stacks;
    // Pots 3 to 6 are the hands left after three splits, so a layout needs at least seven spots
    // for this loop.
    for (int pot = 3; pot < 7; ++pot) {
      const BlackjackSpotPlace& spot = layout.spots[static_cast<size_t>(pot)];
      stacks.emplace_back(pot, spot.bet);
      stacks.emplace_back(pot, spot.doubles[0]);
      for (const engine::Vec3& win : spot.wins) stacks.emplace_back(pot, win);
    }
    for (const auto& [pot, at] : stacks) {
      for (const auto& [other, there] : stacks) {
        // Skips stacks of the same hand, which may stand close together, and pairs already
        // compared from the other side.
        if (other <= pot) continue;
        // A full chip's distance along one axis is enough: two stacks in the same column pass when
        // they are a chip apart vertically, though their x is equal.
        const bool apart = std::abs(at.x - there.x) >= BaseChipController::kChipSize ||
                           std::abs(at.y - there.y) >= BaseChipController::kChipSize;
        EXPECT_TRUE(apart) << "hand " << pot << " at " << at.x << "," << at.y << ", hand " << other << " at " << there.x
                           << "," << there.y;
      }
    }
  }
}

}  // namespace
}  // namespace baize
