// The Crazy Four Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/crazy_four/crazy_four_table.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"
#include "games/house_poker/crazy_four/crazy_four_views.h"
#include "games/house_poker/house_felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = CrazyFourPokerChipController;

constexpr float kSixCardSlide = 50;  // the six clear of the pays on the left and of the hand names on the right

}  // namespace

void CrazyFourPokerSceneController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "crazyFourPoker");
  Node& felt = laid.felt;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = AddClosedRows<CrazyFourPokerCardView>(felt, CrazyFourPokerCardView::kCards);
  cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  cards.xDiffMoveListCardToLeft = kSixCardSlide;
  widgets_.cards = &cards;

  // A chip on the ante lands on the super bonus too.
  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  LaySpots(chips, felt,
           {{Chips::kAnte, "anteSpot", 0},
            {Chips::kSuperBonus, "superBonusSpot", 0},
            {Chips::kPlay, "playSpot"},
            {Chips::kQueenUp, "queenUpSpot", 1, true},
            {Chips::kSixCard, "sixCardSpot", 2, true}},
           {});
  widgets_.chips = &chips;
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::Push);
  widgets_.payTable = &AddPayTable<CrazyFourPokerPayout>(felt);

  AddHandLabels(widgets_, felt);
  widgets_.playTrans = &felt.Require("playSpot");
  widgets_.result = &AddResultPanel(laid.ui);

  // The settings, behind the bar's settings icon; they push the chosen six-card table to the pays.
  auto& settings = Node::Instantiate(laid.top, "house_poker/CrazyFourPokerSettings", "settings")
                       .AddComponent<BaseSettingPanel>(std::vector<TableSwitch>{
                           TableSwitch::QueenUpBet, TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold});
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  const TableFrame frame =
      BuildFrame("Crazy Four Poker", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "QueenUp", .enter = "Queen Up", .skip = "No Queen Up"},
                  .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false);
  widgets_.raise1 = AddDecision(frame, "raise1", "Raise", true);
  widgets_.raise3 = AddDecision(frame, "raise3", "Raise 3x", true);
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
}

FeltPrintText CrazyFourPokerSceneController::FeltPrint() {
  using Server = CrazyFourPokerServer;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAbove + 1)),
          .lines = {"Raise " + std::to_string(Server::kBigRaise) + "x with " +
                    house_print::HandWord(Server::k3xAbove + 1) + " or better"}};
}

}  // namespace baize

namespace baize::games {

void BuildCrazyFourPokerTable(engine::Node& root) {
  engine::Node::Create(root, "crazyFourPokerTable").AddComponent<CrazyFourPokerSceneController>();
}

}  // namespace baize::games
