/*
 * Runs a High-Low round: one ante, then guesses at higher or lower until a wrong guess or a
 * collect ends it. Clicks go to the server, and its responses start the routines that play the
 * result with cards, chips and labels. A won guess leads back to live buttons, while a lost guess
 * and a collect both finish in AnimEndGame. The running streak lasts across the guesses and is
 * reported when the round ends or when leaving the table collects the stake.
 */
#include "games/baccarat_war/hi_lo/hi_lo_scene_controller.h"

#include <string>
#include <utility>

#include "engine/tween.h"
#include "games/baccarat_war/hi_lo/hi_lo_views.h"
#include "games/baccarat_war/table_parts.h"
#include "shell/rich_text_label_item.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::HIGH_LOW;
constexpr float kInactiveAlpha = 0.5F;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.hasFee = false;
  rules.hasRebet = false;
  // The ante is the only spot: its confirmation deals.
  rules.shortStartAtOnce = true;
  return rules;
}

StatReporter::StatReporterHighLow& Reporter() { return StatController::HighLow(); }

// A panel of the felt telling the text.
void ShowText(engine::Node* panel, const std::string& text) {
  panel->SetProperty("text", text);
  panel->SetActive(true);
}

}  // namespace

HiLoSceneController::HiLoSceneController() : OwnFeltTable(kGame, TableRules()) {}

// A stake the player could collect is his: leaving the table after a right guess collects it.
void HiLoSceneController::OnTableEnd() {
  // AnimEndGame does not report the streak on this path, so it is reported here, and only if
  // something was collected. The null check covers a table that ends before it has a server.
  if (server_ != nullptr && server_->CollectOnLeaving() > 0) Reporter().ReportHighestStreak(currentStreak_);
  HouseTableScene::OnTableEnd();
}

void HiLoSceneController::PlaceChips(int /*spot*/, const Money& added, const Money& /*spotTotal*/) {
  widgets_.chips->Ante().Add(added);
}

void HiLoSceneController::ClearChips(int /*spot*/) { widgets_.chips->Ante().Clear(); }

void HiLoSceneController::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : {widgets_.higher, widgets_.lower, widgets_.collect}) SetShown(button, false);
}

// The base may bring the ante label back when it shows the stakes, so it is dismissed again while
// the running stake stands in for it.
void HiLoSceneController::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(onTable, available);
  if (!anteShown_) widgets_.ante->Dismiss();
}

void HiLoSceneController::ShowAntePanel(bool shown) {
  anteShown_ = shown;
  widgets_.ante->GetNode().SetActive(shown);
}

void HiLoSceneController::ResetTableWidgets() {
  widgets_.result->HideAllImmediately();
  DismissFactors();
  DismissWords();
  DismissRoundPanels();
  ShowAntePanel(true);
}

// The streak returns to zero here and not in AnimEndGame, which still has to report it.
void HiLoSceneController::ResetRoundWidgets() { currentStreak_ = 0; }

// The widgets of a round.

void HiLoSceneController::SetInGameButtonActive(bool active, bool showCollect) {
  // A blink left from a lost guess would go on writing the button's alpha over the values set
  // below, so it is stopped first.
  blink_.Kill();
  HideButtons();
  for (engine::Button* button : {widgets_.higher, widgets_.lower, widgets_.collect}) {
    // Higher and lower are shown on each call, collect only on request. With active false and
    // showCollect true, all three stay visible but dimmed and dead, as during a collect.
    const bool shown = button != widgets_.collect || showCollect;
    button->GetNode().SetActive(shown);
    button->SetInteractable(active && shown);
    button->GetNode().SetGroupAlpha(active ? 1 : kInactiveAlpha);
  }
}

// Both guess buttons go dead at once, so a second guess cannot be clicked while the first is
// played out. For a low guess the test is false == false on the lower button, which gets the
// chosen alpha.
void HiLoSceneController::SetHighLowButtonAlpha(bool high) {
  for (engine::Button* button : {widgets_.higher, widgets_.lower}) {
    button->SetInteractable(false);
    button->GetNode().SetGroupAlpha((button == widgets_.higher) == high ? kChosenAlpha : kOtherAlpha);
  }
  SetShown(widgets_.collect, false);
}

