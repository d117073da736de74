/*
 * Assembles the pay table from compile-time constants, the server's factors and its lowest paying
 * pair among them.
 */
#include "games/house_poker/bonus_six/bonus_six_views.h"

#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

constexpr StandardPayRows kFactorRows = StandardRowsWith({"Below sixes", "Lose"});
constexpr PairPay kSixes = BonusSixServer::kPayingPairs[0];
// The category pays stop at two pair, so the pair that pays 1 needs a row of its own.
constexpr ExtraPayRow kPairRows[] = {{"Sixes or better", kSixes.lowest, kSixes.pay}};

}  // namespace

MainPayRows BonusSixPays() {
  return {.title = "Pays on three antes",
          .rows = kFactorRows,
          .pays = BonusSixServer::kFactors.categories,
          .extra = kPairRows};
}

}  // namespace baize
