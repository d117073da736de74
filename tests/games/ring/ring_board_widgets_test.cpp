// The widgets of the tables dealt with a board, without a screen: cards from the dealer's seat,
// the board's five places, a fold sent to the pot and skipped by the sweep, the showdown spread,
// the winning cards lit among the seat's and the board's, the winner above the dark mask, and the
// view that switches layouts by table size.
#include "games/ring/ring_board_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_card_controller.h"
#include "games/ring/ring_board_cards.h"
#include "games/ring/texas_holdem/texas_holdem_server.h"
#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

int C(int rank, int suit) { return rank * 4 + suit; }  // rank 0 the ace, suits S C D H

struct Sitter {
  std::string name;
  int id;
  Money moneyLeft;
};

engine::Vec2 At(const Card2D* card) { return card->GetNode().WorldPosition(); }

class BoardCardsTest : public ::testing::Test {
 protected:
  void Seat(const RingLayout& layout, int players, bool omaha = false) {
    seats = &Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
    seats->SetLayout(layout);
    Node& muck = Node::Create(world->SceneRoot(), "muck");
    muck.SetLocalPosition({0, 300, 0});
    pot = &Node::Create(world->SceneRoot(), "pot");
    pot->SetLocalPosition({0, -110, 0});
    Node& node = Node::Create(world->SceneRoot(), "cards");
    if (omaha) {
      cards = &node.AddComponent<OmahaPokerCardController>(*seats, muck);
    } else {
      cards = &node.AddComponent<RingBoardCards>(*seats, muck);
    }
    cards->SetLayout(layout);
    cards->SetFoldTarget(pot);
    cards->SetTimeConstant(0.29F, 0.29F, 0.1F);
    world.Frames(1);
    std::vector<Sitter> sitters;
    for (int i = 0; i < players; ++i) sitters.push_back({"P" + std::to_string(i), i, 1'000});
    seats->UpdateAllSeat(sitters);
  }
  // Two rounds of hole cards from the dealer's seat, the user's face up; then the board.
  void Deal(int players, int dealer, int board) {
    for (int index = 0; index < TexasHoldemServer::HOLE_CARDS; ++index) {
      for (int seat = 0; seat < players; ++seat) {
        cards->DealCardToSeat(seat, C(1 + seat, index), index, dealer, seat == 0);
        // Every card sets out from the dealer's plate.
        const engine::Vec2 from = At(cards->GetListCardOfSeat(seat).back());
        const engine::Vec2 dealerAt = seats->GetTransOfSeat(dealer).WorldPosition();
        EXPECT_NEAR(from.x, dealerAt.x, 0.5F);
        EXPECT_NEAR(from.y, dealerAt.y, 0.5F);
      }
    }
    const int ids[] = {C(0, 0), C(12, 2), C(11, 1), C(10, 3), C(3, 0)};
    for (int i = 0; i < board; ++i) cards->DealCommunityCard(ids[i], dealer);
    world.Frames(90);
  }

  testing::TestWorld world;
  RingSeatList* seats = nullptr;
  RingBoardCards* cards = nullptr;
  Node* pot = nullptr;
};

TEST_F(BoardCardsTest, DealsFromTheDealersSeatOntoTheAnchorsAndTheBoardsPlaces) {
  Seat(HoldemLayout7(), 7);
  Deal(7, 4, 5);
  for (int seat = 0; seat < 7; ++seat) {
    SCOPED_TRACE(seat);
    const std::vector<Card2D*>& hole = cards->GetListCardOfSeat(seat);
    ASSERT_EQ(hole.size(), 2U);
    for (int index = 0; index < 2; ++index) {
      const engine::Vec2 anchor = seats->GetCardInCardGroupTrans(seat, index).WorldPosition();
      EXPECT_NEAR(At(hole[index]).x, anchor.x, 0.5F);
      EXPECT_NEAR(At(hole[index]).y, anchor.y, 0.5F);
      EXPECT_EQ(hole[index]->IsCardBack(), seat != 0) << "only the user's turn up";
    }
  }
  const std::vector<Card2D*>& board = cards->BoardCards();
  ASSERT_EQ(board.size(), 5U);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(At(board[i]).x, cards->BoardPlace(i).x, 0.5F);
    EXPECT_NEAR(At(board[i]).y, cards->BoardPlace(i).y, 0.5F);
    EXPECT_FALSE(board[i]->IsCardBack());
  }
  // A sixth board card has no place: nothing is dealt and no view is made.
  const size_t pool = cards->PoolSize();
  cards->DealCommunityCard(C(5, 0), 4);
  EXPECT_EQ(cards->BoardCards().size(), 5U);
  EXPECT_EQ(cards->PoolSize(), pool);
}

// The table makes its cards before it knows its timings: cards made then turn as fast as later ones.
TEST_F(BoardCardsTest, CardsMadeBeforeTheTimingsTurnAtTheTablesPace) {
  Seat(HoldemLayout7(), 2);
  cards->SetTimeConstant(0.29F, 0.5F, 0.1F);
  cards->Prewarm(cards->PoolSize() + 4);
  cards->SetTimeConstant(0.29F, 0.2F, 0.1F);
  cards->SetSpeed(0.5F);
  Deal(2, 1, 5);
  for (int seat = 0; seat < 2; ++seat) {
    for (const Card2D* card : cards->GetListCardOfSeat(seat)) {
      EXPECT_FLOAT_EQ(card->TimeFlipCard(), 0.2F);
      EXPECT_FLOAT_EQ(card->SpeedFlipCard(), 0.5F);
    }
  }
  for (const Card2D* card : cards->BoardCards()) EXPECT_FLOAT_EQ(card->TimeFlipCard(), 0.2F);
}

TEST_F(BoardCardsTest, AFoldGoesDarkToThePotAndTheSweepPassesItByToTakeTheBoardLast) {
  Seat(HoldemLayout5(), 3);
  Deal(3, 2, 3);
  cards->FoldCardAtSeat(1);
  // Both darkened (a third of a turn apart, 0.3 s each) before the first lands in the pot.
  world.Frames(27);
  for (const Card2D* card : cards->GetListCardOfSeat(1)) {
    EXPECT_EQ(card->Face().Tint(), Card2D::kBlackoutColor);
    EXPECT_TRUE(card->GetNode().ActiveSelf());
  }
  world.Frames(60 * 2);
  for (const Card2D* card : cards->GetListCardOfSeat(1)) {
    EXPECT_FALSE(card->GetNode().ActiveSelf());
    EXPECT_NEAR(At(card).x, pot->WorldPosition().x, 0.5F);
    EXPECT_NEAR(At(card).y, pot->WorldPosition().y, 0.5F);
  }
  EXPECT_EQ(cards->GetListCardOfSeat(1).size(), 2U) << "kept until the sweep";
  EXPECT_EQ(cards->ShownCardCount(), 4U + 3U);
  // Seven cards left, 0.1 s apart, then a flight of 0.29 s.
  EXPECT_NEAR(cards->MoveAllCardToPot(), 7 * 0.1F + 0.29F, 1e-4F);
  world.Frames(60 * 2);
  EXPECT_EQ(cards->ShownCardCount(), 0U);
  EXPECT_TRUE(cards->BoardCards().empty());
  // The next hand takes the same views again.
  const size_t pool = cards->PoolSize();
  Deal(3, 0, 5);
  EXPECT_EQ(cards->PoolSize(), pool + 2) << "two more board cards than last hand, no more";
}

// At Omaha the user's folded cards stay where they lie, greyed, while a computer's leave; the next
// round's plain look brings them back, and takes the marks of the user's best high away.
TEST_F(BoardCardsTest, AtOmahaTheUsersFoldStaysGreyUntilTheNextRoundsPlainLook) {
  Seat(OmahaLayout5(), 2, true);
  Deal(2, 1, 3);
  auto& omaha = static_cast<OmahaPokerCardController&>(*cards);
  cards->FoldCardAtSeat(0);
  cards->FoldCardAtSeat(1);
  world.Frames(60 * 2);
  for (const Card2D* card : cards->GetListCardOfSeat(0)) {
    EXPECT_TRUE(card->GetNode().ActiveSelf());
    EXPECT_EQ(card->Face().Tint(), Card2D::kBlackoutColor);
  }
  for (const Card2D* card : cards->GetListCardOfSeat(1)) EXPECT_FALSE(card->GetNode().ActiveSelf());
  omaha.ResetHighLight(0);
  const Card2D* hole = cards->GetListCardOfSeat(0)[0];
  const Card2D* board = cards->BoardCards()[0];
  omaha.HighlightCard(0, {hole->ID(), board->ID()}, true);
  for (const Card2D* card : cards->GetListCardOfSeat(0)) {
    EXPECT_EQ(card->Face().Tint(), CardView::kWhite);
    EXPECT_EQ(dynamic_cast<const OmahaCard2D&>(*card).HighShown(), card == hole);
  }
  EXPECT_TRUE(dynamic_cast<const OmahaCard2D&>(*board).HighShown());
  EXPECT_FALSE(dynamic_cast<const OmahaCard2D&>(*cards->BoardCards()[1]).HighShown());
  omaha.ResetHighLight(0);
  EXPECT_FALSE(dynamic_cast<const OmahaCard2D&>(*hole).HighShown());
  EXPECT_FALSE(dynamic_cast<const OmahaCard2D&>(*board).HighShown());
}

TEST_F(BoardCardsTest, AtShowdownAComputerSeatsCardsSpreadWholeAndTheUsersStay) {
  for (const RingLayout* layout : {&HoldemLayout5(), &HoldemLayout7()}) {
    SCOPED_TRACE(layout->name);
    Seat(*layout, static_cast<int>(layout->seats.size()));
    Deal(seats->SeatCount(), 0, 3);
    const std::vector<engine::Vec2> user = {At(cards->GetListCardOfSeat(0)[0]), At(cards->GetListCardOfSeat(0)[1])};
    for (int seat = 0; seat < seats->SeatCount(); ++seat) {
      cards->ShowdownFan(seat, {C(1 + seat, 0), C(1 + seat, 1)});
    }
    world.Frames(60 * 2);
    EXPECT_EQ(At(cards->GetListCardOfSeat(0)[0]).x, user[0].x);
    EXPECT_EQ(At(cards->GetListCardOfSeat(0)[1]).x, user[1].x);
    for (int seat = 1; seat < seats->SeatCount(); ++seat) {
      SCOPED_TRACE(seat);
      const std::vector<Card2D*>& hole = cards->GetListCardOfSeat(seat);
      EXPECT_FALSE(hole[0]->IsCardBack());
      EXPECT_FALSE(hole[1]->IsCardBack());
      const SeatPlace& place = layout->seats[static_cast<size_t>(seat)];
      const float width = 150 * std::max(place.cardScale, place.showdownScale);
      const float apart = std::abs(At(hole[1]).x - At(hole[0]).x);
      // Where the layout spreads a seat, both cards show whole; elsewhere they stay as dealt.
      if (place.showdownScale > 0) {
        EXPECT_GE(apart, width);
      } else {
        EXPECT_NEAR(apart, place.cardStep, 0.5F);
      }
    }
    seats->GetNode().Destroy();
    cards->GetNode().Destroy();
    world.Frames(1);
  }
}

TEST_F(BoardCardsTest, TheWinnersCardsAreLitAmongItsOwnAndTheBoardsAndNoOthers) {
  Seat(HoldemLayout5(), 2);
  Deal(2, 1, 5);
  // Seat 1 holds 3d and 3c: a pair with the board's ace, king, queen.
  const std::vector<int> lit = {C(2, 2), C(2, 1), C(0, 0), C(12, 2), C(11, 1)};
  cards->HighlightCards(1, lit);
  world.Frames(60 * 2);
  std::vector<Card2D*> all = cards->GetListCardOfSeat(1);
  all.insert(all.end(), cards->BoardCards().begin(), cards->BoardCards().end());
  for (const Card2D* card : all) {
    const bool shouldLight = std::find(lit.begin(), lit.end(), card->ID()) != lit.end();
    EXPECT_EQ(card->Face().Tint(), shouldLight ? CardView::kWhite : Card2D::kBlackoutColor) << card->ID();
  }
  EXPECT_EQ(cards->GetListCardOfSeat(1).size(), 2U);
  EXPECT_EQ(cards->GetListCardOfSeat(0)[0]->Face().Tint(), CardView::kWhite) << "the user's cards are not the winner's";
}

TEST_F(BoardCardsTest, TheWinnerStandsAboveTheDarkUntilTheSeatsAreDismissed) {
  Seat(HoldemLayout7(), 7);
  Deal(7, 0, 5);
  Node& mask = seats->BlackMask();
  EXPECT_FALSE(mask.ActiveSelf());
  seats->StartRoutine(seats->AnimWinPlayer(5));
  world.Frames(60 * 2);
  EXPECT_TRUE(mask.ActiveSelf());
  EXPECT_FLOAT_EQ(mask.GroupAlpha(), 1);
  for (int seat = 0; seat < 7; ++seat) {
    const bool above = seats->GetSeat(seat).GetNode().SiblingIndex() > mask.SiblingIndex();
    EXPECT_EQ(above, seat == 5) << seat;
  }
  EXPECT_FLOAT_EQ(seats->GetSeat(5).CardGroup().LocalScale().x, RingSeat::kWinCardScale);
  seats->HideBlackMask();
  world.Frames(60);
  EXPECT_TRUE(mask.ActiveSelf()) << "faded, not hidden";
  EXPECT_FLOAT_EQ(mask.GroupAlpha(), 0);
  seats->DismissAllSeat();
  EXPECT_FALSE(mask.ActiveSelf());
  EXPECT_FALSE(seats->GetSeat(5).IsRaised());
  EXPECT_FLOAT_EQ(seats->GetSeat(5).CardGroup().LocalScale().x, 1);
  // The next winner is raised above the mask again, whichever seat was before.
  seats->StartRoutine(seats->AnimWinPlayer(1));
  world.Frames(60);
  EXPECT_GT(seats->GetSeat(1).GetNode().SiblingIndex(), mask.SiblingIndex());
  EXPECT_LT(seats->GetSeat(5).GetNode().SiblingIndex(), mask.SiblingIndex());
  // On a table already dark, a next winner rises at once and the last goes back under.
  seats->ResetWinPlayer();
  seats->StartRoutine(seats->AnimWinPlayer(3));
  world.Frames(1);
  EXPECT_FLOAT_EQ(mask.GroupAlpha(), 1);
  EXPECT_TRUE(seats->GetSeat(3).IsRaised());
  EXPECT_GT(seats->GetSeat(3).GetNode().SiblingIndex(), mask.SiblingIndex());
  EXPECT_LT(seats->GetSeat(1).GetNode().SiblingIndex(), mask.SiblingIndex());
}

// A low's digits stand in the hand name's place while they show; the name comes back after.
TEST_F(BoardCardsTest, ALowsDigitsTakeTheNamesPlaceWhileTheyShow) {
  Seat(OmahaLayout5(), 2, true);
  seats->ShowPlayerHandText(1, "Flush");
  seats->ShowLowHandText("75321", 1);
  const Node& name = seats->GetSeat(1).GetNode().Require("handLabel");
  const Node& low = seats->GetSeat(1).GetNode().Require("lowLabel");
  EXPECT_FALSE(name.ActiveSelf());
  EXPECT_TRUE(low.ActiveSelf());
  EXPECT_EQ(low.Property("text"), engine::Value(std::string("Low Hand 75321")));
  seats->DismissLowHand(0, true);
  EXPECT_TRUE(name.ActiveSelf());
  EXPECT_FALSE(low.ActiveSelf());
}

// A hand dismissed while it is still being shown: the next deal takes the same views from the
// pool, and nothing of the last hand (a fold, the lit cards, the winner, a late darkening) plays
// on over them.
TEST_F(BoardCardsTest, NothingOfAHandDismissedMidShowActsOnTheNextDeal) {
  Seat(HoldemLayout5(), 3);
  Deal(3, 0, 5);
  cards->FoldCardAtSeat(2);
  cards->HighlightCards(1, {C(2, 0), C(2, 1), C(0, 0), C(12, 2), C(11, 1)});
  cards->DoBlackoutCardAtSeat(0, C(1, 0));
  seats->StartRoutine(seats->AnimWinPlayer(1));
  world.Frames(2);
  seats->DismissAllSeat();
  cards->Dismiss();

  std::vector<Sitter> sitters;
  for (int i = 0; i < 3; ++i) sitters.push_back({"P" + std::to_string(i), i, 1'000});
  seats->UpdateAllSeat(sitters);
  Deal(3, 0, 5);
  world.Frames(60 * 2);
  std::vector<Card2D*> dealt = cards->BoardCards();
  for (int seat = 0; seat < 3; ++seat) {
    const std::vector<Card2D*>& hole = cards->GetListCardOfSeat(seat);
    dealt.insert(dealt.end(), hole.begin(), hole.end());
  }
  ASSERT_EQ(dealt.size(), 11U);
  for (const Card2D* card : dealt) {
    EXPECT_TRUE(card->GetNode().ActiveSelf()) << card->ID();
    EXPECT_EQ(card->Face().Tint(), CardView::kWhite) << card->ID();
  }
  EXPECT_FALSE(seats->GetSeat(1).IsRaised());
  EXPECT_FLOAT_EQ(seats->GetSeat(1).CardGroup().LocalScale().x, 1);
  EXPECT_FALSE(seats->BlackMask().ActiveSelf());
}

// The hold'em view on the real widgets, as a table builds it.
class HoldemView final : public BoardWidgets<TexasHoldemTableView, TexasHoldemGameSettingPanel> {
 public:
  using BoardWidgets::BoardWidgets;
  TexasHoldemSettings ChosenSettings() const override { return {}; }
};

TEST(BoardWidgets, TheTablesSizePicksItsLayoutAndEveryNewSeatTakesTheTimings) {
  testing::TestWorld world;
  auto& seats = Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
  seats.SetLayout(HoldemLayout5());
  RingPotView& pot = RingPotView::Create(world->SceneRoot(), HoldemLayout5(), seats);
  RingPotView& pot7 = RingPotView::Create(world->SceneRoot(), HoldemLayout7(), seats);
  Node& muck = Node::Create(world->SceneRoot(), "muck");
  auto& cards = Node::Create(world->SceneRoot(), "cards").AddComponent<RingBoardCards>(seats, muck);
  auto& raise = Node::Instantiate(world->SceneRoot(), "ring/RaisePanel", "raise").AddComponent<RingRaisePanel>();
  auto& buttons = Node::Instantiate(world->SceneRoot(), "ring/ButtonBar", "buttons").AddComponent<RingButtonBar>(raise);
  HoldemView view({&seats, &pot, &cards, &buttons, &raise, nullptr}, cards, {&HoldemLayout5(), &pot},
                  {&HoldemLayout7(), &pot7});
  world.Frames(1);
  const BoardTimings slow = BoardTimings::At(2);
  for (const bool seven : {true, false, true}) {
    SCOPED_TRACE(seven);
    // Cards still on the old seats' fans are the table's to keep: they survive the old seats.
    view.DealHoleCard(1, C(5, 1), 0, false);
    world.Frames(30);
    view.UseLayout(seven);
    world.Frames(1);
    EXPECT_EQ(cards.ShownCardCount(), 0U);
    EXPECT_EQ(cards.PoolSize(), 1U);
    view.ApplyTimes(slow, 2);
    EXPECT_EQ(seats.SeatCount(), seven ? 7 : 5);
    // Only the pot of the layout in play shows.
    view.ShowPot(120, false);
    EXPECT_TRUE((seven ? pot7 : pot).GetNode().ActiveSelf());
    EXPECT_FALSE((seven ? pot : pot7).GetNode().ActiveSelf());
    // A bet of the new seats flies to the pot at the table's speed.
    view.ShowAction(seats.SeatCount() - 1, RingAction::BET, 40);
    view.BubbleToPot(seats.SeatCount() - 1);
    const RingActionItem& bubble = seats.GetSeat(seats.SeatCount() - 1).Bubble();
    world.Frames(static_cast<int>(60 * (slow.timeFadeOutShowActionItem + slow.timePotMoneyItemMoveFromSeatToPot)) - 6);
    EXPECT_TRUE(bubble.Shown()) << "still on its way at the slow speed";
    world.Frames(30);
    EXPECT_FALSE(bubble.Shown());
  }
  // The board's places follow the layout in play.
  view.DealBoardCard(C(0, 0));
  world.Frames(60);
  EXPECT_NEAR(At(cards.BoardCards()[0]).x, HoldemLayout7().board.x - 2 * HoldemLayout7().boardStep, 0.5F);
  view.ShowWinner(2);
  view.SweepCards();
  world.Frames(60);
  EXPECT_FLOAT_EQ(seats.BlackMask().GroupAlpha(), 0) << "the sweep takes the dark away";
}

}  // namespace
}  // namespace baize
