// The Casino War table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <string>
#include <vector>

#include "games/baccarat_war/casino_war/war_scene_controller.h"
#include "games/baccarat_war/war_tables.h"

namespace baize {

// Awake calls this after MakeServer and then reads widgets_.misc for its pacing and reset, so the
// misc must be set here. The felt comes first because cards, chips and pay table are placed on it,
// then the frame that holds the two decisions.
void WarGameController::BuildWidgets() {
  const TableFelt laid = LayTable(
      "casinoWar", {.title = "Tie pays " + PaysText(WarServer::kTiePays), .lines = {"War or surrender half at a tie"}});
  engine::Node& felt = laid.felt;
  // The two slots a side hold the first card at index 0 and the war card at index 1, the indices
  // DealPair deals to.
  AddCards(felt).SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", WarCardView::kSlots));
  AddChips(felt, {{Chips::kAnte, "anteSpot", 0},
                  {Chips::kTie, "tieSpot", kSideBetSpot, true},
                  {Chips::kWar, "warSpot"},
                  {.name = Chips::kSurrender, .node = "surrenderSplit", .pill = false}});
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::FlyingAmount);
  const auto toOne = [](int pays) { return std::to_string(pays) + ":1"; };
  // The rows must keep the order of PayRow, by which the controller lights them: "War tied" is
  // fourth because PayRow::WarTied is 3.
  widgets_.payTable = &AddRowPayTable(felt, "Pays",
                                      {{"Higher card", toOne(WarServer::kAntePays)},
                                       {"Tie bet", toOne(WarServer::kTiePays)},
                                       {"War won", toOne(WarServer::kAntePays)},
                                       {"War tied", toOne(WarServer::kAntePays)},
                                       {"Surrender", "Half back"}});

  const TableFrame frame = AddFrame(
      laid, "handLabel", "Casino War",
      {.confirmAnte = "Confirm ante", .first = {.name = "Tie", .enter = "Tie bet", .skip = "No tie bet, deal"}});
  // Both buttons call handlers that check the server's round first, so a click outside the
  // decision does nothing.
  AddDecision(frame, "surrender", "Surrender", false, [this] { OnClickSurrender(); });
  widgets_.war = AddDecision(frame, "war", "Go to war", true, [this] { OnClickWar(); });
  FinishTable(frame);
}

}  // namespace baize

namespace baize::games {

void BuildCasinoWarTable(engine::Node& root) { AddTableTo<WarGameController>(root, "casinoWarTable"); }

}  // namespace baize::games
