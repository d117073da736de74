#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"

#include <utility>

#include "games/house_poker/crazy_four/crazy_four_views.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

using Type = CrazyFourPokerSuperBonusWinType;

constexpr GameType kGame = GameType::CRAZY_FOUR;
constexpr int kQueenUpSpot = 1;
constexpr int kSixCardSpot = 2;

HouseBettingRules TableRules() {
  HouseBettingRules rules = SwitchedSideBetRules(kGame, TableSwitch::QueenUpBet, TableSwitch::SixCardBet);
  // The super bonus is the ante's twin: one chip lands on both.
  rules.anteSpots = 2;
  rules.stepDelay = 0.25;
  rules.rebetDelay = 0.5;
  return rules;
}

StatReporter::BaseStatReporter& Reporter() { return StatController::CrazyFour(); }

// The side bets' shows, seconds at speed 1. A win's panel counts stake and win before the stacks
// fly, and stays until the balance has shown them.
constexpr SideBetPauses kQueenUpPauses{.named = 0.85,
                                       .afterStacks = 1,
                                       .panel = 0.85,
                                       .toPlayer = 1.25,
                                       .afterReveal = 0.35,
                                       .panelGone = 0.35,
                                       .lossNamed = 1.5,
                                       .toDealer = 0.85,
                                       .noWinOut = 0};
constexpr SideBetPauses kSuperBonusPauses{.named = 1,
                                          .afterStacks = 1.55,
                                          .panel = 1,
                                          .toPlayer = 1.5,
                                          .afterReveal = 0.5,
                                          .panelGone = 0.5,
                                          .lossNamed = 1.25,
                                          .toDealer = 1,
                                          .noWinOut = 0.5,
                                          .pushNamed = 1.25,
                                          .pushBack = 1};
constexpr SideBetPauses kSixCardPauses{.named = 1,
                                       .afterStacks = 1.5,
                                       .panel = 1,
                                       .toPlayer = 1.5,
                                       .afterReveal = 0.5,
                                       .panelGone = 0.5,
                                       .lossNamed = 1.5,
                                       .toDealer = 0.85,
                                       .noWinOut = 0};

}  // namespace

