#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"

#include <utility>

#include "games/house_poker/high_card_flush/high_card_flush_views.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

using Chips = HighCardFlushChipController;

constexpr GameType kGame = GameType::HIGH_CARD_FLUSH;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  // Each switch is read where the flow asks: a change counts from the next ask or rebet.
  rules.sideBets = {SwitchedSideBet(kGame, TableSwitch::FlushBet),
                    SwitchedSideBet(kGame, TableSwitch::StraightFlushBet)};
  rules.hasFee = false;
  // Every hand may raise: a deal keeps one more ante in the bankroll for the smallest raise.
  rules.reserveAntes = 1;
  rules.stepDelay = 0.25;
  rules.rebetDelay = 0.5;
  rules.clearDelay = 1;
  rules.lastBetDelay = 0.5;
  return rules;
}

StatReporter::StatReportHighCardFlush& Reporter() { return StatController::HighCardFlush(); }

// The side bets' shows, seconds at speed 1: the win stacks, the win text going, the amount flying
// up, the panel counting stake and win, the chips home. The straight-flush hand has stood named
// before its show; a flush win waits a moment before its row lights.
constexpr SideBetPauses kStraightFlushPauses{.named = 0,
                                             .textGone = 0.35,
                                             .flown = 0.6,
                                             .panel = 1.55,
                                             .toPlayer = 0.75,
                                             .lossNamed = 0.95,
                                             .toDealer = 0.75,
                                             .noWinOut = 0};
constexpr SideBetPauses kFlushPauses{.rowAfterName = 0.75,
                                     .named = 0,
                                     .textGone = 0.35,
                                     .flown = 0.6,
                                     .panel = 1.15,
                                     .toPlayer = 0.75,
                                     .lossNamed = 0.95,
                                     .toDealer = 0.5,
                                     .noWinOut = 0};

int Length(const HighCardFlushCardHand& hand) { return static_cast<int>(hand.HighestFlush().size()); }

}  // namespace

