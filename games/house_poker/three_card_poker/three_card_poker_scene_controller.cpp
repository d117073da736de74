#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"

#include <utility>

#include "games/house_poker/three_card_poker/three_card_poker_views.h"
#include "stats/stat_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::THREE_CARD_POKER;
constexpr int kPairPlusSpot = 1;
constexpr int kSixCardSpot = 2;

HouseBettingRules TableRules() {
  HouseBettingRules rules = SwitchedSideBetRules(kGame, TableSwitch::ThreeCardBet, TableSwitch::SixCardBet);
  rules.stepDelay = 0.5;
  rules.rebetDelay = 1;
  rules.shortStartLogs = false;
  return rules;
}

StatReporter::BaseStatReporter& Reporter() { return StatController::ThreeCardPoker(); }

// The side bets' shows, seconds at speed 1. A win's stacks land, its text goes, the amount flies
// up, then the panel counts stake and win and stays until the misc view is reset. Six-card names
// the hand a pause before its row lights (`rowAfterName`); pair plus lit its row with the deal's
// and stands named (`named`), and the ante bonus shows as pair plus does.
constexpr SideBetPauses BetPauses(double rowAfterName, double named) {
  return {.rowAfterName = rowAfterName,
          .named = named,
          .textGone = 1,
          .flown = 1,
          .panel = 1,
          .toPlayer = 2,
          .lossNamed = 0.5,
          .toDealer = 1,
          .noWinOut = 0};
}
constexpr SideBetPauses kPairPlusPauses = BetPauses(0, 0.85);
constexpr SideBetPauses kSixCardPauses = BetPauses(0.85, 0);

}  // namespace