void HiLoSceneController::Blink(engine::Button* button) {
  engine::Node& node = button->GetNode();
  node.SetGroupAlpha(kOtherAlpha);
  // The tween is kept in blink_ so that SetInGameButtonActive can stop it.
  blink_ = engine::tween::GroupFadeTo(node, 1, kBlink);
  blink_.SetLoops(kBlinks, engine::LoopType::Yoyo);
}

void HiLoSceneController::ShowFactors() {
  ShowText(widgets_.factorHigh, "x" + server_->GetCurrentPayoutHigh().ToString());
  ShowText(widgets_.factorLow, "x" + server_->GetCurrentPayoutLow().ToString());
  // Points start at 2, so a point of 2 lights row 0 and a point of 9 lights row 7; a result
  // outside the rows lights none.
  const int row = HiLoServer::GetPointOfCard(server_->FaceUpCard()) - 2;
  for (int i = 0; i < Widgets::kFactorRows; ++i) widgets_.rows[static_cast<size_t>(i)]->SetProperty("lit", i == row);
}

void HiLoSceneController::DismissFactors() {
  SetShown(widgets_.factorHigh, false);
  SetShown(widgets_.factorLow, false);
  ResetFactorHighlight();
}

void HiLoSceneController::ResetFactorHighlight() {
  for (engine::Node* row : widgets_.rows) row->SetProperty("lit", false);
}

void HiLoSceneController::ShowWord(bool high) {
  RichTextLabelItem* word = high ? widgets_.higherWord : widgets_.lowerWord;
  word->SetSpeed(Speed());
  word->ShowCustomTextAnim1(high ? "Higher" : "Lower", Speed() * (high ? kHigherTyping : kLowerTyping));
}

void HiLoSceneController::DismissWords() {
  for (RichTextLabelItem* word : {widgets_.higherWord, widgets_.lowerWord}) word->Dismiss();
}

// The best may stand below the running streak: with a best of 3 and five right guesses, the panels
// read 5 and 3 until AnimEndGame reports the 5.
void HiLoSceneController::ShowStreaks() {
  // The best streak is the reporter's, which takes in a round's streak only when the round ends.
  const int best = Reporter().GetHighestStreak();
  ShowText(widgets_.streak, std::to_string(currentStreak_));
  ShowText(widgets_.bestStreak, std::to_string(best));
}

void HiLoSceneController::DismissRoundPanels() {
  // The amount is zeroed before the panel goes, so the next deal does not open on the old stake.
  widgets_.stake->SetMoney(0);
  widgets_.stake->Dismiss();
  SetShown(widgets_.streak, false);
  SetShown(widgets_.bestStreak, false);
}

// The deal.

void HiLoSceneController::RequestDeal(std::span<const Money> stakes) {
  const Money ante = stakes.empty() ? Money() : stakes[0];
  // The expected bankroll is set before the request, already less the ante, so the answer finds it
  // in place.
  ExpectBankroll(Bankroll() - ante);
  server_->RequestDeal(ante);
}

void HiLoSceneController::OnResponse(HiLoDealResponse response) {
  // The ante is on the felt: from here the running stake tells what is at play.
  ShowAntePanel(false);
  ShowHandMoney();
  HideButtons();
  PlayAnswer(AnimStartGame(std::move(response)));
}

engine::Routine HiLoSceneController::AnimStartGame(HiLoDealResponse deal) {
  co_await widgets_.cards->AnimStartGame(deal.cards);
  widgets_.stake->Show();
  widgets_.stake->UpdateMoneyValue(deal.stake, false);
  ShowStreaks();
  ShowFactors();
  // No collect is offered before the first right guess; AnimWinBet is what brings the button in.
  SetInGameButtonActive(true, false);
  SetReady();
}

// A guess.

void HiLoSceneController::OnClickHiLo(bool high) {
  if (server_->GetCurrentRound() == HiLoRound::None) return;
  SetHighLowButtonAlpha(high);
  server_->RequestHiLo(high);
}

void HiLoSceneController::OnResponse(HiLoWinResponse response) {
  Reporter().ReportWin();
  Reporter().ReportRound();
  StartRoutine(AnimWinBet(std::move(response)));
}

void HiLoSceneController::OnResponse(HiLoLoseResponse response) {
  Reporter().ReportLose();
  Reporter().ReportRound();
  StartRoutine(AnimLoseGame(std::move(response)));
}

