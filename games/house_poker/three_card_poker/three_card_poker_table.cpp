// The Three Card Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/three_card_poker/three_card_poker_table.h"

#include <array>
#include <vector>

#include "cards/three_card_hand_ranker.h"
#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"
#include "games/house_poker/three_card_poker/three_card_poker_views.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = ThreeCardPokerChipController;

}  // namespace

void ThreeCardPokerSceneController::BuildWidgets() {
  const TableFelt laid = LayClosedRowsFelt(widgets_, kTemplate, "threeCardPoker",
                                           {{Chips::kAnte, "anteSpot", 0},
                                            {Chips::kPlay, "playSpot"},
                                            {Chips::kPairPlus, "pairPlusSpot", 1, true},
                                            {Chips::kSixCard, "sixCardSpot", 2, true}},
                                           SideBetSigns::FlyingAmount);
  Node& felt = laid.felt;
  widgets_.handBet = &felt.Require("playSpot");

  // The settings, behind the bar's settings icon: the six-card table reaches the pays by its
  // callback, the pair plus table by the bus.
  auto& settings = AddSettings<BaseSettingPanel>(
      widgets_, laid, "house_poker/ThreeCardPokerSettings",
      std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet, TableSwitch::ShowCardAfterFold});
  widgets_.payTable->SixCardBonusPayoutPanel::FollowSettings(settings);

  const TableFrame frame =
      BuildFrame("Three Card Poker", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "PairPlus", .enter = "Pair plus", .skip = "No pair plus"},
                  .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  widgets_.play = AddDecision(frame, "play", "Play", true, [this] { OnClickPlay(); });
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText ThreeCardPokerSceneController::FeltPrint() {
  using Server = ThreeCardPokerServer;
  constexpr int kAce = 14;
  // The ante bonus's best pay: the top of the three-card scale, an ace-high straight flush.
  const int top = Server::AnteBonusMultiple(ThreeCardHandRank::STRAIGHT_FLUSH_RANK + kAce);
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAt, true)),
          .lines = {"Ante bonus pays up to " + PaysText(top)}};
}

}  // namespace baize

namespace baize::games {

void BuildThreeCardPokerTable(engine::Node& root) {
  engine::Node::Create(root, "threeCardPokerTable").AddComponent<ThreeCardPokerSceneController>();
}

}  // namespace baize::games
