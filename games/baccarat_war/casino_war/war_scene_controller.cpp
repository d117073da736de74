#include "games/baccarat_war/casino_war/war_scene_controller.h"

#include <utility>

#include "games/baccarat_war/casino_war/war_views.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::WAR;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  HouseSideBet tie;
  tie.stake = HouseSideBet::Stake::Chips;
  tie.skipped = HouseSideBet::WhenSkipped::KeepsLast;
  rules.sideBets = {tie};
  rules.hasRebet = false;
  rules.hasFee = false;
  rules.stepDelay = 0.25;
  rules.clearDelay = 1;
  rules.lastBetDelay = 0.5;
  return rules;
}

StatReporter::StatReportCasinoWar& Reporter() { return StatController::CasinoWar(); }

// The tie bet's show, seconds at speed 1: its win counted on the panel before one tie bet lands
// on each win place; its loss named, then the stake leaving as the notice fades.
constexpr SideBetPauses kTiePauses{
    .named = 0, .afterStacks = 0.85, .panel = 0.65, .toPlayer = 1, .lossNamed = 1, .toDealer = 0, .noWinOut = 0.5};
// After a lost tie bet's show, before the hand is named.
constexpr double kTieLostGone = 1;

}  // namespace

WarGameController::WarGameController()
    : ClosedHandTableScene(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

WarGameController::~WarGameController() = default;

void WarGameController::Awake() {
  server_ = std::make_unique<WarServer>(GetWorld(), *this);
  BuildWidgets();
  // The tie panel and the no-tie notice keep their own pace whatever the speed: only the rest
  // follows it; the misc is still put back to rest each hand.
  Widgets paced = widgets_;
  paced.misc = nullptr;
  KeepWidgets(paced);
  ResetEachHand(widgets_.misc);
}

void WarGameController::OnTableStart() {
  HouseTableScene::OnTableStart();
  BindTapped(widgets_.war, [this] { OnClickWar(); });
  BindTapped(widgets_.surrender, [this] { OnClickSurrender(); });
}

std::vector<Money> WarGameController::InitialRemembered() const {
  const Money last = UserController::GetInstance().LastBet(0);
  return {last, last};
}

// The deal.

void WarGameController::RequestDeal(std::span<const Money> stakes) {
  const Money ante = StakeAt(stakes, 0);
  const Money tie = StakeAt(stakes, kTieSpot);
  ExpectBankroll(Bankroll() - ante - tie);
  server_->RequestStartGame(ante, tie);
}

void WarGameController::OnResponse(WarDealResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  HideButtons();
  if (Trail() != nullptr) Trail()->Dissmiss();
  StartRoutine(AnimStartGame(std::move(response)));
}

engine::Routine WarGameController::AnimStartGame(WarDealResponse deal) {
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimStartGame(deal.userCard, deal.dealerCard);
  co_await Wait(kDealt);
  if (!deal.isTie) {
    co_await AnimTieBet(deal);
    co_await AnimEndGame(deal.outcome, deal.winMoney);
    co_return;
  }
  if (widgets_.userHand != nullptr) widgets_.userHand->ShowCustom(kEqual, 0);
  Reporter().ReportTie();
  co_await Wait(kEqualNamed);
  co_await AnimTieBet(deal);
  if (Trail() != nullptr && widgets_.warTrans != nullptr) Trail()->MoveToPos(*widgets_.warTrans);
  ShowDecisions();
  SetReady();
}

engine::Routine WarGameController::AnimTieBet(const WarDealResponse& deal) {
  if (deal.tieBet <= 0) co_return;
  const Money credited = deal.tieBooked;
  SideBetStage stage = SideBetShow(kTieSpot);
  stage.misc = widgets_.misc;
  stage.winText = kTieWin;
  stage.noWinText = kNoTie;
  stage.winPanel = SideBetWinPanel::WithStake;
  stage.onPanel = [this, credited](const Money& /*win*/) { currentTotalWin_ += credited; };
  stage.lightRow = [this](bool won) { LightRow(WarPayoutTable::Row::TieBet, won); };
  co_await PlaySideBetResult(std::move(stage), {.stake = deal.tieBet, .win = deal.tieWin}, kTiePauses);
  if (widgets_.misc != nullptr) widgets_.misc->Reset();
  if (deal.tieWin <= 0) co_await Wait(kTieLostGone);
}

// The decision at equal cards.

void WarGameController::OnClickWar() {
  if (server_->GetCurrentRound() != WarRound::WarOrSurrender) return;
  const Money ante = server_->BetMoney();
  // A war the bankroll does not cover opens the offer; War and Surrender stay.
  const bool laid = LayHandBet(ante, [this, &ante] {
    if (widgets_.chips != nullptr) widgets_.chips->Add(WarChipView::kWar, ante);
  });
  if (!laid) return;
  if (widgets_.userHand != nullptr) widgets_.userHand->Dissmiss();
  if (Trail() != nullptr) Trail()->Dissmiss();
  server_->RequestWar();
}

void WarGameController::OnClickSurrender() {
  if (server_->GetCurrentRound() != WarRound::WarOrSurrender) return;
  HideButtons();
  if (Trail() != nullptr) Trail()->Dissmiss();
  ExpectBankroll(Bankroll());
  server_->RequestSurrender();
}

void WarGameController::OnResponse(WarEndResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(AnimWar(std::move(response)));
}

void WarGameController::OnResponse(WarSurrenderResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(AnimSurrender(std::move(response)));
}

engine::Routine WarGameController::AnimWar(WarEndResponse end) {
  co_await Wait(kWarLaid);
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimDealCardTie(end.userCard, end.dealerCard);
  co_await AnimEndGame(end.outcome, end.winMoney);
}

// A surrender counts no round: only the surrender itself.
engine::Routine WarGameController::AnimSurrender(WarSurrenderResponse surrender) {
  // "Both card equal" stands until the table clears.
  LightRow(WarPayoutTable::Row::Surrender, true);
  if (widgets_.chips != nullptr) co_await widgets_.chips->AnimSurrender(surrender.returned);
  Flow().SettledMainBets();
  Reveal();
  Reporter().ReportSurrender();
  co_await AnimCleanUp(false);
}

engine::Routine WarGameController::AnimEndGame(WarEndGameType outcome, Money winMoney) {
  co_await Wait(kBeforeName);
  const bool userHigher = outcome == WarEndGameType::USER_WIN || outcome == WarEndGameType::WIN_AFTER_WAR;
  if (outcome == WarEndGameType::TIE_AFTER_WAR) Reporter().ReportTie();
  if (widgets_.userHand != nullptr) {
    widgets_.userHand->ShowCustom(userHigher                                 ? kUserHigher
                                  : outcome == WarEndGameType::TIE_AFTER_WAR ? kEqual
                                                                             : kDealerHigher,
                                  0);
  }
  co_await Wait(kNamed);
  if (widgets_.userHand != nullptr) widgets_.userHand->Dissmiss();
  co_await Wait(kNameGone);
  currentTotalWin_ += winMoney;
  const bool afterWar = outcome != WarEndGameType::USER_WIN && server_->IsInWar();
  LightRow(outcome == WarEndGameType::TIE_AFTER_WAR ? WarPayoutTable::Row::WarTied
           : afterWar                               ? WarPayoutTable::Row::WarWon
                                                    : WarPayoutTable::Row::HigherCard,
           outcome != WarEndGameType::DEALER_WIN);
  WarChipView* chips = widgets_.chips;
  if (outcome != WarEndGameType::DEALER_WIN) {
    SoundManager::PlayWinSoundEffect();
    if (widgets_.result != nullptr) widgets_.result->ShowWin(kGame, winMoney, kWinBannerDelay);
    SetPaying(true);
    ShowHandMoney();
    const char* spot = outcome == WarEndGameType::USER_WIN ? WarChipView::kAnte : WarChipView::kWar;
    if (chips != nullptr) co_await chips->AnimAddChipWin({{spot, winMoney}});
    co_await Wait(kWinChips);
    if (chips != nullptr) chips->MoveAllChipToUserExceptSideBetChip(true);
  } else {
    SoundManager::PlayLostSound();
    if (widgets_.result != nullptr) widgets_.result->ShowLose(kGame, Money());
    co_await Wait(kLoseShown);
    if (chips != nullptr) chips->MoveAllChipToDealer();
  }
  co_await Wait(kSwept);
  Flow().SettledMainBets();
  Reveal();
  SetPaying(false);
  co_await AnimCleanUp(currentTotalWin_ > 0);
}

// The cards go to the discard pile under the banner; then the banner and the label go.
engine::Routine WarGameController::AnimCleanUp(bool won) {
  Reporter().ReportBiggestWin(currentTotalWin_);
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimMoveAllCardToPot();
  if (widgets_.result != nullptr) widgets_.result->HideAll();
  if (widgets_.userHand != nullptr) widgets_.userHand->Dissmiss();
  if (Trail() != nullptr) Trail()->Dissmiss();
  EndRound({.won = won});
}

void WarGameController::LightRow(WarPayoutTable::Row row, bool isWin) {
  if (widgets_.payTable != nullptr) widgets_.payTable->Light(row, isWin);
}

// The round is over: nothing of its winnings reaches the next one.
void WarGameController::ResetRoundWidgets() {
  ClosedHandTableScene::ResetRoundWidgets();
  currentTotalWin_ = 0;
}

}  // namespace baize
