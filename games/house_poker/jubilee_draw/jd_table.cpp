#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/jubilee_draw/jd_scene_controller.h"
#include "shell/money_run_animation.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;

}  // namespace

void JdSceneController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), "house_poker/JubileeDraw", "jubileeDraw");
  Node& tableLayer = laid.table;
  Node& ui = laid.ui;
  Node& felt = laid.felt;
  widgets_.felt = &felt;
  widgets_.payTable = &AddSidePayTable<HouseClassPayTable>(tableLayer, BonusPays(), "C5 pays", C5Rows());

  // Cards, then chips over them, in the felt's own space.
  widgets_.cards = &AddBoardCards<CardViewController>(tableLayer, felt);
  auto& chips = Node::Create(tableLayer, "chips").AddComponent<ChipController>();
  chips.Prewarm(ChipController::kBusiestHand);
  LayChips(chips, felt, {},
           {{.name = ChipController::kAnte, .node = "ante", .flowSpot = 0, .pill = false},
            {.name = ChipController::kFlop0, .node = "flop0", .pill = false},
            {.name = ChipController::kFlop1, .node = "flop1", .pill = false},
            {.name = ChipController::kTurn, .node = "turn", .pill = false},
            {.name = ChipController::kRiver, .node = "river", .pill = false},
            {.name = ChipController::kBonus, .node = "bonus", .flowSpot = kBonusSpot, .sideBet = true, .pill = false},
            {.name = ChipController::kC5, .node = "c5", .flowSpot = kC5Spot, .sideBet = true, .pill = false}},
           {"bonus", "ante", "flop", "turn", "river", "c5"});
  // Main-bet wins stand low beside their bets, clear of the amounts over the spots and of the
  // next spot's chips: the ante's and the first flop stack's to the left, the others' to the right.
  for (const char* spot : {ChipController::kAnte, ChipController::kFlop0}) {
    chips.Spot(spot).winBeside = kWinLeft;
  }
  for (const char* spot : {ChipController::kFlop1, ChipController::kTurn, ChipController::kRiver}) {
    chips.Spot(spot).winBeside = kWinRight;
  }
  widgets_.chips = &chips;

  widgets_.flopSpot = &felt.Require("flop");
  widgets_.turnSpot = &felt.Require("turn");
  widgets_.riverSpot = &felt.Require("river");

  // The settings panel, under the rules page and the jackpot's rules of the frame.
  auto& settings =
      Node::Instantiate(laid.top, "house_poker/JubileeDrawSettings", "settings").AddComponent<PokerJDSettingPanel>();
  widgets_.settings = &settings;
  const TableFrame frame = BuildFrame("Jubilee Draw", settings);

  BetButtons bets;
  bets.clear = frame.AddActionButton("clearBet", "Clear");
  bets.lastBet = frame.AddActionButton("lastBet", "Last bet");
  bets.rebet = frame.AddActionButton("rebet", "Rebet", true);
  engine::Button* okAnte = frame.AddActionButton("okAnte", "Confirm", true);
  engine::Button* noBonus = frame.AddActionButton("noBetBonus", "No bonus");
  engine::Button* enterBonus = frame.AddActionButton("enterBonusBet", "Bonus bet", true);
  engine::Button* okBonus = frame.AddActionButton("okBonus", "Confirm", true);
  engine::Button* noC5 = frame.AddActionButton("noBetC5", "No C5");
  engine::Button* enterC5 = frame.AddActionButton("enterC5Bet", "C5 bet", true);
  bets.deal = frame.AddActionButton("deal", "Deal", true);
  bets.ok = {okAnte, okBonus, nullptr};
  bets.enter = {nullptr, enterBonus, enterC5};
  bets.skip = {nullptr, noBonus, noC5};
  SetBetButtons(bets);
  AddBetCheckFold(frame);
  // Over the advised button, hopping while shown.
  widgets_.hints = {&AddDockHint(widgets_.fold->GetNode(), true), &AddDockHint(widgets_.bet->GetNode(), true)};

  // High enough that the amount under the banner stays clear of the amounts over the spots.
  widgets_.result = &AddGameResultPanel(ui, {0, 135, 0});
  widgets_.userHand = &AddHandLabel(ui, "userHandRank", {720, -50, 0}, 180, "#E8C36A");
  widgets_.dealerHand = &AddHandLabel(ui, "dealerHandRank", {300, 296, 0}, 150);
  widgets_.misc = &AddSideBetSigns(felt, false);

  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.misc, w.result, w.userHand, w.dealerHand);
  ResetEachHand(w.chips, w.payTable, w.userHand, w.dealerHand);
}

}  // namespace baize

namespace baize::games {

void BuildJubileeDrawTable(engine::Node& root) { root.AddComponent<JdSceneController>(); }

}  // namespace baize::games
