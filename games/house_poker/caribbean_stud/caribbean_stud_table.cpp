// The Caribbean Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/caribbean_stud/caribbean_stud_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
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
using Chips = CaribbeanStudChipController;

constexpr float kTrailA = 86;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0.06F;
constexpr float kPayTableClosedRise = 340;
constexpr float kMiscFade = 0.5F;
constexpr float kResultScale = 0.6F;

}  // namespace

void CaribbeanStudSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "caribbeanStud");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<CaribbeanStudCardView>();
  cards.SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", CaribbeanStudCardView::kCards));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const char* spot : {"anteSpot", "raise0Spot", "raise1Spot", "powerPlaySpot", "sixCardSpot"}) {
    if (auto* tap = felt.Require(spot).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  chips.AddSpot(Chips::kAnte, felt.Require("anteSpot"));
  chips.AddSpot(Chips::kRaise0, felt.Require("raise0Spot"));
  chips.AddSpot(Chips::kRaise1, felt.Require("raise1Spot"));
  chips.AddSpot(Chips::kPowerPlay, felt.Require("powerPlaySpot"), true);
  chips.AddSpot(Chips::kSixCard, felt.Require("sixCardSpot"), true);
  widgets_.chips = &chips;

  Node& panel = felt.Require("sideWinPanel");
  auto& counter = panel.Require("sideWinAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc = &felt.AddComponent<BaseMiscController>(
      BaseMiscController::Parts{.moneyWinPanel = &panel,
                                .moneyWinText = &counter,
                                .noWinObject = &felt.Require("noWinObject"),
                                .noWinText = &felt.Require("noWinObject").Require("noWinText"),
                                .pushObject = &felt.Require("pushObject"),
                                .winText = &felt.Require("sideWinBanner").Require("sideWinText"),
                                .loseText = &felt.Require("sideLoseBanner").Require("sideLoseText"),
                                .pushText = &felt.Require("pushObject").Require("pushText")},
      kMiscFade);

  Node& payTable = felt.Require("payTable");
  const float open = payTable.LocalPosition().y;
  widgets_.payTable = &payTable.AddComponent<PokerStudPayoutTable>(open, open + kPayTableClosedRise);

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.dealerHand = &AddSlidingHandLabel(felt.Require("dealerHandLabel"));
  widgets_.qualifiedText = &AddSlidingHandLabel(felt.Require("qualifiedText"));
  widgets_.raiseTrans = &felt.Require("raise0Spot");

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("anteSpot"), &felt.Require("sixCardSpot"), &felt.Require("powerPlaySpot")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  // Right of the player's cards, under the hands' names and over the win places; at this scale
  // its amount stays above the smallest text.
  result.SetLocalPosition({690, -20, 0});
  result.SetLocalScale(kResultScale);
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});

  // The settings, behind the bar's settings icon; they push the chosen six-card table to the pays.
  Node& settingsNode = Node::Instantiate(top, "house_poker/CaribbeanStudSettings", "settings");
  auto& settings = settingsNode.AddComponent<PokerStudSettingPanel>();
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  // The frame: the top bar with the jackpot and the rules, the dock with the bankroll and tray.
  const TableFrame frame = BuildTableFrame(world, {.title = "Caribbean Stud",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = PokerJackpot(Game()),
                                                   .speedIcon = false});
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });

  // The speed selector on the felt while a hand is dealt.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::None, true));

  // The buttons of every phase, in the dock.
  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBetButtons(
      {.clear = button("clear", "Clear", false),
       .lastBet = button("lastBet", "Last bet", false),
       .rebet = button("rebet", "Rebet", true),
       .deal = button("deal", "Deal", true),
       .ok = {button("okAnte", "Confirm ante", true), button("okSixCard", "Confirm", true), nullptr},
       .enter = {nullptr, button("enterSixCard", "Six-card bet", false), button("enterPowerPlay", "Power play", false)},
       .skip = {nullptr, button("skipSixCard", "No six-card", true),
                button("skipPowerPlay", "No power play, deal", true)}});
  widgets_.fold = button("fold", "Fold", false);
  widgets_.raise = button("raise", "Raise", true);

  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildCaribbeanStudTable(engine::Node& root) {
  engine::Node::Create(root, "caribbeanStudTable").AddComponent<CaribbeanStudSceneController>();
}

}  // namespace baize::games
