// The row view of a closed-hand table, with no board: cards go to the spot of their index in the
// order the table names, turn by index, and either hand's best is lit.
#include "tablekit/house_row_card_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/node.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/expect_lit.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using Row = HouseRowCardView::Row;
using testing::C;

// A closed-hand view ranked on the three-card scale, as such a game's view overrides the lit cards.
class ThreeCardRowView : public HouseRowCardView {
 public:
  ThreeCardRowView() : HouseRowCardView(GameType::THREE_CARD_HOLDEM) {}

 protected:
  // The hand supplies both the cards to pick from and the rank to pick by, so the tests rank it
  // before they show it.
  std::vector<Card> LitCards(const CardHand& hand) const override {
    return ThreeCardPokerHandRanker::GetHighestCards(hand.listCard, hand);
  }
};

// A scale of a game's own that counts every card of a hand: its override alone decides what is lit.
class WholeHandRowView : public HouseRowCardView {
 public:
  WholeHandRowView() : HouseRowCardView(GameType::THREE_CARD_HOLDEM) {}

 protected:
  // Ignores the rank: of 9h 9c 4s even the unpaired four is lit, which the three-card scale leaves
  // grey.
  std::vector<Card> LitCards(const CardHand& hand) const override { return hand.listCard; }
};

enum class Scale { FiveCard, ThreeCard, WholeHand };

// N cards a side on a bare scene; the spots' x runs against the index, so a card placed by its
// deal position instead of its index lands elsewhere.
struct RowTable {
  // Sets the spots and holePos before a test takes cards, then runs one frame so the tests start
  // on a scene that is already running. The grey scope reaches the FiveCard view only; the other
  // two views keep the default of their base class.
  RowTable(int cards, Scale scale, HouseRowCardView::GreyScope grey = HouseRowCardView::GreyScope::Table) {
    Node& root = Node::Create(world->SceneRoot(), "cards");
    switch (scale) {
      case Scale::FiveCard: view = &root.AddComponent<HouseRowCardView>(GameType::THREE_CARD_HOLDEM, grey); break;
      case Scale::ThreeCard: view = &root.AddComponent<ThreeCardRowView>(); break;
      case Scale::WholeHand: view = &root.AddComponent<WholeHandRowView>(); break;
    }
    HouseRowCardView::Spots spots;
    for (int i = 0; i < cards; ++i) {
      // Index 0 lies at x 400, index 1 at 240, index 2 at 80, and of five cards the last at -240.
      // Both rows use the same x and differ in y alone.
      spots.player.push_back(Spot(root, 400.0F - i * 160.0F, -300));
      spots.dealer.push_back(Spot(root, 400.0F - i * 160.0F, 300));
    }
    view->SetSpots(spots);
    // No spot lies at x 800, so the tests can take an x other than 800 as the sign that a card has
    // left the shoe.
    view->holePos.position = {800, 500, 0};
    world.Frames(1);
  }
  static Node* Spot(Node& root, float x, float y) {
    Node& node = Node::Create(root, "spot");
    node.SetLocalPosition({x, y, 0});
    return &node;
  }
  double Now() { return world->GetClock().GameTime(); }

  testing::TestWorld world;
  HouseRowCardView* view = nullptr;
};

const std::vector<int> kPlayer = {C(9, 'h'), C(9, 'c'), C(4, 's')};
const std::vector<int> kDealer = {C(12, 'h'), C(12, 'c'), C(2, 'd')};