engine::Routine HiLoSceneController::AnimWinBet(HiLoWinResponse win) {
  // Counted before the first wait, so leaving the table during the animation reports a streak that
  // includes this guess.
  ++currentStreak_;
  HiLoCardView& cards = *widgets_.cards;
  co_await cards.AnimDealListCardFaceDown(win.dealCards);
  co_await Wait(kAnswerSeen);
  ShowWord(win.isHigh);
  co_await Wait(kHighWordShown);
  const Money stake = win.stake.Truncate();
  // The second amount is the running stake's gain over the ante: a truncated stake of 25 on an
  // ante of 10 gives 15.
  co_await widgets_.chips->AnimAddChipWin(win.winMoney, stake - Flow().Stake(0));
  co_await Wait(kWinLaid);
  cards.MoveFaceUpCardToTrap();
  // The factors stay up until the next up card's replace them; only its row's light goes.
  ResetFactorHighlight();
  SetInGameButtonActive(false, false);
  DismissWords();
  widgets_.stake->UpdateMoneyValue(stake, false);
  co_await Wait(kUpCardGone);
  // The guessed card becomes the new up card, so the old one must have left for the trap first.
  cards.MoveFaceDownCardToFaceUp();
  co_await Wait(kCardMoved);
  if (!win.dealCardsAfterAceKing.empty()) {
    // The ace or king goes, and a new up card is turned as at the deal.
    cards.MoveFaceUpCardToTrap();
    co_await Wait(kReplacedGone);
    co_await cards.AnimStartGame(win.dealCardsAfterAceKing);
  } else {
    cards.DealCardFaceDown();
  }
  co_await Wait(kNextDealt);
  // The factors are read from the server's current up card, so they wait until that card is seen
  // on the table. The buttons come back last.
  ShowFactors();
  ShowStreaks();
  SetInGameButtonActive(true, true);
  SetReady();
}

engine::Routine HiLoSceneController::AnimLoseGame(HiLoLoseResponse lose) {
  SetInGameButtonActive(false, false);
  // Only the deciding card turns: the cards of the up card's rank passed on the way don't show.
  widgets_.cards->AnimShowFaceDownCard(lose.faceDownCard);
  co_await Wait(kLossTurned);
  ShowWord(lose.isHigh);
  co_await Wait(kLossWord);
  Blink(lose.isHigh ? widgets_.higher : widgets_.lower);
  co_await Wait(kLossLit);
  // The chips leave before AnimEndGame, which settles the bets and clears the table but moves no
  // chips itself.
  widgets_.chips->MoveAllToDealer();
  co_await AnimEndGame(false);
}

// The collect.

void HiLoSceneController::OnClickCollect() {
  // A collect needs at least one right guess; right after the deal the round is a different one
  // and the click is ignored.
  if (server_->GetCurrentRound() != HiLoRound::GuessOrCollect) return;
  SetInGameButtonActive(false, true);
  // Holds the shown bankroll at its present value while the server credits the collect;
  // AnimEndGame releases it once the chips have moved.
  ExpectBankroll(Bankroll());
  server_->RequestCollect();
}

void HiLoSceneController::OnResponse(HiLoCollectResponse response) { PlayAnswer(AnimCollect(std::move(response))); }

engine::Routine HiLoSceneController::AnimCollect(HiLoCollectResponse collect) {
  widgets_.chips->MoveAllToPlayer();
  widgets_.result->ShowWin(kGame, collect.amount, kWinBannerDelay);
  co_await Wait(kCollectShown);
  co_await AnimEndGame(true);
}

// Shared end of a lost and a collected round. The streak is reported first, and the result and
// round panels stay up until the cards have been swept away.
engine::Routine HiLoSceneController::AnimEndGame(bool collected) {
  Reporter().ReportHighestStreak(currentStreak_);
  DismissFactors();
  DismissWords();
  // The chips have reached the player: the money panel takes in what the collect credited.
  ReleaseAll();
  Flow().SettledMainBets();
  ShowHandMoney();
  co_await widgets_.cards->AnimMoveAllCardToPot();
  widgets_.result->HideAll();
  DismissRoundPanels();
  ShowAntePanel(true);
  // A lost round offers no rating, nor counts toward one.
  EndRound({.won = collected, .ratePrompt = collected});
}

}  // namespace baize
