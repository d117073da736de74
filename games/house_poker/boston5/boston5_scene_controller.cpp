#include "games/house_poker/boston5/boston5_scene_controller.h"

#include <utility>

#include "games/house_poker/boston5/boston5_views.h"
#include "shell/hand_texts.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::BOSTON_5;
constexpr int kBonusSpot = 1;

// The unit laid on the ante and both first wagers; the bonus one unit more, asked yes or no. The
// raise's two units are held back from the start, so that a dealt hand always plays out.
HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.anteSpots = Boston5Server::kDealUnits;
  rules.sideBets = {{.stake = HouseSideBet::Stake::OneAnte}};
  rules.hasRebet = false;
  rules.hasFee = false;
  rules.reserveAntes = Boston5Server::kRaiseUnits;
  rules.stepDelay = 0.2;
  rules.enteredDealDelay = 0.5;
  rules.clearDelay = 1;
  rules.lastBetDelay = 0.5;
  return rules;
}

}  // namespace

Boston5SceneController::Boston5SceneController()
    : HousePokerTableScene(kGame, TableRules(), {.adStep = true, .ratePrompt = false}) {}

Boston5SceneController::~Boston5SceneController() = default;

void Boston5SceneController::Awake() {
  server_ = std::make_unique<Boston5Server>(GetWorld(), *this);
  BuildWidgets();
  KeepWidgets(widgets_);
}

void Boston5SceneController::OnTableStart() {
  HouseTableScene::OnTableStart();
  BindTapped(widgets_.raise, [this] { OnClickRaise(); });
}

// The deal.

void Boston5SceneController::RequestDeal(std::span<const Money> stakes) {
  const Money unit = StakeAt(stakes, 0);
  const Money bonus = StakeAt(stakes, kBonusSpot);
  ExpectBankroll(Bankroll() - unit * Boston5Server::kDealUnits - bonus);
  server_->RequestStartGame(unit, bonus > 0);
}

void Boston5SceneController::OnResponse(Boston5DealResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  HideButtons();
  StartRoutine(AnimStartGame(std::move(response)));
}

engine::Routine Boston5SceneController::AnimStartGame(Boston5DealResponse deal) {
  if (widgets_.cards != nullptr) widgets_.cards->AnimateStartGame(deal.userCards, deal.dealerCards);
  co_await Wait(kDealt);
  co_await AnimBonus(deal);
  if (Trail() != nullptr && widgets_.raiseTrans != nullptr) Trail()->MoveToPos(*widgets_.raiseTrans);
  // The raise is two units: the button says how much.
  if (widgets_.raise != nullptr) {
    const Money raise = server_->GetAnteMoney() * Boston5Server::kRaiseUnits;
    widgets_.raise->GetNode().SetProperty("text", "Raise " + Utility::ConvertMoneyNormal(raise));
  }
  ShowDecisions();
  SetReady();
}

// Only a winning bonus shows at the deal: its stacks land, the win flies up, and the stake and
// stacks stay where they lie until the hand is swept. A lost stake waits on its spot for the
// dealer.
engine::Routine Boston5SceneController::AnimBonus(const Boston5DealResponse& deal) {
  bonusWon_ = deal.bonusWin > 0;
  if (!bonusWon_) co_return;
  if (widgets_.chips != nullptr) co_await widgets_.chips->PayBonus(deal.bonusWin);
  if (widgets_.misc != nullptr) widgets_.misc->ShowTempWinObject(deal.bonusWin);
  Reveal();
  co_await Wait(kBonusFlown);
}

// The raise: two units, always covered since the deal.

void Boston5SceneController::OnClickRaise() {
  if (server_->GetCurrentRound() != Boston5Round::Raise) return;
  const Money unit = server_->GetAnteMoney();
  const Money raise = unit * Boston5Server::kRaiseUnits;
  const bool laid = LayHandBet(raise, [this, &unit] {
    if (widgets_.chips != nullptr) widgets_.chips->AddChipBetSecondWager(unit);
  });
  if (laid) server_->RequestBet();
}

// The showdown.

void Boston5SceneController::OnResponse(Boston5ResultResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(AnimShowdown(std::move(response)));
}

engine::Routine Boston5SceneController::AnimShowdown(Boston5ResultResponse result) {
  co_await Wait(kRaiseLaid);
  DismissTrail();
  if (widgets_.cards != nullptr) {
    co_await widgets_.cards->AnimShow2CardUser(result.drawnCards);
    widgets_.cards->ShowHighestCardPlayer(result.userHand, true);
  }
  if (widgets_.userHand != nullptr) widgets_.userHand->ShowPokerHandRank(result.userHand.handRank, kGame, true, false);
  co_await Wait(kUserNamed);
  co_await AnimAnteBonus(result);

  if (widgets_.cards != nullptr) {
    co_await widgets_.cards->AnimShowDealerCard();
    widgets_.cards->ShowHighestCardDealer(result.dealerHand);
  }
  if (widgets_.dealerHand != nullptr)
    widgets_.dealerHand->ShowPokerHandRank(result.dealerHand.handRank, kGame, false, false);
  co_await Wait(kDealerNamed);
  co_await AnimOutcome(result);

  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimMoveAllCardToPot();
  if (widgets_.result != nullptr) widgets_.result->HideAllImmediately();
  DismissLabels();
  EndRound({.won = result.compareResult == CardHandCompareResult::Win, .folded = false, .ratePrompt = false});
}

// Paid on the player's five whatever the showdown: stacks of one unit over the win places and
// the amount flying up; the stacks stay until the hand is swept.
engine::Routine Boston5SceneController::AnimAnteBonus(const Boston5ResultResponse& result) {
  if (result.anteBonus <= 0) co_return;
  if (widgets_.chips != nullptr) co_await widgets_.chips->PayAnteBonus(result.anteBonus, server_->GetAnteMoney());
  if (widgets_.misc != nullptr) widgets_.misc->ShowTempWinObject(result.anteBonus);
  co_await Wait(kAnteBonusFlown);
}

// No qualification: the five wagers win four units, come back on a tie, or go.
engine::Routine Boston5SceneController::AnimOutcome(const Boston5ResultResponse& result) {
  const Money unit = server_->GetAnteMoney();
  Boston5ChipController* chips = widgets_.chips;
  switch (result.compareResult) {
    case CardHandCompareResult::Win:
      SetPaying(true);
      ShowHandMoney();
      if (chips != nullptr) co_await chips->AnimAddChipWin(unit);
      ShowOutcome(CardHandCompareResult::Win, unit * (Boston5Server::kWinUnits - Boston5Server::kTieUnits),
                  kWinBannerDelay);
      break;
    default: ShowOutcome(result.compareResult, 0, 0); break;
  }
  co_await Wait(kResultShown);
  if (chips != nullptr) {
    if (result.compareResult == CardHandCompareResult::Lose) {
      chips->MoveAllChipToDealerExceptSideBetChip();
    } else {
      chips->MoveAllChipToUserExceptSideBetChip(result.compareResult == CardHandCompareResult::Win);
    }
    chips->MoveSpotTo(Boston5ChipController::kBonus, bonusWon_);
    chips->MoveUnstakedToPlayer();
  }
  Flow().Settled(kBonusSpot);
  Release(result.mainBooked);
  Release(result.anteBonusBooked);
  SetPaying(false);
  SetMainSettled(true);
  Flow().SettledMainBets();
  ShowHandMoney();
  co_await Wait(kChipsSwept);
}

}  // namespace baize