TEST(HouseRowCardView, CardsLeaveInTheNamedOrderAndLandOnTheirIndexSpot) {
  struct Case {
    float speed;
    bool fixed;
    double gap;  // seconds between two cards leaving the shoe
  };
  // The speed multiplies a pause, so a larger value deals more slowly: 0.25 s at speed 2 becomes
  // 0.5 s, while a fixed pause stays at 0.25 s.
  for (const Case& c : {Case{1, false, 0.25}, Case{2, false, 0.5}, Case{2, true, 0.25}}) {
    SCOPED_TRACE(std::to_string(c.speed) + (c.fixed ? " fixed" : ""));
    RowTable table(3, Scale::ThreeCard);
    table.view->SetSpeed(c.speed);
    table.view->TakeCards(kPlayer, kDealer);
    // Player and dealer by turns, the last cards first.
    std::vector<HouseRowCardView::DealStep> steps;
    // Six steps: player 2, dealer 2, player 1, dealer 1, player 0, dealer 0. With a gap of 0.25 s
    // they leave from 0 to 1.25 s, with 0.5 s from 0 to 2.5 s.
    for (int i = 2; i >= 0; --i) {
      for (const Row row : {Row::Player, Row::Dealer}) {
        steps.push_back({.row = row, .index = i, .pause = 0.25F, .pauseFixed = c.fixed});
      }
    }
    const double start = table.Now();
    table.view->StartRoutine(table.view->Deal(steps), "deal");
    // -1 marks a card not yet seen to leave; one that never leaves keeps it and fails the
    // comparison, even for step 0.
    std::vector<double> left(steps.size(), -1);
    // 400 frames are over 6 s at 60 a second, well past the slowest deal. Positions are read
    // before the frame advances, so a card that leaves at once is timed near 0.
    for (int frame = 0; frame < 400; ++frame) {
      for (size_t s = 0; s < steps.size(); ++s) {
        const SpriteCard* card = table.view->CardAt(steps[s].row, steps[s].index);
        if (left[s] < 0 && card->GetNode().LocalPosition().x != 800) left[s] = table.Now() - start;
      }
      table.world.Frames(1);
    }
    // A departure is seen only at a frame's edge, so the tolerance is one and a half frames, 0.025
    // s.
    for (size_t s = 0; s < steps.size(); ++s) EXPECT_NEAR(left[s], s * c.gap, 1.5 / 60) << "step " << s;
    for (int i = 0; i < 3; ++i) {
      // Index 2 is dealt first; were it placed by its turn in the deal, it would land at 400 and
      // not at 80.
      EXPECT_NEAR(table.view->CardAt(Row::Player, i)->GetNode().LocalPosition().x, 400 - i * 160, 0.01);
      EXPECT_NEAR(table.view->CardAt(Row::Dealer, i)->GetNode().LocalPosition().y, 300, 0.01);
      EXPECT_TRUE(table.view->CardAt(Row::Dealer, i)->IsCardBack()) << "dealt face down";
    }
    EXPECT_TRUE(table.view->Cards(Row::Board).empty());
  }
}

// A step naming a card the hand does not have takes no time: the next card leaves at once.
TEST(HouseRowCardView, AStepWithoutItsCardSkipsItsPause) {
  RowTable table(3, Scale::ThreeCard);
  table.view->TakeCards(kPlayer, kDealer);
  const double start = table.Now();
  // The player holds three cards, so index 5 has none, and there is no board. If their pauses of 1
  // s counted, the last card would leave at 2.25 s instead of 0.25 s.
  table.view->StartRoutine(table.view->Deal({{.row = Row::Player, .index = 0, .pause = 0.25F},
                                             {.row = Row::Player, .index = 5, .pause = 1},
                                             {.row = Row::Board, .index = 0, .pause = 1},
                                             {.row = Row::Player, .index = 1}}),
                           "deal");
  double left = -1;
  for (int frame = 0; frame < 240 && left < 0; ++frame) {
    table.world.Frames(1);
    if (table.view->CardAt(Row::Player, 1)->GetNode().LocalPosition().x != 800) left = table.Now() - start;
  }
  EXPECT_NEAR(left, 0.25, 1.5 / 60);
}

