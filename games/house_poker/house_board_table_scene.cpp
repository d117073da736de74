#include "games/house_poker/house_board_table_scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "games/house_poker/house_card_view.h"
#include "shell/money_run_animation.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/round_outcome.h"
#include "tablekit/setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

using engine::Node;

void HouseBoardTableScene::PlaceCards(HouseCardView& cards, const Node& felt, const BoardCardPlaces& places) {
  cards.holePos.position = felt.Require(places.shoe).LocalPosition();
  cards.trapPos.position = felt.Require(places.pile).LocalPosition();
  if (places.dealRotation) cards.dealRotation = *places.dealRotation;
  const auto at = [&felt, &places](const char* row, int i) {
    return &felt.Require(row + std::to_string(i) + places.suffix);
  };
  HouseCardView::Spots spots{.user0 = at(places.user, 0),
                             .user1 = at(places.user, 1),
                             .dealer0 = at(places.dealer, 0),
                             .dealer1 = at(places.dealer, 1),
                             .board = {}};
  for (int i = 0; i < cards.Layout().boardCards; ++i) spots.board.push_back(&felt.Require("board" + std::to_string(i)));
  cards.SetSpots(spots);
}

void HouseBoardTableScene::LayChips(HouseChipView& chips, Node& felt, const BoardChipPlaces& places,
                                    std::vector<Spot> spots, std::initializer_list<const char*> printed) {
  chips.SetPlayerAnchor(&felt.Require(places.player));
  chips.SetDealerAnchor(&felt.Require(places.dealer));
  chips.SetJackpotAnchors(&felt.Require(places.winPlaces), &felt.Require(places.dealer));
  for (const Spot& spot : spots) {
    chips.AddSpot(spot.name, felt.Require(spot.node), spot.sideBet);
    if (spot.pill == nullptr) continue;
    Node* pill = &felt.Require(spot.pill);
    auto shared = std::find_if(pills_.begin(), pills_.end(), [pill](const Pill& p) { return p.node == pill; });
    if (shared == pills_.end()) shared = pills_.insert(pills_.end(), Pill{.node = pill, .spots = {}});
    shared->spots.emplace_back(spot.name);
  }
  for (const char* print : printed) {
    if (auto* tap = felt.Require(print).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  chips_ = &chips;
  spots_ = std::move(spots);
}

Node& HouseBoardTableScene::SidePayTableNode(Node& table) {
  Node& node = Node::Instantiate(table, "kit/PayoutPanel", "payout");
  node.SetProperty("maxHeight", 480);
  node.SetLocalPosition({-700, 85, 0});  // clear of the screen's left edge
  return node;
}

BaseMiscController& HouseBoardTableScene::AddSideBetSigns(Node& felt, bool push) {
  for (const char* part : {"winLabel", "winText", "noWin", "noWinText", "winPanel", "winAmount", "stakeLabel"}) {
    felt.Require(part).SetSize({0, 0});
  }
  BaseMiscController::Parts parts{.moneyWinPanel = &felt.Require("winPanel"),
                                  .moneyWinText = &felt.Require("winAmount").AddComponent<MoneyRunAnimation>(),
                                  .noWinObject = &felt.Require("noWin"),
                                  .winText = &felt.Require("winText"),
                                  .loseText = &felt.Require("noWinText")};
  if (push) {
    for (const char* part : {"push", "pushText"}) felt.Require(part).SetSize({0, 0});
    parts.pushObject = &felt.Require("push");
    parts.pushText = &felt.Require("pushText");
  }
  return felt.AddComponent<BaseMiscController>(parts, kMiscFade);
}

HandRankItem& HouseBoardTableScene::AddHandLabel(Node& ui, const char* name, engine::Vec3 rest, float slide,
                                                 const char* color) {
  Node& label = Node::Instantiate(ui, "kit/Pill", name);
  if (color != nullptr) label.SetProperty("textColor", std::string(color));
  auto& item = label.AddComponent<HandRankItem>(engine::Vec3{rest.x + slide, rest.y, 0}, rest);
  label.SetActive(false);
  return item;
}

GameResultPanel& HouseBoardTableScene::AddResultPanel(Node& ui, engine::Vec3 at) {
  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  result.SetLocalPosition(at);
  return result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});
}

