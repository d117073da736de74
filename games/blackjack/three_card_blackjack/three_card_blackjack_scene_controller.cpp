#include "games/blackjack/three_card_blackjack/three_card_blackjack_scene_controller.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cards/sprite_card.h"
#include "engine/world.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_pay_panels.h"
#include "shell/rich_text_label_item.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "stats/stat_reporters.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/round_outcome.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

constexpr int kSideBet = 1;  // the flow's spot of the Ace Plus

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.sideBets.push_back({.stake = HouseSideBet::Stake::Chips, .skipped = HouseSideBet::WhenSkipped::KeepsLast});
  rules.hasRebet = false;
  rules.hasFee = false;
  rules.stepDelay = 0;  // the Ace Plus ask follows the ante's confirmation at once
  rules.clearDelay = ThreeCardBlackjackSceneController::kAfterClear;
  rules.lastBetDelay = ThreeCardBlackjackSceneController::kAfterLastBet;
  return rules;
}

StatReporter::StatReportThreeCardBlackjack& Reporter() { return StatController::ThreeCardBlackjack(); }

CardHandCompareResult CompareResultOf(BlackjackResult result) {
  switch (result) {
    case BlackjackResult::WIN: return CardHandCompareResult::Win;
    case BlackjackResult::DRAW: return CardHandCompareResult::Draw;
    case BlackjackResult::LOSE: break;
  }
  return CardHandCompareResult::Lose;
}

int ChipSpot(int spot) {
  return spot == kSideBet ? ThreeCardBlackjackSceneController::kAcePlusSpot
                          : ThreeCardBlackjackSceneController::kAnteSpot;
}

}  // namespace

ThreeCardBlackjackSceneController::ThreeCardBlackjackSceneController()
    : OwningTable(GameType::THREE_CARD_BLACKJACK, TableRules(), {.adStep = true, .ratePrompt = true}) {}

void ThreeCardBlackjackSceneController::Awake() {
  MakeServer();
  BuildWidgets();
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.misc, w.userHand, w.dealerHand, w.result);
  ResetEachHand(w.cards, w.payTable, w.misc, w.userHand, w.dealerHand);
}

void ThreeCardBlackjackSceneController::OnTableStart() {
  HouseTableScene::OnTableStart();
  BindTapped(widgets_.play, [this] { OnClickPlay(); });
  BindTapped(widgets_.fold, [this] { OnClickFold(); });
}

void ThreeCardBlackjackSceneController::ResetTableWidgets() {
  // The pools are filled once for a busy round (an Ace Plus paid 100 to 1, both lines won), so
  // that play never grows them while the table is open.
  for (int i = 0; i < kPooledCards; ++i) widgets_.cards->GetCard();
  for (int i = 0; i < kPooledChips; ++i) widgets_.chips->GetChip(1);
  widgets_.chips->Reset();
  widgets_.chips->ResetRound();
  widgets_.qualifiedText->Dismiss();
  if (widgets_.result != nullptr) widgets_.result->HideAllImmediately();
}

// Only the ante is ever stored; the Ace Plus's last-bet amount starts as the last ante.
std::vector<Money> ThreeCardBlackjackSceneController::InitialRemembered() const {
  UserController& user = UserController::GetInstance();
  return {user.LastBet(0), user.LastBet(0)};
}

void ThreeCardBlackjackSceneController::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : {widgets_.play, widgets_.fold}) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
}

void ThreeCardBlackjackSceneController::PlaceChips(int spot, const Money& added, const Money& /*spotTotal*/) {
  widgets_.chips->AddBet(ChipSpot(spot), added);
}

void ThreeCardBlackjackSceneController::ClearChips(int spot) { widgets_.chips->ClearBet(ChipSpot(spot)); }

// The deal.

void ThreeCardBlackjackSceneController::RequestDeal(std::span<const Money> stakes) {
  const Money acePlus = stakes.size() > kSideBet ? stakes[kSideBet] : Money();
  acePlusWin_ = 0;
  ExpectBankroll(Bankroll() - stakes[0] - acePlus);
  server_->RequestStartGame(stakes[0], acePlus);
}

void ThreeCardBlackjackSceneController::OnResponse(ThreeCardBlackjackStartGameResponse response) {
  HoldBackCredited();
  acePlusWin_ = response.acePlusWinMoney;
  HideButtons();
  StartRoutine(AnimStartGame(std::move(response)));
}

