// The blackjack widgets on a bare scene: where a hand's cards lie, what the card view does with a
// split and quick deals, what the chip view shows for a split, a surrender and the wins of a
// doubled pot, which buttons each moment shows, and what the strip says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/widgets.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_hand_ranker.h"
#include "games/blackjack/blackjack_pay_panels.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_setting_panel.h"
#include "games/blackjack/classic/blackjack_layout.h"
#include "games/blackjack/spanish21/spanish21_layout.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/chip_fixture.h"

namespace baize {
namespace {

using engine::Node;
using engine::Vec3;
using testing::C;

// HandPlaces is pure arithmetic on a HandPlace and a count, so no scene is built. Centred growth
// puts the middle of the row on the anchor: three cards 80 apart start at 100 - 80 = 20. Rightward
// growth keeps the first card on the anchor however many follow.
TEST(BlackjackHandPlaces, EveryCardKeepsItsCornerAndAHandKeepsToItsWidth) {
  struct Case {
    HandGrowth growth;
    int count;
    float maxWidth;
    float firstX;  // anchor at x 100
    float spacing;
  };
  // A maxWidth of 0 sets no limit, so the three-card rows keep their full spacing of 80. Twelve
  // cards have 11 gaps, and half of them, 5.5, lie left of a centred anchor.
  const Case cases[] = {
      {HandGrowth::Centred, 1, 0, 100, 0},
      {HandGrowth::Centred, 3, 0, 100 - 80, 80},
      {HandGrowth::Rightward, 3, 0, 100, 80},
      // Squeezed to stay 400 wide: (400 - 150) / 5.
      {HandGrowth::Rightward, 6, 400, 100, 50 * 1.0F + 2},
      // Too many to fit: never closer than the corner index allows.
      {HandGrowth::Centred, 12, 400, 100 - 5.5F * BaseCardController::kMinFanSpacing,
       BaseCardController::kMinFanSpacing},
  };
  for (const Case& c : cases) {
    const HandPlace place{
        .anchor = {100, 20, 0}, .scale = 1, .spacing = 80, .maxWidth = c.maxWidth, .growth = c.growth};
    const std::vector<CardPlace> places = BlackjackCardView::HandPlaces(place, c.count);
    // This must stop the test on a mismatch, because places[0] is read straight after.
    ASSERT_EQ(places.size(), static_cast<size_t>(c.count));
    EXPECT_FLOAT_EQ(places[0].position.x, c.firstX) << c.count;
    // A one-card hand has no gap to measure and skips this loop, so the spacing of 0 in its case
    // is never compared.
    for (size_t i = 1; i < places.size(); ++i) {
      EXPECT_FLOAT_EQ(places[i].position.x - places[i - 1].position.x, c.spacing) << c.count;
      EXPECT_EQ(places[i].position.y, 20);
    }
  }
}

// One world and one card view serve a whole test. A test that runs several cases must therefore
// call Reset itself, or cards of the last case stay in the hands.
class BlackjackCardViewTest : public ::testing::Test {
 protected:
  BlackjackCardViewTest() {
    view = &Node::Create(world->SceneRoot(), "cards").AddComponent<BlackjackCardView>();
    world.Frames(1);
    view->Configure(Spanish21Layout().cards);
  }
  // Counts 60 frames to the second, drops the fraction and adds one, so a wait runs slightly long
  // and is never zero frames: 0.175 s is 10.5 frames and becomes 11. Checks placed between two
  // events need a margin wider than these extra frames.
  void Seconds(double s) { world.Frames(static_cast<int>(s * 60) + 1); }
  // Starts a deal for each card and waits only the gap before the next, not for the deal to end. A
  // short gap makes deals overlap; a gap of 1 lets them run one after another.
  void Deal(int pot, std::vector<int> ids, double gap) {
    for (int id : ids) {
      view->StartRoutine(view->DealToPot(pot, id));
      Seconds(gap);
    }
  }
  // Reads where the cards are now, in hand order, so call it after the slides have ended to get
  // resting places.
  std::vector<float> Xs(int pot) const {
    std::vector<float> xs;
    for (SpriteCard* card : view->Hand(pot)) xs.push_back(card->GetNode().LocalPosition().x);
    return xs;
  }

