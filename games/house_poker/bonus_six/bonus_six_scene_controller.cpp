#include "games/house_poker/bonus_six/bonus_six_scene_controller.h"

#include <utility>

#include "shell/game_setting.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

using Chips = BonusSixChipView;

constexpr GameType kGame = GameType::BONUS_SIX;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.sideBets = {{.stake = HouseSideBet::Stake::HalfAnte}};
  // A hand is dealt only from the ante's confirmation and the insurance's answer.
  rules.hasRebet = false;
  rules.shortStartAtOnce = true;
  return rules;
}

StatReporter::StatReporterBonusSix& Reporter() { return StatController::BonusSix(); }

}  // namespace

BonusSixSceneController::BonusSixSceneController()
    : ClosedHandTable(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

bool BonusSixSceneController::DecisionShown(const engine::Button& button) const {
  const bool atSixth = server_->GetCurrentRound() == BonusSixRound::SixthCard;
  if (&button == widgets_.rebet || &button == widgets_.fold) return !atSixth;
  if (&button == widgets_.buy) return atSixth;
  if (&button == widgets_.noBuy) return atSixth && FivePays();
  if (&button == widgets_.surrender) return atSixth && !FivePays();
  return false;
}

// The deal.

void BonusSixSceneController::RequestDeal(std::span<const Money> stakes) {
  server_->RequestStartGame(ExpectStakes(stakes), StakeAt(stakes, kInsuranceSpot) > 0);
}

engine::Routine BonusSixSceneController::ShowDeal(StreetDeal deal) {
  DismissTrail();
  if (server_->IsInsured()) co_await Wait(kInsuranceLaid);
  co_await widgets_.cards->DealRow(std::move(deal.cards));
  co_await Wait(kDealt);
  OfferStreet(0, true);
}

// The re-bets and the sixth card.

bool BonusSixSceneController::CoversAnte() {
  if (Flow().CanBet(server_->GetAnteMoney() + GameSetting::JackpotBetMoney)) return true;
  SetReady();
  return false;
}

void BonusSixSceneController::OnClickBet() {
  if (!server_->AtRebet() || !CoversAnte()) return;
  // Every re-bet pays the jackpot fee, as the deal does.
  TakeFee();
  LayHandBetAt(Chips::kRebets[server_->Streets()], server_->GetAnteMoney());
  server_->RequestBet();
}

void BonusSixSceneController::OnClickYesNoBuyCard(bool buy) {
  if (server_->GetCurrentRound() != BonusSixRound::SixthCard) return;
  // Refused, the sixth card stakes nothing: as at a fold, the buttons and the trail go.
  if (!buy) {
    FoldHand();
    server_->RequestEndGame();
    return;
  }
  if (CoversAnte() && LayHandBetAt(Chips::kBuy, server_->GetAnteMoney())) server_->RequestBuy6Card();
}

engine::Routine BonusSixSceneController::ShowStreet(StreetCard bet) {
  co_await PlayStreet(kRebetLaid, widgets_.cards->ShowStreetCard(bet.index, bet.card), kCardShown);
  if (bet.count == BonusSixServer::kRebets) co_await AnimShowFive(bet.five);
  OfferStreet(bet.count, true);
}

engine::Routine BonusSixSceneController::AnimShowFive(CardHand five) {
  fiveValue_ = five.handRank;
  // The player's best is recorded as the hand lights.
  co_await ShowPaidHand(five, FivePays(), false, kFivePauses);
}

engine::Routine BonusSixSceneController::ShowSettled(StreetResult settled, PokerJackpotWin jackpot) {
  // An insured hand settles with a card only when it bought the sixth.
  if (!server_->IsInsured()) {
    co_await PlayStreet(kRebetLaid, widgets_.cards->ShowStreetCard(BonusSixServer::kHandCards - 1, settled.card),
                        kCardShown);
    co_await AnimShowFive(settled.hand);
  } else if (settled.card != kEmptyCardSlot) {
    co_await AnimSixthCard(settled);
  }
  co_await AnimEndGame(std::move(settled), std::move(jackpot));
}

engine::Routine BonusSixSceneController::AnimSixthCard(const StreetResult& settled) {
  co_await Wait(kSixthLaid);
  DismissTrail();
  widgets_.cards->ResetHighlight();
  co_await widgets_.cards->ShowStreetCard(BonusSixCardView::kCards - 1, settled.card);
  co_await Wait(kSixthShown);
  // A royal already counted on the first five is not counted again.
  co_await ShowPaidHand(
      settled.hand, settled.pays >= 1, settled.pays < 1,
      {.lit = kSixthLit, .rowLit = kSixthNamed, .counts = fiveValue_ < CardHandRank::ROYAL_FLUSH_RANK});
}

// The settlement's show: the jackpot on the first five, the insurance and the sixth card's price
// to the dealer, then the win or the loss.
engine::Routine BonusSixSceneController::AnimEndGame(StreetResult settled, PokerJackpotWin jackpot) {
  DismissTrail();
  co_await AnimWinJackpotPoker(std::move(jackpot));
  const Money ante = server_->GetAnteMoney();
  if (server_->IsInsured()) {
    co_await Wait(kInsuranceGone);
    widgets_.chips->MoveSpotTo(Chips::kInsurance, false);
    widgets_.chips->MoveSpotTo(Chips::kBuy, false);
    Flow().Settled(kInsuranceSpot);
    ShowHandMoney();
    co_await Wait(kInsuranceGone);
    Reporter().ReportInsurrance();
  }
  const bool won = settled.pays >= 1;
  // The pills stay beside the win's stacks; the banner reveals what the win booked.
  MainResult result = PaidResult(settled, widgets_.chips, ante, settled.win,
                                 {.winDelay = kWinBannerFade,
                                  .winShown = WinWait(settled.win, ante, kWinWaitPerAnte, kWinMaxWait) + kWinShown,
                                  .shown = won ? kBannerShown : kChipsHome,
                                  .pillsStay = true});
  if (won) {
    result.atBanner = [this, booked = settled.booked] {
      Release(booked);
      ShowHandMoney();
    };
  }
  co_await ShowMainResult(std::move(result));
  // The main bets are shown as settled; a win's booking was revealed with its banner.
  MainBetsShown(Money());
  co_await Wait(kChipsHome);
  co_await EndHand(kPileSettled, {.won = settled.booked > 0, .folded = false});
}

// The fold.

void BonusSixSceneController::OnClickFold() {
  if (!server_->AtRebet()) return;
  FoldHand();
  server_->RequestFold();
}

engine::Routine BonusSixSceneController::ShowFold(StreetFold /*fold*/) {
  return PlayFold(Reporter(), widgets_.chips,
                  {.before = kFoldPause, .after = kFoldPause, .pile = kPileSettled, .settled = [this] {
                     Flow().Settled(kInsuranceSpot);
                   }});
}

}  // namespace baize
