// The Mississippi Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/mississippi_stud/mis_stud_table.h"

#include <string>

#include "engine/tween.h"
#include "engine/world.h"
#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"
#include "games/house_poker/mississippi_stud/mis_stud_views.h"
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
using Chips = MisStudChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr float kTrailA = 86;
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0;
constexpr float kPayTableClosedRise = 340;
constexpr float kMiscFade = 0.5F;
constexpr float kResultScale = 0.6F;
constexpr float kHintJump = 10;
constexpr float kAnteWinBeside = 95;
constexpr float kStreetWinBeside = 62;
constexpr float kWinBelow = -10;

// A marker above a dock button: the hint's advice.
Node* Hint(Node& button) {
  Node& hint = Node::Instantiate(button, "kit/Pill", "hint");
  hint.SetProperty("text", std::string("\u25BC"));
  hint.SetProperty("textColor", std::string("#E8C36A"));
  hint.SetProperty("minWidth", 64);
  hint.SetLocalPosition({0, 85, 0});
  // It bounces in place, a small jump a second, for as long as the table lives.
  engine::tween::JumpTo(hint, hint.LocalPosition(), kHintJump, 1).SetLoops(-1);
  hint.SetActive(false);
  return &hint;
}

}  // namespace

void MisStudSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "misStud");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<MisStudCardView>();
  HouseRowCardView::Spots spots;
  for (int i = 0; i < MisStudCardView::kCards; ++i) spots.player.push_back(&felt.Require("card" + std::to_string(i)));
  cards.SetSpots(std::move(spots));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  const auto spot = [&felt, &chips](const std::string& name, const std::string& node, bool sideBet) {
    Node& anchor = felt.Require(node);
    if (auto* tap = anchor.GetComponent<engine::Button>()) tap->SetInteractable(false);
    chips.AddSpot(name, anchor, sideBet);
  };
  spot(Chips::kAnte, "anteSpot", false);
  spot(Chips::kThreeCard, "threeCardSpot", true);
  spot(Chips::kSixCard, "sixCardSpot", true);
  for (int street = 0; street < Chips::kStreets; ++street) {
    for (int k = 0; k < Chips::kStreetSpots; ++k)
      spot(Chips::StreetSpot(street, k), Chips::StreetSpot(street, k), false);
    widgets_.streetTrans.push_back(&felt.Require(Chips::StreetSpot(street, 0)));
  }
  // The wins stand beside their stacks, level with them: above, they would hide the cards' corners.
  chips.Spot(Chips::kAnte).winBeside = engine::Vec3{-kAnteWinBeside, kWinBelow, 0};
  for (int street = 0; street < Chips::kStreets; ++street) {
    for (int k = 0; k < Chips::kStreetSpots; ++k)
      chips.Spot(Chips::StreetSpot(street, k)).winBeside = engine::Vec3{kStreetWinBeside, kWinBelow, 0};
  }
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
      &payTable.AddComponent<ThreeCardBonusPayoutTable>(open, open + kPayTableClosedRise, MisStudPays());

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("anteSpot"), &felt.Require("threeCardSpot"), &felt.Require("sixCardSpot")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  result.SetLocalPosition({690, -20, 0});
  result.SetLocalScale(kResultScale);
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});
  // The hand is paid on a fixed table: no dealer wins it.
  widgets_.result->SetLoseText("You lose");

  // The settings, behind the bar's settings icon; they push the chosen tables to the pays.
  Node& settingsNode = Node::Instantiate(top, "house_poker/MisStudSettings", "settings");
  auto& settings = settingsNode.AddComponent<MisStudSettingPanel>();
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  const TableFrame frame = BuildTableFrame(world, {.title = "Mississippi Stud",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = PokerJackpot(Game()),
                                                   .speedIcon = false});
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::None, true));

  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBetButtons({.clear = button("clear", "Clear", false),
                 .lastBet = button("lastBet", "Last bet", false),
                 .rebet = button("rebet", "Rebet", true),
                 .deal = button("deal", "Deal", true),
                 .ok = {button("okAnte", "Confirm ante", true), button("okThreeCard", "Confirm", true), nullptr},
                 .enter = {nullptr, button("enterThreeCard", "Three-card bet", false),
                           button("enterSixCard", "Six-card bet", false)},
                 .skip = {nullptr, button("skipThreeCard", "No three-card", true),
                          button("skipSixCard", "No six-card, deal", true)}});
  widgets_.fold = button("fold", "Fold", false);
  widgets_.hint = button("hint", "Hint", false);
  widgets_.streets = {button("bet1", "Bet 1x", true), button("bet2", "Bet 2x", false), button("bet3", "Bet 3x", false)};
  for (engine::Button* advised : {widgets_.streets[0], widgets_.streets[1], widgets_.streets[2], widgets_.fold}) {
    widgets_.hints.push_back(Hint(advised->GetNode()));
  }

  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildMisStudTable(engine::Node& root) {
  engine::Node::Create(root, "misStudTable").AddComponent<MisStudSceneController>();
}

}  // namespace baize::games
