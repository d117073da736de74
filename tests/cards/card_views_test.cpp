/*
 * Plays the card views and their controllers against a test clock and checks what shows at chosen
 * moments: which side is up, which frame is lit, where a card lies and whether it is still active.
 * A small fixture for each kind of controller owns a world and steps it in whole frames, since the
 * animations move on only as frames run. Cards come from a pool, are made ready with an id, and go
 * back to the pool hidden when they reach the pile. Tests that check timing reset the fixture's
 * start after the deal, so that their seconds count from the animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cards/base_card_2d_controller.h"
#include "cards/base_card_controller_poker.h"
#include "cards/card_2d.h"
#include "cards/card_hand_ranker.h"
#include "cards/cards_sprite_holder.h"
#include "cards/sprite_card.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using testing::C;

// std::get throws when the face holds another kind of visual, so a card without a sprite fails the
// test instead of comparing as an empty path.
const std::string& SpriteOf(const CardView& card) {
  return std::get<engine::SpriteVisual>(card.Face().GetVisual()).path;
}

// A poker controller in a world of its own. Waits add up from one start time, so Seconds(0.2)
// followed by Seconds(0.07) stops at 0.27 s, and the rounding of one wait to a whole frame is not
// carried into the next.
struct Table {
  Table() : controller(Node::Create(world->SceneRoot(), "cards").AddComponent<BaseCardControllerPoker>()) {
    controller.trapPos.position = {600, 300, 0};
    controller.holePos.position = {-600, 300, 0};
    world.Frames(1);
  }
  // Steps whole frames until `seconds` of game time have gone by since the last call.
  void Seconds(double seconds) {
    // The total is kept apart from the clock, which may have run part of a frame past it. The 1e-9
    // below keeps floating-point rounding from costing an extra frame.
    elapsed += seconds;
    while (world->GetClock().GameTime() + 1e-9 < elapsed + start) world.Frames(1);
  }
  SpriteCard& Deal(int id) {
    SpriteCard& card = controller.GetCard();
    controller.MakeCardReady(card, id);
    return card;
  }
  // Counts the cards in use. Freed cards stay in the pool as hidden nodes, so the size of the pool
  // would not tell.
  size_t Active() const {
    return static_cast<size_t>(std::count_if(controller.Pool().begin(), controller.Pool().end(),
                                             [](const SpriteCard* c) { return c->GetNode().ActiveInHierarchy(); }));
  }

  // Must stay declared before the controller and the start time: members are initialised in this
  // order, and both of those use the world.
  testing::TestWorld world;
  BaseCardControllerPoker& controller;
  double start = world->GetClock().GameTime();
  double elapsed = 0;
};

TEST(BaseCardController, ASweepLaysTheCardsOnThePileAndFreesThePoolInTheTablesTime) {
  // The speed is a factor on durations, so 0.5 makes the sweep take half as long.
  for (const float speed : {1.0F, 0.5F}) {
    SCOPED_TRACE(speed);
    Table table;
    table.controller.SetSpeed(speed);
    std::vector<SpriteCard*> dealt;
    for (int i = 0; i < 5; ++i) dealt.push_back(&table.Deal(i * 7));
    table.start = table.world->GetClock().GameTime();
    table.controller.MoveAllCardToPot();
    // Five moves start 0.175 s apart and take 0.35 s; the pool is freed 0.25 s after the last
    // wait, at 1.125 s, each wait ending on the frame that reaches it.
    table.Seconds(1.1 * speed);
    EXPECT_EQ(table.Active(), 5U);
    // The sweep has six waits, five of 0.175 s and one of 0.25 s. Each may end up to a frame late,
    // hence the six frames of allowance at 60 a second.
    table.Seconds(0.025 * speed + 6.0 / 60);
    EXPECT_EQ(table.Active(), 0U);
    // Each card lies 0.2 above the one before it, so the fifth is 4 * 0.2 over the pile.
    EXPECT_NEAR(dealt[4]->GetNode().LocalPosition().y, 300 + 0.8, 1e-3) << "the fifth card lies 0.8 up";
    EXPECT_EQ(table.controller.GetNode().Children().back().get(), &dealt[4]->GetNode()) << "and on top";
  }
}

TEST(BaseCardController, ReusesFreeCardsFaceDownWithoutAFrameAndNeverGrowsOverRounds) {
  Table table;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::vector<SpriteCard*> dealt;
    for (int i = 0; i < 6; ++i) {
      SpriteCard& card = table.Deal((round + i * 5) % 52);
      // From the second round on these cards have been used before, so the checks prove that
      // making a card ready clears its face, frames and tint.
      EXPECT_TRUE(card.IsCardBack());
      EXPECT_FALSE(card.FrameMyUser().ActiveSelf());
      EXPECT_FALSE(card.FrameEnemy().ActiveSelf());
      EXPECT_EQ(card.Face().Tint(), SpriteCard::kWhite);
      dealt.push_back(&card);
    }
    // Leaves the first card face up and lit on purpose. The pool hands it out first again, so the
    // next round would see anything not reset.
    dealt[0]->ShowNoAnim();
    dealt[0]->DoHighlightEffect(true);
    table.controller.MoveAllCardToPot();
    // Six waits of 0.175 s and the closing 0.25 s make 1.3 s at a speed of 1, which leaves room
    // for waits that end a frame late.
    table.Seconds(1.5);
    EXPECT_EQ(table.Active(), 0U);
  }
  EXPECT_EQ(table.controller.Pool().size(), 6U);
  EXPECT_EQ(&table.controller.GetCard(), table.controller.Pool().front()) << "the earliest free card first";
}

TEST(BaseCardController, APrewarmedPoolHandsOutItsCardsHiddenAndMakesNoneForAHandThatFitsIt) {
  Table table;
  table.controller.Prewarm(6);
  ASSERT_EQ(table.controller.Pool().size(), 6U);
  EXPECT_EQ(table.Active(), 0U) << "the made cards wait hidden";
  // Counted after the pool is filled, so an equal count later means that dealing six cards created
  // no node.
  const size_t nodes = table.world->NodeCount();
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(table.Deal(i).IsCardBack());
  EXPECT_EQ(table.world->NodeCount(), nodes);
  table.controller.Prewarm(3);
  EXPECT_EQ(table.controller.Pool().size(), 6U) << "a pool is never shrunk";
}

TEST(SpriteCard, TurnsOverInTwoHalvesAndShowsItsFaceEdgeOn) {
  Table table;
  SpriteCard& card = table.Deal(C(12, 'h'));
  // The back does not depend on the id: the sprite asked for with id 0 matches that of the queen
  // of hearts, id 47.
  EXPECT_EQ(SpriteOf(card), CardsSpriteHolder::GetCardSprite(0, true));
  // Taken just before the flip. The waits below then stop at 0.2, 0.27 and 0.57 s, on either side
  // of the half turn and after the end.
  table.start = table.world->GetClock().GameTime();
  card.AnimFlipCard(0);
  table.Seconds(0.2);
  EXPECT_TRUE(card.IsCardBack());
  table.Seconds(0.07);
  EXPECT_FALSE(card.IsCardBack()) << "the face shows from the half, a quarter second in";
  EXPECT_EQ(SpriteOf(card), "Card/card_" + std::to_string(C(12, 'h')));
  EXPECT_EQ(card.Face().Tint(), SpriteCard::kWhite);
  table.Seconds(0.3);
  EXPECT_NEAR(card.GetNode().LocalEulerAngles().y, 0, 1e-3);

  // A fanned card keeps its tilt through the turn.
  SpriteCard& tilted = table.Deal(C(3, 'c'));
  tilted.GetNode().SetLocalEulerAngles({0, 0, -8});
  tilted.AnimFlipCard(0);
  table.Seconds(0.6);
  // The angle may be stored as -8 or as 352; the remainder brings both sums, 0 and 360, to 0.
  EXPECT_NEAR(std::remainder(tilted.GetNode().LocalEulerAngles().z + 8, 360.0F), 0, 1e-3);
  EXPECT_FALSE(tilted.IsCardBack());

  // A highlight right after a fading reset stays: the fade's late end does not hide it.
  tilted.DoNormalEffect(true);
  // With false the frame lit is FrameEnemy. The second that follows outlasts the fade, so a late
  // hide would show up here.
  tilted.DoHighlightEffect(false);
  table.Seconds(1);
  EXPECT_TRUE(tilted.FrameEnemy().ActiveSelf());
  EXPECT_FLOAT_EQ(tilted.FrameEnemy().Alpha(), 1);

  // An empty slot has no face of its own, so even when shown it carries the standard back.
  SpriteCard& empty = table.Deal(kEmptyCardSlot);
  empty.ShowNoAnim();
  EXPECT_EQ(SpriteOf(empty), CardsSpriteHolder::SpriteOf(CardsSpriteHolder::kStandardBackName));
}

TEST(SpriteCard, EveryBackTheChooserOffersHasItsSpriteAndAnUnknownNameShowsTheStandardOne) {
  testing::TestWorld world;
  const std::string standard = CardsSpriteHolder::SpriteOf(CardsSpriteHolder::kStandardBackName);
  std::vector<std::string> seen;
  for (const std::string_view name : CardsSpriteHolder::CardBackNames()) {
    // The chosen name is shared state: GetCardSprite takes no name and reads the current choice.
    UserController::GetInstance().CustomCardBackName(std::string(name));
    seen.push_back(CardsSpriteHolder::GetCardSprite(5, true));
  }
  // std::unique only finds equal neighbours, so the list has to be sorted first.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "one sprite a back";
  EXPECT_EQ(seen.size(), 6U);
  UserController::GetInstance().CustomCardBackName("cardBack_3");
  // The root and both cards are created after the restart, so the back they show can only come
  // from the saved choice.
  world.Restart();
  Node& root = Node::Create(world->SceneRoot(), "cards");
  SpriteCard& card = SpriteCard::Create(root);
  card.SetID(3);
  EXPECT_EQ(SpriteOf(card), "cardBack/cardBack_3") << "the chosen back after a restart";
  Card2D& canvasCard = Card2D::Create(root);
  canvasCard.SetID(3);
  EXPECT_EQ(SpriteOf(canvasCard), "cardBack/cardBack_3") << "on both kinds of card";
  // An unknown name is accepted here and falls back when the back is next set on the card.
  UserController::GetInstance().CustomCardBackName("no such back");
  card.SetCardBack();
  EXPECT_EQ(SpriteOf(card), standard);
}

TEST(BaseCardControllerPoker, TheSixthCardIsDealtBesideThePlayersCardsAndTheBestHandKeepsItsFive) {
  Table table;
  std::vector<SpriteCard*> user;
  for (const int id : {C(2, 'c'), C(9, 's'), C(9, 'h'), C(9, 'd'), C(5, 'c')}) user.push_back(&table.Deal(id));
  table.start = table.world->GetClock().GameTime();
  // The routine gets a pointer to the list and appends the sixth card to it, so the list must
  // outlive the routine.
  table.controller.StartRoutine(table.controller.AnimSixCard({}, &user, C(9, 'c'), 0.5F));
  table.Seconds(0.9);
  ASSERT_EQ(user.size(), 6U);
  EXPECT_TRUE(user.back()->IsCardBack()) << "turned at 0.92 s";
  table.Seconds(0.4);
  EXPECT_FALSE(user.back()->IsCardBack());
  EXPECT_EQ(table.controller.CurrentSixCard(), user.back());

  std::vector<int> ids;
  for (const SpriteCard* card : user) ids.push_back(card->ID());
  // Scored from all six cards: 700 for four of a kind plus 9 for its rank gives 709.
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(ids);
  ASSERT_EQ(hand.handRank, 709);
  table.controller.StartRoutine(table.controller.ShowHighestCardSixCard(hand, false, &user));
  table.Seconds(2);
  EXPECT_EQ(user.size(), 6U) << "six cards: nothing appended";
  for (const SpriteCard* card : user) {
    // Only the four nines light up. The 5 completes the best five as a kicker but is greyed like
    // the 2.
    const bool nine = card->Value().RankNumber() == 9;
    EXPECT_EQ(card->FrameEnemy().ActiveSelf(), nine) << card->ID();
    EXPECT_FALSE(card->FrameMyUser().ActiveSelf());
    EXPECT_EQ(card->Face().Tint(), nine ? SpriteCard::kWhite : SpriteCard::kGrey) << card->ID();
  }
  const std::string key = std::string(Utility::GetGameNameFromGameType(Utility::GetCurrentGameType())) +
                          std::string(PlayerPrefKey::PokerHighestHandCard);
  int nines = 0;
  // The first five cards on the table hold only three nines, so a count of four proves that the
  // chosen five were stored. The default of -1 marks a slot with nothing saved and is not the id
  // of a nine.
  for (int i = 0; i < 5; ++i) nines += RankNumberOfId(MyPlayerDataSaver::GetInt(key + std::to_string(i), -1)) == 9;
  EXPECT_EQ(nines, 4) << "four nines stored, not the first five cards on the table";

  table.controller.StartRoutine(table.controller.MoveSixCardToPot());
  table.Seconds(0.36);
  EXPECT_FALSE(user.back()->GetNode().ActiveSelf()) << "freed when it lands";
}

TEST(BaseCardControllerPoker, AThreeCardResultLightsOnlyTheCardsThatMakeIt) {
  struct Case {
    std::vector<int> cards;
    int lit;
  };
  // The suits are mixed so that no flush gets in: a straight lights all three cards, a high card
  // only the ace, and a pair its two nines.
  for (const Case& c : {Case{{C(9, 'c'), C(10, 'h'), C(11, 's')}, 3}, Case{{C(14, 'c'), C(7, 'h'), C(4, 's')}, 1},
                        Case{{C(9, 'c'), C(9, 'h'), C(4, 's')}, 2}}) {
    Table table;
    std::vector<SpriteCard*> three;
    for (const int id : c.cards) three.push_back(&table.Deal(id));
    CardHand hand(c.cards);
    // The score is written into the hand itself; the returned value is not needed.
    ThreeCardPokerHandRanker::CalculateHandRank(hand);
    table.controller.StartRoutine(table.controller.AnimShowHighestThreeCard(hand, true, three, three));
    table.Seconds(1.2);
    EXPECT_EQ(
        std::count_if(three.begin(), three.end(), [](const SpriteCard* k) { return k->FrameMyUser().ActiveSelf(); }),
        c.lit);
  }
}

// The counterpart for canvas cards. Here the start is taken after the first frame, and waits are
// absolute: Until(0.5) after Until(0.4) runs only another 0.1 s.
struct Canvas {
  Canvas() : controller(Node::Create(world->SceneRoot(), "canvasCards").AddComponent<BaseCard2DController>()) {
    controller.trapPos.position = {500, 100, 0};
    world.Frames(1);
    start = world->GetClock().GameTime();
  }
  void Until(double seconds) {
    while (world->GetClock().GameTime() + 1e-9 < start + seconds) world.Frames(1);
  }
  testing::TestWorld world;
  BaseCard2DController& controller;
  double start = 0;
};

TEST(Card2D, FlipsOnItsOwnFactorAndFoldsInFixedTime) {
  // Both factors must give the same timing, because a factor of zero is replaced by 1 and would
  // otherwise leave the flip without a usable speed.
  for (const float factor : {1.0F, 0.0F}) {
    SCOPED_TRACE(factor);
    Canvas canvas;
    Card2D& card = canvas.controller.GetCard();
    canvas.controller.MakeCardReady(card, C(11, 'd'));
    card.SetSpeedFlipCard(factor);
    canvas.start = canvas.world->GetClock().GameTime();
    card.AnimFlipCard(true);
    canvas.Until(0.2);
    EXPECT_TRUE(card.IsCardBack());
    canvas.Until(0.25);
    EXPECT_FALSE(card.IsCardBack()) << "face up 0.2275 s in; a zero factor runs at 1";
    EXPECT_EQ(card.SpeedFlipCard(), 1.0F);
  }
  Canvas canvas;
  Card2D& card = canvas.controller.GetCard();
  canvas.controller.MakeCardReady(card, C(4, 's'));
  card.ShowNoAnim();
  canvas.controller.SetSpeed(0.25F);
  bool folded = false;
  // No frame has run since the fixture was made, so its start is still the moment the fold begins.
  card.FoldCard([&] { folded = true; });
  canvas.Until(0.4);
  EXPECT_FALSE(folded) << "the speed setting does not hurry a fold";
  canvas.Until(0.5);
  EXPECT_TRUE(folded);
  EXPECT_TRUE(card.IsCardBack());
  EXPECT_NEAR(card.GetNode().LocalEulerAngles().y, 0, 1e-3);

  // 999 % 4 is 3, which gives hearts, while the rank number stays that of the four of spades dealt
  // before.
  card.SetID(999);
  EXPECT_EQ(card.Suit(), CardSuit::Hearts);
  EXPECT_EQ(card.RankNumber(), 4) << "keeps the last rank number";
  Card2D& fresh = Card2D::Create(canvas.controller.GetNode());
  // A flip time of zero takes the show time, and 0.5 when that is zero as well.
  fresh.SetTimeShowCard(0);
  fresh.SetTimeFlipCard(0);
  EXPECT_EQ(fresh.TimeFlipCard(), 0.5F);
  fresh.SetTimeShowCard(0.3F);
  fresh.SetTimeFlipCard(0);
  EXPECT_EQ(fresh.TimeFlipCard(), 0.3F);
}

TEST(BaseCard2DController, SweepsThePoolLinearlyAndHidesItHalfASecondAfterTheLastLeaves) {
  Canvas canvas;
  std::vector<Card2D*> dealt;
  for (int i = 0; i < 3; ++i) {
    Card2D& card = canvas.controller.GetCard();
    canvas.controller.MakeCardReady(card, i);
    dealt.push_back(&card);
  }
  canvas.controller.SetSpeed(0.5F);
  canvas.start = canvas.world->GetClock().GameTime();
  canvas.controller.MoveAllCardToPot();
  canvas.Until(0.95);
  EXPECT_TRUE(dealt[2]->GetNode().ActiveSelf()) << "the last card left at 0.5 s and lands at 1 s";
  EXPECT_NEAR(dealt[1]->GetNode().LocalPosition().y, 100.2, 1e-3) << "three cards, 0.2 apart";
  // Two frames past the landing time allow for waits that end on the frame after they are due.
  canvas.Until(1.0 + 2.0 / 60);
  for (const Card2D* card : dealt) EXPECT_FALSE(card->GetNode().ActiveSelf());
  // Hiding a card leaves it where it landed: the third lies 2 * 0.2 above the pile.
  EXPECT_NEAR(dealt[2]->GetNode().LocalPosition().y, 100.4, 1e-3);
  EXPECT_EQ(&canvas.controller.GetCard(), dealt[0]);
}

}  // namespace
}  // namespace baize
