#include "games/house_poker/bonus_six/bonus_six_views.h"

#include <string>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/sprite_card.h"
#include "engine/node.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

constexpr StandardPayRows kFactorRows = StandardRowsWith({"Below sixes", "Lose"});
constexpr int kPairOfSixes = CardHandRank::ONE_PAIR_RANK + BonusSixServer::kLowestPayingPair;
constexpr ExtraPayRow kPairRows[] = {{"Sixes or better", kPairOfSixes, BonusSixServer::kPairFactor}};

}  // namespace

void BonusSixCardView::TakeHand(const std::vector<int>& firstThree) {
  std::vector<int> six = firstThree;
  six.resize(kCards, kEmptyCardSlot);
  TakeCards(six, {});
}

std::vector<HouseRowCardView::DealStep> BonusSixCardView::DealSteps() {
  std::vector<DealStep> steps;
  for (int i = 0; i < kFirstShown; ++i) {
    steps.push_back({.row = Row::Player, .index = i, .pause = kBetweenCards});
    steps.push_back({.row = Row::Player, .index = i, .turn = true, .pause = kTurned});
  }
  return steps;
}

engine::Routine BonusSixCardView::DealCard(int index, int card) {
  SpriteCard* shown = CardAt(Row::Player, index);
  if (shown == nullptr) co_return;
  shown->SetID(card);
  co_await Deal({{.row = Row::Player, .index = index, .pause = kBetweenCards},
                 {.row = Row::Player, .index = index, .turn = true, .pause = kTurned}});
}

std::string BonusSixChipView::RebetSpot(int n) { return "rebet" + std::to_string(n); }

engine::Routine BonusSixChipView::AnimAddChipWin(const Money& ante, const Money& win, int factor) {
  return StackWin({kAnte, RebetSpot(1), RebetSpot(2)}, ante, win, factor, factor, kStacksPerRow, true);
}

MainPayRows BonusSixPays() {
  return {
      .title = "Pays on three antes", .rows = kFactorRows, .pays = BonusSixServer::FactorTable(), .extra = kPairRows};
}

}  // namespace baize
