// The result banners and the hand labels: what they show, and what each game's statistics count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "shell/hand_texts.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

// Plays wins, losses, pushes and hand ranks into the banners, labels and tags, then checks what
// the nodes show and what the games' reporters have counted. The show calls change the nodes and
// the counts at once, while fades and slides need frames, which Seconds runs at sixty to the
// second plus one, so that a step due at that moment has passed. The expected counts take each
// game's reporter to start at zero.
void Seconds(testing::TestWorld& world, double s) { world.Frames(static_cast<int>(s * 60) + 1); }

// The least a result panel needs: bare nodes for the banners and the particle, and a label for the
// amount. The pointers lead into the world's scene, so the world must be made first and outlive
// this.
struct Banners {
  explicit Banners(testing::TestWorld& world) {
    Node& root = Node::Create(world->SceneRoot(), "result");
    win = &Node::Create(root, "win");
    lose = &Node::Create(root, "lose");
    draw = &Node::Create(root, "draw");
    particle = &Node::Create(root, "particle");
    amount = &Node::Create(root, "winText", engine::LabelVisual{});
    // The amount's resting place. The panel moves the label at each win, and the tests expect it
    // back exactly here.
    amount->SetLocalPosition({40, 120, 0});
    panel = &root.AddComponent<GameResultPanel>(GameResultPanel::Parts{win, lose, draw, particle, amount, nullptr});
    world.Frames(1);
  }
  Node* win;
  Node* lose;
  Node* draw;
  Node* particle;
  Node* amount;
  GameResultPanel* panel;
};

// The fields stand in the order of the expected lists below: {3, 1, 1, 1, 50} is three rounds, one
// win, one loss, one push and a biggest win of 50. The defaulted comparison covers all five.
struct Counts {
  int rounds, wins, losses, pushes;
  Money biggest;
  friend bool operator==(const Counts&, const Counts&) = default;
};

// The reporter is used without a null check, so pass only games that have one.
Counts Read(GameType game) {
  const StatReporter::BaseStatReporter& r = *StatController::GetReporter(game);
  return {r.GetRound(), r.GetWin(), r.GetLose(), r.GetDraw(), r.GetBiggestWin()};
}

// GoogleTest finds this by argument-dependent lookup and prints the five counts when a comparison
// fails, instead of raw bytes.
void PrintTo(const Counts& c, std::ostream* out) {
  *out << c.rounds << ", " << c.wins << ", " << c.losses << ", " << c.pushes << ", " << c.biggest.ToString();
}

// The look's panel: every banner drawn, as the real one, and the amount below them.
constexpr const char* kLookPanel = R"(import QtQuick
Item {
    width: 600; height: 200
    Item { objectName: "winParticle"; width: 10; height: 10 }
    Item { objectName: "win"; width: 10; height: 10 }
    Item { objectName: "lose"; width: 10; height: 10 }
    Item { objectName: "draw"; width: 10; height: 10 }
    Text { objectName: "winText"; x: 200; y: 160; width: 200; height: 40 }
    Text { objectName: "lostText"; visible: false }
}
)";

// The template is costly enough to matter only once a result is shown: both hide calls and two
// frames leave it pending, and the first show makes it by the next frame.
TEST(GameResultPanel, TheLooksPanelOpensPutAwayAndMakesItsItemsAtItsFirstShow) {
  testing::QtStage stage({{"prefab/GameResultPanel", kLookPanel}});
  GameResultPanel& panel = AddGameResultPanel(stage.Layer(engine::Layer::GameUi), {0, 100, 0});
  Node& root = panel.GetNode();
  panel.HideAllImmediately();  // as a table's first start does
  panel.HideAll();
  stage.Frames(2);
  EXPECT_TRUE(root.TemplatePending()) << "a table opens without making it";
  EXPECT_FALSE(root.ActiveSelf());

  panel.ShowLose(GameType::VIDEO_POKER);
  stage.Frames(1);
  ASSERT_FALSE(root.TemplatePending());
  EXPECT_TRUE(root.ActiveSelf());
  const auto shown = [&root](const char* part) { return root.Require(part).ActiveSelf(); };
  EXPECT_TRUE(shown("lose"));
  // The template draws its banners from the start, so the first show must also put away each part
  // that does not belong to a loss.
  for (const char* hidden : {"win", "draw", "winParticle", "winText", "lostText"})
    EXPECT_FALSE(shown(hidden)) << hidden;

  // Read while the amount is hidden and before any win has moved it, so this is the place the
  // template gave it.
  const engine::Vec3 rest = root.Require("winText").LocalPosition();
  panel.ShowWin(GameType::VIDEO_POKER, Money(50), 0);
  // After two seconds the banner has faded in and the amount has risen, but its own fade-out has
  // not ended, so its text and place can be read.
  stage.Frames(2 * 60);
  EXPECT_FALSE(shown("lose"));
  EXPECT_TRUE(shown("win"));
  EXPECT_EQ(root.Require("winText").Text(), "+50");
  EXPECT_EQ(root.Require("winText").LocalPosition(), rest) << "the amount rises to where the look puts it";
}

