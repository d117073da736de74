/*
 * Drives HouseCardView, which shows two cards a side and a board, on a bare scene with no server
 * behind it. A test builds a CardTable, starts a deal with AnimateStartGame and steps the world's
 * frames, reading times from the game clock. The view's cards then tell the result: the turn angle
 * for the pauses, backs and positions for where the deal ends, the pool for the reuse of cards.
 * Highlights are asked for only after the deal has had time to run out, with a hand the test ranks
 * itself on the layout's scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/node.h"
#include "games/house_poker/house_card_view.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/expect_lit.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using testing::C;

// A card view on a bare scene with its spots under it; Three Card Hold'em's layout picks the lit
// cards on the three-card scale.
struct CardTable {
  explicit CardTable(HouseCardLayout layout) {
    Node& root = Node::Create(world->SceneRoot(), "cards");
    view = &root.AddComponent<HouseCardView>(layout);
    HouseCardView::Spots spots;
    const auto spot = [&root](const char* name, float x, float y) {
      Node& node = Node::Create(root, name);
      node.SetLocalPosition({x, y, 0});
      return &node;
    };
    spots.user0 = spot("user0", -80, -300);
    spots.user1 = spot("user1", 80, -300);
    spots.dealer0 = spot("dealer0", -80, 300);
    spots.dealer1 = spot("dealer1", 80, 300);
    // The spots run from x -320 in steps of 160, so five of them end at 320 and three at 0.
    for (int i = 0; i < layout.boardCards; ++i) spots.board.push_back(spot("board", i * 160.0F - 320, 0));
    view->SetSpots(spots);
    world.Frames(1);
  }
  double Now() { return world->GetClock().GameTime(); }

  testing::TestWorld world;
  HouseCardView* view = nullptr;
};

TEST(HouseCardView, TheDealKeepsEachGamesPausesAtEverySpeed) {
  struct Case {
    const char* game;
    HouseCardLayout layout;
    float speed;
    double secondUserTurn;  // from the deal to the second player card starting to turn
  };
  // In the five-card deal 1.975 s scale with the speed and 0.25 s do not: 2.225 s at speed 1, but
  // 4.2 s and not 4.45 s at speed 2. The three-card deal scales as a whole, from 1.5 s to 3 s.
  const Case cases[] = {
      {"five-card board", HouseCardLayout::JubileeDraw(), 1, 2.225},
      // The pause after the dealer's first card ignores the speed.
      {"five-card board", HouseCardLayout::JubileeDraw(), 2, 2 * 1.975 + 0.25},
      {"three-card board", HouseCardLayout::ThreeCardHoldem(), 1, 1.5},
      {"three-card board", HouseCardLayout::ThreeCardHoldem(), 2, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " at speed " + std::to_string(c.speed));
    CardTable table(c.layout);
    table.view->SetSpeed(c.speed);
    const double start = table.Now();
    table.view->AnimateStartGame(C(14, 's'), C(13, 's'), C(2, 'h'), C(7, 'd'),
                                 {C(3, 'c'), C(4, 'c'), C(5, 'c'), C(9, 'd'), C(10, 'd')});
    double turned = -1;
    for (int frame = 0; frame < 600 && turned < 0; ++frame) {
      table.world.Frames(1);
      // A card that is not turning has angle 0 about y, so the first frame with another angle
      // marks the start of the turn, not its end.
      if (std::abs(table.view->UserCard(1)->GetNode().LocalEulerAngles().y) > 0.01F) turned = table.Now() - start;
    }
    EXPECT_NEAR(turned, c.secondUserTurn, 2.5 / 60);
    table.world.Frames(120);
    // Both layouts were given five board ids, and the three-card one must make only three cards of
    // them.
    EXPECT_EQ(table.view->Board().size(), static_cast<size_t>(c.layout.boardCards));
    for (const SpriteCard* card : table.view->Board()) EXPECT_TRUE(card->IsCardBack()) << "the board stays down";
    EXPECT_TRUE(table.view->DealerCard(0)->IsCardBack());
    EXPECT_FALSE(table.view->UserCard(0)->IsCardBack());
    EXPECT_EQ(table.view->UserCard(1)->GetNode().LocalPosition().x, 80);
  }
}

TEST(HouseCardView, TheFirstBoardCardTurnsAtTheEndOfTheDealOnlyWhenAsked) {
  for (const bool turnFirst : {false, true}) {
    CardTable table(HouseCardLayout::ThreeCardHoldem());
    table.view->AnimateStartGame(C(14, 's'), C(13, 's'), C(2, 'h'), C(7, 'd'), {C(3, 'c'), C(4, 'c'), C(5, 'c')},
                                 turnFirst);
    table.world.Frames(240);
    EXPECT_EQ(!table.view->Board()[0]->IsCardBack(), turnFirst);
    EXPECT_TRUE(table.view->Board()[1]->IsCardBack());
  }
}

// A quick player deals again while the last hand is still being swept to the pile.
TEST(HouseCardView, ADealDuringTheSweepReusesTheCardsAndKeepsTheNewHandOnTheTable) {
  CardTable table(HouseCardLayout::JubileeDraw());
  const std::vector<int> board = {C(3, 'c'), C(4, 'c'), C(5, 'c'), C(9, 'd'), C(10, 'd')};
  table.view->AnimateStartGame(C(14, 's'), C(13, 's'), C(2, 'h'), C(7, 'd'), board);
  table.world.Frames(300);
  table.view->MoveAllCardToPot();
  // 20 frames are a third of a second, so the new deal starts with the cards still on their way
  // out.
  table.world.Frames(20);
  table.view->AnimateStartGame(C(14, 'h'), C(13, 'h'), C(2, 's'), C(7, 's'), board);
  // Runs long enough for a leftover of the old sweep to show: a card it put away would be inactive
  // below.
  table.world.Frames(400);
  // Two cards a side and five on the board.
  EXPECT_EQ(table.view->Pool().size(), 9U) << "no second set of cards";
  for (const SpriteCard* card : table.view->Pool()) EXPECT_TRUE(card->GetNode().ActiveSelf()) << card->ID();
  EXPECT_FALSE(table.view->UserCard(1)->IsCardBack());
}

// Which cards of the table a highlight lights, and with whose frame.
TEST(HouseCardView, AHighlightLightsExactlyTheDecidingCardsAndGreysTheRest) {
  struct Case {
    const char* what;
    HouseCardLayout layout;
    bool dealer;
    bool isWin;
    std::set<int> lit;
  };
  const int u0 = C(9, 'h'), u1 = C(4, 's'), d0 = C(12, 'h'), d1 = C(12, 'c');
  const std::vector<int> board = {C(9, 'c'), C(2, 'd'), C(7, 's'), C(13, 'h'), C(3, 'c')};
  const Case cases[] = {
      {"the player's pair, won", HouseCardLayout::JubileeDraw(), false, true, {u0, C(9, 'c')}},
      {"the player's pair, lost", HouseCardLayout::JubileeDraw(), false, false, {u0, C(9, 'c')}},
      {"the dealer's pair", HouseCardLayout::JubileeDraw(), true, false, {d0, d1}},
      {"three cards: the pair", HouseCardLayout::ThreeCardHoldem(), false, true, {u0, C(9, 'c')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardTable table(c.layout);
    const std::vector<int> shown(board.begin(), board.begin() + c.layout.boardCards);
    table.view->AnimateStartGame(u0, u1, d0, d1, shown);
    table.world.Frames(300);
    CardHand hand;
    if (c.layout.bestHandGame == GameType::THREE_CARD_HOLDEM) {
      // Out of 9h 4s with 9c 2d 7s the best three are the pair and the seven; the pair alone is to
      // be lit.
      hand = CardHand(std::vector<Card>{Card(u0), Card(C(9, 'c')), Card(C(7, 's'))});
      ThreeCardPokerHandRanker::CalculateHandRank(hand);
    } else {
      // The ranker gets seven cards, two of one side and the whole board. The player's pair is
      // made across the two, the dealer's lies in the hand.
      std::vector<int> seven = c.dealer ? std::vector<int>{d0, d1} : std::vector<int>{u0, u1};
      seven.insert(seven.end(), board.begin(), board.end());
      hand = CardHandRanker::CalculateHandRankFromListCardID(seven);
    }
    if (c.dealer) {
      table.view->ShowHighestCardDealer(hand);
    } else {
      table.view->ShowHighestCardPlayer(hand, c.isWin);
    }
    table.world.Frames(60);
    testing::ExpectLit(table.view->Pool(), c.lit, c.isWin);
  }
}

}  // namespace
}  // namespace baize
