// The Ultimate Texas Hold'em table's widgets, made from the kit's templates and its own felt, with
// every part bound to its handler.
#include <string>

#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"
#include "shell/money_run_animation.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = UltimateHoldemChipView;

constexpr float kLabelSlide = 150;  // a hand's name slides in from this far to the right

}  // namespace

// Lays the felt first, then hangs each widget on the nodes it gives and keeps pointers to them in
// widgets_. The order matters: the settings' callbacks hold the pay table, the frame takes the
// settings, the hint marks hang on buttons already made, and FinishTable needs the chips, the
// frame and a server_ that is already set. In the bet buttons' lists the places run ante, trips,
// bad beat, six-card, with nullptr where a bet has no such button.
void UltimateTexasHoldemSceneController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), "house_poker/UltimateHoldem", "ultimateHoldem");
  Node& tableLayer = laid.table;
  Node& felt = laid.felt;
  Node& ui = laid.ui;

  auto& payTable = AddSidePayTable<UltimateHoldemPayoutTable>(tableLayer);
  widgets_.payTable = &payTable;

  // Cards, then chips over them, in the felt's own space.
  widgets_.cards = &AddBoardCards<UltimateHoldemCardView>(tableLayer, felt);
  auto& chips = Node::Create(tableLayer, "chips").AddComponent<Chips>();
  // The ante and the blind share flow spot 0, while each side bet added below brings a flow spot
  // of its own.
  std::vector<Spot> spots = {{.name = Chips::kAnte, .node = "ante", .flowSpot = 0},
                             {.name = Chips::kBlind, .node = "blind", .flowSpot = 0}};
  // Each play stack has its own node, so a 3x bet can lie as three stacks, but all four name
  // `play` as the place of their pill.
  for (const char* play : Chips::kPlay) spots.push_back({.name = play, .node = play, .pillAt = "play"});
  for (const auto& [name, flowSpot] :
       {std::pair{Chips::kTrips, kTripsSpot}, {Chips::kBadBeat, kBadBeatSpot}, {Chips::kSixCard, kSixCardSpot}}) {
    spots.push_back({.name = name, .node = name, .flowSpot = flowSpot, .sideBet = true});
  }
  // `play` stands here once for all four stacks. The spots are moved away, so from here on a spot
  // is reached by its name through chips.Spot.
  LayChips(chips, felt, {}, std::move(spots), {"trips", "ante", "blind", "play", "badBeat", "sixCard"});
  // This has to follow LayChips, since Spot finds a spot by name. The sides keep the ante's win
  // and the play wins apart.
  chips.Spot(Chips::kAnte).winBeside = kWinLeft;
  for (const char* play : Chips::kPlay) chips.Spot(play).winBeside = kWinRight;
  widgets_.chips = &chips;
  widgets_.playSpot = &felt.Require("play");

  widgets_.misc = &AddSideBetSigns(felt, true);

  widgets_.userHand = &AddHandLabel(ui, "userHandRank", {720, -48, 0}, kLabelSlide, "#E8C36A");
  widgets_.dealerHand = &AddHandLabel(ui, "dealerHandRank", {340, 296, 0}, kLabelSlide, "#F4EFE2");
  widgets_.qualifiedText = &AddHandLabel(ui, "notQualified", {0, 174, 0}, kLabelSlide, "#E8C36A");
  // Over the board, clear of the amounts over the spots.
  widgets_.result = &AddGameResultPanel(ui, {0, 135, 0});

  // The settings, behind the bar's settings icon; the pay table shows the tables chosen there.
  Node& settingsNode = Node::Instantiate(laid.top, "house_poker/UltimateHoldemSettings", "settings");
  auto& settings = settingsNode.AddComponent<UltimateHoldemSettingPanel>();
  // Both callbacks capture the components themselves, not locals, so they stay usable after this
  // method returns, as long as both components live. ShowTables wants the game's own tables and
  // the six-card table together, so each callback reads the half it was not told about from the
  // settings when it runs.
  settings.onSixCardTable = [&payTable, &settings](PayTable sixCard) { payTable.ShowTables(settings.Own(), sixCard); };
  settings.onTablesChanged = [&payTable, &settings] {
    payTable.ShowTables(settings.Own(), settings.Settings().SixCardTable());
  };
  widgets_.settings = &settings;
  const TableFrame frame = BuildFrame("Ultimate Hold'em", settings);

  // The buttons of every phase, in the dock: one gold at a time.
  SetBetButtons(
      {.clear = frame.AddActionButton("clearBet", "Clear", false),
       .lastBet = frame.AddActionButton("lastBet", "Last bet", false),
       .rebet = frame.AddActionButton("rebet", "Rebet", true),
       .deal = frame.AddActionButton("deal", "Deal", true),
       .ok = {frame.AddActionButton("okAnte", "Confirm", true), frame.AddActionButton("okTrips", "Confirm", true),
              frame.AddActionButton("okBadBeat", "Confirm", true), nullptr},
       .enter = {nullptr, frame.AddActionButton("enterTrips", "Trips bet", true),
                 frame.AddActionButton("enterBadBeat", "Bad beat bet", true),
                 frame.AddActionButton("enterSixCard", "Six-card bet", true)},
       .skip = {nullptr, frame.AddActionButton("noTrips", "No trips", false),
                frame.AddActionButton("noBadBeat", "No bad beat", false),
                frame.AddActionButton("noSixCard", "No six-card, deal", false)}});
  widgets_.check = AddDecision(frame, "check", "Check", false, [this] { OnCheckButtonClick(); });
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnFoldButtonClick(); });
  widgets_.bet3 = AddDecision(frame, "bet3", "Bet 3x", false, [this] { OnClickBet(3); });
  widgets_.bet4 = AddDecision(frame, "bet4", "Bet 4x", true, [this] { OnClickBet(4); });
  // The multiple in the label is written by hand and has to change together with kFlopBet; the
  // same holds for kRiverBet and the call below.
  widgets_.bet2 =
      AddDecision(frame, "bet2", "Bet 2x", true, [this] { OnClickBet(UltimateTexasHoldemServer::kFlopBet); });
  widgets_.call =
      AddDecision(frame, "call", "Call 1x", true, [this] { OnClickBet(UltimateTexasHoldemServer::kRiverBet); });
  // The advice leaves the decision open.
  widgets_.hint = AddDecision(frame, "hint", "Hint", false, [this] {
    ShowHint();
    SetReady();
  });
  // The marks are kept in this order, 4x before 3x and fold last, which is not the order the
  // buttons were made in. Code that reads hints by index depends on it.
  for (engine::Button* advised :
       {widgets_.check, widgets_.bet4, widgets_.bet3, widgets_.bet2, widgets_.call, widgets_.fold}) {
    widgets_.hints.push_back(&AddDockHint(advised->GetNode()));
  }

  // The lambda captures nothing, so FeltPrint has to stay a static member.
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.misc, w.userHand, w.dealerHand, w.qualifiedText, w.result);
  // A new widget that carries something over from one hand to the next must be added here or
  // cleared elsewhere.
  ResetEachHand(w.chips, w.payTable, w.misc);
}

// The server's constant is the highest hand that does not qualify, so one above it is the lowest
// that does, and that is the hand the felt names.
FeltPrintText UltimateTexasHoldemSceneController::FeltPrint() {
  using Server = UltimateTexasHoldemServer;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAbove + 1)), .lines = {}};
}

}  // namespace baize

namespace baize::games {

void BuildUltimateTexasHoldemTable(engine::Node& root) {
  engine::Node::Create(root, "ultimateHoldemTable").AddComponent<UltimateTexasHoldemSceneController>();
}

}  // namespace baize::games