  testing::TestWorld world;
  BlackjackCardView* view = nullptr;
};

// Both tables deal the player's two cards, then the dealer's, each starting while the last still
// slides; the cards turn once the last has had its own settle.
TEST_F(BlackjackCardViewTest, TheOpeningDealGivesEachHandItsCardsInARowThenTurnsThem) {
  struct Case {
    const char* name;
    BlackjackCardLayout layout;
    double turnsAt;  // after the start
  };
  // Four cards start 0.175 s apart, the last at 0.525 s. The classic table then waits 0.5 s, which
  // gives 1.025 s; Spanish 21 waits one more gap, which gives 0.7 s.
  const Case cases[] = {{"classic", ClassicBlackjackLayout().cards, 3 * 0.175 + 0.5},
                        {"Spanish 21", Spanish21Layout().cards, 4 * 0.175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->Configure(c.layout);
    view->Reset();
    view->StartRoutine(view->AnimStartGame({C(8, 's'), C(9, 'h')}, {C(6, 'd'), C(10, 'c')}));
    // Halfway between two starts: at about 0.26 s the cards of 0 and 0.175 s are out and the
    // third, due at 0.35 s, is not. The next wait lands the same way between the third and the
    // fourth.
    Seconds(0.175 * 1.5);
    EXPECT_EQ(view->Hand(0).size(), 2U);
    EXPECT_TRUE(view->DealerHand().empty());
    Seconds(0.175);
    EXPECT_EQ(view->DealerHand().size(), 1U);
    // Takes off the 2.5 gaps already waited and stops a tenth of a second before the turn, when
    // the four cards are dealt and the player's first still shows its back.
    Seconds(c.turnsAt - 0.175 * 2.5 - 0.1);
    EXPECT_EQ(view->DealerHand().size(), 2U);
    EXPECT_TRUE(view->Hand(0)[0]->IsCardBack());
    Seconds(0.75);
    for (SpriteCard* card : view->Hand(0)) EXPECT_FALSE(card->IsCardBack());
    EXPECT_FALSE(view->DealerHand()[0]->IsCardBack());
    // The dealer's second card is the hole card and must stay face down when the others turn.
    EXPECT_TRUE(view->DealerHand()[1]->IsCardBack());
  }
}

TEST_F(BlackjackCardViewTest, QuickDealsLandOnTheirOwnPlacesInOrder) {
  // Five deals start only four frames apart, so later cards set off before the earlier ones have
  // settled.
  Deal(0, {C(2, 's'), C(3, 's'), C(4, 's'), C(5, 's'), C(6, 's')}, 0.05);
  Seconds(1);
  // The places are worked out for the final count of five. Cards sent off when the hand was
  // smaller must still end on the five-card row.
  const std::vector<CardPlace> places = BlackjackCardView::HandPlaces(view->Layout().pots[0], 5);
  ASSERT_EQ(view->Hand(0).size(), 5U);
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_FLOAT_EQ(Xs(0)[i], places[i].position.x) << i;
    EXPECT_FALSE(view->Hand(0)[i]->IsCardBack()) << i;
  }
}

// A split empties its pot into two child pots: pot 0 into 1 and 2, pot 1 into 3 and 4. The first
// card goes to the lower number and the second to the higher.
TEST_F(BlackjackCardViewTest, SplitsMoveTheTwoCardsDownTheTreeAndAFourthHandCannotSplit) {
  view->StartRoutine(view->AnimStartGame({C(8, 's'), C(8, 'h')}, {C(6, 'd'), C(10, 'c')}));
  Seconds(2);
  EXPECT_TRUE(view->DealerHand()[1]->IsCardBack());
  std::vector<int> shown;
  // The two new cards are dealt one to each child, 8c to pot 1 and 8d to pot 2, and the callback
  // names the pots in that order.
  view->StartRoutine(view->AnimSplit(0, C(8, 'c'), C(8, 'd'), [&shown](int pot) { shown.push_back(pot); }));
  Seconds(4);
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_TRUE(view->Hand(0).empty());
  ASSERT_EQ(view->Hand(1).size(), 2U);
  EXPECT_EQ(view->Hand(1)[0]->ID(), C(8, 's'));
  EXPECT_EQ(view->Hand(2)[0]->ID(), C(8, 'h'));
  // Without new cards the split only moves the two held. Pot 1 holds 8s and the 8c dealt to it, so
  // these go to pots 3 and 4.
  view->StartRoutine(view->AnimSplit(1));
  Seconds(2);
  EXPECT_EQ(view->Hand(3)[0]->ID(), C(8, 's'));
  EXPECT_EQ(view->Hand(4)[0]->ID(), C(8, 'c'));
  // A split hand grows to the right of its first card, which stays where it landed.
  const float first = Xs(3)[0];
  Deal(3, {C(2, 'c'), C(3, 'c')}, 0.6);
  EXPECT_FLOAT_EQ(Xs(3)[0], first);
  EXPECT_GT(Xs(3)[2], Xs(3)[1]);
  // Pot 3 has no children: nothing moves.
  view->StartRoutine(view->AnimSplit(3));
  Seconds(2);
  // The three cards are the 8s that came by the split and the two dealt since; the refused split
  // must not lose or move them.
  EXPECT_EQ(view->Hand(3).size(), 3U);
}

TEST_F(BlackjackCardViewTest, TwoDealtHandsGetACardInTurnAndEndFaceUp) {
  // A copy, so that the two changed flags stay within this test.
  BlackjackCardLayout layout = Spanish21Layout().cards;
  layout.roundByRound = true;
  layout.dealerFirst = true;
  view->Configure(layout);
  view->StartRoutine(
      view->AnimStartGame(std::vector<BlackjackCardView::PotCards>{{.pot = 1, .ids = {C(5, 's'), C(6, 's')}},
                                                                   {.pot = 2, .ids = {C(7, 'h'), C(8, 'h')}}},
                          {C(9, 'd'), C(10, 'c')}));
  // The dealer, then each hand: a card each round.
  Seconds(0.175 * 2.5);
  // Three hands take part, so a round is three starts: 0, 0.175 and 0.35 s. At 0.44 s the first
  // round is out, and the dealer's second card is not due until 0.525 s.
  EXPECT_EQ(view->DealerHand().size(), 1U);
  EXPECT_EQ(view->Hand(1).size(), 1U);
  EXPECT_EQ(view->Hand(2).size(), 1U);
  Seconds(3);
  for (int pot : {1, 2}) {
    ASSERT_EQ(view->Hand(pot).size(), 2U) << pot;
    for (SpriteCard* card : view->Hand(pot)) EXPECT_FALSE(card->IsCardBack()) << pot;
  }
  EXPECT_EQ(view->Hand(2)[1]->ID(), C(8, 'h'));
  // Cards go to the pots named in PotCards, not to pots counted from 0, so pot 0 stays empty.
  EXPECT_TRUE(view->Hand(0).empty());
  EXPECT_FALSE(view->DealerHand()[0]->IsCardBack());
  EXPECT_TRUE(view->DealerHand()[1]->IsCardBack());
}

TEST_F(BlackjackCardViewTest, TheBustTintTakesFixedTimeAndAResetDealsWhiteAgain) {
  // The tint must be unfinished after about 0.25 s and complete after about 0.55 s at both speeds.
  // If it followed the speed, it would last four times as long at 0.5 as at 2.0, and could not
  // meet both checks at both speeds.
  for (const float speed : {0.5F, 2.0F}) {
    view->Reset();
    view->SetSpeed(speed);
    Deal(0, {C(10, 's'), C(9, 's'), C(5, 'h')}, 1);
    Seconds(1);
    // The pot is tinted because this call says so; the test gives it 10, 9 and 5, which make 24.
    view->TintBusted(0);
    Seconds(0.25);
    EXPECT_NE(view->Hand(0)[0]->Face().Tint(), view->Layout().bustTint) << speed;
    Seconds(0.3);
    EXPECT_EQ(view->Hand(0)[0]->Face().Tint(), view->Layout().bustTint) << speed;
  }
  // The pot was left tinted by the loop, so this shows that the tint does not carry over to a card
  // dealt after a reset.
  view->Reset();
  Deal(0, {C(4, 'd')}, 1);
  EXPECT_EQ(view->Hand(0)[0]->Face().Tint(), CardView::kWhite);
}

TEST_F(BlackjackCardViewTest, TheAcesOfASplitPotAreLitWhereverTheyWent) {
  view->StartRoutine(view->AnimStartGame({C(14, 's'), C(14, 'h')}, {C(6, 'd'), C(10, 'c')}));
  Seconds(2);
  // Pot 1 receives a third ace and pot 2 a nine, so pot 1 ends with two aces of which only the
  // first belonged to the opening hand.
  view->StartRoutine(view->AnimSplit(0, C(14, 'c'), C(9, 'd')));
  Seconds(4);
  // Asked for pot 0, which is empty by now: the view has to follow its first two cards to pots 1
  // and 2.
  view->StartRoutine(view->HighLightAces(0));
  Seconds(1.5);
  EXPECT_TRUE(view->Hand(1)[0]->FrameMyUser().ActiveSelf());
  EXPECT_TRUE(view->Hand(2)[0]->FrameMyUser().ActiveSelf());
  // The ace dealt later to a split hand is no part of the first two cards.
  EXPECT_FALSE(view->Hand(1)[1]->FrameMyUser().ActiveSelf());
  EXPECT_FALSE(view->DealerHand()[0]->FrameMyUser().ActiveSelf());
}

// A hand lit in turn: each card framed or greyed a fifth of a second after the last, and the
// dealer's card beside it left as it was.
TEST_F(BlackjackCardViewTest, AHandLitInTurnFramesItsCardsOneByOneAndLeavesTheOthers) {
  view->StartRoutine(view->AnimStartGame({C(10, 's'), C(9, 'h'), C(9, 'd')}, {C(6, 'd')}));
  Seconds(3);
  // Holds the card pointers for the rest of the test; the cards stay in play, as nothing resets
  // the view.
  const std::vector<SpriteCard*> hand = view->Hand(0);
  ASSERT_EQ(hand.size(), 3U);
  // The first list is the cards to walk through, the second those to frame. hand[1] is only in the
  // first, so it is greyed instead.
  view->StartRoutine(view->LightInTurn(hand, {hand[0], hand[2]}));
  // The turns come at 0, 0.2 and 0.4 s. This check falls after the first, and the one after the
  // next wait, at about 0.45 s, falls after the third.
  Seconds(0.1);
  EXPECT_TRUE(hand[0]->FrameMyUser().ActiveSelf());
  EXPECT_FALSE(hand[2]->FrameMyUser().ActiveSelf()) << "the last card waits its turn";
  Seconds(0.35);
  EXPECT_TRUE(hand[2]->FrameMyUser().ActiveSelf());
  Seconds(1);
  EXPECT_FALSE(hand[1]->FrameMyUser().ActiveSelf());
  EXPECT_NE(hand[1]->Face().Tint(), CardView::kWhite) << "the card out of the hand is greyed";
  EXPECT_EQ(hand[0]->Face().Tint(), CardView::kWhite);
  EXPECT_EQ(view->DealerHand()[0]->Face().Tint(), CardView::kWhite);
  EXPECT_FALSE(view->DealerHand()[0]->FrameMyUser().ActiveSelf());
}

// Seven pots in a row, the side bets beside them, each pot with its double and win places.
class BlackjackChipViewTest : public testing::ChipFixture {
 protected:
  // The bets lie at y 0 with the dealer above and the player below, so the sign of a chip's y
  // tells which side it is heading for. Tests rely on this and on the dealer's anchor at y 400.
  BlackjackChipViewTest() {
    Node& table = Node::Create(world->SceneRoot(), "table");
    Node& player = Node::Create(table, "player");
    player.SetLocalPosition({0, -500, 0});
    Node& dealer = Node::Create(table, "dealer");
    dealer.SetLocalPosition({0, 400, 0});
    const auto at = [&table](float x, float y) {
      Node& node = Node::Create(table, "place");
      node.SetLocalPosition({x, y, 0});
      return &node;
    };
    for (int spot = 0; spot < BlackjackChipView::kSpots; ++spot) {
      const float x = -800 + 200 * static_cast<float>(spot);
      auto& s = nodes.spots[static_cast<size_t>(spot)];
      s.bet = at(x, 0);
      // Spots from kPots on are side bets and get a bet place only; a test that needs win places
      // there must add them.
      if (spot >= BlackjackChipView::kPots) continue;
      // Three doubles go down the right of the bet and three win places down the left, 60 apart,
      // so that the stacks do not share a place.
      s.doubles = {at(x + 60, 0), at(x + 60, -60), at(x + 60, -120)};
      s.winPlaces = {at(x - 60, 0), at(x - 60, -60), at(x - 60, -120)};
    }
    for (int i = 0; i < 5; ++i) nodes.bonusPlaces.push_back(at(-300 + 100 * static_cast<float>(i), 200));
    nodes.insurance = at(0, 150);
    view = &table.AddComponent<BlackjackChipView>();
    view->SetPlayerAnchor(&player);
    view->SetDealerAnchor(&dealer);
    view->SetSpots(nodes);
    world.Frames(1);
  }
  // The style is part of the nodes, so the whole set is handed over again; call it before betting.
  void Use(BlackjackChipView::SurrenderStyle style) {
    nodes.surrender = style;
    view->SetSpots(nodes);
  }

