#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"

#include <utility>

#include "games/house_poker/high_card_flush/high_card_flush_views.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::HIGH_CARD_FLUSH;

HouseBettingRules TableRules() {
  HouseBettingRules rules = SwitchedSideBetRules(kGame, TableSwitch::FlushBet, TableSwitch::StraightFlushBet);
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
// up, the panel counting stake and win (`panel`), the chips home, or a loss's stake to the dealer
// (`toDealer`). The straight-flush hand has stood named before its show; a flush win waits a
// moment before its row lights (`rowAfterName`).
constexpr SideBetPauses BetPauses(double rowAfterName, double panel, double toDealer) {
  return {.rowAfterName = rowAfterName,
          .named = 0,
          .textGone = 0.35,
          .flown = 0.6,
          .panel = panel,
          .toPlayer = 0.75,
          .lossNamed = 0.95,
          .toDealer = toDealer,
          .noWinOut = 0};
}

int Length(const HighCardFlushCardHand& hand) { return static_cast<int>(hand.HighestFlush().size()); }

}  // namespace

HighCardFlushSceneController::HighCardFlushSceneController()
    : ClosedRowsTable(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

void HighCardFlushSceneController::CountWin(const Money& credited) {
  handWon_ += credited;
  Reporter().ReportBiggestWin(handWon_);
}

// The deal.

engine::Routine HighCardFlushSceneController::PlayDeal(HighCardFlushDealResponse deal) {
  co_await DealRowsShown(deal.userCards, deal.dealerCards,
                         {.before = deal.straightFlushBet.stake > 0 ? 0.5 : 0, .dealt = 4});
  const Money straightCredit = deal.straightFlushBet.Credit();
  const int run = static_cast<int>(deal.straightFlush.size());
  co_await PlaySideBetAt(
      {.flowSpot = kStraightFlushSpot,
       .outcome = {.stake = deal.straightFlushBet.stake, .win = deal.straightFlushBet.win},
       .texts = FlyingWinTexts("Straight Flush Win", "No Straight Flush bet win"),
       .pauses = BetPauses(0, 1.55, 0.75),
       .lead = [this, cards = deal.straightFlush,
                won = deal.straightFlushBet.win > 0] { return widgets_.cards->ShowStraightFlushHand(cards, won); },
       .led = 0.225,
       .name = [this, run] { widgets_.userHand->ShowHighCardFlushStraightFlushHand(run); },
       .named = 1.45,  // the hand's name stands before its row lights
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
       .end = 0.5});
  const int length = Length(deal.userHand);
  Reporter().ReportHighFlush(length);
  Reporter().ReportRound();
  co_await ShowPlayer(
      [&deal](auto& cards) { cards.ShowHighestCardPlayer(HighCardFlushCardView::AsHand(deal.userHand), true); },
      [length](HandRankItem& label) { label.ShowHighCardFlushRank(length); }, {.lit = 1.15, .named = 0.85});
  co_await PlaySideBetAt(
      {.flowSpot = kFlushSpot,
       .outcome = {.stake = deal.flushBet.stake, .win = deal.flushBet.win},
       .texts = FlyingWinTexts("Flush Win", "No Flush bet win"),
       .pauses = BetPauses(0.75, 1.15, 0.5),
       .lightRow = [this, length](bool isWin) { widgets_.payTable->HighlightFlush(length, isWin); },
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

engine::Routine HighCardFlushSceneController::PlayResult(HighCardFlushResultResponse result) {
  co_await Wait(kRaiseLaid);
  co_await ShowDealer(HighCardFlushCardView::AsHand(result.dealerHand), {.turned = 1.5, .lit = 1.75, .named = 2.15});
  if (Length(result.dealerHand) == Length(result.userHand)) co_await Wait(kEqualLengths);
  handWon_ += result.anteWin + result.betWin;
  // Against a dealer who does not qualify the ante is paid on the win panel and no banner shows; a
  // qualified dealer's hand ends in the banner, a win naming stakes and winnings together.
  const bool qualified = result.isDealerQualified;
  if (!qualified) {
    if (widgets_.dealerHand != nullptr) widgets_.dealerHand->Dismiss();
    co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedNamed, false);
    Reporter().ReportWin();
    Reporter().ReportBiggestWin(result.anteWin);
    SoundManager::PlayWinSoundEffect();
  }
  const CardHandCompareResult outcome = qualified ? result.compareResult : CardHandCompareResult::Win;
  const bool won = outcome == CardHandCompareResult::Win;
  Chips* chips = widgets_.chips;
  MainResult main{.outcome = outcome,
                  .banner = won ? result.MainCredit() : Money(),
                  .stacks = chips->MainWins(result.anteWin, result.betWin, result.raiseCount),
                  .winDelay = won ? 2.5F : 0,
                  .winShown = qualified ? 1.6 : 0,
                  .shown = !qualified ? 1.4 : (outcome == CardHandCompareResult::Lose ? 0.62 : 2.22),
                  .swept = !qualified ? 0.4 : (won ? 0.6 : 0.5),
                  .bannerAfterStacks = !qualified};
  if (!qualified) {
    main.sign = [misc = widgets_.misc, win = result.anteWin] { misc->ShowWinPanel(win); };
    main.sweep = [misc = widgets_.misc, chips] {
      misc->HideWinPanel();
      chips->MoveAllChipToUserExceptSideBetChip(true);
    };
  }
  co_await ShowMainResult(std::move(main));
  // The ante and the raise are shown, as booked.
  MainBetsShown(result.mainBooked);
  co_await AnimCleanUp(false);
}

engine::Routine HighCardFlushSceneController::PlayFold(HighCardFlushFoldResponse fold) {
  ShowHandMoney();
  co_await ShowFoldedDealer(HighCardFlushCardView::AsHand(fold.dealerHand), kFoldSwept,
                            {.turned = 1.5, .lit = 1.75, .named = 3.45});
  co_await AnimCleanUp(true);
}

engine::Routine HighCardFlushSceneController::AnimCleanUp(bool folded) {
  Reporter().ReportBiggestWin(handWon_);
  DismissTrail();
  // Fourteen cards lose their light on the way to the pile, not after it.
  if (widgets_.cards != nullptr) widgets_.cards->ResetHighlight();
  co_await EndClosedHand(kClearing, {.won = handWon_ > 0, .folded = folded});
}

}  // namespace baize