HighCardFlushSceneController::HighCardFlushSceneController()
    : ClosedRowsTable(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

void HighCardFlushSceneController::CountWin(const Money& credited) {
  hand_.currentWinMoney += credited;
  Reporter().ReportBiggestWin(hand_.currentWinMoney);
}

// The deal.

void HighCardFlushSceneController::RequestDeal(std::span<const Money> stakes) {
  const DealStakes taken = TakeDealStakes(stakes);
  server_->RequestStartGame(taken.ante, taken.first, taken.second);
}

engine::Routine HighCardFlushSceneController::PlayDeal(HighCardFlushDealResponse deal) {
  co_await DealRowsShown(deal.userCards, deal.dealerCards,
                         deal.straightFlushBet.stake > 0 ? kBeforeStraightFlushDeal : 0, kDealt);
  const bool straightWon = deal.straightFlushBet.win > 0;
  const Money straightCredit = deal.straightFlushBet.Credit();
  const size_t run = deal.straightFlush.size();
  co_await PlaySideBetAt(
      {.flowSpot = kStraightFlushSpot,
       .outcome = {.stake = deal.straightFlushBet.stake, .win = deal.straightFlushBet.win},
       .texts = {.win = "Straight Flush Win",
                 .noWin = "No Straight Flush bet win",
                 .panel = SideBetWinPanel::WithStakeAfterStacks,
                 .flyingAmount = true},
       .pauses = kStraightFlushPauses,
       .lead = [this, cards = deal.straightFlush,
                straightWon] { return widgets_.cards->ShowStraightFlushHand(cards, straightWon); },
       .led = kStraightFlushLit,
       .name = [this, run] { widgets_.userHand->ShowHighCardFlushStraightFlushHand(static_cast<int>(run)); },
       .named = kStraightFlushNamed,
       .lightRow = [this, run](bool isWin) { widgets_.payTable->HighlightStraightFlush(run, isWin); },
       .onPanel = [this, straightCredit](const Money& /*win*/) { CountWin(straightCredit); },
       // The flush bet's win, when there is one, is still held back for its own show.
       .reveal = RevealBefore(deal.flushBet.win > 0, straightCredit),
       .keptAfterWin = deal.straightFlushBet.factor >= kBigFactor ? kBigWinKept : 0,
       .after =
           [this] {
             widgets_.userHand->Dismiss();
             widgets_.cards->ResetHighlight();
           },
       .end = kAfterStraightFlush});
  const int length = Length(deal.userHand);
  if (widgets_.cards != nullptr) widgets_.cards->ShowFlushPlayer(deal.userHand, true);
  co_await Wait(kPlayerLit);
  if (widgets_.userHand != nullptr) widgets_.userHand->ShowHighCardFlushRank(length);
  Reporter().ReportHighFlush(length);
  Reporter().ReportRound();
  co_await Wait(kPlayerNamed);
  co_await PlaySideBetAt(
      {.flowSpot = kFlushSpot,
       .outcome = {.stake = deal.flushBet.stake, .win = deal.flushBet.win},
       .texts = {.win = "Flush Win",
                 .noWin = "No Flush bet win",
                 .panel = SideBetWinPanel::WithStakeAfterStacks,
                 .flyingAmount = true},
       .pauses = kFlushPauses,
       .lightRow =
           [this, flush = static_cast<size_t>(length)](bool isWin) { widgets_.payTable->HighlightFlush(flush, isWin); },
       .onPanel = [this, credit = deal.flushBet.Credit()](const Money& /*win*/) { CountWin(credit); },
       .keptAfterWin = deal.flushBet.factor >= kBigFactor ? kBigWinKept : 0});
  Reveal();
  // Each raise button says how much it stakes; only the raises the player's flush allows are
  // offered, and the largest, at the right, is the gold one.
  std::vector<Stake> raises;
  for (int i = 0; i < HighCardFlushServer::kMaxRaise; ++i) {
    raises.push_back({widgets_.raise[static_cast<size_t>(i)], server_->GetAnteMoney() * Money(i + 1),
                      i + 1 == deal.highestRaise, i < deal.highestRaise});
  }
  OfferDecisions(widgets_.handBet, "Raise", raises);
}

// The decision.

void HighCardFlushSceneController::OnClickRaise(int raiseCount) {
  if (server_->GetCurrentRound() != HighCardFlushRound::Raise || raiseCount > server_->HighestRaise()) return;
  // A raise the bankroll does not cover opens the offer; the raises and the fold stay.
  RaiseOver(raiseCount, [this, raiseCount] { server_->RequestRaise(raiseCount); });
}

void HighCardFlushSceneController::OnClickFold() {
  if (server_->GetCurrentRound() != HighCardFlushRound::Raise) return;
  Reporter().ReportFold();
  Reporter().ReportLose();
  FoldHand();
  if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealer();
  Flow().SettledMainBets();
  server_->RequestFold();
}

void HighCardFlushSceneController::NameDealer(HandRankItem& label, const CardHand& hand) const {
  label.ShowHighCardFlushRank(static_cast<int>(hand.listCard.size()));
}

engine::Routine HighCardFlushSceneController::PlayResult(HighCardFlushResultResponse result) {
  co_await Wait(kRaiseLaid);
  co_await ShowDealer(HighCardFlushCardView::AsHand(result.dealerHand), kDealerShown);
  if (Length(result.dealerHand) == Length(result.userHand)) co_await Wait(kEqualLengths);
  hand_.currentWinMoney += result.anteWin + result.betWin;
  co_await AnimOutcome(result);
  // The ante and the raise are shown, as booked.
  MainBetsShown(result.mainBooked);
  co_await AnimCleanUp(false);
}

// Against a dealer who does not qualify the ante is paid on the win panel and no banner shows; a
// qualified dealer's hand ends in the banner, a win naming stakes and winnings together.
engine::Routine HighCardFlushSceneController::AnimOutcome(const HighCardFlushResultResponse& result) {
  Chips* chips = widgets_.chips;
  if (!result.isDealerQualified) {
    if (widgets_.dealerHand != nullptr) widgets_.dealerHand->Dismiss();
    co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedNamed, false);
    Reporter().ReportWin();
    Reporter().ReportBiggestWin(result.anteWin);
    SoundManager::PlayWinSoundEffect();
    SetPaying(true);
    ShowHandMoney();
    if (chips != nullptr) co_await chips->AnimAddChipWin(chips->MainWins(result.anteWin, Money(), result.raiseCount));
    if (widgets_.misc != nullptr) widgets_.misc->ShowWinPanel(result.anteWin);
    co_await Wait(kAntePanel);
    if (widgets_.misc != nullptr) widgets_.misc->HideWinPanel();
    if (chips != nullptr) chips->MoveAllChipToUserExceptSideBetChip(true);
    co_await Wait(kAntePaid);
    co_return;
  }
  const CardHandCompareResult outcome = result.compareResult;
  const bool won = outcome == CardHandCompareResult::Win;
  const bool lost = outcome == CardHandCompareResult::Lose;
  co_await ShowMainResult({.outcome = outcome,
                           .banner = won ? result.MainCredit() : Money(),
                           .stacks = chips->MainWins(result.anteWin, result.betWin, result.raiseCount),
                           .winDelay = won ? kWinBannerDelay : 0,
                           .winShown = kWinChips,
                           .shown = lost ? kLoseShown : kDrawShown,
                           .swept = won ? kWinPaid : (lost ? kLost : kDrawReturned)});
}

engine::Routine HighCardFlushSceneController::PlayFold(HighCardFlushFoldResponse fold) {
  ShowHandMoney();
  co_await ShowFoldedDealer(HighCardFlushCardView::AsHand(fold.dealerHand), kFoldSwept, kFoldDealerShown);
  co_await AnimCleanUp(true);
}

engine::Routine HighCardFlushSceneController::AnimCleanUp(bool folded) {
  Reporter().ReportBiggestWin(hand_.currentWinMoney);
  DismissTrail();
  // Fourteen cards lose their light on the way to the pile, not after it.
  if (widgets_.cards != nullptr) widgets_.cards->ResetHighlight();
  co_await EndClosedHand(kClearing, {.won = hand_.currentWinMoney > 0, .folded = folded});
}

}  // namespace baize
