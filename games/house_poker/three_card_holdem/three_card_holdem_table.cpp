// The Three Card Hold'em table's widgets, made from the kit's templates and its own felt, with
// every part bound to its handler.
#include "games/house_poker/three_card_holdem/three_card_holdem_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "shell/money_run_animation.h"
#include "shell/popup_animation.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;

using Chips = ThreeCardHoldemChipController;

}  // namespace

void ThreeCardHoldemSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "threeCardHoldem");
  Node& felt = laid.felt;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  widgets_.cards = &AddBoardCards<ThreeCardHoldemCardViewController>(felt, felt,
                                                                     {.user = "userCard",
                                                                      .dealer = "dealerCard",
                                                                      .suffix = "Pos",
                                                                      .shoe = "holePos",
                                                                      .pile = "trapPos",
                                                                      .dealRotation = {}});
  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  LaySpots(chips, felt,
           {{.name = Chips::kAnte, .node = "anteSpot", .flowSpot = 0},
            {.name = Chips::kPair, .node = "pairSpot", .flowSpot = 1, .sideBet = true},
            {.name = Chips::kFlop, .node = "flopSpot"},
            {.name = Chips::kRiver, .node = "riverSpot"}},
           {});
  widgets_.chips = &chips;

  Node& banner = felt.Require("pairWinBanner");
  Node& panel = felt.Require("pairWinPanel");
  auto& counter = panel.Require("pairWinAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc = &felt.AddComponent<BaseMiscController>(
      BaseMiscController::Parts{.moneyWinPanel = &panel,
                                .moneyWinText = &counter,
                                .noWinObject = &felt.Require("noPairObject"),
                                .winText = &banner.Require("pairWinText"),
                                .loseText = &felt.Require("noPairObject").Require("noPairText")},
      kMiscFade);

  widgets_.payTable = &AddPayTable<ThreeCardHoldemPayoutTable>(felt);
  AddHandLabels(widgets_, felt);
  widgets_.flopTrans = &felt.Require("flopSpot");
  widgets_.turnTrans = &felt.Require("riverSpot");
  // Over the open felt right of the board.
  widgets_.result = &AddResultPanel(laid.ui, {560, 150, 0}, 1);

  // The frame: the top bar with the jackpot and the rules, the dock with the bankroll and tray;
  // the bar's settings icon opens the sound settings.
  const TableFrame frame = BuildTableFrame(world, {.title = "Three Card Hold'em",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = PokerJackpot(Game()),
                                                   .speedIcon = false});
  Node& sound = Node::Instantiate(top, "prefab/SoundSettingPanel", "sound");
  auto& soundPanel = sound.AddComponent<SoundSettingPanel>();
  sound.SetActive(false);
  OnPartTap(frame.bar->Require("settings"), [&sound, &soundPanel] {
    Utility::AnimShow(sound);
    soundPanel.OnClickShow();
  });

  // The speed selector on the felt while a hand is dealt.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::None, true));

  // The buttons of every phase, in the dock.
  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBetButtons({.clear = button("clear", "Clear", false),
                 .lastBet = button("lastBet", "Last bet", false),
                 .deal = button("deal", "Deal", true),
                 .ok = {button("okAnte", "Confirm ante", true)},
                 .enter = {nullptr, button("enterPair", "Pair bet", false)},
                 .skip = {nullptr, button("noPair", "No Pair, deal", true)}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnFoldButtonClick(); });
  widgets_.check = AddDecision(frame, "check", "Check", false, [this] { OnCheckButtonClick(); });
  widgets_.bet = AddDecision(frame, "bet", "Bet", true, [this] { OnBetButtonClick(); });

  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.userHand, w.dealerHand, w.qualifiedText, w.result);
  ResetEachHand(w.chips, w.payTable, w.misc);
}

FeltPrintText ThreeCardHoldemSceneController::FeltPrint() {
  using Server = ThreeCardHoldemServer;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAbove + 1, true)),
          .lines = {}};
}

}  // namespace baize

namespace baize::games {

void BuildThreeCardHoldemTable(engine::Node& root) {
  engine::Node::Create(root, "threeCardHoldemTable").AddComponent<ThreeCardHoldemSceneController>();
}

}  // namespace baize::games