// The same win, loss and push go to each game, and the games differ in what they keep. Blackjack
// counts all three as rounds, War leaves out the push and the biggest win, and High Low keeps only
// the biggest win.
TEST(GameResultPanel, AWinALossAndAPushCountAsEachGameSays) {
  struct Case {
    GameType game;
    Counts expected;
  };
  const Case cases[] = {
      {GameType::BLACKJACK, {3, 1, 1, 1, 50}},
      {GameType::HIGH_CARD_FLUSH, {0, 1, 1, 1, 50}},
      {GameType::WAR, {2, 1, 1, 0, 0}},
      {GameType::HIGH_LOW, {0, 0, 0, 0, 50}},
      {GameType::PAI_GOW_POKER, {2, 1, 1, 0, 50}},
      {GameType::POKER_WAR, {3, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    testing::TestWorld world;
    Banners banners(world);
    banners.panel->ShowWin(c.game, 50, 2.5F);
    banners.panel->ShowLose(c.game);
    banners.panel->ShowDraw(c.game);
    // No frame runs after the three shows, so the counting must happen in the calls and not when a
    // fade ends.
    EXPECT_EQ(Read(c.game), c.expected);
  }
}

TEST(GameResultPanel, EachShowReplacesTheLastBannerAndAGameWithoutAReporterStillShows) {
  testing::TestWorld world;
  Banners banners(world);
  banners.panel->ShowWin(GameType::BOSTON_5, 75, 1);
  EXPECT_TRUE(banners.win->ActiveSelf());
  EXPECT_TRUE(banners.particle->ActiveSelf());
  // The banner takes about a second to fade in and the amount starts only after that, so 1.1 s is
  // just late enough to see it.
  Seconds(world, 1.1);
  EXPECT_EQ(banners.amount->Text(), "+75");
  EXPECT_TRUE(banners.amount->ActiveSelf());
  // The loss must clear the win banner and its amount within the call, as no frame runs before the
  // checks.
  banners.panel->ShowLose(GameType::BOSTON_5);
  EXPECT_FALSE(banners.win->ActiveSelf());
  EXPECT_FALSE(banners.amount->ActiveSelf());
  EXPECT_TRUE(banners.lose->ActiveSelf());
  banners.panel->ShowBaccaratTie(GameType::BACCARAT, 0, false);
  EXPECT_TRUE(banners.draw->ActiveSelf());
  EXPECT_FALSE(banners.lose->ActiveSelf());
  // A tie with an amount of 0 counts as one round and one push, and leaves the biggest win at 0.
  EXPECT_EQ(Read(GameType::BACCARAT), (Counts{1, 0, 0, 1, 0}));
}

// The amount follows the win banner; a hide or the next banner must take it along, however far
// it had come.
TEST(GameResultPanel, AWinCutShortTakesItsAmountAlong) {
  struct Case {
    const char* what;
    double at;  // seconds after the win
    bool byHide;
  };
  // At 0.5 s the amount has not started and must be kept from starting later; at 1.2 s it is
  // partly faded in and must be taken down.
  const Case cases[] = {
      {"a loss while the banner fades in", 0.5, false},
      {"a hide while the banner fades in", 0.5, true},
      {"a hide while the amount fades in", 1.2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestWorld world;
    Banners banners(world);
    banners.panel->ShowWin(GameType::BLACKJACK, 50, 2.5F);
    Seconds(world, c.at);
    if (c.byHide) {
      banners.panel->HideAll();
    } else {
      banners.panel->ShowLose(GameType::BLACKJACK);
    }
    // Waits out the text's hide delay and a whole fade, with 0.1 s to spare, so an amount that is
    // still up was left behind and not merely on its way out.
    Seconds(world, GameResultPanel::kTextHideDelay + GameResultPanel::kItemFade + 0.1);
    EXPECT_FALSE(banners.amount->ActiveSelf());
  }
}

TEST(GameResultPanel, ThePlusAmountRisesToOneRestingPlaceWinAfterWinAndLeavesOnTime) {
  testing::TestWorld world;
  Banners banners(world);
  // Three wins in a row on one panel: a rise measured from wherever the label last stood would
  // drift from round to round.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    banners.panel->ShowWin(GameType::BLACKJACK, 10 + round, 0.5F);
    Seconds(world, 1);  // the banner fades in
    EXPECT_LT(banners.amount->LocalPosition().y, 120 - 50) << "it starts below its place";
    Seconds(world, 1.1);
    EXPECT_EQ(banners.amount->LocalPosition(), (engine::Vec3{40, 120, 0}));
    EXPECT_FLOAT_EQ(banners.amount->GroupAlpha(), 1);
    // Up for 0.75 + 0.5 s after it began, then 0.85 s to fade.
    Seconds(world, 1.25 + 0.85 - 1.1);
    EXPECT_FALSE(banners.amount->ActiveSelf());
    // The label is hidden but its alpha is back at 1, so the finished fade does not leave it
    // transparent.
    EXPECT_FLOAT_EQ(banners.amount->GroupAlpha(), 1);
  }
}

TEST(HandRankItem, LabelsShowEachFamilysTextsAndCountOnTheirGamesReporter) {
  testing::TestWorld world;
  Node& node = Node::Create(world->SceneRoot(), "rank", engine::LabelVisual{});
  auto& label = node.AddComponent<HandRankItem>(engine::Vec3{0, 0, 0}, engine::Vec3{200, 0, 0});
  world.Frames(1);

  // A false third argument marks the dealer's hand, which is shown but not counted. Of the four
  // calls, only 1900 and 10014 add to the royal flushes, which gives 2.
  label.ShowPokerHandRank(914, GameType::CARIBEAN_POKER, false, false);
  label.ShowPokerHandRank(1900, GameType::CARIBEAN_POKER, true, false);
  label.ShowPokerHandRank(10014, GameType::CARIBEAN_POKER, true, false);
  label.ShowPokerHandRank(914, GameType::BACCARAT, true, false);
  EXPECT_EQ(StatController::CaribeanStud().GetRoyalFlushCount(), 2)
      << "the dealer's and a non-poker game's count nothing";
  EXPECT_EQ(StatController::Baccarat().GetRoyalFlushCount(), 0);

  // The fields are the cards, the total and whether it is a blackjack. The flag decides the text,
  // not the total: the third hand also has 21 but reads "21".
  const BlackjackHandRank blackjack{{0, 40}, 21, true};
  const BlackjackHandRank bust{{40, 44, 8}, 23, false};
  const BlackjackHandRank twentyOne{{40, 44, 0}, 21, false};
  label.ShowBlackjackRank(twentyOne, true, GameType::BLACKJACK);
  EXPECT_EQ(label.Text(), "21");
  for (GameType game : {GameType::LUCKY_LADY_BLACKJACK, GameType::THREE_CARD_BLACKJACK, GameType::BACCARAT}) {
    label.ShowBlackjackRank(blackjack, true, game);
    EXPECT_EQ(label.Text(), "Blackjack");
    label.ShowBlackjackRank(bust, true, game);
    EXPECT_EQ(label.Text(), "Bust");
    // The dealer's bust. Lucky Lady's bust count stays at 1 after both busts, so only the player's
    // is counted; Three Card Blackjack counts blackjacks but no busts.
    label.ShowBlackjackRank(bust, false, game);
  }
  EXPECT_EQ(StatController::LuckyLadyBlackjack().Count("_totalBlackjack"), 1);
  EXPECT_EQ(StatController::LuckyLadyBlackjack().Count("_totalBusted"), 1);
  EXPECT_EQ(StatController::ThreeCardBlackjack().Count("_totalBlackjack"), 1);
  EXPECT_EQ(StatController::ThreeCardBlackjack().Count("_totalBusted"), 0);

  // A value of 9 falls back to "No Ace", and it is counted under that heading too.
  label.ShowThreeCardBlackjackAcePlusWinType(static_cast<ThreeCardBlackjackAcePlusWinType>(9));
  EXPECT_EQ(label.Text(), "No Ace");
  label.ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType::ATx);
  EXPECT_EQ(label.Text(), "ATx");
  EXPECT_EQ(StatController::ThreeCardBlackjack().GetAcePlusCount(StatReporter::AcePlus::NoAce), 1);
  EXPECT_EQ(StatController::ThreeCardBlackjack().GetAcePlusCount(StatReporter::AcePlus::ATx), 1);

  // A special hand is named and its total ignored; the one below has no name to show, so its total
  // of 19 is the text.
  label.ShowBanLuckRank({{}, 0, false, BLHandRank::FiveDragon});
  EXPECT_EQ(label.Text(), "Five Dragon");
  label.ShowBanLuckRank({{}, 19, false, BLHandRank::License});
  EXPECT_EQ(label.Text(), "19");
  EXPECT_EQ(StatController::BanLuck().Count("_totalFiveDragon"), 1);

  // This family has its own scale: 612 is a straight flush here, while the standard pay table has
  // that hand in the 800s.
  label.ShowCrazyFourPokerRank(612);
  EXPECT_EQ(label.Text(), "Straight Flush");
  // The argument is the number of cards in the flush, not a hand value.
  label.ShowHighCardFlushRank(5);
  EXPECT_EQ(label.Text(), "5 cards flush");
}

TEST(HandRankItem, ASpeedNeverSetSlidesInThreeQuartersOfASecondAndACustomTextHidesOnItsOwn) {
  testing::TestWorld world;
  Node& node = Node::Create(world->SceneRoot(), "rank", engine::LabelVisual{});
  auto& label = node.AddComponent<HandRankItem>(engine::Vec3{0, 0, 0}, engine::Vec3{200, 0, 0});
  world.Frames(1);
  // The second argument is the label's life in seconds. The slide ends at 0.75 s, so the checks at
  // about 0.6 and 0.8 s fall on either side of it, and the last at about 1.1 s falls after the
  // life has ended.
  label.ShowCustom("Push", 1);
  Seconds(world, 0.6);
  EXPECT_NE(node.LocalPosition().x, 200);
  Seconds(world, 0.2);
  EXPECT_EQ(node.LocalPosition().x, 200);
  Seconds(world, 0.3);
  EXPECT_FALSE(node.ActiveSelf());
  label.ShowNoBlackjack();
  Seconds(world, 5);
  EXPECT_TRUE(node.ActiveSelf()) << "a life of 0 keeps it up";
  // The speed reads 1 although nothing has set it, and that is the speed at which the slide takes
  // three quarters of a second.
  EXPECT_EQ(label.GetSpeed(), 1);
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

TEST(HandRankTextItem, ThePaiGowTagMarksTheBetterAndWorseHandAndGreysOutWithoutForgettingItsColours) {
  testing::TestWorld world;
  Node& tag = Node::Create(world->SceneRoot(), "tag");
  Node& background = Node::Create(tag, "background", engine::RectVisual{});
  Node& text = Node::Create(tag, "text", engine::LabelVisual{});
  const engine::Color cream{0.95F, 0.93F, 0.88F, 1};
  const engine::Color dark{0.04F, 0.07F, 0.06F, 1};
  auto& item = tag.AddComponent<HandRankTextItem>(HandRankTextItem::Parts{&background, &text}, cream, dark);
  world.Frames(1);
  // The better hand's mark: the text turns yellow over a white background. The waits of 0.6 s let
  // the colour change finish before the tints are read.
  item.ShowYellowHandRank(214);
  Seconds(world, 0.6);
  EXPECT_EQ(text.Text(), Utility::GetRankStringFromInt(214, true));
  EXPECT_EQ(text.Tint(), (engine::Color{1, 1, 0.5F, 1}));
  EXPECT_EQ(background.Tint(), (engine::Color{1, 1, 1, 1}));
  // Greying out changes only the tint that is drawn. TextColor keeps the marked yellow, which lets
  // the Show below bring it back without marking the tag again.
  item.DoBlackOut();
  Seconds(world, 0.3);
  EXPECT_NEAR(text.Tint().r, 111.F / 255, 1e-4);
  EXPECT_EQ(item.TextColor(), (engine::Color{1, 1, 0.5F, 1})) << "the resting colours stay";
  item.Show(false, true);
  EXPECT_EQ(text.Tint(), item.TextColor());
  item.ShowRedHandRank(105);
  Seconds(world, 0.6);
  EXPECT_EQ(background.Tint(), (engine::Color{1, 0, 0, 1}));
  // This dismissal takes time, and the tag is inactive once 0.6 s have passed.
  item.Dismiss(true);
  Seconds(world, 0.6);
  EXPECT_FALSE(tag.ActiveSelf());
}

// A table's own text and colours on a tag drawn by a template, which takes its colour as a
// property: marked better or worse, or in its resting colour.
TEST(HandRankTextItem, ATableTagTakesItsOwnTextAndColoursThroughItsTemplate) {
  testing::TestWorld world;
  Node& pill = Node::Create(world->SceneRoot(), "pill");
  const engine::Color cream = engine::Color::Hex(0xF4EFE2);
  // The pill is its own text node and has no background part. Its colours go to the named
  // property, where a label would take a tint, and the marks replace the default yellow and red.
  auto& item = pill.AddComponent<HandRankTextItem>(
      HandRankTextItem::Parts{.text = &pill, .textColorProperty = "textColor"}, cream, engine::Color{},
      HandRankMarks{.betterText = engine::Color::Hex(0xE8C36A), .worseText = engine::Color::Hex(0xE2705F)});
  world.Frames(1);
  // The property holds the colour as lower-case hex text, so 0xE8C36A reads back as "#e8c36a".
  const auto colour = [&pill] { return std::get<std::string>(pill.Property("textColor")); };
  item.ShowYellowHandRank(std::string("A-K"));
  EXPECT_EQ(pill.Text(), "A-K");
  EXPECT_EQ(colour(), "#e8c36a");
  item.ShowRedHandRank(std::string("Pair of King"));
  EXPECT_EQ(pill.Text(), "Pair of King");
  EXPECT_EQ(colour(), "#e2705f");
  item.Dismiss(false);
  // Plain text sets no mark of its own, and the dismissal did not clear the last one, so the worse
  // hand's colour stays.
  item.ShowText("Flush");
  EXPECT_TRUE(pill.ActiveSelf());
  EXPECT_EQ(colour(), "#e2705f") << "a marked tag rests in its last marks";
  Node& dealer = Node::Create(world->SceneRoot(), "dealer");
  dealer
      .AddComponent<HandRankTextItem>(HandRankTextItem::Parts{.text = &dealer, .textColorProperty = "textColor"}, cream,
                                      engine::Color{})
      .ShowText("Flush");
  EXPECT_EQ(std::get<std::string>(dealer.Property("textColor")), "#f4efe2") << "one never marked: its own colour";
}

TEST(GameResultText, WinAndLoseReadTheirTextsAndDrawOnlyShows) {
  // Opens the world on the source assets, because the words for a win and a loss are read and not
  // set by the test.
  testing::TestWorld world(1, BAIZE_SOURCE_ASSETS);
  Node& label = Node::Create(world->SceneRoot(), "resultText", engine::LabelVisual{});
  auto& text = Node::Create(world->SceneRoot(), "result").AddComponent<GameResultText>(label);
  text.ShowWin();
  EXPECT_EQ(label.Text(), "Win");
  text.ShowLose();
  EXPECT_EQ(label.Text(), "Lose");
  text.Dismiss();
  // A draw brings the label back but writes no text, so the word from the last loss is still
  // there.
  text.ShowDraw();
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_EQ(label.Text(), "Lose");
}

}  // namespace
}  // namespace baize
