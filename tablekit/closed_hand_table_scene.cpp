#include "tablekit/closed_hand_table_scene.h"

#include <string>
#include <utility>

#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "tablekit/round_outcome.h"
#include "tablekit/trail_controller.h"

namespace baize {

// The labels and the result start hidden; the settings are read once, which brings the chosen
// tables into the pays. A hand's end leaves them to its own clearing.
void ClosedHandTableScene::ResetTableWidgets() {
  DismissLabels();
  if (kit_.result != nullptr) kit_.result->HideAllImmediately();
  if (kit_.settings != nullptr) kit_.settings->Reset();
}

void ClosedHandTableScene::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : decisions_) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
  for (engine::Node* part : decisionParts_) part->SetActive(false);
}

void ClosedHandTableScene::ShowDecisions() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : decisions_) {
    if (button != nullptr && DecisionShown(*button)) button->GetNode().SetActive(true);
  }
  for (engine::Node* part : decisionParts_) part->SetActive(true);
}

void ClosedHandTableScene::Reveal() {
  ReleaseAll();
  ShowHandMoney();
}

void ClosedHandTableScene::OnTableStart() {
  HouseTableScene::OnTableStart();
  for (auto& [button, action] : actions_) BindTapped(button, action);
}

void ClosedHandTableScene::PlayAnswer(engine::Routine show) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(std::move(show));
}

void ClosedHandTableScene::DismissTrail() {
  if (Trail() != nullptr) Trail()->Dismiss();
}

void ClosedHandTableScene::TrailTo(const engine::Node* spot) {
  if (Trail() != nullptr && spot != nullptr) Trail()->MoveToPos(*spot);
}

void ClosedHandTableScene::ShowHandText(const std::string& text) {
  if (!kit_.labels.empty() && kit_.labels.front() != nullptr) kit_.labels.front()->ShowCustom(text, 0);
}

bool ClosedHandTableScene::LayHandBetAt(const std::string& spot, const Money& bet) {
  return LayHandBet(bet, [this, &spot, &bet] {
    if (kit_.chips != nullptr) kit_.chips->Add(spot, bet);
  });
}

void ClosedHandTableScene::LayAnsweredBet(const std::string& spot, const Money& bet) {
  if (bet <= 0) return;
  if (kit_.chips != nullptr) kit_.chips->Add(spot, bet);
  Flow().AddHandBet(bet);
}

engine::Routine ClosedHandTableScene::ClearHand() {
  if (kit_.cards != nullptr) co_await kit_.cards->AnimMoveAllCardToPot();
  if (kit_.result != nullptr) kit_.result->HideAll();
  DismissLabels();
}

void ClosedHandTableScene::DismissLabels() {
  for (HandRankItem* label : kit_.labels) {
    if (label != nullptr) label->Dismiss();
  }
}

void ClosedHandTableScene::ShowOutcome(CardHandCompareResult outcome, const Money& win, float winDelay) {
  ShowRoundOutcome(kit_.result, Game(), outcome, win, winDelay);
}

engine::Routine ClosedHandTableScene::ShowMainResult(MainResult result) {
  const bool late = result.bannerAfterStacks;
  const auto banner = [this, &result] {
    if (result.sign) {
      result.sign();
    } else {
      ShowOutcome(result.outcome, result.banner, result.winDelay);
    }
    if (result.atBanner) result.atBanner();
  };
  if (!late) banner();
  HouseChipView* chips = kit_.chips;
  if (result.outcome == CardHandCompareResult::Win) {
    if (!result.pillsStay) {
      SetPaying(true);
      ShowHandMoney();
    }
    if (result.flyWins) {
      co_await result.flyWins();
    } else if (chips != nullptr) {
      co_await chips->AnimAddChipWin(std::move(result.stacks));
    }
    if (!late || result.winShown > 0) co_await Wait(result.winShown);
  } else if (!late) {
    co_await Wait(result.shown);
  }
  if (late) {
    banner();
    co_await Wait(result.shown);
  }
  if (result.sweep) {
    result.sweep();
  } else if (chips != nullptr) {
    if (result.outcome != CardHandCompareResult::Lose) {
      chips->MoveAllChipToUserExceptSideBetChip(result.outcome == CardHandCompareResult::Win);
    } else if (result.sideBetsStay) {
      chips->MoveAllChipToDealerExceptSideBetChip();
    } else {
      chips->MoveAllChipToDealer();
    }
  }
  if (result.swept > 0) co_await Wait(result.swept);
}

// Each spot's pill shows what lies on it, whenever the stakes on the felt are shown; once the
// winnings are laid beside the stakes they cover the pills, and the banner says the amount; the
// main bets' pills go with their chips. A pill that several spots count into shows their sum.
void ClosedHandTableScene::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(onTable, available);
  if (kit_.chips == nullptr) return;
  for (const Pill& pill : pills_) {
    Money total;
    for (size_t spot : pill.spots) total += kit_.chips->Spot(spots_[spot].name).Total();
    const bool shown = total > 0 && PillShown(spots_[pill.spots.front()]);
    pill.node->SetProperty("amount", shown ? Utility::ConvertMoneyNormal(total) : std::string());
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

const char* ClosedHandTableScene::ChipSpotOf(int flowSpot) const {
  for (const Spot& laid : spots_) {
    if (laid.flowSpot == flowSpot) return laid.name.c_str();
  }
  return nullptr;
}

SideBetStage ClosedHandTableScene::SideBetShow(int flowSpot) {
  SideBetStage stage;
  stage.table = this;
  stage.misc = kit_.misc;
  stage.chips = kit_.chips;
  if (const char* spot = ChipSpotOf(flowSpot)) stage.spot = spot;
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
  roundWin_ = 0;
  paying_ = false;
  mainSettled_ = false;
}

}  // namespace baize
