#include "games/baccarat_war/casino_war/war_scene_controller.h"

#include <utility>

#include "games/baccarat_war/casino_war/war_views.h"
#include "games/baccarat_war/house_card_betting.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

StatReporter::StatReportCasinoWar& Reporter() { return StatController::CasinoWar(); }

// The tie bet's show, seconds at speed 1: its win counted on the panel before one tie bet lands
// on each win place; its loss named, then the stake leaving as the notice fades.
constexpr SideBetPauses kTiePauses{
    .named = 0, .afterStacks = 0.85, .panel = 0.65, .toPlayer = 1, .lossNamed = 1, .toDealer = 0, .noWinOut = 0.5};
// After a lost tie bet's show, before the hand is named.
constexpr double kTieLostGone = 1;

}  // namespace

WarGameController::WarGameController() : HouseCardTable(GameType::WAR, HouseCardBetting(true)) {}

void WarGameController::Awake() {
  MakeServer();
  BuildWidgets();
  // The tie panel and the no-tie notice keep their own pace whatever the speed: only the rest
  // follows it; the misc is still put back to rest each hand.
  Widgets paced = widgets_;
  paced.misc = nullptr;
  KeepWidgets(paced);
  ResetEachHand(widgets_.misc);
}

std::vector<Money> WarGameController::InitialRemembered() const {
  return std::vector<Money>(2, UserController::GetInstance().LastBet(0));
}

// The deal.

void WarGameController::OnResponse(WarDealResponse response) {
  HideButtons();
  DismissTrail();
  PlayAnswer(AnimStartGame(std::move(response)));
}

engine::Routine WarGameController::AnimStartGame(WarDealResponse deal) {
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimStartGame(deal.userCard, deal.dealerCard);
  co_await Wait(kDealt);
  if (!deal.isTie) {
    co_await AnimTieBet(deal);
    co_await AnimEndGame(deal.outcome, deal.winMoney);
    co_return;
  }
  ShowHigherCard(CardHandCompareResult::Draw);
  Reporter().ReportTie();
  co_await Wait(kEqualNamed);
  co_await AnimTieBet(deal);
  OfferDecisions(WarChipView::kWar);
}

engine::Routine WarGameController::AnimTieBet(const WarDealResponse& deal) {
  if (deal.tieBet <= 0) co_return;
  SideBetStage stage = SideBetStageOf(kTieWin, kNoTie, SideBetWinPanel::WithStake, PayRow::TieBet);
  stage.misc = widgets_.misc;
  stage.onPanel = [this, credited = deal.tieBooked](const Money& /*win*/) { AddRoundWin(credited); };
  co_await PlaySideBetResult(std::move(stage), {.stake = deal.tieBet, .win = deal.tieWin}, kTiePauses);
  if (widgets_.misc != nullptr) widgets_.misc->Reset();
  if (deal.tieWin <= 0) co_await Wait(kTieLostGone);
}

// The decision at equal cards.

void WarGameController::OnClickWar() {
  if (server_->GetCurrentRound() != WarRound::WarOrSurrender) return;
  // A war the bankroll does not cover opens the offer; War and Surrender stay.
  if (!LayHandBetAt(WarChipView::kWar, server_->BetMoney())) return;
  DismissLabels();
  DismissTrail();
  server_->RequestWar();
}

void WarGameController::OnClickSurrender() {
  if (server_->GetCurrentRound() != WarRound::WarOrSurrender) return;
  DecideUnstaked();
  server_->RequestSurrender();
}

void WarGameController::OnResponse(WarEndResponse response) { PlayAnswer(AnimWar(std::move(response))); }

void WarGameController::OnResponse(WarSurrenderResponse response) { PlayAnswer(AnimSurrender(std::move(response))); }

engine::Routine WarGameController::AnimWar(WarEndResponse end) {
  co_await Wait(kWarLaid);
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimDealCardTie(end.userCard, end.dealerCard);
  co_await AnimEndGame(end.outcome, end.winMoney);
}

// A surrender counts no round: only the surrender itself.
engine::Routine WarGameController::AnimSurrender(WarSurrenderResponse surrender) {
  // "Both card equal" stands until the table clears.
  widgets_.payTable->Light(PayRow::Surrender, true);
  if (widgets_.chips != nullptr) co_await widgets_.chips->AnimSurrender(surrender.returned);
  Flow().SettledMainBets();
  Reveal();
  Reporter().ReportSurrender();
  co_await EndHand(&Reporter(), false);
}

engine::Routine WarGameController::AnimEndGame(WarEndGameType outcome, Money winMoney) {
  co_await Wait(kBeforeName);
  const bool userHigher = outcome == WarEndGameType::USER_WIN || outcome == WarEndGameType::WIN_AFTER_WAR;
  const bool tied = outcome == WarEndGameType::TIE_AFTER_WAR;
  if (tied) Reporter().ReportTie();
  ShowHigherCard(userHigher ? CardHandCompareResult::Win
                 : tied     ? CardHandCompareResult::Draw
                            : CardHandCompareResult::Lose);
  co_await Wait(kNamed);
  DismissLabels();
  co_await Wait(kNameGone);
  AddRoundWin(winMoney);
  const bool afterWar = outcome != WarEndGameType::USER_WIN && server_->IsInWar();
  const bool won = outcome != WarEndGameType::DEALER_WIN;
  widgets_.payTable->Light(tied ? PayRow::WarTied : afterWar ? PayRow::WarWon : PayRow::HigherCard, won);
  const char* spot = outcome == WarEndGameType::USER_WIN ? WarChipView::kAnte : WarChipView::kWar;
  co_await SettleMainBets({.outcome = won ? CardHandCompareResult::Win : CardHandCompareResult::Lose,
                           .banner = winMoney,
                           .stacks = {{spot, winMoney}},
                           .winDelay = kWinBannerDelay,
                           .winShown = kWinChips,
                           .shown = kLoseShown,
                           .swept = kSwept});
  co_await EndHand(&Reporter(), RoundWin() > 0);
}

}  // namespace baize
