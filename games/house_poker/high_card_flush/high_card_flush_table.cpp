// The High Card Flush table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/high_card_flush/high_card_flush_table.h"

#include <string>
#include <vector>

#include "cards/card.h"
#include "engine/world.h"
#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"
#include "games/house_poker/high_card_flush/high_card_flush_views.h"
#include "games/house_poker/house_felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = HighCardFlushChipController;

}  // namespace

void HighCardFlushSceneController::BuildWidgets() {
  const TableFelt laid = LayClosedRowsFelt(widgets_, kTemplate, "highCardFlush",
                                           {{Chips::kAnte, "anteSpot", 0},
                                            {Chips::kFlush, "flushSpot", kFlushSpot, true},
                                            {Chips::kStraightFlush, "straightFlushSpot", kStraightFlushSpot, true},
                                            {Chips::kRaise[0], "raise0Spot"},
                                            {Chips::kRaise[1], "raise1Spot"},
                                            {Chips::kRaise[2], "raise2Spot"}},
                                           SideBetSigns::FlyingAmount);
  Node& felt = laid.felt;
  widgets_.handBet = &felt.Require("raise0Spot");

  // The settings, behind the bar's settings icon: the two side bets and the dealer's cards after
  // a fold.
  auto& settings = AddSettings<BaseSettingPanel>(
      widgets_, laid, "house_poker/HighCardFlushSettings",
      std::vector<TableSwitch>{TableSwitch::FlushBet, TableSwitch::StraightFlushBet, TableSwitch::ShowCardAfterFold});

  const TableFrame frame = BuildFrame(
      "High Card Flush", settings,
      {.confirmAnte = "Confirm ante",
       .first = {.name = "Flush", .enter = "Flush bet", .skip = "No flush bet"},
       .second = {.name = "StraightFlush", .enter = "Straight flush bet", .skip = "No straight flush, deal"}},
      false);
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  for (int i = 0; i < HighCardFlushServer::kMaxRaise; ++i) {
    widgets_.raise[static_cast<size_t>(i)] = AddDecision(frame, ("raise" + std::to_string(i + 1)).c_str(), "Raise",
                                                         false, [this, i] { OnClickRaise(i + 1); });
  }
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText HighCardFlushSceneController::FeltPrint() {
  using Server = HighCardFlushServer;
  const std::string flush = house_print::RankWord(static_cast<int>(Server::kDealerQualifyingFlush)) + "-card flush";
  return {.title = "Dealer qualifies with a " + house_print::RankWord(CardRankNumber::Nine) + "-high " + flush,
          .lines = {}};
}

}  // namespace baize

namespace baize::games {

void BuildHighCardFlushTable(engine::Node& root) {
  engine::Node::Create(root, "highCardFlushTable").AddComponent<HighCardFlushSceneController>();
}

}  // namespace baize::games
