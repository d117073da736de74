// The Three Card Hold'em table's widgets, made from the kit's templates and its own felt, with
// every part bound to its handler.
#include "games/house_poker/three_card_holdem/three_card_holdem_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_labels.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_views.h"
#include "shell/money_run_animation.h"
#include "shell/popup_animation.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kTrailA = 86;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0.06F;
constexpr float kPayTableClosedRise = 340;

}  // namespace

void ThreeCardHoldemSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "threeCardHoldem");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<ThreeCardHoldemCardViewController>();
  cards.SetSpots({.user0 = &felt.Require("userCard0Pos"),
                  .user1 = &felt.Require("userCard1Pos"),
                  .dealer0 = &felt.Require("dealerCard0Pos"),
                  .dealer1 = &felt.Require("dealerCard1Pos"),
                  .board = {&felt.Require("board0"), &felt.Require("board1"), &felt.Require("board2")}});
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<ThreeCardHoldemChipController>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const char* spot : {"anteSpot", "pairSpot", "flopSpot", "riverSpot"}) {
    if (auto* tap = felt.Require(spot).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  chips.AddSpot(ThreeCardHoldemChipController::kAnte, felt.Require("anteSpot"));
  chips.AddSpot(ThreeCardHoldemChipController::kPair, felt.Require("pairSpot"), true);
  chips.AddSpot(ThreeCardHoldemChipController::kFlop, felt.Require("flopSpot"));
  chips.AddSpot(ThreeCardHoldemChipController::kRiver, felt.Require("riverSpot"));
  widgets_.chips = &chips;

  Node& banner = felt.Require("pairWinBanner");
  Node& panel = felt.Require("pairWinPanel");
  auto& counter = panel.Require("pairWinAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc = &felt.AddComponent<ThreeCardHoldemMiscController>(
      BaseMiscController::Parts{.moneyWinPanel = &panel,
                                .moneyWinText = &counter,
                                .noWinObject = &felt.Require("noPairObject"),
                                .winText = &banner.Require("pairWinText"),
                                .loseText = &felt.Require("noPairObject").Require("noPairText")});

  Node& payTable = felt.Require("payTable");
  const float open = payTable.LocalPosition().y;
  widgets_.payTable = &payTable.AddComponent<ThreeCardHoldemPayoutTable>(open, open + kPayTableClosedRise);

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.dealerHand = &AddSlidingHandLabel(felt.Require("dealerHandLabel"));
  widgets_.qualifiedText = &AddSlidingHandLabel(felt.Require("qualifiedText"));
  widgets_.flopTrans = &felt.Require("flopSpot");
  widgets_.turnTrans = &felt.Require("riverSpot");

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("anteSpot"), &felt.Require("pairSpot")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  result.SetLocalPosition({560, 150, 0});  // over the open felt right of the board
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});

  // The frame: the top bar with the jackpot and the rules, the dock with the bankroll and tray;
  // the bar's settings icon opens the sound settings.
  const TableFrame frame = BuildTableFrame(world, {.title = "Three Card Hold'em",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = PokerJackpot(Game()),
                                                   .speedIcon = false});
  Node& bar = *frame.bar;
  Node& sound = Node::Instantiate(top, "prefab/SoundSettingPanel", "sound");
  auto& soundPanel = sound.AddComponent<SoundSettingPanel>();
  sound.SetActive(false);
  OnPartTap(bar.Require("settings"), [&sound, &soundPanel] {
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
  widgets_.fold = button("fold", "Fold", false);
  widgets_.check = button("check", "Check", false);
  widgets_.bet = button("bet", "Bet", true);

  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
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
