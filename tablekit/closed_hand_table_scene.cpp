#include "tablekit/closed_hand_table_scene.h"

#include <string>

#include "shell/money_text.h"

namespace baize {

// The labels and the result start hidden; the settings are read once, which brings the chosen
// tables into the pays. A hand's end leaves them to its own clearing.
void ClosedHandTableScene::ResetTableWidgets() {
  for (HandRankItem* label : kit_.labels) {
    if (label != nullptr) label->Dissmiss();
  }
  if (kit_.result != nullptr) kit_.result->HideAllImmediately();
  if (kit_.settings != nullptr) kit_.settings->Reset();
}

void ClosedHandTableScene::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : decisions_) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
}

void ClosedHandTableScene::ShowDecisions() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : decisions_) {
    if (button != nullptr && DecisionShown(*button)) button->GetNode().SetActive(true);
  }
}

void ClosedHandTableScene::Reveal() {
  ReleaseAll();
  ShowHandMoney();
}

// Each spot's pill shows what lies on it, whenever the stakes on the felt are shown; once the
// winnings are laid beside the stakes they cover the pills, and the banner says the amount; the
// main bets' pills go with their chips.
void ClosedHandTableScene::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(onTable, available);
  if (kit_.chips == nullptr) return;
  for (const Spot& laid : spots_) {
    if (!laid.pill) continue;
    const BetSpot& spot = kit_.chips->Spot(laid.name);
    const bool shown = spot.Total() > 0 && PillShown(laid);
    spot.Anchor().SetProperty("amount", shown ? Utility::ConvertMoneyNormal(spot.Total()) : std::string());
  }
}

// A flow's spot may stand for several on the felt (equal bets): a chip lands on each.
void ClosedHandTableScene::PlaceChips(int spot, const Money& added, const Money& /*spotTotal*/) {
  if (kit_.chips == nullptr) return;
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == spot) kit_.chips->Add(laid.name, added);
  }
}

void ClosedHandTableScene::ClearChips(int spot) {
  if (kit_.chips == nullptr) return;
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == spot) kit_.chips->Clear(laid.name);
  }
}

SideBetStage ClosedHandTableScene::SideBetShow(int flowSpot) {
  SideBetStage stage;
  stage.table = this;
  stage.misc = kit_.misc;
  stage.chips = kit_.chips;
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == flowSpot) {
      stage.spot = laid.name;
      break;
    }
  }
  stage.reveal = [this](const Money& /*win*/) { Reveal(); };
  stage.chipsLeft = [this, flowSpot] {
    Flow().Settled(flowSpot);
    ShowHandMoney();
  };
  return stage;
}

void ClosedHandTableScene::RequestFreeChips() {
  if (requestFreeChips_) requestFreeChips_();
}

// The hand is over: nothing of its winnings or settling reaches the next one.
void ClosedHandTableScene::ResetRoundWidgets() {
  paying_ = false;
  mainSettled_ = false;
}

}  // namespace baize
