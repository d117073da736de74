// The Ultimate Texas Hold'em table's widgets, made from the kit's templates and its own felt, with
// every part bound to its handler.
#include "games/house_poker/ultimate_holdem/ultimate_holdem_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"
#include "shell/money_run_animation.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;
using engine::Vec3;
using Chips = UltimateHoldemChipView;

constexpr float kTrailA = 88;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 88;
constexpr float kTrailStep = 0.05F;
constexpr float kMiscFade = 0.3F;
constexpr float kLabelSlide = 150;  // a hand's name slides in from this far to the right
// A main-bet win stack's centre from its spot's centre: low and to a side, clear of the amounts.
constexpr float kWinBeside = 52;
constexpr float kWinBelow = -10;

// A hand's name over the felt, sliding in from the right to rest at its place.
HandRankItem& HandLabel(Node& ui, const char* name, Vec3 rest, const char* color) {
  Node& label = Node::Instantiate(ui, "kit/Pill", name);
  label.SetProperty("textColor", std::string(color));
  auto& item = label.AddComponent<HandRankItem>(Vec3{rest.x + kLabelSlide, rest.y, 0}, rest);
  label.SetActive(false);
  return item;
}

}  // namespace

void UltimateTexasHoldemSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, "house_poker/UltimateHoldem", "ultimateHoldem");
  Node& tableLayer = laid.table;
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  Node& payNode = Node::Instantiate(tableLayer, "kit/PayoutPanel", "payout");
  payNode.SetProperty("maxHeight", 480);
  payNode.SetLocalPosition({-700, 85, 0});  // clear of the screen's left edge
  auto& payTable = payNode.AddComponent<UltimateHoldemPayoutTable>(110.0F, 700.0F);
  payTable.SetWidth(PayoutPanelController::kWidth);
  widgets_.payTable = &payTable;

  // Cards, then chips over them, in the felt's own space.
  auto& cards = Node::Create(tableLayer, "cards").AddComponent<UltimateHoldemCardView>();
  cards.holePos.position = felt.Require("shoe").LocalPosition();
  cards.trapPos.position = felt.Require("pile").LocalPosition();
  cards.dealRotation = {0, 0, 40};
  HouseCardView::Spots spots{.user0 = &felt.Require("user0"),
                             .user1 = &felt.Require("user1"),
                             .dealer0 = &felt.Require("dealer0"),
                             .dealer1 = &felt.Require("dealer1"),
                             .board = {}};
  for (int i = 0; i < 5; ++i) spots.board.push_back(&felt.Require("board" + std::to_string(i)));
  cards.SetSpots(spots);
  widgets_.cards = &cards;

  auto& chips = Node::Create(tableLayer, "chips").AddComponent<Chips>();
  chips.SetPlayerAnchor(&felt.Require("chipsFromPlayer"));
  chips.SetDealerAnchor(&felt.Require("chipsFromDealer"));
  chips.SetJackpotAnchors(&felt.Require("winPlaces"), &felt.Require("chipsFromDealer"));
  chips.AddSpot(Chips::kAnte, felt.Require("ante"));
  chips.AddSpot(Chips::kBlind, felt.Require("blind"));
  for (const char* play : Chips::kPlay) chips.AddSpot(play, felt.Require(play));
  chips.AddSpot(Chips::kTrips, felt.Require("trips"), true);
  chips.AddSpot(Chips::kBadBeat, felt.Require("badBeat"), true);
  chips.AddSpot(Chips::kSixCard, felt.Require("sixCard"), true);
  chips.Spot(Chips::kAnte).winBeside = Vec3{-kWinBeside, kWinBelow, 0};
  for (const char* play : Chips::kPlay) chips.Spot(play).winBeside = Vec3{kWinBeside, kWinBelow, 0};
  widgets_.chips = &chips;
  // The spots are print on the felt: chips come from the tray, not from a tap on a spot.
  for (const char* spot : {"trips", "ante", "blind", "play", "badBeat", "sixCard"}) {
    if (auto* button = felt.Require(spot).GetComponent<engine::Button>()) button->SetInteractable(false);
  }
  widgets_.playSpot = &felt.Require("play");

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("ante"), &felt.Require("trips"), &felt.Require("badBeat"), &felt.Require("sixCard")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  // The side bets' words change length: their pills keep sizing themselves to the text.
  for (const char* part :
       {"winLabel", "winText", "noWin", "noWinText", "push", "pushText", "winPanel", "winAmount", "stakeLabel"}) {
    felt.Require(part).SetSize({0, 0});
  }
  auto& counter = felt.Require("winAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc =
      &felt.AddComponent<BaseMiscController>(BaseMiscController::Parts{.moneyWinPanel = &felt.Require("winPanel"),
                                                                       .moneyWinText = &counter,
                                                                       .noWinObject = &felt.Require("noWin"),
                                                                       .pushObject = &felt.Require("push"),
                                                                       .winText = &felt.Require("winText"),
                                                                       .loseText = &felt.Require("noWinText"),
                                                                       .pushText = &felt.Require("pushText")},
                                             kMiscFade);

  widgets_.userHand = &HandLabel(ui, "userHandRank", {720, -48, 0}, "#E8C36A");
  widgets_.dealerHand = &HandLabel(ui, "dealerHandRank", {340, 296, 0}, "#F4EFE2");
  widgets_.notQualified = &HandLabel(ui, "notQualified", {0, 174, 0}, "#E8C36A");

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  result.SetLocalPosition({0, 135, 0});  // over the board, clear of the amounts over the spots
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});

  // The settings, behind the bar's settings icon; the pay table shows the tables chosen there.
  Node& settingsNode = Node::Instantiate(top, "house_poker/UltimateHoldemSettings", "settings");
  auto& settings = settingsNode.AddComponent<UltimateHoldemSettingPanel>();
  settings.onSixCardTable = [&payTable, &settings](PayTable sixCard) { payTable.ShowTables(settings.Own(), sixCard); };
  settings.onTablesChanged = [&payTable, &settings] {
    payTable.ShowTables(settings.Own(), settings.Settings().SixCardTable());
  };
  widgets_.settings = &settings;

  const TableFrame frame = BuildTableFrame(world, {.title = "Ultimate Hold'em",
                                                   .trayChips = {1, 5, 10, 25, 100, 1'000, 1'000'000, 1'000'000'000},
                                                   .jackpot = PokerJackpot(Game())});
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::Steps, false));

  // The buttons of every phase, in the dock: one gold at a time.
  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBetButtons({.clear = button("clearBet", "Clear", false),
                 .lastBet = button("lastBet", "Last bet", false),
                 .rebet = button("rebet", "Rebet", true),
                 .deal = button("deal", "Deal", true),
                 .ok = {button("okAnte", "Confirm", true), button("okTrips", "Confirm", true),
                        button("okBadBeat", "Confirm", true), nullptr},
                 .enter = {nullptr, button("enterTrips", "Trips bet", true),
                           button("enterBadBeat", "Bad beat bet", true), button("enterSixCard", "Six-card bet", true)},
                 .skip = {nullptr, button("noTrips", "No trips", false), button("noBadBeat", "No bad beat", false),
                          button("noSixCard", "No six-card, deal", false)}});
  widgets_.check = button("check", "Check", false);
  widgets_.fold = button("fold", "Fold", false);
  widgets_.bet3 = button("bet3", "Bet 3x", false);
  widgets_.bet4 = button("bet4", "Bet 4x", true);
  widgets_.bet2 = button("bet2", "Bet 2x", true);
  widgets_.call = button("call", "Call 1x", true);
  widgets_.hint = button("hint", "Hint", false);
  for (engine::Button* advised :
       {widgets_.check, widgets_.bet4, widgets_.bet3, widgets_.bet2, widgets_.call, widgets_.fold}) {
    widgets_.hints.push_back(&AddDockHint(advised->GetNode()));
  }

  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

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
