#include "games/baccarat_war/poker_war/poker_war_scene_controller.h"

#include <array>
#include <utility>

#include "games/baccarat_war/house_card_betting.h"
#include "stats/stat_controller.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

HouseBettingRules TableRules() {
  HouseBettingRules rules = HouseCardBetting(true);
  // The ask and the buttons after a last bet come on the clock; the marker leads to the ask.
  rules.stepDelayUnscaled = true;
  rules.lastBetDelayUnscaled = true;
  rules.trailLeadsStep = true;
  return rules;
}

// The perfect match's show, seconds at speed 1: a pause before its text, which stands before the
// row lights; a win's net amount flies up alone and stands before the chips go home, and they land
// before the balance counts them; a loss's sign goes a moment before the stake leaves.
constexpr SideBetPauses kMatchPauses{
    .beforeText = 1, .rowAfterName = 1.77, .named = 0, .flown = 1, .toPlayer = 1, .lossNamed = 0.2, .toDealer = 0};

// The hand's words on a win, by PokerWarPerfectMatchType.
constexpr std::array<const char*, 5> kMatchTexts = {"Perfect match both cards", "Match both cards",
                                                    "Perfect match one cards", "Match one card",
                                                    PokerWarGameController::kNoMatches};

}  // namespace

PokerWarGameController::PokerWarGameController() : HouseCardTable(GameType::POKER_WAR, TableRules()) {}

bool PokerWarGameController::DecisionShown(const engine::Button& button) const {
  return &button != widgets_.trade || server_->GetCurrentRound() == PokerWarRound::Dealt;
}

// The deal. The marker stands at the raise from the deal until the hand is over.

void PokerWarGameController::OnResponse(PokerWarDealResponse response) {
  TrailToSpot(Chips::kRaise);
  HideButtons();
  PlayAnswer(AnimStartGame(response));
}

engine::Routine PokerWarGameController::AnimStartGame(PokerWarDealResponse deal) {
  co_await widgets_.cards->AnimStartGame(deal.userCard, deal.dealerCard, deal.dealerCard2);
  OfferDecisions(Chips::kRaise);
}

// The decisions.

void PokerWarGameController::OnClickTrade() {
  if (server_->GetCurrentRound() != PokerWarRound::Dealt) return;
  const Money ante = server_->BetMoney();
  // Its own stake and room for a raise; short of either the offer opens and the decisions stay.
  if (!Flow().CanBet(ante * 2) || !LayHandBetAt(Chips::kTrade, ante)) return;
  server_->RequestTrade();
}

void PokerWarGameController::OnResponse(PokerWarTradeResponse response) {
  ShowHandMoney();
  StartRoutine(AnimTrade(response));
}

engine::Routine PokerWarGameController::AnimTrade(PokerWarTradeResponse trade) {
  co_await engine::Seconds(kChipsLaid);
  co_await widgets_.cards->AnimTradeCard(trade.newCard);
  OfferDecisions(Chips::kRaise);
}

void PokerWarGameController::OnClickRaise() {
  if (Deciding() && LayHandBetAt(Chips::kRaise, server_->BetMoney())) server_->RequestEndGame(PokerWarAction::Raise);
}

void PokerWarGameController::OnClickStand() {
  if (!Deciding()) return;
  HideButtons();
  ExpectBankroll(Bankroll());
  server_->RequestEndGame(PokerWarAction::Stand);
}

// The settlement.

void PokerWarGameController::OnResponse(PokerWarResultResponse response) {
  PlayAnswer(AnimEndGame(std::move(response)));
}

engine::Routine PokerWarGameController::AnimEndGame(PokerWarResultResponse result) {
  HideButtons();
  // A raise's chips are on their way: the show waits for them.
  if (result.action == PokerWarAction::Raise) co_await engine::Seconds(kChipsLaid);
  co_await Wait(kBeforeTurn);
  co_await widgets_.cards->ShowDealerCard();
  AddRoundWin(result.winMoney + result.sideWin);
  if (server_->PerfectMatchMoney() > 0) {
    co_await AnimPerfectMatch(result);
  } else {
    co_await Wait(kNoSideBet);
  }
  co_await widgets_.cards->ShowHighestCard();
  const Money ante = server_->BetMoney();
  const bool raised = result.action == PokerWarAction::Raise;
  const bool won = result.result == CardHandCompareResult::Win;
  if (won) ShowHigherCard(result.result);
  co_await Wait(kBeforeLabel);
  if (!won) {
    ShowHigherCard(result.result);
    co_await Wait(kLabelToSound);
  }
  co_await SettleMainBets({.outcome = result.result,
                           .banner = raised ? ante * 2 : ante,
                           .stacks = {{Chips::kAnte, ante}, {Chips::kRaise, raised ? ante : Money()}},
                           .winDelay = kWinBannerDelay,
                           .winShown = kResultShown,
                           .shown = kResultShown,
                           .swept = kChipsGone});
  // The banner and the label stay up while the cards go to the pile.
  widgets_.cards->ResetHighlight();
  co_await EndHand(&StatController::PokerWar(), RoundWin() > 0);
}

// The perfect match, already booked, on the kit's show: the main bets' win is still held back for
// their own show.
engine::Routine PokerWarGameController::AnimPerfectMatch(const PokerWarResultResponse& result) {
  SideBetStage stage = SideBetStageOf(kMatchTexts[static_cast<size_t>(result.matchType)], kNoMatches,
                                      SideBetWinPanel::None, result.matchType);
  stage.signGoesFirst = true;
  stage.reveal = [this, booked = result.sideBooked](const Money& /*win*/) { Release(booked); };
  stage.chipsLeft = nullptr;
  co_await PlaySideBetResult(std::move(stage), {.stake = server_->PerfectMatchMoney(), .win = result.sideWin},
                             kMatchPauses);
  Flow().Settled(kSideBetSpot);
  ShowHandMoney();
  co_await Wait(kAfterSideBet);
}

}  // namespace baize
