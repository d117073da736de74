#include "games/house_poker/bonus_six/bonus_six_views.h"

#include <string>

#include "cards/card_hand.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

constexpr StandardPayRows kFactorRows = StandardRowsWith({"Below sixes", "Lose"});
constexpr int kPairOfSixes = CardHandRank::ONE_PAIR_RANK + BonusSixServer::kLowestPayingPair;
constexpr ExtraPayRow kPairRows[] = {{"Sixes or better", kPairOfSixes, BonusSixServer::kPairFactor}};

}  // namespace

std::string BonusSixChipView::RebetSpot(int n) { return "rebet" + std::to_string(n); }

MainPayRows BonusSixPays() {
  return {
      .title = "Pays on three antes", .rows = kFactorRows, .pays = BonusSixServer::FactorTable(), .extra = kPairRows};
}

}  // namespace baize