engine::Routine ThreeCardBlackjackSceneController::AnimStartGame(ThreeCardBlackjackStartGameResponse deal) {
  const bool acePlus = deal.acePlusBetMoney > 0;
  if (acePlus) co_await Wait(kAcePlusLead);
  // The deal's pause runs from its first card, whatever its flights take, and never cuts them.
  const engine::RoutineHandle dealt =
      StartRoutine(widgets_.cards->AnimStartGame(deal.listUserCard, deal.listDealerCard));
  co_await Wait(kDealt);
  co_await dealt;
  if (acePlus) co_await AnimAcePlus(deal);
  if (Trail() != nullptr && widgets_.playTrans != nullptr) Trail()->MoveToPos(*widgets_.playTrans);
  const std::vector<SpriteCard*>& hand = widgets_.cards->Hand(0);
  StartRoutine(widgets_.cards->LightInTurn(hand, BlackjackCardView::Among(hand, deal.userHandRank.Cards)));
  co_await Wait(kBestLit);
  widgets_.userHand->ShowBlackjackRank(deal.userHandRank, true, Game());
  co_await Wait(kHandNamed);
  ShowDecision();
}

// Ace Plus was settled at the deal: the aces (and the tens, beside an ace) are lit in turn, the
// outcome named and its row lit; then the win is laid out in stakes, flown as an amount and
// counted, and goes to the player, or the stake goes to the dealer.
engine::Routine ThreeCardBlackjackSceneController::AnimAcePlus(const ThreeCardBlackjackStartGameResponse& deal) {
  const bool won = deal.acePlusWinMoney > 0;
  const bool anAce = deal.acePlusWinType != ThreeCardBlackjackAcePlusWinType::No_Ace;
  const std::vector<SpriteCard*>& hand = widgets_.cards->Hand(0);
  std::vector<SpriteCard*> lit;
  for (SpriteCard* card : hand) {
    const bool ten = BlackjackHandRanker::GetPointOfCard(card->ID()) == 10;
    if (BlackjackHandRanker::IsAceCard(card->ID()) || (anAce && ten)) lit.push_back(card);
  }
  co_await widgets_.cards->LightInTurn(hand, std::move(lit));
  co_await Wait(kAcePlusLit);
  widgets_.userHand->ShowThreeCardBlackjackAcePlusWinType(deal.acePlusWinType);
  widgets_.payTable->ShowOutcome(kAcePlusPays, static_cast<int>(deal.acePlusWinType));
  co_await Wait(kAcePlusNamed);
  widgets_.userHand->Dismiss();
  if (won) {
    co_await widgets_.chips->PaySideBetByStake(kAcePlusSpot, deal.acePlusWinMoney);
    co_await Wait(kStep);
    widgets_.misc->ShowTempWinObject(deal.acePlusWinMoney);
    co_await Wait(kStep);
    widgets_.misc->ShowWinPanel();
    widgets_.misc->UpdateWinPanelMoney(deal.acePlusWinMoney);
    widgets_.chips->SweepSideBet(kAcePlusSpot, true, true);
    co_await Wait(kAcePlusPanel);
    // The deal credited only the Ace Plus return: the balance shows what the bankroll took in,
    // damped or capped as it may be.
    ReleaseAll();
    ShowHandMoney();
    co_await Wait(kStep);
  } else {
    widgets_.misc->ShowNoWinObject(kNoAces, true);
    widgets_.chips->SweepSideBet(kAcePlusSpot, false, false);
    co_await Wait(kStep);
  }
  widgets_.misc->Reset();
  Flow().Settled(kSideBet);
  ShowHandMoney();
}

// The play bet is one ante: the button says how much.
void ThreeCardBlackjackSceneController::ShowDecision() {
  HideButtons();
  widgets_.play->GetNode().SetProperty("text", "Play " + server_->GetAnteMoney().ToString());
  for (engine::Button* button : {widgets_.play, widgets_.fold}) button->GetNode().SetActive(true);
  SetReady();
}

// The decisions.

void ThreeCardBlackjackSceneController::OnClickPlay() {
  if (server_->GetCurrentRound() != ThreeCardBlackjackRound::Decide) return;
  const Money ante = server_->GetAnteMoney();
  // Short of a second ante the offer opens and the decision stays.
  if (!Flow().CanBet(ante)) {
    SetReady();
    return;
  }
  HideButtons();
  ExpectBankroll(Bankroll() - ante);
  widgets_.chips->AddBet(kPlaySpot, ante);
  Flow().AddHandBet(ante);
  ShowHandMoney();
  if (Trail() != nullptr) Trail()->Dismiss();
  server_->RequestRaise(true);
}