CrazyFourPokerSceneController::CrazyFourPokerSceneController()
    : ClosedRowsTable(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

// The deal.

engine::Routine CrazyFourPokerSceneController::PlayDeal(CrazyFourPokerDealResponse deal) {
  // The jackpot is decided with the deal: booked now, shown when the play-back reaches it.
  PokerJackpotWin jackpot = HoldBackWithJackpot();
  handWon_ = deal.queenUp.win;  // net
  co_await DealRowsShown(deal.userCards, deal.dealerCards, {.dealt = 3.2});
  co_await AnimWinJackpotPoker(std::move(jackpot));
  const int value = deal.userHand.handRank;
  co_await ShowPlayer([&deal](auto& cards) { cards.ShowBestFourPlayer(deal.userHand); },
                      [value](HandRankItem& label) { label.ShowCrazyFourPokerRank(value); }, {.lit = 1, .named = 1.25});
  co_await PlaySideBetAt({.flowSpot = kQueenUpSpot,
                          .outcome = {.stake = deal.queenUp.stake, .win = deal.queenUp.win},
                          .texts = {.win = "Queen Up Win +",
                                    .noWin = "No Queen Up Win",
                                    .panel = SideBetWinPanel::WithStake,
                                    .winCounts = true},
                          .pauses = kQueenUpPauses,
                          .lightRow = [this, value](bool isWin) { widgets_.payTable->ShowQueenUp(value, isWin); },
                          .end = 0.5});
  Reveal();
  // The raise is one ante, or three with aces or better: the buttons say how much.
  // One gold button: the 3x raise where it is offered.
  const Money ante = server_->GetAnteMoney();
  OfferDecisions(widgets_.handBet, "Raise",
                 {{widgets_.raise1, ante, !deal.allow3xBet}, {widgets_.raise3, ante * 3, true, deal.allow3xBet}});
}

// The decision.

void CrazyFourPokerSceneController::OnClickBetFlop(int betCount) {
  if (server_->GetCurrentRound() != CrazyFourPokerRound::Raise) return;
  if (betCount == 3 && !server_->Allows3xBet()) return;
  // A raise the bankroll does not cover opens the offer; the raise and the fold stay.
  RaiseAt(Chips::kPlay, server_->GetAnteMoney() * Money(betCount),
          [this, betCount] { server_->RequestRaise(betCount); });
}

void CrazyFourPokerSceneController::OnClickFold() {
  if (server_->GetCurrentRound() != CrazyFourPokerRound::Raise) return;
  FoldHand();
  server_->RequestEndGame(0);
}

engine::Routine CrazyFourPokerSceneController::PlayResult(CrazyFourPokerResultResponse result) {
  co_await Wait(kDecisionLaid);
  if (result.isFold) {
    co_await AnimFold(result);
  } else {
    co_await ShowDealer(result.dealerHand, {.turned = 1.5, .lit = 1, .named = 1.5});
    co_await AnimSuperBonus(result);
    ReportBiggestWin(result, 0);
    co_await AnimMainBets(result);
  }
  // The bonus card is dealt once the dealer's cards have gone, beside the player's five, raised or
  // folded.
  const Money won = handWon_ + result.anteWin + result.superBonusWin + result.betWin + result.sixCardWin;
  const int id = result.sixCard.sixCardId;
  co_await CloseWithSixCard(result,
                            {.show = {.reveal = {.flowSpot = kSixCardSpot,
                                                 .deal = [this, id] { return widgets_.cards->AnimSixCard(id); },
                                                 .dealt = 0.85,
                                                 .lit = 0.5,
                                                 .name =
                                                     [this, &result] {
                                                       const int value = result.sixCard.hand.handRank;
                                                       widgets_.userHand->ShowPokerHandRank(value, kGame, true, false);
                                                       if (result.sixCardWin > 0)
                                                         ReportBiggestWin(result, result.sixCardWin);
                                                     },
                                                 .named = 0.75},
                                      .texts = {.win = "Six Card Bonus Win +",
                                                .noWin = "No Six Card Bonus Win",
                                                .panel = SideBetWinPanel::WithStake,
                                                .winCounts = true},
                                      .pauses = kSixCardPauses}},
                            {.won = won > 0, .folded = result.isFold});
}

// Paid whatever the main bets do from a straight up; below it back, but for a hand beaten by a
// qualified dealer. Its chips leave the felt before the ante's.
engine::Routine CrazyFourPokerSceneController::AnimSuperBonus(const CrazyFourPokerResultResponse& result) {
  const Money stake = server_->GetSuperBonusBetMoney();
  SideBetStage stage = WithTexts(SideBetShow(0), {.win = "Super Bonus Win +",
                                                  .noWin = "No Super Bonus Win",
                                                  .push = "Super Bonus Push",
                                                  .panel = SideBetWinPanel::WithStake,
                                                  .winCounts = true});
  stage.spot = Chips::kSuperBonus;
  stage.lightRow = [this, type = result.superBonusWinType](bool isWin) {
    if (isWin && widgets_.payTable != nullptr) widgets_.payTable->ShowSuperBonus(type);
  };
  stage.chipsLeft = [this] {
    Flow().SettledAnteSpot();
    ShowHandMoney();
  };
  stage.reveal = [this, booked = result.superBonusBooked](const Money& /*win*/) {
    Release(booked);
    ShowHandMoney();
  };
  co_await PlaySideBet(std::move(stage),
                       {.stake = stake, .win = result.superBonusWin, .pushed = result.superBonusWinType == Type::PUSH},
                       kSuperBonusPauses);
}

// Against a dealer who does not qualify the ante comes back and the play bet wins; against one who
// does, both win, tie or lose with the hand.
engine::Routine CrazyFourPokerSceneController::AnimMainBets(const CrazyFourPokerResultResponse& result) {
  if (result.userHand.handRank == result.dealerHand.handRank) co_await Wait(kTie);
  if (!result.isDealerQualified) {
    co_await Wait(kBeforeNotQualified);
    co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedShown, true);
  }
  const bool won = !result.isDealerQualified || result.compareResult == CardHandCompareResult::Win;
  const bool back = won || result.compareResult == CardHandCompareResult::Draw;
  // The banner counts what the main bets bring back, stakes and winnings.
  co_await ShowMainResult({.outcome = won ? CardHandCompareResult::Win : result.compareResult,
                           .banner = won ? result.mainBooked : Money(),
                           .stacks = widgets_.chips->MainWins(result.anteWin, result.betWin, 1),
                           .winDelay = won ? 2.5F : 0,
                           .winShown = 1,
                           .shown = 1.5,
                           .bannerAfterStacks = true,
                           .sweep = [chips = widgets_.chips, back, won] {
                             if (chips != nullptr) chips->MoveMainBets(back, won);
                           }});
  // The ante and the play bet are shown, as booked; the six-card bonus waits for its own show.
  Release(result.mainBooked);
  SetPaying(false);
  Flow().SettledAnteSpot();
  Flow().SettledHandBets();
  ShowHandMoney();
  co_await Wait(kChipsSwept);
}

// A fold loses the ante and the super bonus; Queen Up stays paid. The dealer's cards show when
// the settings say so.
engine::Routine CrazyFourPokerSceneController::AnimFold(const CrazyFourPokerResultResponse& result) {
  CountFold(Reporter());
  ReportBiggestWin(result, 0);
  LoseMainBets({Chips::kAnte, Chips::kSuperBonus});
  co_await ShowFoldedDealer(result.dealerHand, kChipsSwept, {.turned = 1.5, .lit = 1, .named = 1.5});
}

void CrazyFourPokerSceneController::ReportBiggestWin(const CrazyFourPokerResultResponse& result,
                                                     const Money& sixCardWin) const {
  if (result.isFold) {
    Reporter().ReportBiggestWin(handWon_ + sixCardWin);
    return;
  }
  const Money won = handWon_ + result.anteWin + result.superBonusWin + result.betWin + sixCardWin;
  const Money ante = result.isDealerQualified ? result.anteWin * 2 : server_->GetAnteMoney();
  Reporter().ReportBiggestWin(won + result.betWin + ante);
}

}  // namespace baize
