// The ring tables' widgets without a screen: what the chip stacks make of any amount, the raise
// panel's exact amounts, what a seat shows for each action, the button bar's single tap, the
// pot's payments and the stud settings' stake fitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "games/ring/computer_player.h"
#include "games/ring/ring_button_bar.h"
#include "games/ring/ring_chip_pile.h"
#include "games/ring/ring_pot_view.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_seat_list.h"
#include "games/ring/ring_timeline.h"
#include "games/ring/stud5/stud5_card_controller.h"
#include "games/ring/stud5/stud5_settings.h"
#include "shell/audio_name.h"
#include "shell/my_player_data_saver.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tests/support/recording_audio.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

Money M(const char* text) { return Money::Parse(text).value(); }

struct Sitter {
  std::string name;
  int id;
  Money moneyLeft;
};

// A pile of five stacks, as the stud pot has.
struct Pile {
  explicit Pile(testing::TestWorld& world) {
    Node& node = Node::Create(world->SceneRoot(), "pile");
    for (int i = 0; i < 5; ++i) {
      anchors.push_back(&Node::Create(node, "stack" + std::to_string(i)));
      anchors.back()->SetLocalPosition({52.0F * static_cast<float>(i), 0, 0});
    }
    chips = &node.AddComponent<RingChipPile>();
    chips->SetAnchors(anchors);
    chips->SetSpeed(1, 0.2F, engine::Ease::InSine);
  }
  // The most chips standing on one stack's place.
  size_t Tallest() const {
    size_t tallest = 0;
    for (const Node* anchor : anchors) {
      const auto on = std::count_if(chips->GetNode().Children().begin(), chips->GetNode().Children().end(),
                                    [anchor](const auto& child) {
                                      return child->ActiveSelf() && child->Name() == "chip" &&
                                             child->LocalPosition().x == anchor->LocalPosition().x;
                                    });
      tallest = std::max(tallest, static_cast<size_t>(on));
    }
    return tallest;
  }
  std::vector<Node*> anchors;
  RingChipPile* chips = nullptr;
};

// A turn redraws its ring only when the front of the fill has moved a rim step, and no more often
// than the draw rate: a 30 s turn's front would pass a rim step 7.5 times a second and is drawn at
// the capped rate in longer steps, a 2-minute one at each rim step. The spark stays at that front,
// the app sleeps between draws, and the ring is still full at the end.
TEST(RingTimeline, ATurnRedrawsAsItsRimMovesAtMostAtTheDrawRateAndEndsFullOnTime) {
  for (const float turn : {30.0F, 120.0F}) {
    SCOPED_TRACE(std::to_string(turn) + " s turn");
    testing::TestWorld world;
    Node& seat = Node::Create(world->SceneRoot(), "seat");
    Node& ring = Node::Create(
        seat, "timer", engine::SpriteVisual{.path = "misc/timer_ring.png", .fill = engine::FillMethod::Radial360});
    constexpr float kSize = 144;
    constexpr float kRadius = 66;
    ring.SetSize({kSize, kSize});
    Node& spark = Node::Create(seat, "spark");
    auto& timeline = seat.AddComponent<RingTimeline>(ring, &spark, kRadius);
    const auto fill = [&ring] { return std::get<engine::SpriteVisual>(ring.GetVisual()).fillAmount; };
    const double rimStepsPerSecond = std::numbers::pi * kSize / CountDownTimeline::kRimStep / turn;
    const double drawsPerSecond = std::min(rimStepsPerSecond, CountDownTimeline::kMostDrawsPerSecond);
    const double fillPerDraw = 1 / (drawsPerSecond * turn);
    timeline.StartCountDown(turn, turn, 0);
    int redraws = 0;
    float last = fill();
    constexpr int kFrames = 180;
    for (int i = 0; i < kFrames; ++i) {
      world.Frames(1);
      if (fill() != last) ++redraws;
      last = fill();
      const float angle = fill() * 2 * std::numbers::pi_v<float>;
      EXPECT_NEAR(spark.LocalPosition().x, std::sin(angle) * kRadius, 1e-3) << "at the fill's front, frame " << i;
      EXPECT_NEAR(fill(), (i + 1) / (60 * turn), 1.5 * fillPerDraw) << "a draw behind at most, frame " << i;
      EXPECT_GT(world->SecondsUntilDue(), 0) << "nothing runs every frame, frame " << i;
    }
    EXPECT_NEAR(redraws, kFrames / 60.0 * drawsPerSecond, 2) << "a draw a step, not one a frame";
    world->StepSeconds(turn - 3 + 0.1);
    EXPECT_EQ(fill(), 1);
    EXPECT_TRUE(timeline.Running()) << "full, it stays";
  }
}

