// The High Card Flush table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include <string>
#include <vector>

#include "cards/card.h"
#include "engine/world.h"
#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"
#include "games/house_poker/high_card_flush/high_card_flush_views.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"

namespace baize {

// The raise spots on the felt are listed by hand, while the raise buttons come from a loop up to
// kMaxRaise. Raising that limit alone would add buttons without spots, so the two must change
// together.
void HighCardFlushSceneController::BuildWidgets() {
  std::vector<Decision> decisions = {FoldButton([this] { OnClickFold(); })};
  for (int i = 0; i < HighCardFlushServer::kMaxRaise; ++i) {
    // Buttons count from one and slots from zero: i = 0 fills raise[0], is named raise1 and calls
    // OnClickRaise(1), while its chip spot is raise0Spot. The handler copies i because it runs
    // long after the loop has ended.
    decisions.push_back(StakeButton(&widgets_.raise[static_cast<size_t>(i)], "raise" + std::to_string(i + 1), "Raise",
                                    [this, i] { OnClickRaise(i + 1); }));
  }
  // The settings: the two side bets and the dealer's cards after a fold.
  LayTable(
      {.name = "highCardFlush",
       .spots = {{Chips::kAnte, "anteSpot", 0},
                 {Chips::kFlush, "flushSpot", kFlushSpot, true},
                 {Chips::kStraightFlush, "straightFlushSpot", kStraightFlushSpot, true},
                 {Chips::kRaise[0], "raise0Spot"},
                 {Chips::kRaise[1], "raise1Spot"},
                 {Chips::kRaise[2], "raise2Spot"}},
       .signs = SideBetSigns::FlyingAmount,
       .handBet = "raise0Spot",
       .settings = "house_poker/HighCardFlushSettings",
       .switches = {TableSwitch::FlushBet, TableSwitch::StraightFlushBet, TableSwitch::ShowCardAfterFold},
       .title = "High Card Flush",
       .texts = {.confirmAnte = "Confirm ante",
                 .first = {.name = "Flush", .enter = "Flush bet", .skip = "No flush bet"},
                 .second = {.name = "StraightFlush", .enter = "Straight flush bet", .skip = "No straight flush, deal"}},
       .jackpot = false,
       .decisions = std::move(decisions),
       .deal = &HighCardFlushServer::RequestStartGame});
}

FeltPrintText HighCardFlushSceneController::FeltPrint() {
  using Server = HighCardFlushServer;
  // The length follows the server's constant, but the nine in the title is named here on its own.
  // It has to be kept in step with the IsNineHigh test in IsDealerQualified.
  const std::string flush = house_print::RankWord(static_cast<int>(Server::kDealerQualifyingFlush)) + "-card flush";
  return {.title = "Dealer qualifies with a " + house_print::RankWord(CardRankNumber::Nine) + "-high " + flush,
          .lines = {}};
}

}  // namespace baize

namespace baize::games {

// Only the node and its controller are made here; the felt, spots and buttons come from the
// controller's BuildWidgets.
void BuildHighCardFlushTable(engine::Node& root) {
  engine::Node::Create(root, "highCardFlushTable").AddComponent<HighCardFlushSceneController>();
}

}  // namespace baize::games
