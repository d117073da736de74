// The Poker War card view on a bare scene: the player's card moves at one pace at every speed
// while the waits around it follow the speed, a trade puts the new card in the old one's place
// and the old one out of sight on the pile, and the comparison lights every card of the top rank
// in its side's frame.
#include "games/baccarat_war/poker_war/poker_war_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using testing::C;

struct CardTable {
  CardTable() {
    Node& root = Node::Create(world->SceneRoot(), "cards");
    view = &root.AddComponent<PokerWarCardView>();
    view->SetSpots(
        {.player = {Spot(root, 0, -300)}, .dealer = {Spot(root, -100, 300), Spot(root, 100, 300)}, .board = {}});
    view->holePos.position = {800, 500, 0};
    view->trapPos.position = {-800, 500, 0};
    world.Frames(1);
  }
  static Node* Spot(Node& root, float x, float y) {
    Node& node = Node::Create(root, "spot");
    node.SetLocalPosition({x, y, 0});
    return &node;
  }
  double Now() { return world->GetClock().GameTime(); }
  // Plays frames until the card stands at y, or two seconds pass; the time it took.
  double Until(const SpriteCard& card, float y) {
    const double start = Now();
    for (int frame = 0; frame < 600 && std::abs(card.GetNode().LocalPosition().y - y) > 0.01F; ++frame) world.Frames(1);
    return Now() - start;
  }
  // Whether the card is lit in the player's frame (1), the dealer's (2), or grey (0).
  static int Light(const SpriteCard& card) {
    if (card.FrameMyUser().ActiveSelf()) return 1;
    if (card.FrameEnemy().ActiveSelf()) return 2;
    return 0;
  }

  testing::TestWorld world;
  PokerWarCardView* view = nullptr;
};

TEST(PokerWarCardView, ThePlayersCardKeepsItsPaceAtEverySpeedWhileTheWaitsFollowIt) {
  for (const float speed : {1.0F, 1.6F, 0.4F}) {
    SCOPED_TRACE(speed);
    CardTable table;
    table.view->SetSpeed(speed);
    table.view->StartRoutine(table.view->AnimStartGame(C(5, 'h'), C(9, 'c'), C(12, 'd')), "deal");
    const SpriteCard& user = *table.view->CardAt(HouseRowCardView::Row::Player, 0);
    const float move = table.view->timeCardMove;
    EXPECT_NEAR(table.Until(user, -300), move, 1.5 / 60);
    const SpriteCard& dealer = *table.view->CardAt(HouseRowCardView::Row::Dealer, 0);
    const double leaves = (move * PokerWarCardView::kAfterUserMove + PokerWarCardView::kAfterTurn) * speed - move;
    EXPECT_NEAR(table.Until(dealer, 300), leaves + move * speed, 2.5 / 60) << "the waits and the dealer's move scale";
    EXPECT_FALSE(user.IsCardBack());
    EXPECT_TRUE(dealer.IsCardBack());
  }
}

TEST(PokerWarCardView, TheComparisonLightsEveryCardOfTheTopRankOnTheCardHeld) {
  struct Case {
    const char* name;
    std::vector<int> cards;   // the player's, the dealer's two, and a traded card if any
    std::vector<int> lights;  // the held card's, then the dealer's
  };
  const Case cases[] = {
      {"a win lights the player's card", {C(13, 's'), C(9, 'c'), C(12, 'd')}, {1, 0, 0}},
      {"two dealer cards of the top rank are both lit", {C(5, 'h'), C(9, 'c'), C(9, 'd')}, {0, 2, 2}},
      {"a draw lights both sides", {C(9, 'h'), C(9, 'c'), C(4, 'd')}, {1, 2, 0}},
      {"after a trade the new card is compared", {C(2, 'h'), C(9, 'c'), C(4, 'd'), C(14, 's')}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardTable table;
    table.view->StartRoutine(table.view->AnimStartGame(c.cards[0], c.cards[1], c.cards[2]), "deal");
    table.world.Frames(180);
    if (c.cards.size() > 3) {
      table.view->StartRoutine(table.view->AnimTradeCard(c.cards[3]), "trade");
      table.world.Frames(180);
      EXPECT_EQ(table.view->UserCard()->ID(), c.cards[3]);
      EXPECT_FALSE(table.view->CardAt(HouseRowCardView::Row::Player, 0)->GetNode().ActiveInHierarchy())
          << "the spent card is out of sight on the pile";
      EXPECT_NEAR(table.view->UserCard()->GetNode().LocalPosition().y, -300, 0.01);
    }
    table.view->StartRoutine(table.view->ShowDealerCard(), "turn");
    table.world.Frames(120);
    table.view->StartRoutine(table.view->ShowHighestCard(), "light");
    table.world.Frames(120);
    EXPECT_EQ(CardTable::Light(*table.view->UserCard()), c.lights[0]);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(CardTable::Light(*table.view->CardAt(HouseRowCardView::Row::Dealer, i)), c.lights[1 + i]) << i;
    }
  }
}

}  // namespace
}  // namespace baize
