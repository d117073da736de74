// The builders of ClosedHandTableScene: the pieces of the felt and the frame every closed-hand
// table makes alike, each bound to the scene.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/world.h"
#include "shell/money_run_animation.h"
#include "tablekit/base_game_server.h"
#include "tablekit/chip_tray.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/house_table_frame.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

using engine::Node;

void ClosedHandTableScene::LayCardPiles(HouseRowCardView& cards, const Node& felt) {
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
}

// The names given here are the keys for later chip calls: PlaceChips, ClearChips and ShowStakes
// look stacks up by spot.name, so the same list has to reach KeepSpots.
void ClosedHandTableScene::LayChipSpots(HouseChipView& chips, Node& felt, const std::vector<Spot>& spots) {
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  for (const Spot& spot : spots) {
    Node& anchor = felt.Require(spot.node);
    // An anchor without a Button component needs nothing switched off.
    if (auto* tap = anchor.GetComponent<engine::Button>()) tap->SetInteractable(false);
    chips.AddSpot(spot.name, anchor, spot.sideBet);
  }
}

// The order matters: the chip view reads the list before KeepSpots takes it over by move, and
// LayTrail reads spots_, which KeepSpots has just filled.
void ClosedHandTableScene::LaySpots(HouseChipView& chips, Node& felt, std::vector<Spot> spots, TrailOrbit orbit) {
  LayChipSpots(chips, felt, spots);
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  KeepSpots(felt, std::move(spots));
  LayTrail(felt, orbit);
}

// Needs KeepSpots to have run, since it walks spots_; with an empty list the trail gets no places
// to mark.
void ClosedHandTableScene::LayTrail(Node& felt, TrailOrbit orbit) {
  // The trail marks each of the flow's spots at its first place on the felt.
  std::vector<const Node*> trailSpots;
  for (const Spot& spot : spots_) {
    // The size is cast to int so that a flowSpot of -1 compares as smaller. Compared unsigned, -1
    // would pass the test and resize the list to 0, losing the places already found. Flow spots 0,
    // -1, 2, 0 give three entries: the first spot's node, null for the missing 1, and the third
    // spot's node.
    if (spot.flowSpot >= static_cast<int>(trailSpots.size())) trailSpots.resize(spot.flowSpot + 1, nullptr);
    if (spot.flowSpot >= 0 && trailSpots[spot.flowSpot] == nullptr)
      trailSpots[spot.flowSpot] = &felt.Require(spot.node);
  }
  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(orbit.a, orbit.b, orbit.step);
  SetTrail(&trail, std::move(trailSpots));
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());
}

// Groups the spots under their pills, then keeps the list. A later call replaces both, because the
// pills hold indices into the list.
void ClosedHandTableScene::KeepSpots(Node& felt, std::vector<Spot> spots) {
  pills_.clear();
  for (size_t i = 0; i < spots.size(); ++i) {
    const Spot& spot = spots[i];
    if (!spot.pill) continue;
    Node* node = &felt.Require(spot.pillAt.empty() ? spot.node : spot.pillAt);
    auto shared = std::find_if(pills_.begin(), pills_.end(), [node](const Pill& p) { return p.node == node; });
    // A spot without pillAt gets a pill entry of its own, while spots naming the same pillAt node
    // share one. If spot 0 has no pillAt and spots 1 and 2 both name one other node, the result is
    // two pills, holding {0} and {1, 2}, and ShowStakes shows the sum of the last two on the
    // shared node. A pill is made just before its first index is added, so it is not left empty,
    // and ShowStakes relies on that when it takes spots.front().
    if (spot.pillAt.empty() || shared == pills_.end())
      shared = pills_.insert(pills_.end(), Pill{.node = node, .spots = {}});
    // The index counts all spots, including those skipped for having no pill, so it fits spots_
    // after the move below.
    shared->spots.push_back(i);
  }
  spots_ = std::move(spots);
}

BaseMiscController& ClosedHandTableScene::AddSideBetMisc(Node& felt, SideBetSigns signs) {
  Node& panel = felt.Require("sideWinPanel");
  BaseMiscController::Parts parts{.moneyWinPanel = &panel,
                                  .moneyWinText = &panel.Require("sideWinAmount").AddComponent<MoneyRunAnimation>(),
                                  .noWinObject = &felt.Require("noWinObject"),
                                  .noWinText = &felt.Require("noWinObject").Require("noWinText"),
                                  .winText = &felt.Require("sideWinBanner").Require("sideWinText"),
                                  .loseText = &felt.Require("sideLoseBanner").Require("sideLoseText")};
  // The two sets of signs exclude each other: the fields of the set not chosen keep their
  // defaults, and its nodes are not looked up, so a felt has to carry just the set it uses.
  if (signs == SideBetSigns::Push) {
    parts.pushObject = &felt.Require("pushObject");
    parts.pushText = &felt.Require("pushObject").Require("pushText");
  } else {
    parts.moneyWinTmp = &felt.Require("flyingWin");
    parts.dockStart = &felt.Require("flyFrom");
    parts.dockFinish = &felt.Require("flyTo");
  }
  return felt.AddComponent<BaseMiscController>(parts, kMiscFade);
}