TEST(RingChipPile, MakesOnlyTheChipsThatFitItsStacks) {
  struct Case {
    const char* amount;
    bool animate;
    size_t shown;  // after the show has run
  };
  // 999,999 is 2 x 10, 3 x 25, 4 x 1, 9 x 100 and 999 x 1,000: at once each group has one stack
  // of at most 15; animated, the thousands run on over what stacks are left.
  const Case cases[] = {
      {"999999", false, 2 + 3 + 4 + 9 + 15},
      {"999999", true, 2 + 3 + 4 + 9 + 15},
      {"1000000000000000000", false, 15},
      {"1000000000000000000", true, 75},
      {"57", true, 5},
      {"0.5", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + (c.animate ? " animated" : " at once"));
    testing::TestWorld world;
    Pile pile(world);
    world.Frames(1);
    pile.chips->UpdateChipInPot(M(c.amount), c.animate);
    world.Frames(90);
    EXPECT_EQ(pile.chips->ShownChipCount(), c.shown);
    EXPECT_LE(pile.chips->PoolSize(), 5U * RingChipPile::kMaxChipPerRow);
    EXPECT_LE(pile.Tallest(), static_cast<size_t>(RingChipPile::kMaxChipPerRow));
    EXPECT_EQ(pile.chips->CurrentMoney(), M(c.amount));
  }
}

TEST(RingChipPile, TheSameAmountAgainRedrawsNothingAndDismissEmptiesIt) {
  testing::TestWorld world;
  Pile pile(world);
  world.Frames(1);
  pile.chips->UpdateChipInPot(1'141, false);
  const size_t made = pile.chips->PoolSize();
  pile.chips->UpdateChipInPot(1'141, true);
  EXPECT_EQ(pile.chips->ShownChipCount(), 5U) << "six groups, five stacks: the chip of 1 is not made";
  EXPECT_EQ(pile.chips->PoolSize(), made);
  pile.chips->Dismiss();
  EXPECT_EQ(pile.chips->ShownChipCount(), 0U);
  EXPECT_EQ(pile.chips->CurrentMoney(), 0);
}

class RaisePanelTest : public ::testing::Test {
 protected:
  RaisePanelTest() {
    Node& node = Node::Instantiate(world->SceneRoot(), "ring/RaisePanel", "raisePanel");
    panel = &node.AddComponent<RingRaisePanel>();
    world.Frames(1);
  }
  engine::Slider& Slider() { return *panel->GetNode().Find("slider")->GetComponent<engine::Slider>(); }

  testing::TestWorld world;
  RingRaisePanel* panel = nullptr;
};

TEST_F(RaisePanelTest, TheFarEndIsExactlyTheSeatsChips) {
  // A float cannot hold 16,777,219; the panel's amount is never a float.
  panel->Show(20, M("16777219"), 0, 10, M("16777219"));
  Slider().SetValue(RingRaisePanel::kPositions);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), M("16777219"));
  // A stack with a half chip: the far end is all of it, a step short of it whole chips.
  panel->Show(10, M("100.5"), 0, 10, M("100.5"));
  Slider().SetValue(RingRaisePanel::kPositions);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), M("100.5"));
  panel->ChangeSliderValue(89);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 90);
  // Over a half-chip level the smallest raise has its half chip too.
  panel->Show(M("110.5"), 1'000, 0, 10, 1'000);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), M("110.5"));
  // A range that ends at the seat's chips: the last step short of them goes to all of them, and a
  // smallest raise past them opens at them.
  panel->Show(30, 95, 0, 10, 95);
  panel->ChangeSliderValue(1'000);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 95);
  panel->ChangeSliderValue(92);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 95) << "the next step is past the chips: all of them";
  panel->Show(300, 120, 0, 10, 120);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 120);
  Slider().SetValue(0);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 120);
}