void ThreeCardBlackjackSceneController::OnClickFold() {
  if (server_->GetCurrentRound() != ThreeCardBlackjackRound::Decide) return;
  HideButtons();
  ExpectBankroll(Bankroll());
  Reporter().ReportFold();
  if (Trail() != nullptr) Trail()->Dismiss();
  server_->RequestRaise(false);
}

void ThreeCardBlackjackSceneController::OnResponse(ThreeCardBlackjackEndGameResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(AnimEndGame(std::move(response)));
}

engine::Routine ThreeCardBlackjackSceneController::AnimEndGame(ThreeCardBlackjackEndGameResponse end) {
  const Money a = server_->GetAnteMoney();
  // What the winning lines return, stakes included.
  const Money total =
      end.anteWinMoney + end.playWinMoney + (end.anteWinMoney > 0 ? a : Money()) + (end.playWinMoney > 0 ? a : Money());
  Reporter().ReportBiggestWin(acePlusWin_ + total);
  if (end.isRaise) {
    co_await Wait(kStep);
    StartRoutine(widgets_.cards->ShowDealerCards());
    co_await Wait(kDealerTurned);
    // The player's best hand stays lit from the deal; the dealer's is lit beside it.
    const std::vector<SpriteCard*>& dealer = widgets_.cards->DealerHand();
    StartRoutine(widgets_.cards->LightInTurn(dealer, BlackjackCardView::Among(dealer, end.dealerHandRank.Cards)));
    co_await Wait(kDealerLit);
    if (end.isDealerQualified) {
      widgets_.dealerHand->ShowBlackjackRank(end.dealerHandRank, false, Game());
    } else {
      widgets_.qualifiedText->ShowNotQualified(kNoticeTyping);
    }
    co_await Wait(kDealerNamed + (end.isDealerQualified && end.isDraw ? kTiePause : 0));
    co_await AnimSettle(end);
  } else {
    for (SpriteCard* card : widgets_.cards->Hand(0)) card->DoBlackoutEffect();
    widgets_.chips->SweepPot(kAnteSpot, false, false);
    co_await Wait(kStep);
  }

  ShowRoundOutcome(*widgets_.result, Game(), CompareResultOf(end.result), total, kWinBannerDelay);
  co_await Wait(kResultShown);

  const bool won = total > 0;
  if (end.result != BlackjackResult::LOSE) {
    for (const int pot : {kAnteSpot, kPlaySpot}) widgets_.chips->SweepPot(pot, true, won);
  }
  co_await widgets_.cards->AnimMoveAllCardToPot();
  // The felt is clear: the balance shows the bankroll, nothing left on the table.
  Flow().SettledMainBets();
  ReleaseAll();
  ShowHandMoney();
  widgets_.result->HideAllImmediately();
  widgets_.userHand->Dismiss();
  widgets_.dealerHand->Dismiss();
  widgets_.qualifiedText->Dismiss();
  co_await Wait(kClearing);
  EndRound({.won = won, .folded = !end.isRaise});
}

// A lost hand's stakes go to the dealer; then each line's win is laid beside its stake.
engine::Routine ThreeCardBlackjackSceneController::AnimSettle(const ThreeCardBlackjackEndGameResponse& end) {
  if (end.result == BlackjackResult::LOSE) {
    for (const int pot : {kAnteSpot, kPlaySpot}) widgets_.chips->SweepPot(pot, false, false);
  }
  co_await Wait(kChipsSettle);
  const std::array<std::pair<int, Money>, 2> lines{{{kAnteSpot, end.anteWinMoney}, {kPlaySpot, end.playWinMoney}}};
  for (const auto& [pot, win] : lines) {
    if (win <= 0) continue;
    StartRoutine(widgets_.chips->PayPot(pot, win));
    co_await Wait(kLinePaid);
  }
  // The pause the settled lines take to land, whatever the speed.
  double settled = 0;
  if (end.anteWinMoney > 0) settled += kAnteSettled;
  if (end.playWinMoney > 0) settled += kPlaySettled;
  if (settled > 0) co_await engine::Seconds(settled);
}

void ThreeCardBlackjackSceneController::RequestFreeChips() { server_->RequestGetMoneyAfterWatchAds(); }

// The hand is over: every spot empty and every light out, so nothing of it reaches the next one.
void ThreeCardBlackjackSceneController::ResetRoundWidgets() {
  widgets_.chips->ResetRound();
  widgets_.qualifiedText->Dismiss();
  acePlusWin_ = 0;
}

}  // namespace baize