GameResultPanel& ClosedHandTableScene::AddResultPanel(Node& ui) {
  return AddGameResultPanel(ui, {690, -20, 0}, kResultScale);
}

TableFrame ClosedHandTableScene::BuildFrame(const std::string& title, BaseSettingPanel& settings,
                                            const BetButtonTexts& texts, bool hasJackpot) {
  // The callback holds the panel by reference, so the panel has to live as long as the icon can be
  // tapped.
  return BuildFrame(title, [&settings] { settings.Show(); }, texts, hasJackpot);
}

TableFrame ClosedHandTableScene::BuildFrame(const std::string& title, const BetButtonTexts& texts) {
  // A null opener becomes an empty function, which the shared builder reads as a table without a
  // settings icon.
  return BuildFrame(title, nullptr, texts, true);
}

TableFrame ClosedHandTableScene::BuildFrame(const std::string& title, std::function<void()> openSettings,
                                            const BetButtonTexts& texts) {
  return BuildFrame(title, std::move(openSettings), texts, true);
}

TableFrame ClosedHandTableScene::BuildPlainFrame(const std::string& title, const BetButtonTexts& texts) {
  return BuildFrame(title, nullptr, texts, false);
}

// The other overloads end here. It builds the house frame, ties the settings icon to its opener,
// and fills the button lists that the betting steps use.
TableFrame ClosedHandTableScene::BuildFrame(const std::string& title, std::function<void()> openSettings,
                                            const BetButtonTexts& texts, bool jackpot) {
  // openSettings is tested here for the icon and moved from further down, so this call has to come
  // first.
  HouseTableFrame built = BuildHouseTableFrame(GetWorld(), Game(),
                                               {.title = title,
                                                .jackpot = jackpot ? PokerJackpot(Game()) : JackpotFactory(),
                                                .settingsIcon = openSettings != nullptr,
                                                .okName = "okAnte",
                                                .okText = texts.confirmAnte,
                                                .repeats = true,
                                                .rebet = !texts.noRebet});
  const TableFrame& frame = built.frame;
  if (Node* icon = frame.bar->Find("settings"); icon != nullptr && openSettings) {
    OnPartTap(*icon, std::move(openSettings));
  }
  SetSpeedPanelController(built.speed);

  // A table without side bets leaves the first's name null: the ante's confirmation deals.
  const bool hasFirst = texts.first.name != nullptr;
  const std::string first = hasFirst ? texts.first.name : "";
  BetButtons& buttons = built.buttons;
  // Without a first side bet the second is not looked at, even if it is named; the buttons made
  // with the house frame are used as they are.
  if (!hasFirst) {
    SetBetButtons(std::move(buttons));
    return built.frame;
  }
  // The null entry holds the second side bet's place, as that bet has no confirm button; it is
  // added whether or not there is a second bet.
  if (!texts.noSideBetConfirm) {
    buttons.ok.push_back(frame.AddActionButton("ok" + first, "Confirm", true));
    buttons.ok.push_back(nullptr);
  }
  // The dock keeps the order made: each side bet's enter, then each one's skip.
  const bool hasSecond = texts.second.name != nullptr;
  const std::string second = hasSecond ? texts.second.name : "";
  // The leading null stands for the ante, so positions match the flow's spots: 0 the ante, 1 the
  // first side bet, 2 the second. With bets named A and B, the dock receives okA, enterA, enterB,
  // skipA, skipB in that order, unless skipName replaces skipA.
  buttons.enter = {nullptr, frame.AddActionButton("enter" + first, texts.first.enter, false)};
  if (hasSecond) buttons.enter.push_back(frame.AddActionButton("enter" + second, texts.second.enter, false));
  buttons.skip = {nullptr,
                  frame.AddActionButton(texts.first.skipName != nullptr ? texts.first.skipName : "skip" + first,
                                        texts.first.skip, true)};
  if (hasSecond) buttons.skip.push_back(frame.AddActionButton("skip" + second, texts.second.skip, true));
  SetBetButtons(std::move(buttons));
  return built.frame;
}

// HideButtons and ShowDecisions work through decisions_, so a decision button added straight to
// the frame would escape both.
engine::Button* ClosedHandTableScene::AddDecision(const TableFrame& frame, const char* name, const char* text,
                                                  bool gold) {
  engine::Button* button = frame.AddActionButton(name, text, gold);
  decisions_.push_back(button);
  return button;
}

engine::Button* ClosedHandTableScene::AddDecision(const TableFrame& frame, const char* name, const char* text,
                                                  bool gold, std::function<void()> action) {
  engine::Button* button = AddDecision(frame, name, text, gold);
  // The action is only stored here; OnTableStart binds it, so a decision added after that stays
  // without its action.
  actions_.emplace_back(button, std::move(action));
  return button;
}

// The callback is what RequestFreeChips runs, and an empty one makes that request do nothing. The
// template overload passes a callback holding the server by reference, so the server must outlive
// its use.
void ClosedHandTableScene::FinishTable(BaseGameServer& server, std::function<void()> requestFreeChips,
                                       JackpotChips& chips, const TableFrame& frame) {
  requestFreeChips_ = std::move(requestFreeChips);
  SetController(&server, &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize
