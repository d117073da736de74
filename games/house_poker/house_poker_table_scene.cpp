/*
 * Plays the steps that closed-hand tables share, as coroutines and small helpers: folds, side-bet
 * shows, the player's hand, and the sweep that ends a round. The money helpers work on winnings
 * held back from display: HoldBackWithJackpot withholds them, and MainBetsShown or a RevealBefore
 * callback releases them as their shows come. The show builders fill a SideBetStage with words and
 * callbacks, and PlaySixCardBonus passes such a stage on to the side-bet result routine. Widgets
 * are checked for null, and a missing one skips its own step.
 */
#include "games/house_poker/house_poker_table_scene.h"

#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"

namespace baize {

namespace {

HouseSideBet SwitchedSideBet(GameType game, TableSwitch setting) {
  HouseSideBet bet;
  // Captured by value, since the rules outlive this call; the switch is looked up at each call
  // rather than stored here.
  bet.isOn = [game, setting] { return SwitchOn(setting, game); };
  return bet;
}

}  // namespace

HouseBettingRules SwitchedSideBetRules(GameType game, TableSwitch first, TableSwitch second) {
  HouseBettingRules rules;
  rules.sideBets = {SwitchedSideBet(game, first), SwitchedSideBet(game, second)};
  return rules;
}

void HousePokerTableScene::FoldHand() {
  HideButtons();
  ExpectBankroll(Bankroll());
  DismissTrail();
}

auto HousePokerTableScene::HoldBackWithJackpot(bool decides) -> PokerJackpotWin {
  HoldBackCredited();
  PokerJackpotWin jackpot = decides ? WinJackpotPoker() : PokerJackpotWin{};
  // Comes last so that it shows the money as it stands after the hold-back and the jackpot
  // booking.
  ShowHandMoney();
  return jackpot;
}

std::function<void(const Money&)> HousePokerTableScene::RevealBefore(bool laterWin, const Money& credited) {
  // Runs later, when the show reveals its win, so the amount is kept by copy; the win passed in is
  // not used.
  return [this, laterWin, credited](const Money& /*win*/) {
    if (laterWin) {
      Release(credited);
    } else {
      ReleaseAll();
    }
    ShowHandMoney();
  };
}

bool HousePokerTableScene::ShowsDealerAfterFold() const {
  const BaseSettingPanel* settings = SettingsPanel();
  return settings == nullptr || settings->EnableShowCardAfterFold();
}

void HousePokerTableScene::MainBetsShown(const Money& booked) {
  Release(booked);
  SetPaying(false);
  Flow().SettledMainBets();
  ShowHandMoney();
}

SideBetStage HousePokerTableScene::WithTexts(SideBetStage stage, const SideBetTexts& texts) {
  stage.winText = texts.win;
  stage.noWinText = texts.noWin;
  stage.pushText = texts.push;
  stage.winPanel = texts.panel;
  stage.winTextCounts = texts.winCounts;
  stage.flyingAmount = texts.flyingAmount;
  return stage;
}

SideBetStage HousePokerTableScene::SixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue) {
  SideBetStage stage = SideBetShow(flowSpot);
  stage.lightRow = [pays, handValue](bool isWin) {
    if (pays != nullptr) pays->HighlightSixCard(handValue, isWin);
  };
  return stage;
}

SideBetStage HousePokerTableScene::NamedSixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue,
                                                    const std::string& name) {
  SideBetStage stage = SixCardShow(flowSpot, pays, handValue);
  stage.winText = name;
  stage.noWinText = kNoSixCard;
  stage.lossName = name;
  stage.winPanel = SideBetWinPanel::WithStake;
  return stage;
}

SideBetStage HousePokerTableScene::NamedThreeCardShow(int flowSpot, ThreeCardBonusPayoutTable* pays, int handValue,
                                                      const std::string& name, const Money& stake,
                                                      StatReporter::BaseStatReporter& reporter) {
  SideBetStage stage = SideBetShow(flowSpot);
  stage.winText = name;
  stage.noWinText = kNoThreeCard;
  stage.lossName = name;
  stage.winPanel = SideBetWinPanel::WithStakeAfterStacks;
  // Lights the same row for a win or a loss, unlike the six-card table, which is told the result.
  stage.lightRow = [pays, handValue](bool /*isWin*/) {
    if (pays != nullptr) pays->HighlightThreeCard(handValue);
  };
  // The reporter is held by reference and must outlive the show. With a stake of 10 and a win of
  // 30 it is given 40.
  stage.onPanel = [stake, &reporter](const Money& win) { reporter.ReportBiggestWin(stake + win); };
  return stage;
}