TableFrame HouseBoardTableScene::BuildFrame(const std::string& title, BaseSettingPanel& settings) {
  TableFrame frame =
      BuildTableFrame(GetWorld(), {.title = title, .trayChips = kWideTrayChips, .jackpot = PokerJackpot(Game())});
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });
  // Under the bar's speed icon, as at the other tables, clear of the pay table.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::Steps, false));
  return frame;
}

engine::Button* HouseBoardTableScene::AddDecision(const TableFrame& frame, const char* name, const char* text,
                                                  bool gold, std::function<void()> action) {
  engine::Button* button = &ButtonOf(frame.AddAction(name, text, gold));
  decisions_.push_back(button);
  actions_.emplace_back(button, std::move(action));
  return button;
}

void HouseBoardTableScene::FinishTable(BaseGameServer& server, JackpotChips& chips, const TableFrame& frame,
                                       std::function<void()> requestFreeChips) {
  requestFreeChips_ = std::move(requestFreeChips);
  SetController(&server, &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

void HouseBoardTableScene::OnTableStart() {
  HouseTableScene::OnTableStart();
  for (auto& [button, action] : actions_) BindTapped(button, action);
}

void HouseBoardTableScene::ResetTableWidgets() {
  DismissLabels();
  if (kit_.result != nullptr) kit_.result->HideAllImmediately();
  if (kit_.misc != nullptr) kit_.misc->Reset();
}

void HouseBoardTableScene::DismissLabels() {
  for (HandRankItem* label : kit_.labels) {
    if (label != nullptr) label->Dissmiss();
  }
}

void HouseBoardTableScene::TrailTo(const Node* spot) {
  if (Trail() != nullptr && spot != nullptr) Trail()->MoveToPos(*spot);
}

void HouseBoardTableScene::DismissTrail() {
  if (Trail() != nullptr) Trail()->Dissmiss();
}

void HouseBoardTableScene::Reveal() {
  ReleaseAll();
  ShowHandMoney();
}

void HouseBoardTableScene::ReadTableSettings() {
  if (kit_.settings != nullptr) kit_.settings->Reset();
}

void HouseBoardTableScene::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : decisions_) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
}

void HouseBoardTableScene::ShowDecisions(std::vector<engine::Button*> shown) {
  HideButtons();
  for (engine::Button* button : shown) {
    if (button != nullptr) button->GetNode().SetActive(true);
  }
  SetReady();
}

void HouseBoardTableScene::ShowOutcome(CardHandCompareResult outcome, const Money& win, float winDelay,
                                       const Money& loss) {
  ShowRoundOutcome(kit_.result, Game(), outcome, win, winDelay, loss);
}

// Each pill shows what lies on its spots, whenever the stakes on the felt are shown; once the
// winnings are laid beside the stakes they cover the pills, and the banner says the amount.
void HouseBoardTableScene::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(onTable, available);
  if (chips_ == nullptr) return;
  for (const Pill& pill : pills_) {
    Money total;
    for (const std::string& spot : pill.spots) total += chips_->Spot(spot).Total();
    const bool shown = total > 0 && !paying_;
    pill.node->SetProperty("amount", shown ? Utility::ConvertMoneyNormal(total) : std::string());
  }
}

// A flow's spot may stand for several on the felt (equal bets): a chip lands on each.
void HouseBoardTableScene::PlaceChips(int spot, const Money& added, const Money& /*spotTotal*/) {
  if (chips_ == nullptr) return;
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == spot) chips_->Add(laid.name, added);
  }
}

void HouseBoardTableScene::ClearChips(int spot) {
  if (chips_ == nullptr) return;
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == spot) chips_->Clear(laid.name);
  }
}

const char* HouseBoardTableScene::ChipSpotOf(int flowSpot) const {
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == flowSpot) return laid.name;
  }
  return nullptr;
}

void HouseBoardTableScene::RequestFreeChips() {
  if (requestFreeChips_) requestFreeChips_();
}

}  // namespace baize
