// The names the dealer's panel, the settings and the chooser give the house ways.
#include "games/pai_gow/house_way_names.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(HouseWayNames, NameEachWayAndFallBackForAnyOther) {
  EXPECT_EQ(GetHouseWayName(PaiGowAiType::Canterbury), "Canterbury Park");
  EXPECT_EQ(GetHouseWayName(PaiGowAiType::SantaAna), "Santa Ana Star");
  EXPECT_EQ(GetHouseWayName(PaiGowAiType::HarborlightPlaza), "Canterbury");
  // A number cast to the enum gets the same name as the line above, so this lookup answers with a
  // default instead of failing.
  EXPECT_EQ(GetHouseWayName(static_cast<PaiGowAiType>(12)), "Canterbury");
  EXPECT_EQ(HouseWayShortName(0), "Minesota");
  EXPECT_EQ(HouseWayShortName(8), "Las Vegas v3");
  // Index 10 reads the same as index 0, as does -1 in the detailed form below; the index lookups
  // fall back to a different name from the enum lookup's.
  EXPECT_EQ(HouseWayShortName(10), "Minesota");
  EXPECT_EQ(HouseWayDetailedName(5, false), "casinos in Atlantic City");
  EXPECT_EQ(HouseWayDetailedName(5, true), "Harborlight Plaza in Atlantic City");
  EXPECT_EQ(HouseWayDetailedName(-1, true), "Minesota");
}

TEST(HouseWayNames, DescribeEachWayByItsOwnRulesFirst) {
  for (int way = 0; way < kHouseWayCount; ++way) {
    const std::string text = HouseWayDescription(PaiGowAiTypeOf(way));
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the two headings below may stand anywhere.
    EXPECT_EQ(text.rfind("<b>Two Pair:</b>\n", 0), 0u) << way;
    EXPECT_NE(text.find("<b>Five Aces:</b>\n"), std::string::npos) << way;
    EXPECT_NE(text.find("<b>No Pair:</b>\n"), std::string::npos) << way;
  }
  // The loop's headings are common to all ways, so only a way's own sentence can show that two
  // descriptions were swapped.
  EXPECT_NE(HouseWayDescription(PaiGowAiType::SantaAna).find("Always play a pair of Aces in the Low hand."),
            std::string::npos);
  EXPECT_NE(HouseWayDescription(PaiGowAiType::Foxwoods).find("Split unless pair of Kings can be played in front."),
            std::string::npos);
}

}  // namespace
}  // namespace baize