TEST_F(RaisePanelTest, AmountsSnapToTheSmallestRaisePlusWholeSteps) {
  struct Case {
    int minBet;
    int asked;
    int snapped;
  };
  // Stake 10, so the step is 20. Nobody has bet: the panel opens at the stake, and any move
  // lands on a multiple of the step. After a bet of 20 the smallest raise is 30.
  const Case cases[] = {{0, 10, 20},  {0, 25, 40},  {0, 40, 40},  {30, 35, 50},
                        {30, 29, 30}, {30, 30, 30}, {30, 50, 50}, {30, 70, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minBet) + ": " + std::to_string(c.asked));
    panel->Show(c.minBet, 1'000, 0, 10, 1'000);
    EXPECT_EQ(panel->GetCurrentRaiseValue(), c.minBet == 0 ? 10 : c.minBet);
    panel->ChangeSliderValue(c.asked);
    EXPECT_EQ(panel->GetCurrentRaiseValue(), c.snapped);
  }
}

TEST_F(RaisePanelTest, PotSharesShowOnlyBetweenTheSmallestRaiseAndTheChipsAndStepsAreATwentieth) {
  panel->SetOptions({.plusMinus = true, .potButtons = true, .snapToSteps = true});
  const auto shown = [this](const char* part) { return panel->GetNode().Find(part)->ActiveSelf(); };
  struct Case {
    int minBet;
    int chips;
    int pot;
    bool quarter, half, threeQuarters, full;
  };
  // A share shows when it is above the smallest raise and below the seat's chips.
  const Case cases[] = {{40, 5'000, 1'600, true, true, true, true},
                        {400, 5'000, 1'600, false, true, true, true},
                        {40, 1'200, 1'600, true, true, false, false},
                        {40, 1'000, 4'000, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minBet) + " " + std::to_string(c.chips) + " " + std::to_string(c.pot));
    panel->Show(c.minBet, c.chips, c.pot, 10, c.chips);
    EXPECT_EQ(shown("quarter"), c.quarter);
    EXPECT_EQ(shown("half"), c.half);
    EXPECT_EQ(shown("threeQuarters"), c.threeQuarters);
    EXPECT_EQ(shown("fullPot"), c.full);
  }
  // A share is taken as it is, within the range; a quarter of 1,001 bets 250 whole chips.
  panel->Show(40, 1'000, 1'001, 10, 1'000);
  panel->OnClickPotShare(0);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 250);
  panel->OnClickPotShare(3);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 1'000) << "the pot is past the chips: all of them";
  panel->Show(400, 1'000, 100, 10, 1'000);
  panel->OnClickPotShare(1);
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 400) << "half the pot is below the smallest raise";
  // Minus and plus move by a twentieth of the range's end and stop at its ends.
  panel->Show(40, 1'000, 0, 10, 1'000);
  panel->OnClickPlus();
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 90);
  panel->OnClickMinus();
  panel->OnClickMinus();
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 40);
  panel->ChangeSliderValue(990);
  panel->OnClickPlus();
  EXPECT_EQ(panel->GetCurrentRaiseValue(), 1'000);
}

