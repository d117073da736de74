// The Let It Ride table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include "games/house_poker/let_it_ride/let_it_ride_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"
#include "games/house_poker/let_it_ride/let_it_ride_views.h"
#include "shell/money_run_animation.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;
using Chips = LetItRideChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr float kTrailA = 94;
constexpr float kTrailB = 94;
constexpr float kTrailStep = 0;
constexpr float kPayTableClosedRise = 340;
constexpr float kMiscFade = 0.5F;
constexpr float kResultScale = 0.6F;
constexpr float kSixCardSlide = 83;  // half a card and its gap: the six stay centred on the five's place

}  // namespace

void LetItRideSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "letItRide");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<LetItRideCardView>();
  cards.SetSpots(LetItRideCardView::SpotsOf(felt));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  cards.xDiffMoveListCardToLeft = kSixCardSlide;
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const char* spot : {"bet0Spot", "bet1Spot", "bet2Spot", "threeCardSpot", "sixCardSpot"}) {
    if (auto* tap = felt.Require(spot).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  for (int i = 0; i < LetItRideServer::kSpots; ++i) {
    Node& spot = felt.Require(std::string(Chips::kBets[i]) + "Spot");
    chips.AddSpot(Chips::kBets[i], spot);
    widgets_.betTrans[i] = &spot;
  }
  chips.AddSpot(Chips::kThreeCard, felt.Require("threeCardSpot"), true);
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
  widgets_.payTable =
      &payTable.AddComponent<ThreeCardBonusPayoutTable>(open, open + kPayTableClosedRise, LetItRideMainRows());

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("bet0Spot"), &felt.Require("threeCardSpot"), &felt.Require("sixCardSpot")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  // Right of the cards, over the win places; at this scale its amount stays above the smallest text.
  result.SetLocalPosition({690, -20, 0});
  result.SetLocalScale(kResultScale);
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});
  // No dealer's hand here: the player's hand loses on its own.
  widgets_.result->SetLoseText("You lose");

  // The settings, behind the bar's settings icon; they push the chosen bonus tables to the pays.
  Node& settingsNode = Node::Instantiate(top, "house_poker/LetItRideSettings", "settings");
  auto& settings = settingsNode.AddComponent<BaseSettingPanel>(
      std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet});
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  // The frame: the top bar with the jackpot and the rules, the dock with the bankroll and tray.
  const TableFrame frame = BuildTableFrame(world, {.title = "Let It Ride",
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
  SetBetButtons({.clear = button("clear", "Clear", false),
                 .lastBet = button("lastBet", "Last bet", false),
                 .rebet = button("rebet", "Rebet", true),
                 .deal = button("deal", "Deal", true),
                 .ok = {button("okAnte", "Confirm bets", true), button("okThreeCard", "Confirm", true), nullptr},
                 .enter = {nullptr, button("enterThreeCard", "Three-card bet", false),
                           button("enterSixCard", "Six-card bet", false)},
                 .skip = {nullptr, button("skipThreeCard", "No three-card", true),
                          button("skipSixCard", "No six-card, deal", true)}});
  widgets_.withdraw = button("withdraw", "Pull bet 1", false);
  widgets_.letItRide = button("letItRide", "Let it ride", true);

  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildLetItRideTable(engine::Node& root) {
  engine::Node::Create(root, "letItRideTable").AddComponent<LetItRideSceneController>();
}

}  // namespace baize::games
