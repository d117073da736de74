#include "games/house_poker/street_table_scene.h"

#include "tablekit/table_settings.h"

namespace baize {

HouseBettingRules StreetTableScene::BonusRules(GameType game) {
  HouseBettingRules rules;
  // Each switch is read where the flow asks: a change counts from the next ask or rebet.
  rules.sideBets = {SwitchedSideBet(game, TableSwitch::ThreeCardBet), SwitchedSideBet(game, TableSwitch::SixCardBet)};
  rules.stepDelay = 0;
  rules.rebetDelay = 0;
  return rules;
}

Money StreetTableScene::KeepStakes(std::span<const Money> stakes) {
  threeCardStake_ = StakeAt(stakes, kThreeCardSpot);
  sixCardStake_ = StakeAt(stakes, kSixCardSpot);
  return StakeAt(stakes, 0);
}

void StreetTableScene::ResetRoundWidgets() {
  HousePokerTableScene::ResetRoundWidgets();
  threeCardStake_ = 0;
  sixCardStake_ = 0;
}

}  // namespace baize
