// The closed-row pay tables that find a row by the value it pays from: the row a value reaches,
// and the losing row below the lowest.
#include "games/house_poker/value_pay_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/crazy_four_hand_ranker.h"
#include "games/house_poker/crazy_four/crazy_four_views.h"
#include "games/house_poker/high_card_flush/high_card_flush_views.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/payout_panel_stage.h"

namespace baize {
namespace {

using testing::MakePanel;

// The one lit row's hand and pay, and whether it is lit as a win; empty when none is lit.
std::string LitRow(const PayoutPanelController& panel) {
  std::string lit;
  for (const PayoutTableItem* item : panel.Items()) {
    if (item->WinLit() || item->LoseLit()) {
      lit += item->Rank() + " " + item->Payout() + (item->WinLit() ? " won" : " lost");
    }
  }
  return lit;
}

TEST(ValuePayRows, AValueLightsTheRowItReachesAndBelowTheLowestTheLosingRow) {
  testing::TestWorld world;
  auto& flush = MakePanel<HighCardFlushPayoutTable>(world);
  struct Case {
    bool straight;
    int length;
    bool won;
    const char* lit;
  };
  const Case cases[] = {
      {false, 7, true, "7 cards 300 to 1 won"},        {false, 4, true, "4 cards 2 to 1 won"},
      {false, 3, false, "3 cards or fewer Lose lost"}, {false, 0, false, "3 cards or fewer Lose lost"},
      {true, 3, true, "3 cards 7 to 1 won"},           {true, 2, false, "Under 3 cards Lose lost"},
  };
  for (const Case& c : cases) {
    flush.ResetHighlight();
    c.straight ? flush.HighlightStraightFlush(c.length, c.won) : flush.HighlightFlush(c.length, c.won);
    EXPECT_EQ(LitRow(flush), c.lit) << (c.straight ? "straight flush " : "flush ") << c.length;
  }

  auto& crazy = MakePanel<CrazyFourPokerPayout>(world);
  namespace Rank = CrazyFourPokerHandRank;
  crazy.ShowQueenUp(Rank::ONE_PAIR_RANK + CardRankNumber::Queen, true);
  EXPECT_EQ(LitRow(crazy), "Queens or better 1 to 1 won");
  crazy.ResetHighlight();
  crazy.ShowQueenUp(Rank::ONE_PAIR_RANK + CardRankNumber::Jack, false);
  EXPECT_EQ(LitRow(crazy), "Less than queens Lose lost");
  crazy.ResetHighlight();
  crazy.ShowSuperBonus(CrazyFourPokerSuperBonusWinType::FLUSH);
  EXPECT_EQ(LitRow(crazy), "Flush 3 to 2 won") << "the flush's half written as a fraction";
}

}  // namespace
}  // namespace baize