TEST(HouseRowCardView, ATurnTurnsOnlyTheCardOfThatIndex) {
  RowTable table(3, Scale::ThreeCard);
  table.view->TakeCards(kPlayer, kDealer);
  // Dealer cards 0 and 1 have no step here; they exist from TakeCards on and must stay face down.
  table.view->StartRoutine(table.view->Deal({{.row = Row::Player, .index = 0},
                                             {.row = Row::Player, .index = 1},
                                             {.row = Row::Player, .index = 2},
                                             {.row = Row::Dealer, .index = 2, .turn = true}}),
                           "deal");
  table.world.Frames(60);
  table.view->Turn(Row::Player, 1);
  table.view->Turn(Row::Dealer, 7);  // no such card
  table.world.Frames(60);
  const std::vector<bool> playerUp = {false, true, false};
  const std::vector<bool> dealerUp = {false, false, true};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(!table.view->CardAt(Row::Player, i)->IsCardBack(), playerUp[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(!table.view->CardAt(Row::Dealer, i)->IsCardBack(), dealerUp[static_cast<size_t>(i)]) << i;
  }
  // The range takes in card 1, which is already up, so this also checks that the call does not put
  // a face-up card face down again.
  table.view->StartRoutine(table.view->TurnCards(Row::Player, 0, 3, 0.2F, false), "turn");
  table.world.Frames(90);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(table.view->CardAt(Row::Player, i)->IsCardBack()) << i;
}

// The closed-hand deal: every card on its index spot, the player's all up, the dealer's first
// alone; the dealer's cards leave only after the player's last and the pause after it.
TEST(HouseRowCardView, AClosedHandDealTurnsThePlayersCardsAndTheDealersFirst) {
  RowTable table(3, Scale::FiveCard);
  table.view->TakeCards(kPlayer, kDealer);
  const auto steps = HouseRowCardView::ClosedHandDeal(3, {.betweenCards = 0.1F, .afterPlayer = 0.5F});
  // Three deals a side, a turn for each of the player's cards and one turn for the dealer's first
  // card.
  ASSERT_EQ(steps.size(), 3U + 3U + 3U + 1U);
  const double start = table.Now();
  table.view->StartRoutine(table.view->Deal(steps), "deal");
  double dealerLeft = -1;
  for (int frame = 0; frame < 180; ++frame) {
    table.world.Frames(1);
    const SpriteCard* first = table.view->CardAt(Row::Dealer, 0);
    if (dealerLeft < 0 && first->GetNode().LocalPosition().x != 800) dealerLeft = table.Now() - start;
  }
  // The player's last card is followed by its own betweenCards pause as well as by afterPlayer: 3
  // * 0.1 + 0.5 is 0.8 s, not 0.7 s.
  EXPECT_NEAR(dealerLeft, 3 * 0.1 + 0.5, 1.5 / 60);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(table.view->CardAt(Row::Player, i)->GetNode().LocalPosition().x, 400 - i * 160, 0.01);
    EXPECT_NEAR(table.view->CardAt(Row::Dealer, i)->GetNode().LocalPosition().x, 400 - i * 160, 0.01);
    EXPECT_FALSE(table.view->CardAt(Row::Player, i)->IsCardBack()) << i;
    EXPECT_EQ(table.view->CardAt(Row::Dealer, i)->IsCardBack(), i > 0) << i;
  }
}

