// The Pair bet's pay table and banner: the pays the table shows are those the game pays, and a
// settled Pair lights the row of its multiple, a win or a loss.
#include <gtest/gtest.h>

#include <string>

#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/payout_panel_stage.h"

namespace baize {
namespace {

TEST(ThreeCardHoldemPairPays, TheTableShowsWhatThePairPaysAndLightsTheRowOfEachMultiple) {
  testing::TestWorld world;
  using Table = ThreeCardHoldemSceneController;
  auto& table = testing::MakePanel<HouseClassPayTable>(world, Table::PairPays());
  const ClassPayRows pays = Table::PairPays();
  struct Case {
    const char* row;
    const char* pays;
    int multiple;  // what the Pair wins on that row's hands
    const char* banner;
  };
  const Case rows[] = {
      {"A-K suited", "30 to 1", 30, "AK Suited"}, {"A-A", "20 to 1", 20, "Pair of Ace"},
      {"K-K", "10 to 1", 10, "Pair of King"},     {"Any other pair", "4 to 1", 4, "Pair"},
      {"Suited", "1 to 1", 1, "2 Suited Cards"},  {"Other hands", "Lose", 0, ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Case& c = rows[i];
    SCOPED_TRACE(c.row);
    ASSERT_NE(table.ClassRow(i), nullptr);
    EXPECT_EQ(table.ClassRow(i)->Rank(), c.row);
    EXPECT_EQ(table.ClassRow(i)->Payout(), c.pays);
    EXPECT_EQ(pays.pays[i], c.multiple);
    const size_t paid = pays.Paying(c.multiple);
    EXPECT_EQ(paid, i);
    EXPECT_EQ(std::string(paid < std::size(Table::kPairWins) ? Table::kPairWins[paid] : ""), c.banner);

    table.ResetHighlight();
    table.LightClass(paid, c.multiple > 0, false);
    for (size_t other = 0; other < std::size(rows); ++other) {
      const bool lit = other == i;
      EXPECT_EQ(table.ClassRow(other)->WinLit(), lit && c.multiple > 0) << other;
      EXPECT_EQ(table.ClassRow(other)->LoseLit(), lit && c.multiple == 0) << other;
    }
  }
  // A multiple no row pays is the losing row's.
  EXPECT_EQ(pays.Paying(7), std::size(rows) - 1);
  EXPECT_EQ(table.ClassRow(std::size(rows)), nullptr);
}

}  // namespace
}  // namespace baize
