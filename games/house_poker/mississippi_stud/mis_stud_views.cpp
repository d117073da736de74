/*
 * Feeds the pay panels from the server's own pay constants, so the panel shows the figures the
 * hand is settled on, and builds the names under which street bets are stacked.
 */
#include "games/house_poker/mississippi_stud/mis_stud_views.h"

#include <string>
#include <utility>
#include <vector>

#include "games/house_poker/house_pay_rows.h"
#include "games/house_poker/mississippi_stud/mis_stud_server.h"

namespace baize {

namespace {

// The row labels are plain text: moving kLowestPushPair or kLowestPayingPair leaves them
// unchanged, so edit them together.
constexpr StandardPayRows kStreetRows = StandardRowsWith({"Pair of fives or less", "Lose"});
constexpr PairPay kJacks = MisStudServer::kPairPays[0];
constexpr PairPay kSixes = MisStudServer::kPairPays[1];
constexpr ExtraPayRow kPairRows[] = {{"Jacks or better", kJacks.lowest, kJacks.pay},
                                     {"Sixes to tens", kSixes.lowest, kSixes.pay, "Push"}};

}  // namespace

std::string MisStudChipView::StreetSpot(int street, int k) {
  return "street" + std::to_string(street) + "_" + std::to_string(k);
}

// A count of 2 on street 1 fills street1_0 and street1_1; count must not exceed kStreetSpots.
void MisStudChipView::AddStreet(int street, const Money& ante, int count) {
  for (int k = 0; k < count; ++k) Add(StreetSpot(street, k), ante);
}

MainPayRows MisStudPays() {
  return {.title = "Hand pays", .rows = kStreetRows, .pays = MisStudServer::kHandPays.categories, .extra = kPairRows};
}

}  // namespace baize