// Omaha's panel: it opens at the smallest raise rounded to tens where that stays inside the
// range, its minus and plus step by the pot limit and the seat's size, and its pot shares are
// held to the seat's chips, not to the range's end, so the whole pot can be bet where nobody
// has yet (its end is then the pot).
TEST_F(RaisePanelTest, OmahasPanelOpensRoundedStepsByTheLimitAndBoundsPotSharesByTheChips) {
  panel->SetOptions(
      {.plusMinus = true, .potButtons = true, .snapToSteps = true, .roundedOpening = true, .stepsByLimit = true});
  struct Case {
    const char* name;
    int minBet, maxBet, pot, chips;
    bool potLimit;
    int opens, step;
    bool half, full;
  };
  const Case cases[] = {
      {"37 opens at 40", 37, 1'000, 0, 5'000, true, 40, 50, false, false},
      {"37 with the end at 40 opens at 37", 37, 40, 0, 5'000, true, 37, 2, false, false},
      {"a round minimum opens as it is", 30, 1'000, 0, 5'000, true, 30, 50, false, false},
      {"nobody has bet: the stake", 0, 1'000, 0, 5'000, false, 10, 25, false, false},
      {"pot limit: a twentieth", 40, 2'000, 0, 900'000, true, 40, 100, false, false},
      {"no limit: a fortieth", 40, 2'000, 0, 900'000, false, 40, 50, false, false},
      {"no limit, above a million: a fiftieth", 40, 2'000, 0, 2'000'000, false, 40, 40, false, false},
      {"unopened pot-limit round: the whole pot", 0, 60, 60, 1'000, true, 10, 3, true, true},
      {"pot 100 over a stack of 500", 30, 500, 100, 500, false, 30, 12, true, true},
      {"pot 100 over a stack of 60", 30, 60, 100, 60, false, 30, 1, true, false},
  };
  const auto shown = [this](const char* part) { return panel->GetNode().Find(part)->ActiveSelf(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->Show(c.minBet, c.maxBet, c.pot, 10, c.chips, c.potLimit);
    EXPECT_EQ(panel->GetCurrentRaiseValue(), c.opens);
    EXPECT_EQ(panel->Step().Truncate(0), c.step);
    EXPECT_EQ(shown("half"), c.half);
    EXPECT_EQ(shown("fullPot"), c.full);
    panel->OnClickPlus();
    EXPECT_EQ(panel->Value(), std::min(Money(c.opens) + panel->Step(), Money(c.maxBet)));
  }
}

class SeatTest : public ::testing::Test {
 protected:
  SeatTest() {
    seats = &Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
    seats->SetLayout(Stud5TableLayout());
    world.Frames(1);
    seats->UpdateAllSeat(std::vector<Sitter>{{"", 0, 500}, {"Mia", 1, M("110.5")}, {"Hugo", 2, 700}});
  }
  testing::TestWorld world;
  RingSeatList* seats = nullptr;
};

TEST_F(SeatTest, ShowsExactlyThePlayersAndFallsBackToTheUser) {
  for (int i = 0; i < seats->SeatCount(); ++i) EXPECT_EQ(seats->GetSeat(i).GetNode().ActiveSelf(), i < 3) << i;
  EXPECT_EQ(&seats->GetSeat(7), &seats->GetSeat(0));
  EXPECT_EQ(std::get<std::string>(seats->GetSeat(0).GetNode().Property("name")), "You");
  // Whole chips on the plate: half to even.
  EXPECT_EQ(std::get<std::string>(seats->GetSeat(1).GetNode().Property("stack")), "110");
}

TEST_F(SeatTest, ABubbleShowsAWordAloneOnlyForCheckAndFold) {
  struct Case {
    RingAction action;
    int money;
    bool shown;
  };
  const Case cases[] = {{RingAction::CHECK, 0, true}, {RingAction::FOLD, 0, true},   {RingAction::BET, 0, false},
                        {RingAction::CALL, 0, false}, {RingAction::NONE, 50, false}, {RingAction::RAISE, 120, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(RingActionItem::ActionText(c.action) + " " + std::to_string(c.money));
    RingSeat& seat = seats->GetSeat(1);
    seat.ResetActionItem();
    seat.ShowAction(RingAction::CALL, 40);
    seat.ShowAction(c.action, c.money);
    EXPECT_EQ(seat.Bubble().Shown(), c.shown);
  }
  // An uncalled part goes back off the amount.
  RingSeat& seat = seats->GetSeat(2);
  seat.ShowAction(RingAction::RAISE, 100);
  seat.UpdatePlayerActionMoneyItem(-30, true);
  EXPECT_EQ(seat.Bubble().Amount(), 70);
  EXPECT_EQ(std::get<std::string>(seat.Bubble().GetNode().Property("amount")), "70");
}

// Every reaction a computer seat can be sent has a face, and each face is drawn in the assets.
TEST(RingEmoticons, EveryReactionTheSeatsAreSentHasAPictureInTheAssets) {
  testing::TestWorld world;
  std::set<EmoticonType> sent{EmoticonType::COM_PRE_ACTION};
  for (int action = 0; action <= static_cast<int>(RingAction::BET); ++action) {
    for (int draw = 0; draw < 200; ++draw) {
      const auto a = static_cast<RingAction>(action);
      sent.insert(ComputerPlayer::GetEmoTypePostActionComForPlayer(a, world->GetRandom()));
      sent.insert(ComputerPlayer::GetEmoTypePostActionComForOtherCom(a, true, world->GetRandom()));
    }
  }
  sent.erase(EmoticonType::NONE);
  EXPECT_GE(sent.size(), 9U);
  const auto pictures = RingSeatList::EmoticonPictures();
  for (const EmoticonType type : sent) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto set = pictures.find(type);
    ASSERT_NE(set, pictures.end());
    ASSERT_FALSE(set->second.empty());
    for (const std::string& path : set->second) {
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BAIZE_SOURCE_ASSETS) / path)) << path;
    }
  }
}

TEST_F(SeatTest, AFoldedSeatStaysDimmedThroughItsEmoticonAndTheRoundsEnd) {
  Node& holderNode = Node::Create(world->SceneRoot(), "emoticons");
  holderNode.AddComponent<EmoticonHolder>(
      std::map<EmoticonType, std::vector<std::string>>{{EmoticonType::JOY, {"misc/dealer_button.png"}}});
  world.Frames(2);
  RingSeat& seat = seats->GetSeat(1);
  seat.ShowFoldEffect();
  seat.ShowEmoticon(EmoticonType::NONE);
  EXPECT_TRUE(seat.IsDimmed()) << "no emoticon, no lifting";
  seat.ShowEmoticon(EmoticonType::JOY);
  EXPECT_FALSE(seat.IsDimmed());
  world.Frames(60 * 3);
  EXPECT_TRUE(seat.IsDimmed()) << "dimmed again once the emoticon has gone";
  seat.ShowAllin();
  seats->ClearAllSeatEffect();
  EXPECT_TRUE(seat.IsDimmed());
  EXPECT_FALSE(seat.AllInShown());
  EXPECT_EQ(std::get<std::string>(seat.GetNode().Property("stack")), "110");
  seats->DismissAllSeat();
  EXPECT_FALSE(seat.IsDimmed());
}

// A won pot rings the till for the user alone, ten times over its first second.
TEST(RingSeatWin, OnlyTheUsersCollectPlaysTheCashSound) {
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
  const testing::RecordingAudio& audio = testing::RecordingAudio::InstallIn(*world);
  auto& seats = Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
  seats.SetLayout(Stud5TableLayout());
  world.Frames(1);
  seats.UpdateAllSeat(std::vector<Sitter>{{"", 0, 500}, {"Mia", 1, 700}});
  const auto cash = [&audio] {
    return std::count_if(audio.plays.begin(), audio.plays.end(), [](const testing::RecordingAudio::Play& play) {
      return play.clip == AudioName::RECEIVE_GOLD;
    });
  };
  seats.AnimEatMoneyWin(1, 300);
  world.Frames(60);
  EXPECT_EQ(cash(), 0);
  seats.AnimEatMoneyWin(0, 300);
  world.Frames(60);
  EXPECT_EQ(cash(), 10);
}

TEST_F(SeatTest, TheUsersChosenCardShowsSecondWithTheHoleCardDarkBeforeIt) {
  Node& deal = Node::Create(world->SceneRoot(), "dealStart");
  Node& muck = Node::Create(world->SceneRoot(), "muck");
  auto& cards = Node::Create(world->SceneRoot(), "cards").AddComponent<Stud5Cards>(*seats, deal, muck);
  cards.SetTimeConstant(0.29F, 0.29F, 0.1F);
  struct Case {
    int picked;  // the id tapped
    int first;   // then the hole card
    int second;  // and the card shown
  };
  // Ids 8 and 20 are dealt in that order; a computer seat shows its last card whatever is picked.
  for (const Case& c : {Case{20, 8, 20}, Case{8, 20, 8}}) {
    SCOPED_TRACE(c.picked);
    cards.Dismiss();
    for (const int seat : {0, 1}) {
      cards.DealCardToSeat(seat, 8, seat != 0, true);
      cards.DealCardToSeat(seat, 20, seat != 0, true);
    }
    world.Frames(60);
    cards.RevealPlayerCard(c.picked, 0);
    cards.RevealPlayerCard(c.picked, 1);
    world.Frames(60);
    const std::vector<Card2D*>& mine = cards.GetListCardOfSeat(0);
    ASSERT_EQ(mine.size(), 2U);
    EXPECT_EQ(mine[0]->ID(), c.first);
    EXPECT_EQ(mine[1]->ID(), c.second);
    EXPECT_FALSE(mine[0]->IsCardBack());
    EXPECT_FALSE(mine[1]->IsCardBack());
    EXPECT_EQ(mine[0]->Face().Tint(), Card2D::kBlackoutColor);
    EXPECT_EQ(mine[1]->Face().Tint(), CardView::kWhite);
    const std::vector<Card2D*>& theirs = cards.GetListCardOfSeat(1);
    EXPECT_TRUE(theirs[0]->IsCardBack());
    EXPECT_FALSE(theirs[1]->IsCardBack());
    // Each card lies on its own anchor of the seat's fan.
    EXPECT_EQ(theirs[1]->GetNode().LocalPosition().x, seats->GetCardInCardGroupTrans(1, 1).LocalPosition().x);
  }
}

TEST(RingButtonBar, TakesOneTapATurnAndSaysWhatACallCosts) {
  testing::TestWorld world;
  Node& panelNode = Node::Instantiate(world->SceneRoot(), "ring/RaisePanel", "raisePanel");
  auto& panel = panelNode.AddComponent<RingRaisePanel>();
  Node& barNode = Node::Instantiate(world->SceneRoot(), "ring/ButtonBar", "buttons");
  auto& bar = barNode.AddComponent<RingButtonBar>(panel);
  std::vector<RingAction> heard;
  bar.onAction = [&heard](RingAction action) { heard.push_back(action); };
  world.Frames(1);
  bar.ShowButton({RingAction::FOLD, RingAction::CALL, RingAction::RAISE}, 240);
  EXPECT_EQ(std::get<std::string>(bar.ButtonOf(RingAction::CALL).Property("text")), "CALL 240");
  EXPECT_TRUE(std::get<bool>(bar.ButtonOf(RingAction::CALL).Property("gold")));
  EXPECT_FALSE(bar.ButtonOf(RingAction::CHECK).ActiveSelf());
  bar.ButtonOf(RingAction::CALL).GetComponent<engine::Button>()->Tap();
  bar.ButtonOf(RingAction::FOLD).GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(heard, std::vector<RingAction>{RingAction::CALL});
  // A free check is the main action; a new turn takes a tap again.
  bar.ShowButton({RingAction::FOLD, RingAction::CHECK, RingAction::BET});
  EXPECT_TRUE(std::get<bool>(bar.ButtonOf(RingAction::CHECK).Property("gold")));
  bar.ButtonOf(RingAction::FOLD).GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(heard.back(), RingAction::FOLD);
}

TEST(RingPot, PaysPotsOneAfterAnotherEachToItsWinner) {
  testing::TestWorld world;
  auto& seats = Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
  seats.SetLayout(Stud5TableLayout());
  RingPotView& pot = RingPotView::Create(world->SceneRoot(), Stud5TableLayout(), seats);
  world.Frames(1);
  pot.UpdateMoney(M("1000000000001460"), false);
  pot.MoveMoneyFromPotToSeat(M("1000000000001000"), 2, 0);
  world.Frames(30);
  pot.MoveMoneyFromPotToSeat(460, 1, 1);
  EXPECT_EQ(pot.PaymentsInFlight(), 2);
  world.Frames(60 * 3);
  EXPECT_EQ(pot.PaymentsInFlight(), 0) << "both landed";
  EXPECT_EQ(pot.CurrentMoney(), 0);
  EXPECT_LE(pot.Chips().PoolSize(), 5U * RingChipPile::kMaxChipPerRow);
}

TEST(RingPot, TheRowNamesThePotsItHasRoomForAndSumsTheRest) {
  testing::TestWorld world;
  auto& seats = Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
  seats.SetLayout(HoldemLayout7());
  RingPotView& pot = RingPotView::Create(world->SceneRoot(), HoldemLayout7(), seats);
  world.Frames(1);
  struct Case {
    std::vector<Money> pots;
    const char* lines;
  };
  const Case cases[] = {
      {{700, 1'390}, "MAIN POT|700\nSIDE POT|1390"},
      {{700, 1'390, 20}, "MAIN POT|700\n2 SIDE POTS|1410"},
      {{77, 66, 4'730, 308, 1'056, 132}, "MAIN POT|77\n5 SIDE POTS|6292"},
  };
  for (const Case& c : cases) {
    pot.ShowPots(c.pots);
    EXPECT_EQ(pot.PotLines(), c.lines);
  }
}

TEST(RingPot, ClosingTheTableMidPaymentLeavesNothingBehind) {
  testing::TestWorld world;
  auto& seats = Node::Create(world->SceneRoot(), "seats").AddComponent<RingSeatList>();
  seats.SetLayout(Stud5TableLayout());
  SoundManager::GetInstance();  // the scene's sound player stays; it is not the pot's
  world.Frames(1);
  const size_t before = world->NodeCount();
  RingPotView& pot = RingPotView::Create(world->SceneRoot(), Stud5TableLayout(), seats);
  pot.UpdateMoney(M("999999"), true);
  pot.MoveMoneyFromPotToSeat(M("999999"), 1, 0);
  world.Frames(20);
  pot.GetNode().Destroy();
  world.Frames(60 * 3);
  EXPECT_EQ(world->NodeCount(), before);
}

TEST(Stud5Settings, TheStakeIsFittedToTheBankrollWhenThePanelIsPrepared) {
  struct Case {
    int64_t stored;
    int bankroll;
    int64_t stake;
  };
  // Stake x 200 must stay below the bankroll; below 200 nothing fits and the lowest is kept.
  const Case cases[] = {{10, 2'000, 10}, {11, 2'000, 9}, {700, 1'000'000, 700}, {10, 150, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.bankroll));
    testing::TestWorld world;
    MyPlayerDataSaver::SetLong("Stud5Stake", c.stored);
    MyPlayerDataSaver::SetInt("Stud5PlayerCount", 7);
    UserController::GetInstance().BankRoll(c.bankroll);
    Node& node = Node::Instantiate(world->SceneRoot(), "ring/SettingPanel", "settings");
    auto& panel = node.AddComponent<Stud5GameSettingPanel>();
    world.Frames(1);
    panel.Init();
    EXPECT_EQ(panel.Current().stake, c.stake);
    EXPECT_EQ(panel.Current().playerCount, 5) << "a hold'em table's 7 players is 5 here";
    EXPECT_EQ(panel.CanAfford(), c.bankroll >= c.stake);
    // What the panel shows is what the next hand reads.
    panel.OnClickPlus(Stud5GameSettingPanel::kTurnTime);
    panel.Save();
    EXPECT_EQ(Stud5Settings::Load().stake, c.stake);
    EXPECT_EQ(Stud5Settings::Load().turnDuration, 31);
  }
}

}  // namespace
}  // namespace baize
