/*
 * Plays the server's answers back as timed routines and sends the player's decisions to it. A deal
 * leads to the first decision, ShowStreet turns a card and offers the second, and ShowSettled
 * turns the last card and runs the closing shows. Decision buttons are greyed before a request
 * leaves and become usable again only when the next show has finished. Expected balances are set
 * before each decision request, so that the money display is ready for the answer.
 */
#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "games/house_poker/let_it_ride/let_it_ride_views.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/side_bet_pay_tables.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::LET_IT_RIDE;

}  // namespace

LetItRideSceneController::LetItRideSceneController()
    : ClosedHandTable(kGame, BonusRules(kGame, LetItRideServer::kSpots), {.adStep = true, .ratePrompt = true}) {}

void LetItRideSceneController::ShowDecision(bool usable) {
  ShowDecisions();
  // The button names the bet it takes back: bet 1 at the first decision, bet 2 at the second.
  if (widgets_.withdraw != nullptr) {
    // Every round other than Second is labelled as the first decision.
    const bool first = server_->GetCurrentRound() != LetItRideRound::Second;
    widgets_.withdraw->GetNode().SetProperty("text", first ? "Pull bet 1" : "Pull bet 2");
  }
  for (engine::Button* button : Decisions()) button->SetInteractable(usable);
}

// The deal.

void LetItRideSceneController::RequestDeal(std::span<const Money> stakes) {
  const Money bet = KeepStakes(stakes, LetItRideServer::kSpots);
  server_->RequestDealCard(bet, ThreeCardStake(), SixCardStake());
}

void LetItRideSceneController::OnResponse(StreetDeal deal) {
  HideButtons();
  PlayAnswer(ShowDeal(std::move(deal)));
}

engine::Routine LetItRideSceneController::ShowDeal(StreetDeal deal) {
  // Widgets are checked for null throughout; without one its animation is skipped, but the waits
  // and the later steps still run.
  if (widgets_.cards != nullptr) widgets_.cards->AnimateDeal(deal.cards);
  co_await Wait(kDealShown);
  // The name is taken in its own statement because the next one moves deal.threeCard away.
  std::string name = PayRowName(deal.threeCard.hand.handRank, true);
  co_await PlayThreeCardBonus(std::move(deal.threeCard), std::move(name), kThreeCard, StatController::LetItRide());
  TrailTo(widgets_.betTrans[1]);
  ShowDecision(true);
  SetReady();
}

// The decisions.

void LetItRideSceneController::OnClickWithdraw() {
  const LetItRideRound round = server_->GetCurrentRound();
  // With no hand in play there is nothing to pull, so the tap changes neither buttons nor money.
  if (round == LetItRideRound::Entry) return;
  // Greyed before anything else, so a second tap cannot pull another bet while this one is on its
  // way.
  ShowDecision(false);
  const bool first = round == LetItRideRound::First;
  // The bet of spot 1 or 2 flies back to the player, as the server books it.
  const Money bet = server_->GetAnteMoney();
  // The first decision pulls index 1 and the second index 2; index 0 is never pulled, so one bet
  // always stays in play.
  if (widgets_.chips != nullptr) widgets_.chips->Spot(LetItRideChipView::kBets[first ? 1 : 2]).SweepToPlayer(false);
  // With bets of 10, the hand's stake drops by 10 and the expected balance rises by 10, which
  // matches what the server is about to book.
  Flow().AddHandBet(-bet);
  ExpectBankroll(Bankroll() + bet);
  ShowHandMoney();
  server_->RequestWithdraw(first);
}

void LetItRideSceneController::OnClickContinue() {
  if (server_->GetCurrentRound() == LetItRideRound::Entry) return;
  ShowDecision(false);
  // Letting the bet ride moves no money, so the balance is expected to stay as it is.
  ExpectBankroll(Bankroll());
  server_->RequestContinue();
}

engine::Routine LetItRideSceneController::ShowStreet(StreetCard turn) {
  // The pause is for a bet flying back; after a continue the card turns at once.
  if (turn.returned > 0) co_await Wait(kWithdrawn);
  if (widgets_.cards != nullptr) widgets_.cards->ShowCommunityCard(0);
  TrailTo(widgets_.betTrans[2]);
  co_await Wait(kTurned);
  ShowDecision(true);
  SetReady();
}

// The settlement.

engine::Routine LetItRideSceneController::ShowSettled(StreetResult end, PokerJackpotWin jackpot) {
  // The bet flies back and the buttons stand greyed before the last card turns.
  if (end.returned > 0) co_await Wait(kWithdrawn + kTurned);
  HideButtons();
  DismissTrail();
  if (widgets_.cards != nullptr) widgets_.cards->ShowCommunityCard(1);
  co_await Wait(kLastTurned);
  // The main step holds end by reference, which stays valid because this routine is suspended, not
  // finished, while the close plays. The six-card part is moved out of end here, so AnimFinalHand
  // must not read end.sixCard.
  co_await PlayHandClose({.jackpot = std::move(jackpot),
                          .main = [this, &end] { return AnimFinalHand(end); },
                          .sixCard = std::move(end.sixCard),
                          .six = kSixCard,
                          .end = {.won = end.pays >= 1, .folded = false}});
}

engine::Routine LetItRideSceneController::AnimFinalHand(const StreetResult& end) {
  const bool won = end.pays >= 1;
  co_await ShowPaidHand(end.hand, won, !won, {.named = kHandNamed, .rowLit = kRowLit});
  if (won) {
    SoundManager::PlayWinSoundEffect();
    // Banner time grows with the pay and is capped: a pay of 1 adds 0, 3 adds 0.19 seconds, and 50
    // would add 4.655 but is held to 2.
    const double bonus = std::min((end.pays - 1) * kBigWinStep, kBigWinMost);
    SetPaying(true);
    ShowHandMoney();
    // Each win stack is one bet times the pay: a bet of 10 at 3 to 1 shows 30.
    if (widgets_.chips != nullptr)
      co_await widgets_.chips->StackBesideStaked(LetItRideChipView::kBets, server_->GetAnteMoney() * Money(end.pays));
    co_await Wait(kWinStacked);
    if (widgets_.result != nullptr) widgets_.result->ShowWin(kGame, end.booked, static_cast<float>(bonus));
    // At a pay of 3 this waits a further 0.69 seconds, 0.19 plus 0.5. At a pay of 2 the banner
    // still gets its 0.095, but the routine does not wait for it.
    co_await Wait(kBannerShown);
    // A big hand's banner stands longer.
    if (end.pays >= kLongBannerFrom) co_await Wait(bonus + kLongBannerMore);
    if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToUserExceptSideBetChip(true);
  } else {
    // A loss has no win amount to show, and its chips go to the dealer. Side-bet chips stay put in
    // both branches, since they are settled in their own steps.
    ShowOutcome(CardHandCompareResult::Lose, 0, 0);
    co_await Wait(kBannerShown);
    if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealerExceptSideBetChip();
  }
  // Marked settled only after the chips have been sent off, so the booked win is released to the
  // display with its show and not ahead of it.
  SetMainSettled(true);
  MainBetsShown(end.booked);
  co_await Wait(kSwept);
}

// The hand is over: every spot empty and every light out, so nothing of it reaches the next one.
void LetItRideSceneController::ResetRoundWidgets() {
  // The base class clears the shared widgets; the card highlight is this table's own addition and
  // would otherwise stay lit into the next deal.
  StreetTableScene::ResetRoundWidgets();
  if (widgets_.cards != nullptr) widgets_.cards->ResetHighlight();
}

}  // namespace baize
