// The Three Card Hold'em table's widgets, made from the kit's templates and its own felt, with
// every part bound to its handler.
#include <string>

#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "shell/money_run_animation.h"
#include "shell/popup_animation.h"
#include "tablekit/misc_controller.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/table_frame.h"

namespace baize {

using engine::Node;

void ThreeCardHoldemSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "threeCardHoldem");
  Node& felt = laid.felt;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  widgets_.cards = &AddBoardCards<HouseCardView>(felt, felt,
                                                 {.user = "userCard",
                                                  .dealer = "dealerCard",
                                                  .suffix = "Pos",
                                                  .shoe = "holePos",
                                                  .pile = "trapPos",
                                                  .dealRotation = {}},
                                                 HouseCardLayout::ThreeCardHoldem());
  auto& chips = Node::Create(felt, "chips").AddComponent<ThreeCardHoldemChips>();
  LaySpots(chips, felt,
           {{.name = kAnte, .node = "anteSpot", .flowSpot = 0},
            {.name = kPair, .node = "pairSpot", .flowSpot = 1, .sideBet = true},
            {.name = kFlop, .node = "flopSpot"},
            {.name = kRiver, .node = "riverSpot"}},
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

  widgets_.payTable = &AddPayTable<HouseClassPayTable>(felt, PairPays());
  AddHandLabels(widgets_, felt);
  widgets_.flopTrans = &felt.Require("flopSpot");
  widgets_.turnTrans = &felt.Require("riverSpot");
  // Over the open felt right of the board.
  widgets_.result = &AddGameResultPanel(laid.ui, {560, 150, 0});

  // The frame's standard betting buttons, with no rebet and the Pair bet taken by its deal; the
  // bar's settings icon opens the sound settings, made over the frame's pages.
  const TableFrame frame = ClosedHandTableScene::BuildFrame(
      "Three Card Hold'em",
      [&top] {
        Node& sound = top.Require("sound");
        Utility::AnimShow(sound);
        sound.GetComponent<SoundSettingPanel>()->OnClickShow();
      },
      {.confirmAnte = "Confirm ante",
       .first = {.name = "Pair", .enter = "Pair bet", .skip = "No Pair, deal", .skipName = "noPair"},
       .noRebet = true,
       .noSideBetConfirm = true});
  Node& sound = Node::Instantiate(top, "prefab/SoundSettingPanel", "sound");
  sound.AddComponent<SoundSettingPanel>();
  sound.SetActive(false);
  AddBetCheckFold(frame);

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