  BlackjackChipView::Nodes nodes;
  BlackjackChipView* view = nullptr;
};

TEST_F(BlackjackChipViewTest, ASplitMovesTheStakeAndAFreshOneComesForTheOtherHand) {
  view->AddBet(0, 25);
  view->AddBet(0, 5);
  Seconds(1);
  EXPECT_EQ(view->Stake(0), 30);
  // Split reports whether it took place. The stake of 30 moves to one child pot and a new 30 is
  // laid for the other, so two splits leave three hands with 30 each.
  ASSERT_TRUE(view->Split(0, 30));
  Seconds(1);
  ASSERT_TRUE(view->Split(1, 30));
  Seconds(1);
  EXPECT_EQ(view->Stake(0), 0);
  EXPECT_EQ(view->Stake(1), 0);
  EXPECT_EQ(view->ChipsAt(0), 0U);
  EXPECT_EQ(view->ChipsAt(1), 0U);
  for (int pot : {2, 3, 4}) EXPECT_EQ(view->Stake(pot), 30) << pot;
  EXPECT_EQ(view->ChipsAt(3), 2U);  // 25 + 5, as one stack
  // Pot 3 has no child pots, so the split is refused by a false return.
  EXPECT_FALSE(view->Split(3, 30));
}

// The pill over each ring says what the pot stakes now, a double included, however it was placed.
TEST_F(BlackjackChipViewTest, TheAmountOverARingIsTheStakeInPlay) {
  // std::get throws if the property holds another type, so a cleared ring must hold an empty
  // string, not merely lack an amount.
  const auto amount = [this](int spot) {
    return std::get<std::string>(nodes.spots[static_cast<size_t>(spot)].bet->Property("amount"));
  };
  view->AddBet(0, 5);
  view->AddBet(0, 5);
  EXPECT_EQ(amount(0), "10");
  // The double adds to the same label: 5 + 5 + 10 = 20, although its chips lie on places of their
  // own.
  view->Double(0, 10);
  EXPECT_EQ(amount(0), "20");
  view->ResetRound();
  EXPECT_EQ(amount(0), "");
  view->SetBet(0, 10);  // a rebet
  view->Double(0, 10);
  EXPECT_EQ(amount(0), "20");
  view->ResetRound();
  view->SetBet(0, 10);
  // The label follows the stake: pot 0 loses its text, and pots 1 and 2 show 10 each.
  view->Split(0, 10);
  EXPECT_EQ(amount(0), "");
  EXPECT_EQ(amount(1), "10");
  EXPECT_EQ(amount(2), "10");
  view->SweepPot(2, false, false);
  EXPECT_EQ(amount(2), "");
}

TEST_F(BlackjackChipViewTest, ADoubledPotShowsItsWinOnceInThirdsAndTheBonusOnce) {
  // Stake and double are both 100, so the hand's 300 splits over the three win places as one 100
  // chip each.
  view->SetBet(4, 100);
  view->Double(4, 100);
  Seconds(1);
  EXPECT_EQ(view->DoubleStake(4), 100);
  // 300 for the hand and 5,000 of super bonus.
  view->StartRoutine(view->PayPot(4, 5300, 5000));
  Seconds(3);
  const ChipStack& wins = view->WinChips(4);
  // PayPot's second argument is the whole win, bonus included, and its third says how much of that
  // is bonus. Adding them would give 10,300 here.
  EXPECT_EQ(Worth(wins), 5300);
  // Exactly three 100 chips shows that the bonus was laid in other chips and that the thirds were
  // not laid twice.
  EXPECT_EQ(std::count_if(wins.begin(), wins.end(), [](const ChipRef& c) { return c.chip->money == 100; }), 3);
  // A plain win is one stack of the whole win.
  view->SetBet(5, 50);
  view->StartRoutine(view->PayPot(5, 75));
  Seconds(2);
  EXPECT_EQ(Worth(view->WinChips(5)), 75);
}

// A side bet paid by the stake: one stake beside the bet, then one more on the row for every
// further stake (a rest counts as one), never more than the row holds, each worth the stake.
TEST_F(BlackjackChipViewTest, ASideWinByTheStakeLaysAStakeBesideTheBetThenOneMoreForEachFurtherStake) {
  Node& table = view->GetNode();
  std::vector<Node*> places;
  const auto at = [&table, &places](float x, float y) {
    Node& node = Node::Create(table, "place");
    node.SetLocalPosition({x, y, 0});
    places.push_back(&node);
  };
  at(800, 0);  // beside the bet
  for (int i = 0; i < 8; ++i) at(-700 + 150 * static_cast<float>(i), 300);
  // The fixture gives side bets no win places. Nine are set here, and their order matters: index 0
  // is beside the bet and 1 to 8 are the row.
  nodes.spots[BlackjackChipView::kMatchSpot].winPlaces = places;
  view->SetSpots(nodes);
  // The chips standing where a win stack on that place stands.
  const auto chipsAt = [&table](const Node& place) {
    // A win stack stands 20 left of its place and 40 above it, so the count looks there and not at
    // the node itself.
    const Vec3 base{place.LocalPosition().x - 20, place.LocalPosition().y + 40, 0};
    int count = 0;
    for (const auto& child : table.Children()) {
      // Chips that have been put away can still be children of the table, so inactive ones are
      // left out.
      if (child->Name() != "chip" || !child->ActiveSelf()) continue;
      const Vec3 p = child->LocalPosition();
      if (std::abs(p.x - base.x) < 1 && std::abs(p.y - base.y) < 1) ++count;
    }
    return count;
  };
  struct Case {
    int win;
    size_t stacks;
  };
  // With a stake of 10, a win of 30 is three stakes, 25 is two and a half and counts as three, and
  // 1000 would be a hundred but stops at the nine places. A win of 0 lays nothing.
  for (const Case& c : {Case{10, 1}, Case{30, 3}, Case{25, 3}, Case{1000, 9}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "win " << c.win);
    view->ResetRound();
    view->SetBet(BlackjackChipView::kMatchSpot, 10);
    view->StartRoutine(view->PaySideBetByStake(BlackjackChipView::kMatchSpot, c.win));
    Seconds(4);
    // A stake of 10 is a single chip, so a used place holds one chip and an unused one none.
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(chipsAt(*places[i]), i < c.stacks ? 1 : 0) << "place " << i;
  }
}

TEST_F(BlackjackChipViewTest, ASpotForgetsItsChipsTheMomentTheyAreSentAway) {
  view->SetBet(0, 100);
  view->Double(0, 100);
  view->StartRoutine(view->PayPot(0, 200));
  Seconds(2);
  // Makes sure that there were chips to send, or the zero after the sweep would prove nothing.
  ASSERT_GT(view->ChipsAt(0), 0U);
  view->SweepPot(0, true, true);
  // No frame has run since the sweep: the books are cleared at the call, while the chips still
  // have to travel. A new bet on the spot does not have to wait for them.
  EXPECT_EQ(view->ChipsAt(0), 0U);
  EXPECT_EQ(view->Stake(0) + view->DoubleStake(0), 0);
  Seconds(3);
  // By now the stake, the double and the win have all arrived and been put away.
  EXPECT_EQ(view->ShownChipCount(), 0U);
}

TEST_F(BlackjackChipViewTest, ASurrenderSendsTheLowerHalfOfTheChipsToTheDealer) {
  view->SetBet(2, 99);  // 25 25 25 10 10 1: six chips
  view->Double(2, 10);  // one more
  Seconds(1);
  // Bet and double chips are halved together as one pile of seven: 7 / 2 gives three to the
  // dealer, and the odd chip goes with the player's four.
  view->Surrender(2);
  EXPECT_EQ(view->ChipsAt(2), 0U);
  // Every chip has set off and none has arrived: the dealer is up, the player down.
  Seconds(0.4);
  int towardDealer = 0;
  int towardPlayer = 0;
  for (const auto& child : view->GetNode().Children()) {
    // The table also has the places and anchors as children, so only active nodes named chip are
    // counted.
    if (child->Name() != "chip" || !child->ActiveSelf()) continue;
    (child->LocalPosition().y > 0 ? towardDealer : towardPlayer)++;
  }
  EXPECT_EQ(towardDealer, 3);
  EXPECT_EQ(towardPlayer, 4);
}

TEST_F(BlackjackChipViewTest, AHalfStackSurrenderReturnsTheStakeAndSendsHalfOver) {
  // In this style the chips on the ring are not divided: the stake goes back whole and a separate
  // stack worth half of it goes to the dealer.
  Use(BlackjackChipView::SurrenderStyle::HalfStack);
  view->SetBet(0, 25);
  Seconds(0.5);
  view->Surrender(0);
  EXPECT_EQ(view->ChipsAt(0), 0U);
  Seconds(3);
  // 12.5 is pictured as 12, half to even; it waits by the dealer until the round is reset.
  EXPECT_EQ(Worth(view->WinChips(0)), 12);
  // The dealer's half is kept under the pot's win chips, which is why it is read from there
  // although it lies near y 400.
  for (const ChipRef& chip : view->WinChips(0)) EXPECT_GT(chip.Node()->LocalPosition().y, 300);
  view->ResetRound();
  EXPECT_EQ(view->ShownChipCount(), 0U);
}

TEST(BlackjackButtonsTest, EachMomentShowsExactlyItsSetWithOneGoldButton) {
  testing::TestWorld world;
  BlackjackButtons::Nodes nodes{};
  // A button's node is found by its enum value, so the array needs one node for each value below
  // kCount.
  for (int i = 0; i < BlackjackButtons::kCount; ++i)
    nodes[static_cast<size_t>(i)] = &Node::Create(world->SceneRoot(), "b");
  auto& bar = Node::Create(world->SceneRoot(), "bar").AddComponent<BlackjackButtons>(nodes);
  world.Frames(1);
  using B = BlackjackButton;
  struct Case {
    std::function<void()> show;
    std::vector<B> shown;
  };
  // The third flag of ShowPlay governs Double. Hit and Stand show whatever the flags are, while
  // Split and Surrender come with the first two.
  const Case cases[] = {
      {[&] { bar.ShowEntry(true); }, {B::LastBet, B::Rebet}},
      {[&] { bar.ShowEntry(false); }, {B::OkBet, B::ClearBet}},
      {[&] { bar.ShowAskMatch(); }, {B::EnterMatch, B::NoMatch}},
      {[&] { bar.ShowMatch(false); }, {B::ClearBet, B::OkMatch}},
      {[&] { bar.ShowMatch(true); }, {B::LastBet}},
      {[&] { bar.ShowAsk213(); }, {B::Enter213, B::No213}},
      {[&] { bar.Show213(false); }, {B::ClearBet, B::Deal}},
      {[&] { bar.ShowPlay(false, false, true); }, {B::Double, B::Hit, B::Stand}},
      {[&] { bar.ShowPlay(true, true, false); }, {B::Split, B::Hit, B::Stand, B::Surrender}},
      {[&] { bar.ShowInsurance(); }, {B::Insurance, B::Continue}},
      {[&] { bar.HideAll(); }, {}},
  };
  for (const Case& c : cases) {
    bar.ShowPlay(true, true, true);  // whatever showed before goes
    c.show();
    // This compares vectors, so the order in which Shown lists the buttons counts as well as which
    // they are.
    EXPECT_EQ(bar.Shown(), c.shown);
  }
  // A set shown later is dropped by a hide that comes first.
  bar.ShowLater(0.5F, {B::Hit, B::Stand}, B::Hit);
  // Ten frames fall short of the half second, so the set is still waiting when the hide comes. The
  // 60 frames after it run well past the time it was due.
  world.Frames(10);
  bar.HideAll();
  world.Frames(60);
  EXPECT_TRUE(bar.Shown().empty());
  bar.ShowLater(0.5F, {B::Hit, B::Stand}, B::Hit);
  // Forty frames pass the 30 of the delay. The earlier hide must cancel only the set waiting then,
  // not one asked for later.
  world.Frames(40);
  EXPECT_EQ(bar.Shown(), (std::vector<B>{B::Hit, B::Stand}));
}

// The bar lays its buttons in their nodes' order, so a set must stand as written: the main action
// under the right thumb, never Surrender where Hit was.
TEST(BlackjackButtonsTest, EachSetStandsLeftToRightAsWrittenItsGoldActionLast) {
  using B = BlackjackButton;
  struct Case {
    BlackjackButtons::Order order;
    std::function<void(BlackjackButtons&)> show;
    std::vector<B> leftToRight;
  };
  // AsWritten puts the nodes in the order the set names them; AsMade leaves them in the order they
  // were created, which here is the enum's.
  const Case cases[] = {
      {BlackjackButtons::Order::AsWritten, [](auto& bar) { bar.ShowEntry(false); }, {B::ClearBet, B::OkBet}},
      {BlackjackButtons::Order::AsWritten, [](auto& bar) { bar.ShowAskMatch(); }, {B::NoMatch, B::EnterMatch}},
      {BlackjackButtons::Order::AsWritten,
       [](auto& bar) { bar.ShowPlay(true, true, true); },
       {B::Surrender, B::Split, B::Double, B::Stand, B::Hit}},
      // After another set, the same set again stands the same.
      {BlackjackButtons::Order::AsWritten,
       [](auto& bar) {
         // The insurance set reorders the row first, so the play set has to put its own buttons in
         // order again.
         bar.ShowInsurance();
         bar.ShowPlay(false, false, true);
       },
       {B::Double, B::Stand, B::Hit}},
      {BlackjackButtons::Order::AsMade,
       [](auto& bar) { bar.ShowPlay(true, true, true); },
       {B::Split, B::Double, B::Hit, B::Stand, B::Surrender}},
  };
  for (const Case& c : cases) {
    // A new world for each case, since showing a set can move the nodes and would change where the
    // next case starts.
    testing::TestWorld world;
    Node& row = Node::Create(world->SceneRoot(), "actions");
    BlackjackButtons::Nodes nodes{};
    for (int i = 0; i < BlackjackButtons::kCount; ++i) nodes[static_cast<size_t>(i)] = &Node::Create(row, "b");
    auto& bar = row.AddComponent<BlackjackButtons>(nodes, c.order);
    c.show(bar);
    std::vector<B> leftToRight;
    for (const auto& child : row.Children()) {
      if (!child->ActiveSelf()) continue;
      // The distance from the start of the array is the button's enum value, because the nodes
      // were filled in that order.
      const auto at = std::find(nodes.begin(), nodes.end(), child.get());
      leftToRight.push_back(static_cast<B>(at - nodes.begin()));
    }
    EXPECT_EQ(leftToRight, c.leftToRight);
    // Checked for written sets only: there the main action comes last, while the made order ends
    // with Surrender.
    if (c.order == BlackjackButtons::Order::AsWritten) {
      EXPECT_EQ(nodes[static_cast<size_t>(c.leftToRight.back())]->Property("gold"), engine::Value(true));
    }
  }
}

TEST(BlackjackResultStripTest, SideBetTextsAndALaterDealerTextKeepsItsLabel) {
  EXPECT_EQ(MatchDealerText(4), "Double Suited");
  // The codes run past the wins: 5 for Match the Dealer and 4 for 21+3 have no name and give an
  // empty text.
  EXPECT_EQ(MatchDealerText(5), "");
  EXPECT_EQ(SideBet213Text(1), "Three of Kind");
  EXPECT_EQ(SideBet213Text(4), "");

  testing::TestWorld world;
  Node& root = world->SceneRoot();
  // The text sits in a holder, and it is the holder that is switched on with a win, so the test
  // looks at the holder's state and the text's words.
  Node& holder = Node::Create(root, "sideBet");
  Node& text = Node::Create(holder, "text");
  Node& notice = Node::Create(root, "notice");
  Node& noticeText = Node::Create(notice, "noticeText");
  Node& label = Node::Create(root, "dealerLabel");
  Node& pot = Node::Create(root, "pot0");
  std::vector<int> tinted;
  BlackjackResultStrip::Extra extra;
  extra.pots = {&pot.AddComponent<BlackjackPotInfo>(GameType::SPANISH21)};
  extra.dealerLabel = &label.AddComponent<HandRankItem>(Vec3{}, Vec3{});
  extra.onBust = [&tinted](int p) { tinted.push_back(p); };
  auto& strip = Node::Create(root, "strip")
                    .AddComponent<BlackjackResultStrip>(
                        BaseMiscController::Parts{.noWinObject = &notice, .winText = &text, .loseText = &noticeText},
                        extra, 0.3F);
  world.Frames(2);
  strip.Reset();

  // Both wins share one panel; a 21+3 loss goes to the notice.
  strip.ShowMatchResult(2);
  world.Frames(40);
  EXPECT_TRUE(holder.ActiveSelf());
  // The words change at the call, with no frame between, although the panel is already up from the
  // Match win.
  strip.Show213Result(3);
  EXPECT_EQ(text.Text(), "Flush");
  strip.Show213Result(4);
  world.Frames(40);
  EXPECT_TRUE(notice.ActiveSelf());
  EXPECT_EQ(noticeText.Text(), "No 21+3 win");

  // The shuffle notice's hide does not take the total that replaced it.
  strip.ShowDealerText("Shuffling", 2.15F);
  // One second in, the hide due at 2.15 s is still pending. The three seconds after the total
  // carry the test past that moment.
  world.Frames(60);
  strip.ShowDealerRank({.Cards = {}, .point = 17, .isBlackjack = false, .HandRank = BJHandRank::License});
  world.Frames(3 * 60);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_EQ(label.Text(), "17");

  // A bust, as the family's ranker values it, greys the pot's cards and counts once.
  const int64_t busts = StatController::Spanish21().GetBusted();
  // 10 + 9 + 5 = 24, over 21.
  const std::vector<int> bust = {C(10, 's'), C(9, 'h'), C(5, 'd')};
  strip.ShowRankAtPot(BlackjackHandRanker::GetHandInfo(bust), 0);
  EXPECT_EQ(tinted, (std::vector<int>{0}));
  EXPECT_EQ(extra.pots[0]->Text(), "Bust");
  // Measured against the count read before, so busts counted earlier do not matter.
  EXPECT_EQ(StatController::Spanish21().GetBusted(), busts + 1);
}

// The panel is handed no nodes, so the children keep these names and exist before it is added. The
// returned reference belongs to the world passed in and must not outlive it.
BlackjackPayoutPanel& MakePayTable(testing::TestWorld& world, bool with213) {
  Node& root = Node::Create(world->SceneRoot(), "payout");
  Node::Create(root, "openButton");
  Node::Create(root, "closeButton");
  Node& scroll = Node::Create(root, "scroll");
  scroll.AddComponent<engine::ScrollView>();
  Node::Create(scroll, "content");
  auto& panel = root.AddComponent<BlackjackPayoutPanel>(100.0F, 700.0F, with213);
  world.Frames(2);
  return panel;
}

TEST(BlackjackPayoutPanelTest, ADealLightsBothSideBetRowsAndA213LossKeepsTheMatchLight) {
  testing::TestWorld world;
  BlackjackPayoutPanel& panel = MakePayTable(world, true);
  // Six Match rows and four 21+3 rows; without the side bet only the six remain.
  EXPECT_EQ(panel.Items().size(), 10U);
  EXPECT_EQ(panel.MatchRow(4)->Payout(), "18 to 1");
  EXPECT_EQ(panel.Row213(0)->Payout(), "30 to 1");
  panel.ShowMatchResult(5);
  // A row counts once whichever light it shows, so the number also catches a row left lit by
  // mistake.
  const auto lit = [&panel] {
    int count = 0;
    for (const PayoutTableItem* row : panel.Items()) count += row->WinLit() || row->LoseLit() ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(panel.MatchRow(5)->LoseLit());
  EXPECT_EQ(lit(), 1);
  // Code 4 is a 21+3 loss and has no row of its own, since the rows are 0 to 3, so the count stays
  // at one.
  panel.Show213Result(4);
  EXPECT_TRUE(panel.MatchRow(5)->LoseLit());
  EXPECT_EQ(lit(), 1);
  // One deal's two results stay lit together; the next deal's Match result darkens both.
  panel.Show213Result(3);
  EXPECT_TRUE(panel.Row213(3)->WinLit());
  EXPECT_EQ(lit(), 2);
  panel.ShowMatchResult(2);
  EXPECT_TRUE(panel.MatchRow(2)->WinLit());
  EXPECT_EQ(lit(), 1);

  testing::TestWorld other;
  BlackjackPayoutPanel& plain = MakePayTable(other, false);
  plain.ShowMatchResult(1);
  // There are no 21+3 rows here; the result must be passed over and leave the Match light on.
  plain.Show213Result(0);
  EXPECT_EQ(plain.Items().size(), 6U);
  EXPECT_TRUE(plain.MatchRow(1)->WinLit());
}

TEST(BlackjackSettingPanelTest, EditsApplyAtOnceAndAreStoredOnClose) {
  testing::TestWorld world;
  Node& root = Node::Create(world->SceneRoot(), "settings");
  for (const char* name :
       {"hit17Toggle", "matchDealerToggle", "sideBet213Toggle", "alwaysShowDealerCardToggle", "decks", "deckCount",
        "shuffleMode0", "shuffleMode1", "shuffleMode2", "shuffleMode3", "confirm"}) {
    Node::Create(root, name);
  }
  root.Find("hit17Toggle")->AddComponent<engine::Toggle>();
  root.Find("decks")->AddComponent<engine::Slider>();
  auto& panel = root.AddComponent<BlackjackSettingPanel>();
  std::vector<BlackjackSettings> changes;
  // Two separate reports: changes collects each edit as it is made, stored only what is handed
  // over on closing.
  std::vector<BlackjackSettings> stored;
  panel.onChange = [&changes](const BlackjackSettings& c) { changes.push_back(c); };
  panel.onStore = [&stored](const BlackjackSettings& c) { stored.push_back(c); };
  world.Frames(1);

  // A damaged store shows the defaults, and showing it reports no edit.
  panel.Show({.deckCount = 1, .shuffleMode = static_cast<BlackjackShuffleMode>(9)});
  world.Frames(30);
  // A deck count of 1 and a shuffle mode of 9 are out of range and are replaced by 6 and After75,
  // in the choices as well as in the text.
  EXPECT_EQ(panel.Choices().deckCount, 6);
  EXPECT_EQ(panel.Choices().shuffleMode, BlackjackShuffleMode::After75);
  EXPECT_EQ(root.Find("deckCount")->Text(), "6");
  EXPECT_TRUE(changes.empty());

  root.Find("hit17Toggle")->GetComponent<engine::Toggle>()->Tap();
  root.Find("decks")->GetComponent<engine::Slider>()->SetValue(8);
  root.Find("shuffleMode3")->GetComponent<engine::Button>()->Tap();
  world.Frames(2);
  // One report for each of the three edits. The slider must not add another when it updates its
  // label.
  ASSERT_EQ(changes.size(), 3U);
  EXPECT_TRUE(changes[0].enableHit17);
  EXPECT_EQ(changes[1].deckCount, 8);
  EXPECT_EQ(changes[2].shuffleMode, BlackjackShuffleMode::After25);
  EXPECT_EQ(root.Find("deckCount")->Text(), "8");
  EXPECT_TRUE(stored.empty());

  root.Find("confirm")->GetComponent<engine::Button>()->Tap();
  world.Frames(30);
  ASSERT_EQ(stored.size(), 1U);
  // Each report carries the full settings, edits so far included, so the last one, with hit 17 on,
  // 8 decks and After25, is what gets stored.
  EXPECT_EQ(stored[0], changes[2]);
  EXPECT_EQ(BlackjackSettingPanel::ShuffleModeText(0), "After each hand");
  // The modes are numbered 0 to 3; a number past them gives an empty text.
  EXPECT_EQ(BlackjackSettingPanel::ShuffleModeText(4), "");
}

}  // namespace
}  // namespace baize
