// The Casino War table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include "games/baccarat_war/casino_war/war_table.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "games/baccarat_war/casino_war/war_scene_controller.h"
#include "games/baccarat_war/casino_war/war_views.h"
#include "tablekit/felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = WarChipView;

}  // namespace

void WarGameController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "casinoWar");
  Node& felt = laid.felt;
  PrintOnFelt(felt,
              {.title = "Tie pays " + PaysText(WarServer::kTiePays), .lines = {"War or surrender half at a tie"}});

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<WarCardView>();
  cards.SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", WarCardView::kSlots));
  LayCardPiles(cards, felt);
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  LaySpots(chips, felt,
           {{Chips::kAnte, "anteSpot", 0},
            {Chips::kTie, "tieSpot", kTieSpot, true},
            {Chips::kWar, "warSpot"},
            {.name = Chips::kSurrender, .node = "surrenderSplit", .pill = false}},
           {});
  widgets_.chips = &chips;
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::FlyingAmount);
  const auto toOne = [](int pays) { return std::to_string(pays) + ":1"; };
  widgets_.payTable = &AddPayTable<RowPayTable>(felt, "Pays",
                                                std::vector<RowPayTable::Row>{
                                                    {"Higher card", toOne(WarServer::kAntePays)},
                                                    {"Tie bet", toOne(WarServer::kTiePays)},
                                                    {"War won", toOne(WarServer::kAntePays)},
                                                    {"War tied", toOne(WarServer::kAntePays)},
                                                    {"Surrender", "Half back"},
                                                });
  widgets_.userHand = &AddSlidingHandLabel(felt.Require("handLabel"));
  widgets_.warTrans = &felt.Require("warSpot");
  widgets_.result = &AddResultPanel(laid.ui);

  const TableFrame frame =
      BuildPlainFrame("Casino War", {.confirmAnte = "Confirm ante",
                                     .first = {.name = "Tie", .enter = "Tie bet", .skip = "No tie bet, deal"},
                                     .second = {.name = nullptr, .enter = nullptr, .skip = nullptr}});
  widgets_.surrender = AddDecision(frame, "surrender", "Surrender", false, [this] { OnClickSurrender(); });
  widgets_.war = AddDecision(frame, "war", "Go to war", true, [this] { OnClickWar(); });
  FinishTable(*server_, chips, frame);
}

}  // namespace baize

namespace baize::games {

void BuildCasinoWarTable(engine::Node& root) {
  engine::Node::Create(root, "casinoWarTable").AddComponent<WarGameController>();
}

}  // namespace baize::games
