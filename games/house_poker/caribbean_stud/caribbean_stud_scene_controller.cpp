#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"

#include <utility>

#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
#include "shell/hand_texts.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::CARIBEAN_POKER;
constexpr int kSixCardSpot = 1;
constexpr int kPowerPlaySpot = 2;

HouseBettingRules TableRules() {
  HouseBettingRules rules = SwitchedSideBetRules(kGame, TableSwitch::SixCardBet, TableSwitch::PowerPlayBet);
  rules.stepDelay = 0.5;
  rules.rebetDelay = 1;
  rules.shortStartAtOnce = true;
  return rules;
}

StatReporter::BaseStatReporter& Reporter() { return StatController::CaribeanStud(); }

// The side bets' shows, seconds at speed 1. A win's panel counts the stake in, comes up before
// the win stacks and stays until the balance has counted them; a push (power play's alone) is
// timed as a loss, its stake going home as a lost one goes to the dealer.
constexpr SideBetPauses BetPauses(double named, double panel, double lossNamed) {
  return {.named = named,
          .afterStacks = 2.95,
          .panel = panel,
          .toPlayer = 2,
          .afterReveal = 1,
          .panelGone = 1.35,
          .lossNamed = lossNamed,
          .toDealer = 0.85,
          .noWinOut = 0,
          .pushNamed = lossNamed,
          .pushBack = 0.85};
}
constexpr SideBetPauses kSixCardPauses = BetPauses(0.65, 1, 1.5);
constexpr SideBetPauses kPowerPlayPauses = BetPauses(0.75, 0.5, 1.75);

}  // namespace

CaribbeanStudSceneController::CaribbeanStudSceneController()
    : ClosedRowsTable(kGame, TableRules(), {.adStep = false, .ratePrompt = true, .timedAtFold = true}) {}

// The deal.

engine::Routine CaribbeanStudSceneController::PlayDeal(PokerStudDealResponse deal) {
  // The jackpot is decided with the deal: booked now, shown when the play-back reaches it.
  PokerJackpotWin jackpot = HoldBackWithJackpot();
  co_await DealRowsShown(deal.userCards, deal.dealerCards, {.dealt = 3.5});
  co_await AnimSixCardResult(std::move(deal.sixCard), deal.sixCardStake);
  if (widgets_.userHand != nullptr) widgets_.userHand->ShowPokerHandRank(deal.userHand.handRank, kGame, true, false);
  co_await AnimWinJackpotPoker(std::move(jackpot));
  // The raise is twice the ante: the button says how much.
  OfferDecisions(widgets_.handBet, "Raise", {{widgets_.raise, server_->GetAnteMoney() * 2}});
  if (widgets_.cards != nullptr) widgets_.cards->ShowHighestCardPlayer(deal.userHand, true);
}

engine::Routine CaribbeanStudSceneController::AnimSixCardResult(SixCardBonusResult result, Money stake) {
  if (stake < 1) co_return;
  const CardHand hand = result.hand;
  const bool won = result.payout > 0;
  SideBetStage stage = NamedSixCardShow(kSixCardSpot, widgets_.payTable, hand.handRank,
                                        Utility::GetRankStringFromInt(hand.handRank, true));
  const SixCardReveal reveal{.flowSpot = kSixCardSpot,
                             .start = 0.75,
                             // The six cards' best five stand for the player's best hand of the game too.
                             .lead =
                                 [this, hand] {
                                   widgets_.userHand->Dismiss();
                                   LogBestHand(hand);
                                 },
                             .light = [this, hand, won] { return widgets_.cards->LightSixCard(hand, won, 1); },
                             .lit = 0.15};  // the bonus hand lit, before it is named
  co_await PlaySixCardBonus(reveal, std::move(stage), SixCardOutcome(result, stake), kSixCardPauses);
  Reveal();
  if (widgets_.cards != nullptr) widgets_.cards->ResetHighlight();
  co_await Wait(kSideBetEnd);
}

// The decisions.

void CaribbeanStudSceneController::OnClickRaise() {
  if (server_->GetCurrentRound() != PokerStudRound::Raise) return;
  // The trail stays on the raise until the showdown starts.
  RaiseOver(2, [this] { server_->RequestBet(); }, true);
}

void CaribbeanStudSceneController::OnClickFold() {
  HideButtons();
  server_->RequestFold();
}

// The showdown.

engine::Routine CaribbeanStudSceneController::PlayResult(PokerStudResultResponse result) {
  co_await Wait(kRaiseLaid);
  DismissTrail();
  co_await ShowDealer(result.dealerHand, kDealerShown);
  const bool won = result.compareResult == CardHandCompareResult::Win;
  if (won && result.isDealerQualified && widgets_.payTable != nullptr) {
    widgets_.payTable->ShowHighlight(result.userHand.handRank, false);
  }
  co_await Wait(kRowLit);
  if (won && !result.isDealerQualified) co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedShown, true);
  // Against a dealer who does not qualify the banner comes as the ante's win flies.
  co_await ShowMainResult({.outcome = result.compareResult,
                           .banner = won ? result.MainCredit() : Money(),
                           .winDelay = won ? 2.5F : 0,
                           .winShown = result.isDealerQualified ? 0 : kResultShown,
                           .shown = kResultShown,
                           .bannerAfterStacks = result.isDealerQualified,
                           .sideBetsStay = true,
                           .flyWins = [chips = widgets_.chips, ante = result.anteMoney, raise = result.betWin,
                                       qualified = result.isDealerQualified]() -> engine::Routine {
                             if (chips == nullptr) return {};
                             if (qualified) return chips->AnimAddChipWin(ante, raise, true);
                             chips->StartRoutine(chips->AnimAddChipWin(ante, raise, false), "win");
                             return {};
                           }});
  DismissLabels();
  // The ante and the raise are shown, as booked; the power play's credit waits for its own show,
  // where its stake leaves the felt with its chips, to either side.
  MainBetsShown(result.mainBooked);
  const Money powerPlay = result.powerPlayWinMoney;
  co_await PlaySideBetAt({.flowSpot = kPowerPlaySpot,
                          .outcome = {.stake = result.powerPlayStake,
                                      .win = powerPlay > 0 ? powerPlay - result.powerPlayStake : Money(),
                                      .pushed = powerPlay == 0},
                          .texts = {.win = "Power Play win",
                                    .noWin = "No Power Play bonus win",
                                    .push = "Power Play push",
                                    .panel = SideBetWinPanel::WithStake},
                          .pauses = kPowerPlayPauses,
                          .start = kPowerPlayStart,
                          .led = kPowerPlayStaked,
                          .after =
                              [this] {
                                Reveal();
                                DismissTrail();
                              },
                          .end = kSideBetEnd});
  co_await EndHand(0, {.won = won, .folded = false});
}

// The fold.

engine::Routine CaribbeanStudSceneController::PlayFold(PokerStudFoldResponse fold) {
  LogFoldTime();
  CountFold(Reporter());
  DismissTrail();
  if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealer();
  if (StakeLabel() != nullptr) StakeLabel()->UpdateMoneyValue(0, false);
  co_await ShowFoldedDealer(fold.dealerHand, kFoldSweep, {.turned = 2, .lit = 0.55, .named = 1.75}, kFoldCardsKept);
  co_await EndHand(0, {.won = false, .folded = true});
}

}  // namespace baize
