// HouseCardBetting: the betting between hands that the simple card games on the house flow share.
#pragma once

#include "tablekit/house_betting_flow.h"

namespace baize {

// No rebet and no fee; the clear and the last bet take their pauses. A side bet is staked in chips
// and, when skipped, keeps its last stake; its ask comes a step after the ante's. Without one the
// ante's confirmation deals.
HouseBettingRules HouseCardBetting(bool sideBet);

}  // namespace baize
