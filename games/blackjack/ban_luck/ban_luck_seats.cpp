/*
 * Drives what the Ban Luck table shows at its seats, on the banker's bar and in the waiting label,
 * and holds no rules of the game. A seat keeps its bet, point and card lines as separate strings,
 * and any change to one rebuilds the whole info text through UpdateData. The seat controller
 * passes calls on by seat index and paces its routines with its own speed. The button controller
 * starts every change of view from HideAll, so controls of an earlier phase do not linger. Parts
 * may be null, and a missing one is skipped.
 */
#include "games/blackjack/ban_luck/ban_luck_seats.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/rich_text_label_item.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "stats/stat_reporters.h"
#include "tablekit/fade.h"

namespace baize {

namespace {

// Each prefix starts with a line break, so the three strings can be joined in order without
// separators.
constexpr const char* kBet = "\nBet: ";
constexpr const char* kPoint = "\nPoint ";
constexpr const char* kCards = "\nCard: ";

void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

}  // namespace

// Puts the seat back to an empty round: bare prefixes, full brightness, no result, banner or
// reveal button. The fade is stopped before the alpha is set, so that a fade still under way does
// not go on changing it.
void BanLuckComputerSeat::Reset() {
  currentBet_ = kBet;
  currentPoint_ = kPoint;
  currentCards_ = kCards;
  HideRevealButton();
  UpdateData();
  engine::Node& dimmed = Dimmed();
  Fade::Stop(dimmed);
  dimmed.SetGroupAlpha(1);
  for (engine::Node* marker : {parts_.win, parts_.lose, parts_.draw}) SetShown(marker, false);
  banner_.clear();
  if (parts_.special != nullptr) {
    if (auto* label = parts_.special->GetComponent<RichTextLabelItem>()) label->Dismiss();
    parts_.special->SetActive(false);
  }
}

void BanLuckComputerSeat::SetName(const std::string& name) {
  if (parts_.name != nullptr) parts_.name->SetText(name);
}

// The info text's first line is the name's: the three lines stand under it.
void BanLuckComputerSeat::UpdateData() {
  // info_ keeps the text with its original colour tag, which InfoText returns; only the copy given
  // to the node passes through Shown.
  info_ = currentBet_ + currentPoint_ + currentCards_;
  if (parts_.info != nullptr) parts_.info->SetText(Shown(info_));
}

// The line's pure red is dark on the plate: it is drawn in a lighter red that reads.
std::string BanLuckComputerSeat::Shown(std::string info) {
  static constexpr std::string_view kRed = "<color=red>";
  // Replaces the first tag only, which is enough because the point line alone carries one. Text
  // without the tag comes back unchanged.
  if (const size_t at = info.find(kRed); at != std::string::npos) info.replace(at, kRed.size(), kPointRed);
  return info;
}

void BanLuckComputerSeat::ShowBet(const Money& money, int id) {
  currentBet_ = kBet + Utility::ConvertMoneyNormal(money);
  comID = id;
  UpdateData();
}

void BanLuckComputerSeat::ShowCards(int count) {
  currentCards_ = kCards + std::to_string(count);
  UpdateData();
}

// The text opens a colour tag and leaves it open; ShowHandRank adds the closing one. Ranks without
// a name of their own, a Free Hand among them, show their points.
std::string BanLuckComputerSeat::PointText(const BanLuckHandInfo& hand) {
  switch (hand.HandRank) {
    case BLHandRank::Bust: return "<color=red>Busted";
    case BLHandRank::FiveDragon: return "<color=red>Five Dragon";
    case BLHandRank::BanLuck: return "<color=red>Ban Luck";
    case BLHandRank::BanBan: return "<color=red>Ban Ban";
    default: return "<color=red>Point: " + std::to_string(hand.point);
  }
}

void BanLuckComputerSeat::ShowHandRank(const BanLuckHandInfo& hand) {
  // Replaces the whole line, prefix included: 18 points turn "Point " into "Point: 18" inside the
  // colour tags.
  currentPoint_ = "\n" + PointText(hand) + "</color>";
  UpdateData();
}

// A seat without a shade dims as a whole, through its own node.
engine::Node& BanLuckComputerSeat::Dimmed() const { return parts_.shade != nullptr ? *parts_.shade : GetNode(); }

void BanLuckComputerSeat::DoNormalEffect() { Fade::To(Dimmed(), 1, kFade * 1); }

void BanLuckComputerSeat::DoBlackout() { Fade::To(Dimmed(), kBlackout, kFade * 1); }

void BanLuckComputerSeat::ShowRevealButton() {
  if (parts_.reveal != nullptr) parts_.reveal->GetNode().SetActive(true);
}

void BanLuckComputerSeat::HideRevealButton() {
  if (parts_.reveal != nullptr) parts_.reveal->GetNode().SetActive(false);
}

// Sets all three markers on each call, so a new result also clears the one before it.
void BanLuckComputerSeat::ShowResult(BanLuckHandCompareResult result) {
  SetShown(parts_.win, result == BanLuckHandCompareResult::WIN);
  SetShown(parts_.lose, result == BanLuckHandCompareResult::LOSE);
  SetShown(parts_.draw, result == BanLuckHandCompareResult::DRAW);
}

// The multipliers are written out here, while the server takes its own from
// BanLuckHandRanker::GetMultiplier; a change to the pays has to touch both.
std::string BanLuckComputerSeat::SpecialHandText(const BanLuckHandInfo& hand) {
  switch (hand.HandRank) {
    case BLHandRank::BanBan: return "Ban-Ban x3 bet";
    case BLHandRank::BanLuck: return "Ban-Luck x2 bet";
    case BLHandRank::FiveDragon: return hand.point == 21 ? "Five Dragon 21 points x3 bet" : "Five Dragon x2 bet";
    case BLHandRank::FreeHand: return "Free Hand";
    default: return {};
  }
}

// The speed multiplies the waits, so a smaller value is faster: 0.5 gives a lead of 0.1 seconds
// and a hold of 0.5. The routine ends with the banner still up, and Reset takes it down. The hand
// is taken by value because a routine can outlive its caller's argument.
engine::Routine BanLuckComputerSeat::ShowSpecialHandItem(BanLuckHandInfo hand, float speed) {
  std::string text = SpecialHandText(hand);
  if (text.empty() || parts_.special == nullptr) co_return;
  co_await engine::Seconds(kBannerLead * speed);
  // Copied before the text is moved into the label below.
  banner_ = text;
  parts_.special->SetActive(true);
  if (auto* label = parts_.special->GetComponent<RichTextLabelItem>()) label->ShowCustomTextAnim1(std::move(text), 1);
  co_await engine::Seconds(kBannerShown * speed);
}

void BanLuckComputerSeatController::Init() { StartRoutine(AnimateInit(), "init"); }

void BanLuckComputerSeatController::Reset() {
  for (BanLuckComputerSeat* seat : seats_) seat->Reset();
}

// Clears and hides all the seats, waits a frame, then shows them in index order. At speed 1 the
// last of the six appears half a second after the first. The speed is read again at each step, so
// a change applies to the seats still to come.
engine::Routine BanLuckComputerSeatController::AnimateInit() {
  Reset();
  for (BanLuckComputerSeat* seat : seats_) seat->GetNode().SetActive(false);
  co_await engine::NextFrame();
  for (int i = 0; i < kSeats; ++i) {
    BanLuckComputerSeat& seat = Seat(i);
    seat.GetNode().SetActive(true);
    seat.SetName(std::string(GameSetting::LIST_PLAYER_NAME[static_cast<size_t>(i)]));
    co_await engine::Seconds(kSeatAppears * speed_);
  }
}

void BanLuckComputerSeatController::BlackoutAllSeat() {
  for (int i = 0; i < kSeats; ++i) ShowSeatBlackout(i);
}

// A blacked-out seat also loses its reveal button, so it offers nothing to press.
void BanLuckComputerSeatController::ShowSeatBlackout(int seat) {
  Seat(seat).DoBlackout();
  Seat(seat).HideRevealButton();
}

engine::Routine BanLuckComputerSeatController::ShowSpecialHandItem(int seat, BanLuckHandInfo hand) {
  // Awaiting the seat's routine keeps the caller waiting until the banner's hold is over.
  co_await Seat(seat).ShowSpecialHandItem(std::move(hand), speed_);
}

// The result is the banker's, so WIN means that the seat lost. Every call counts, so it must run
// once for each settled seat: six seats settled in one deal add six rounds.
void BanLuckComputerSeatController::ShowGameResultOfSeat(int seat, BanLuckHandCompareResult result) {
  StatReporter::StatReportBanLuck& reporter = StatController::BanLuck();
  switch (result) {
    case BanLuckHandCompareResult::WIN: reporter.ReportWin(); break;
    case BanLuckHandCompareResult::LOSE: reporter.ReportLose(); break;
    case BanLuckHandCompareResult::DRAW: reporter.ReportDraw(); break;
  }
  reporter.ReportRound();
  Seat(seat).ShowResult(result);
}

void BanLuckButtonController::HideAll() {
  for (engine::Button* button : {parts_.hit, parts_.revealAll, parts_.freeHand, parts_.ok}) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
  if (parts_.wager != nullptr) parts_.wager->SetActive(false);
  if (parts_.caption != nullptr) parts_.caption->Dismiss();
}

bool BanLuckButtonController::WagerShown() const { return parts_.wager != nullptr && parts_.wager->ActiveSelf(); }

// Without a slider the amount is a default Money.
Money BanLuckButtonController::GetCurrentWagerAmount() const {
  return parts_.slider != nullptr ? parts_.slider->Amount() : Money();
}

void BanLuckButtonController::ShowFlopButton(bool showFreeHand) {
  HideAll();
  for (engine::Button* button : {parts_.hit, parts_.revealAll}) {
    if (button != nullptr) button->GetNode().SetActive(true);
  }
  // Set either way from the flag, since the Free Hand button is the one choice that depends on the
  // banker's hand.
  if (parts_.freeHand != nullptr) parts_.freeHand->GetNode().SetActive(showFreeHand);
}

// A reopened wager stands at the middle of its new range; the share the player chose is kept for
// the next round's opening.
void BanLuckButtonController::ShowWager(const Money& minimum, const Money& maximum) {
  HideAll();
  // The panel is made active before its caption starts typing, as HideAll has just put it away.
  if (parts_.wager != nullptr) parts_.wager->SetActive(true);
  if (parts_.caption != nullptr) parts_.caption->ShowCustomTextAnim1(kCaption, kCaptionTyping);
  if (parts_.slider != nullptr) parts_.slider->SetRange(minimum, maximum, WagerSlider::Middle(minimum, maximum));
  if (parts_.ok != nullptr) parts_.ok->GetNode().SetActive(true);
}

void BanLuckButtonController::AnimateFirstStart(const Money& minimum, const Money& maximum, const Money& lastWager) {
  HideAll();
  if (parts_.slider != nullptr) {
    // A share other than 0 leaves the position to the slider. Otherwise a starting amount is
    // passed in: the last wager, or the middle when that is 0 too.
    if (parts_.slider->Share() != 0) {
      parts_.slider->SetRange(minimum, maximum);
    } else {
      parts_.slider->SetRange(minimum, maximum, lastWager != 0 ? lastWager : WagerSlider::Middle(minimum, maximum));
    }
  }
  // The bar's routines belong to the wager's node, which HideAll put away.
  if (parts_.wager != nullptr) parts_.wager->SetActive(true);
  StartRoutine(AnimFirstStart(), "firstStart");
}

// OK appears after 0.1 seconds and the caption starts typing at 0.2.
engine::Routine BanLuckButtonController::AnimFirstStart() {
  co_await engine::Seconds(kFirstStartStep);
  if (parts_.ok != nullptr) parts_.ok->GetNode().SetActive(true);
  co_await engine::Seconds(kFirstStartStep);
  if (parts_.caption != nullptr) parts_.caption->ShowCustomTextAnim1(kFirstCaption, 1);
}

// Stops the earlier loop first; otherwise two loops would write to the same label, each with its
// own progress.
void BanLuckComTurnTextAnimation::AnimWaiting() {
  StopAllRoutines();
  GetNode().SetActive(true);
  StartRoutine(AnimateWaitingPlayer());
}

void BanLuckComTurnTextAnimation::Dismiss() { GetNode().SetActive(false); }

// Never finishes by itself. Progress grows with frame time, so the pace does not depend on the
// frame rate: at the default 1.5 a second a cycle takes about two thirds of a second. A progress
// of 0.6 shows two dots, and passing 1 starts again with none.
engine::Routine BanLuckComTurnTextAnimation::AnimateWaitingPlayer() {
  float progress = 0;
  for (;;) {
    progress += GetWorld().GetClock().FrameTime() * currentSpeed_;
    const char* dots = progress > 0.75F ? "..." : progress > 0.5F ? ".." : progress > 0.25F ? "." : "";
    GetNode().SetText(defaultText_ + dots);
    if (progress > 1) progress = 0;
    co_await engine::NextFrame();
  }
}

}  // namespace baize