TEST(HouseRowCardView, EitherHandsBestIsLitWithItsOwnersFrame) {
  // ShowHighestCardDealer takes no result, so the rows for the dealer's hand carry isWin false,
  // the value their lit frame is checked against.
  struct Case {
    const char* what;
    Scale scale;
    std::vector<int> player, dealer;
    bool dealerHand;
    bool isWin;
    std::set<int> lit;
  };
  const std::vector<int> fivePlayer = {C(9, 'h'), C(9, 'c'), C(4, 's'), C(4, 'd'), C(13, 'h')};
  const std::vector<int> fiveDealer = {C(12, 'h'), C(12, 'c'), C(12, 's'), C(2, 'd'), C(7, 'c')};
  const Case cases[] = {
      {"three cards, the player's pair won", Scale::ThreeCard, kPlayer, kDealer, false, true, {C(9, 'h'), C(9, 'c')}},
      {"a game's own scale, the player's pair lit whole",
       Scale::WholeHand,
       kPlayer,
       kDealer,
       false,
       true,
       {C(9, 'h'), C(9, 'c'), C(4, 's')}},
      {"three cards, the dealer's pair", Scale::ThreeCard, kPlayer, kDealer, true, false, {C(12, 'h'), C(12, 'c')}},
      {"five cards, the player's two pairs lost",
       Scale::FiveCard,
       fivePlayer,
       fiveDealer,
       false,
       false,
       {C(9, 'h'), C(9, 'c'), C(4, 's'), C(4, 'd')}},
      {"five cards, the dealer's trips",
       Scale::FiveCard,
       fivePlayer,
       fiveDealer,
       true,
       false,
       {C(12, 'h'), C(12, 'c'), C(12, 's')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowTable table(static_cast<int>(c.player.size()), c.scale);
    table.view->TakeCards(c.player, c.dealer);
    // No deal is run: the highlight works on the cards as TakeCards leaves them.
    table.world.Frames(2);
    const std::vector<int>& ids = c.dealerHand ? c.dealer : c.player;
    CardHand hand;
    // The whole-hand scale comes here too; its view does not look at the rank, but it still needs
    // the three cards in listCard.
    if (c.scale != Scale::FiveCard) {
      hand = CardHand(std::vector<Card>{Card(ids[0]), Card(ids[1]), Card(ids[2])});
      ThreeCardPokerHandRanker::CalculateHandRank(hand);
    } else {
      hand = CardHandRanker::CalculateHandRankFromListCardID(ids);
    }
    if (c.dealerHand) {
      table.view->ShowHighestCardDealer(hand);
    } else {
      table.view->ShowHighestCardPlayer(hand, c.isWin);
    }
    table.world.Frames(60);
    ASSERT_EQ(table.view->Pool().size(), c.player.size() * 2);
    // The pool holds both hands, so a card lit by mistake on the other side is checked as well.
    testing::ExpectLit(table.view->Pool(), c.lit, c.isWin);
  }
}

// The player's best lit, then the dealer's: a board's table greys every card again, a closed-hand
// table only the dealer's row, so the player's light stays.
TEST(HouseRowCardView, TheGreyScopeDecidesWhetherTheDealersLightKeepsThePlayers) {
  using Grey = HouseRowCardView::GreyScope;
  const std::vector<int> player = {C(9, 'h'), C(9, 'c'), C(4, 's'), C(4, 'd'), C(13, 'h')};
  const std::vector<int> dealer = {C(12, 'h'), C(12, 'c'), C(12, 's'), C(2, 'd'), C(7, 'c')};
  const std::set<int> playerBest = {C(9, 'h'), C(9, 'c'), C(4, 's'), C(4, 'd')};
  const std::set<int> dealerBest = {C(12, 'h'), C(12, 'c'), C(12, 's')};
  for (const Grey grey : {Grey::Table, Grey::OwnRow}) {
    SCOPED_TRACE(grey == Grey::Table ? "the table" : "the own row");
    RowTable table(5, Scale::FiveCard, grey);
    table.view->TakeCards(player, dealer);
    table.world.Frames(2);
    // The order carries the test: the dealer's call comes second, with no frame between, and its
    // greying is what may put out the player's light.
    table.view->ShowHighestCardPlayer(CardHandRanker::CalculateHandRankFromListCardID(player), true);
    table.view->ShowHighestCardDealer(CardHandRanker::CalculateHandRankFromListCardID(dealer));
    table.world.Frames(60);
    // With Grey::Table the player's row must end with nothing lit; with Grey::OwnRow its two pairs
    // stay lit and the king stays out.
    testing::ExpectLit(table.view->Cards(Row::Player), grey == Grey::OwnRow ? playerBest : std::set<int>{}, true);
    testing::ExpectLit(table.view->Cards(Row::Dealer), dealerBest, false);
  }
}

}  // namespace
}  // namespace baize
