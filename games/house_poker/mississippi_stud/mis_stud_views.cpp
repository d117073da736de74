#include "games/house_poker/mississippi_stud/mis_stud_views.h"

#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "games/house_poker/house_pay_rows.h"
#include "games/house_poker/mississippi_stud/mis_stud_server.h"

namespace baize {

namespace {

constexpr StandardPayRows kStreetRows = StandardRowsWith({"Pair of fives or less", "Lose"});
constexpr ExtraPayRow kPairRows[] = {
    {"Jacks or better", CardHandRank::ONE_PAIR_RANK + 11, MisStudServer::kJacksOrBetterPays},
    {"Sixes to tens", CardHandRank::ONE_PAIR_RANK + 6, 0, "Push"}};

}  // namespace

std::string MisStudChipView::StreetSpot(int street, int k) {
  return "street" + std::to_string(street) + "_" + std::to_string(k);
}

void MisStudChipView::AddStreet(int street, const Money& ante, int count) {
  for (int k = 0; k < count; ++k) Add(StreetSpot(street, k), ante);
}

MainPayRows MisStudPays() {
  return {.title = "Hand pays", .rows = kStreetRows, .pays = MisStudServer::StreetPayTable(), .extra = kPairRows};
}

}  // namespace baize