ThreeCardPokerSceneController::ThreeCardPokerSceneController()
    : ClosedRowsTable(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

// The deal.

engine::Routine ThreeCardPokerSceneController::PlayDeal(ThreeCardPokerDealResponse deal) {
  // What the deal won: pair plus net and the ante bonus.
  handWon_ = deal.pairPlus.win + deal.anteBonus;
  co_await DealRowsShown(deal.userCards, deal.dealerCards, {.before = deal.pairPlus.stake > 0 ? 0.5 : 0, .dealt = 2});
  const int value = deal.userHand.handRank;
  TrailTo(widgets_.handBet);
  co_await ShowPlayer([&deal](auto& cards) { cards.ShowHighestCardPlayer(deal.userHand, true); },
                      [this, value](HandRankItem& label) {
                        label.ShowPokerHandRank(value, kGame, true, true);
                        if (widgets_.payTable != nullptr) widgets_.payTable->LightDealRows(value, false);
                      },
                      {.lit = 0.75, .named = 0.5});
  co_await PlaySideBetAt({.flowSpot = kPairPlusSpot,
                          .outcome = {.stake = deal.pairPlus.stake, .win = deal.pairPlus.win},
                          .texts = FlyingWinTexts("Pair Plus Win", "No Pair Plus"),
                          .pauses = kPairPlusPauses,
                          .name = [this, value] { widgets_.payTable->LightDealRows(value, true); },
                          .named = 1,
                          // The ante bonus, when there is one, is still held back for its own show.
                          .reveal = RevealBefore(deal.anteBonus > 0, deal.pairPlus.Credit()),
                          .keptAfterWin = kAfterSideBetWin,
                          .after = [this] { TrailTo(widgets_.handBet); },
                          .end = 0.5});
  co_await AnimAnteBonus(deal.anteBonus);
  Reveal();
  // The play bet is one ante: the button says how much.
  OfferDecisions(nullptr, "Play", {{widgets_.play, server_->GetAnteMoney()}});
}

// The ante bonus has no stake of its own: its stacks of one ante each go to the player, and the
// ante stays for the decision.
engine::Routine ThreeCardPokerSceneController::AnimAnteBonus(Money bonus) {
  if (bonus <= 0) co_return;
  // After pair plus the pay table stands at its three-card rows: back to the ante bonus row.
  if (widgets_.payTable != nullptr) widgets_.payTable->ScrollToTop();
  SideBetStage stage = WithTexts(SideBetShow(0), FlyingWinTexts("Ante Bonus Win", ""));
  stage.unstakedUnit = server_->GetAnteMoney();
  stage.unstakedHome = Chips::kBonusToPlayer;
  co_await PlaySideBet(std::move(stage), {.stake = 0, .win = bonus}, kPairPlusPauses);
}

// The decision.

void ThreeCardPokerSceneController::OnClickPlay() {
  if (server_->GetCurrentRound() != ThreeCardPokerRound::Play) return;
  // A play bet the bankroll does not cover opens the offer; play and fold stay.
  RaiseAt(Chips::kPlay, server_->GetAnteMoney(), [this] { server_->RequestPlay(true); });
}

void ThreeCardPokerSceneController::OnClickFold() {
  if (server_->GetCurrentRound() != ThreeCardPokerRound::Play) return;
  Reporter().ReportFold();
  FoldHand();
  server_->RequestPlay(false);
}

engine::Routine ThreeCardPokerSceneController::PlayResult(ThreeCardPokerResultResponse result) {
  // The jackpot is decided with a played hand: booked now, shown when the play-back reaches it.
  PokerJackpotWin jackpot = HoldBackWithJackpot(!result.isFold);
  // What the ante and the play bet brought back, stakes included, where the ante won: on a win,
  // or against a dealer who does not qualify, where the play bet's stake pushed counts too, so
  // that hand reads as the win it is.
  const Money won = handWon_ + (result.anteWin > 0 ? result.MainCredit() : Money());
  if (result.isFold) {
    if (widgets_.cards != nullptr) widgets_.cards->FadeOutUserCard();
    LoseMainBets({Chips::kAnte});
  }
  co_await Wait(kDecisionLaid);
  if (widgets_.payTable != nullptr) widgets_.payTable->LightDealRows(result.userHand.handRank, false);
  if (!result.isFold) {
    co_await ShowDealer(result.dealerHand, kDealerShown, std::move(jackpot), !result.isDealerQualified);
    if (result.isDealerQualified && result.userHand.handRank == result.dealerHand.handRank) co_await Wait(kTie);
  } else if (result.sixCardStake > 0 && widgets_.cards != nullptr) {
    co_await TurnDealerCards(widgets_.cards, kDealerShown.turned);
  }
  if (!result.isFold && widgets_.chips != nullptr) {
    SetPaying(result.anteWin > 0);
    ShowHandMoney();
    co_await widgets_.chips->AnimAddChipWin(result.anteWin, result.betWin, result.IsDraw());
    if (result.anteWin > 0) co_await engine::RealSeconds(kAnteWinFixed);
  }
  ShowResult(result, won);
  co_await Wait(kResultShown);

  if (!result.isFold && widgets_.chips != nullptr && (won > 0 || result.IsDraw())) {
    widgets_.chips->MoveAllChipToUserExceptSideBetChip(won > 0);
  }
  // The ante and the play bet are shown, as booked; the six-card bonus waits for its own show. A
  // fold's ante left the felt when it went to the dealer.
  if (result.isFold) {
    ShowHandMoney();
  } else {
    MainBetsShown(result.mainBooked);
  }
  co_await Wait(kChipsSwept);
  if (result.isFold && result.sixCardStake < 1 && ShowsDealerAfterFold() && widgets_.cards != nullptr) {
    co_await TurnDealerCards(widgets_.cards, kFoldDealerShown);
  }
  // A fold's six-card bonus shows over the felt as it stands, but for the player's name.
  const int value = result.sixCard.hand.handRank;
  co_await CloseWithSixCard(
      result,
      {.keeps = result.isFold,
       .cleared =
           [this, fold = result.isFold] {
             if (fold) {
               if (widgets_.userHand != nullptr) widgets_.userHand->Dismiss();
             } else if (widgets_.cards != nullptr) {
               widgets_.cards->ResetHighlight();
             }
           },
       .lightsOut = result.isFold ? 0 : 1.05,
       .show = {.reveal = {.flowSpot = kSixCardSpot,
                           .lit = 0.55,
                           .name = [this, value] { widgets_.userHand->ShowPokerHandRank(value, kGame, false, false); },
                           .named = 0.75,
                           .afterWin = kAfterSideBetWin},
                .dealerCards = ThreeCardPokerCardView::kCards,
                .texts = FlyingWinTexts("Six Card Bonus Win", "No Six Card Bonus"),
                .pauses = kSixCardPauses}},
      {.won = won > 0, .folded = result.isFold});
}

// The banner, by what the hand won (W) against what lay on the felt for it (T: the ante and the
// play bet; the six-card bonus is settled in its own show after the banner): a win over a played
// hand that won more than it staked; a draw for a push, for a win no greater than the stakes, and
// for a fold whose pair plus or ante bonus won more; else a loss. A win shows what the hand
// brought, W - T, so pair plus on a pushed hand reads as its own net.
void ThreeCardPokerSceneController::ShowResult(const ThreeCardPokerResultResponse& result, const Money& won) {
  const Money ante = server_->GetAnteMoney();
  const Money staked = ante + (result.isFold ? Money() : ante);
  if (!result.isFold && won > staked) {
    ShowOutcome(CardHandCompareResult::Win, won - staked, kWinBannerDelay);
  } else if (won > 0 || result.IsDraw()) {
    ShowOutcome(CardHandCompareResult::Draw, 0, 0);
  } else {
    ShowOutcome(CardHandCompareResult::Lose, 0, 0);
  }
}

}  // namespace baize
