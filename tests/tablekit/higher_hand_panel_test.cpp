// The higher-hand offer on the real renderer: its wording, its rows and their card strips.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/card_2d.h"
#include "engine/world.h"
#include "shell/messenger_define.h"
#include "tablekit/higher_hand_rank_panel.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

// Carries no behaviour of its own; it only gives a node something on which StartRoutine can be
// called.
struct Runner final : engine::Component {};

// Sets up one table scene on the real renderer for a test. A test calls Fill first, then reads the
// rows through Panel().ShownItems(), and calls Fill again for a further offer.
struct Offer {
  Offer() {
    stage.World().Scenes().Register("CrazyFourPoker", [](engine::Node& root) {
      engine::Node::Instantiate(root.GetWorld().LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
    });
    stage.World().Scenes().Load("CrazyFourPoker");
    stage.Frames(2);
  }
  HigherHandRankPanel& Panel() { return HigherHandRankPanel::GetInstance(); }
  // As the base table does: the filling runs inside the table's routine, the panel still hidden.
  void Fill(HigherHands hands, Money win, Money lose, Cards hand, Cards left) {
    // Each call makes its own table node and gives it a frame before the routine starts. The ten
    // frames after that let the filling run, so callers can read the rows as soon as Fill returns.
    auto& table = engine::Node::Create(stage.World().SceneRoot(), "table").AddComponent<Runner>();
    stage.Frames(1);
    table.StartRoutine(Panel().SetInfo(std::move(hands), win, lose, std::move(hand), std::move(left)));
    stage.Frames(10);
  }
  // The part has to exist under root, since the result of Find is used without a check.
  std::string Text(const engine::Node& root, const char* part) { return root.Find(part)->Text(); }
  static Cards Ids(const std::vector<Card2D*>& cards) {
    Cards ids;
    for (const Card2D* card : cards) ids.push_back(card->ID());
    return ids;
  }
  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
};

// Four hearts and a pair of sevens, with 40 cards left of the deck.
const Cards kHand = {27, 31, 35, 47, 25};
// Takes the lowest ids that are not in kHand, in rising order. Left(40) is 0 to 43 without 25, 27,
// 31 and 35. Keep count at 47 or below, the 52 cards less the five held, because the loop has no
// upper bound on the id.
Cards Left(int count) {
  Cards left;
  for (int id = 0; static_cast<int>(left.size()) < count; ++id) {
    if (std::find(kHand.begin(), kHand.end(), id) == kHand.end()) left.push_back(id);
  }
  return left;
}

TEST(HigherHandRankPanel, TheOfferNamesWhatCouldBeWonAndLostAndEachRowItsChance) {
  Offer offer;
  const Cards left = Left(40);
  // The nine hearts outside the hand: 9 of 40 cards gives the 22.5% expected below, and the two
  // sevens 24 and 26 give 2 of 40, or 5%. Heart 51 is not in Left(40), so the expected chance
  // rests on the sizes of the two lists, not on their overlap.
  const Cards hearts = {3, 7, 11, 15, 19, 23, 39, 43, 51};
  offer.Fill(
      {{PokerHandType::FlushHeart, hearts}, {PokerHandType::FullHouse, {24, 26}}, {PokerHandType::FourOfKind, {}}}, 300,
      0, kHand, left);
  HigherHandRankPanel& panel = offer.Panel();
  // With nothing to lose the sentence ends after the win; the OfferText check further down covers
  // the wording with a loss.
  EXPECT_EQ(offer.Text(panel.GetNode(), "moneyText"),
            "Watch an video  to draw another card and have a chance to win <color=#00FF00>+300</color> ?");
  const std::vector<HigherHandRankDetailItem*> rows = panel.ShownItems();
  ASSERT_EQ(rows.size(), 2U) << "an empty list makes no row";
  EXPECT_EQ(offer.Text(rows[0]->GetNode(), "chance"),
            "You have <color=#00FF00>22.5%</color> to have a\n<color=#00FF00>Flush</color>");
  EXPECT_EQ(offer.Text(rows[1]->GetNode(), "chance"),
            "You have <color=#00FF00>5%</color> to have a\n<color=#00FF00>Full House</color>");
  EXPECT_EQ(Offer::Ids(rows[0]->Cards()), kHand);
  // The suit's cards take part in its flush, the sevens in the house.
  EXPECT_EQ(HigherHandRankDetailItem::GetHIghestHand(PokerHandType::FlushHeart, kHand), (Cards{27, 31, 35, 47}));
  // Ids 27 and 25 share a rank, as both give 6 when divided by four, and they come back in the
  // order of the hand.
  EXPECT_EQ(HigherHandRankDetailItem::GetHIghestHand(PokerHandType::FullHouse, kHand), (Cards{27, 25}));
  EXPECT_EQ(HigherHandRankPanel::OfferText(HigherHandRankPanelAdsType::SurveyAds, 50, 20),
            "Do a short survey  to draw another card and have a chance to win <color=#00FF00>+50</color> instead of "
            "losing <color=#FF0000>-20</color> ?");

  // The yes further down is pressed with the detail list and the first row's strip already open.
  panel.Show();
  offer.stage.Frames(40);
  panel.OnClickDetail();
  rows[0]->OnClickPossibleCard();
  offer.stage.Frames(60);

  int accepted = 0;
  // Counts only true results, so exactly one yes must have been sent by the time of the check; the
  // close comes after it.
  offer.stage.World().Bus().AddListener<bool>(MessengerDefine::HigherHandRankPanelWatchResult,
                                              [&accepted](bool yes) { accepted += yes ? 1 : 0; });
  panel.OnClickYes();
  offer.stage.Frames(30);
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "yes leaves it open";
  // Closing is given 60 frames before the panel has to be inactive.
  panel.OnClickClose();
  offer.stage.Frames(60);
  EXPECT_FALSE(panel.GetNode().ActiveSelf());
}

TEST(HigherHandRankPanel, AStripIsDealtOnceHoweverQuickTheTapsAndLinesUpByItsSize) {
  Offer offer;
  const Cards ten = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
  offer.Fill({{PokerHandType::FlushClub, ten}, {PokerHandType::FullHouse, {24, 26}}}, 10, 5, kHand, Left(40));
  std::vector<HigherHandRankDetailItem*> rows = offer.Panel().ShownItems();
  ASSERT_EQ(rows.size(), 2U);
  offer.Panel().Show();
  offer.Panel().OnClickDetail();
  offer.stage.Frames(30);
  // The second tap comes four frames after the first, and the strip is later closed and opened
  // again. A deal for each tap would repeat cards, which the comparison with the ten ids in order
  // would catch.
  rows[0]->OnClickPossibleCard();
  offer.stage.Frames(4);
  rows[0]->OnClickPossibleCard();
  offer.stage.Frames(60);
  rows[0]->OnClickClosePossibleCard();
  offer.stage.Frames(30);
  rows[0]->OnClickPossibleCard();
  offer.stage.Frames(60);
  EXPECT_EQ(Offer::Ids(rows[0]->PossibleCards()), ten);
  const auto x = [](const Card2D* card) { return card->GetNode().LocalPosition().x; };
  EXPECT_LT(x(rows[0]->PossibleCards().front()), -300) << "ten cards start at the left";
  rows[1]->OnClickPossibleCard();
  offer.stage.Frames(30);
  ASSERT_EQ(rows[1]->PossibleCards().size(), 2U);
  // Two centred cards lie at opposite distances from zero, so one x is the other negated.
  EXPECT_FLOAT_EQ(x(rows[1]->PossibleCards()[0]), -x(rows[1]->PossibleCards()[1])) << "fewer are centred";

  // The next offer starts afresh: its own rows, the list closed; also one made while the last
  // is still filling.
  offer.Fill({{PokerHandType::FourOfKind, {24}}}, 10, 0, kHand, Left(40));
  // The first pass checks the offer filled just above. The second starts two fillings with no
  // frame between them, and the later one must win: rows left by the overtaken one would break the
  // count of one.
  for (const bool overtaking : {false, true}) {
    SCOPED_TRACE(overtaking);
    if (overtaking) {
      auto& table = engine::Node::Create(offer.stage.World().SceneRoot(), "table").AddComponent<Runner>();
      offer.stage.Frames(1);
      table.StartRoutine(offer.Panel().SetInfo({{PokerHandType::FlushClub, ten}, {PokerHandType::FullHouse, {24, 26}}},
                                               10, 0, kHand, Left(40)));
      table.StartRoutine(offer.Panel().SetInfo({{PokerHandType::FourOfKind, {24}}}, 10, 0, kHand, Left(40)));
      offer.stage.Frames(10);
    }
    // Fetched anew in each pass, because the earlier pointers belong to the previous offer's rows.
    rows = offer.Panel().ShownItems();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]->HandType(), PokerHandType::FourOfKind);
    // OnClickDetail opened this list for the first offer, so the first pass shows that a new
    // filling closes it.
    EXPECT_FALSE(offer.Panel().GetNode().Find("detailPanel")->ActiveSelf());
  }
}

}  // namespace
}  // namespace baize