engine::Routine HousePokerTableScene::SignNotQualified(HandRankItem* sign, double shown, bool thenDismiss,
                                                       std::string text) {
  if (sign != nullptr) sign->ShowCustom(text, 0);
  // The wait runs even without a sign, so the table's timing stays the same.
  co_await Wait(shown);
  if (thenDismiss && sign != nullptr) sign->Dismiss();
}

void HousePokerTableScene::NameStake(engine::Button* button, const std::string& verb, const Money& stake) {
  if (button != nullptr) button->GetNode().SetProperty("text", verb + " " + Utility::ConvertMoneyNormal(stake));
}

engine::Routine HousePokerTableScene::PlaySixCardBonus(SixCardReveal reveal, SideBetStage stage, SideBetOutcome outcome,
                                                       SideBetPauses pauses) {
  TrailTo(reveal.flowSpot);
  if (reveal.start > 0) co_await Wait(reveal.start);
  if (reveal.lead) reveal.lead();
  if (reveal.deal) {
    co_await reveal.deal();
    co_await Wait(reveal.dealt);
  }
  if (reveal.light) co_await reveal.light();
  // This wait runs even without a light step, whereas the deal's and the name's waits go with
  // their steps.
  co_await Wait(reveal.lit);
  if (reveal.name) {
    reveal.name();
    co_await Wait(reveal.named);
  }
  // Read before the stage is moved into the result routine, after which its fields can't be relied
  // on.
  BaseMiscController* misc = stage.misc;
  const bool won = outcome.win > 0;
  co_await PlaySideBetResult(std::move(stage), outcome, pauses);
  if (won && reveal.afterWin > 0) co_await Wait(reveal.afterWin);
  if (misc != nullptr) misc->Reset();
}

void HousePokerTableScene::LogBestHand(const CardHand& hand) const {
  UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.handRank, Game());
}

engine::Routine HousePokerTableScene::ClearHand(double pause) {
  if (ResultBanner() != nullptr) ResultBanner()->HideAllImmediately();
  DismissLabels();
  if (HandCards() != nullptr) co_await HandCards()->AnimMoveAllCardToPot();
  co_await Wait(pause);
}

engine::Routine HousePokerTableScene::SweepCards(double pause) {
  // Without a card view nothing moves and the pause is skipped too, whereas ClearHand still waits
  // its own.
  if (HandCards() == nullptr) co_return;
  co_await HandCards()->AnimMoveAllCardToPot();
  if (pause > 0) co_await Wait(pause);
}

engine::Routine HousePokerTableScene::ShowPlayerHand(CardHand hand, bool won, HandRankItem* label, HandPauses pauses,
                                                     std::function<void()> lightRow) {
  if (HandCards() != nullptr) HandCards()->ShowHighestCardPlayer(hand, won);
  if (pauses.lit > 0) co_await Wait(pauses.lit);
  if (label != nullptr) label->ShowPokerHandRank(hand.handRank, Game(), pauses.counts, false);
  if (pauses.named > 0) co_await Wait(pauses.named);
  // Called without a check, so a caller with no row to light must pass a function that does
  // nothing; an empty std::function would throw.
  lightRow();
  if (pauses.rowLit > 0) co_await Wait(pauses.rowLit);
}

engine::Routine HousePokerTableScene::EndHand(double pause, RoundEnd end) {
  if (ResultBanner() != nullptr) ResultBanner()->HideAll();
  DismissLabels();
  co_await SweepCards(pause);
  // The sweep has been awaited, so the round ends with the cards already on the pile.
  EndRound(end);
}

void HousePokerTableScene::CountFold(StatReporter::BaseStatReporter& reporter) {
  reporter.ReportFold();
  reporter.ReportLose();
  reporter.ReportRound();
}

engine::Routine HousePokerTableScene::PlayFold(StatReporter::BaseStatReporter& reporter, HouseChipView* chips,
                                               FoldSteps steps) {
  // Counted before the first wait, so the statistics have the fold however long the show runs.
  CountFold(reporter);
  DismissTrail();
  if (steps.turn) co_await steps.turn();
  co_await Wait(steps.before);
  if (chips != nullptr) chips->MoveAllChipToDealer();
  // Runs before SettledMainBets, so the table's hook acts while the flow has not yet been told
  // that the main bets are settled.
  if (steps.settled) steps.settled();
  Flow().SettledMainBets();
  ShowHandMoney();
  co_await Wait(steps.after);
  co_await SweepCards(steps.pile);
  EndRound({.won = false, .folded = true});
}

}  // namespace baize
