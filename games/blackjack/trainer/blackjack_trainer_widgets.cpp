/*
 * Shows the verdict on an answer, runs a hand's countdown and paints the strategy chart's cells.
 * Banners fade through tweens, while the countdown is a routine that asks its playing callback on
 * each tick and ends by calling timedOut. Dismissing also stops that routine, so a dismissed
 * countdown reports no timeout. A chart cell looks its play up in the table and redraws only when
 * that play has changed.
 */
#include "games/blackjack/trainer/blackjack_trainer_widgets.h"

#include <cmath>

#include "engine/routine.h"
#include "engine/tween.h"
#include "games/blackjack/trainer/blackjack_trainer_server.h"

namespace baize {

void BlackjackTrainerMiscUiController::FadeIn(engine::Node& banner) {
  banner.SetActive(true);
  // The alpha drops to zero before the tween starts, so a banner caught half faded begins again
  // from invisible.
  banner.SetGroupAlpha(0);
  engine::tween::GroupFadeTo(banner, 1, speed_);
}

void BlackjackTrainerMiscUiController::ShowCorrect() {
  if (parts_.correct != nullptr) FadeIn(*parts_.correct);
}

void BlackjackTrainerMiscUiController::ShowIncorrect(BlackjackAction right) {
  if (parts_.incorrect == nullptr) return;
  parts_.incorrect->SetProperty("text", "Correct play was " + BlackjackTrainerServer::GetActionString(right));
  FadeIn(*parts_.incorrect);
}

void BlackjackTrainerMiscUiController::DismissAll() {
  for (engine::Node* banner : {parts_.correct, parts_.incorrect}) {
    // A banner that is not showing is skipped, so no fade runs on it.
    if (banner == nullptr || !banner->ActiveSelf()) continue;
    // The callback holds a reference it must resolve, not the bare pointer, because the node can
    // be gone by the time the fade ends.
    engine::tween::GroupFadeTo(*banner, 0, speed_).OnComplete([ref = banner->GetRef()] {
      if (engine::Node* node = ref.get()) node->SetActive(false);
    });
  }
  if (parts_.timePanel != nullptr) parts_.timePanel->SetActive(false);
  StopAllRoutines();
}

void BlackjackTrainerMiscUiController::DismissAllNow() {
  for (engine::Node* part : {parts_.correct, parts_.incorrect, parts_.timePanel}) {
    if (part != nullptr) part->SetActive(false);
  }
  StopAllRoutines();
}

std::string BlackjackTrainerMiscUiController::TenthsText(int tenths) {
  // Integer arithmetic keeps the figure exact: 20 gives "2", 19 gives "1.9" and 5 gives "0.5".
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void BlackjackTrainerMiscUiController::ShowTimer(float seconds, std::function<bool()> playing,
                                                 std::function<void()> timedOut) {
  // A countdown still running is stopped first; otherwise two would write to the same panel and
  // both could time out.
  StopAllRoutines();
  if (parts_.timePanel != nullptr) parts_.timePanel->SetActive(true);
  // Rounds to the nearest tenth, so a product that lands just under a whole number loses nothing;
  // 1.25 seconds becomes 13 tenths.
  const int tenths = static_cast<int>(std::lround(seconds * 10));
  StartRoutine(CountDown(tenths, std::move(playing), std::move(timedOut)), "timer");
}

engine::Routine BlackjackTrainerMiscUiController::CountDown(int tenths, std::function<bool()> playing,
                                                            std::function<void()> timedOut) {
  for (;;) {
    // A limit of 2 shows "0.2", waits, shows "0.1", waits, then arrives here. A limit of zero or
    // less times out on the first pass.
    if (tenths <= 0) {
      if (parts_.timePanel != nullptr) parts_.timePanel->SetProperty("text", std::string("0"));
      timedOut();
      co_return;
    }
    // Behind a panel the count and its figure stand still.
    if (playing()) {
      if (parts_.timePanel != nullptr) parts_.timePanel->SetProperty("text", TenthsText(tenths));
      --tenths;
    }
    // The wait is also taken while playing() is false, so the loop keeps asking and resumes from
    // the same count.
    co_await engine::RealSeconds(kTick);
  }
}

const char* BlackjackTrainerActionCell::Code(BlackjackTrainerAction action) {
  switch (action) {
    case BlackjackTrainerAction::Split: return "P";
    case BlackjackTrainerAction::Hit: return "H";
    case BlackjackTrainerAction::Stand: return "S";
    case BlackjackTrainerAction::DoubleHit: return "Dh";
    case BlackjackTrainerAction::DoubleStand: return "Ds";
    case BlackjackTrainerAction::SurrenderHit: return "Rh";
    case BlackjackTrainerAction::SurrenderSplit: return "Rp";
    case BlackjackTrainerAction::SurrenderStand: return "Rs";
    case BlackjackTrainerAction::None: break;
  }
  return "";
}

engine::Color BlackjackTrainerActionCell::ColourOf(BlackjackTrainerAction action) {
  switch (action) {
    case BlackjackTrainerAction::Split: return engine::Color::Hex(0x5B8DD6);
    case BlackjackTrainerAction::Hit: return engine::Color::Hex(0xE2705F);
    case BlackjackTrainerAction::Stand: return engine::Color::Hex(0x6FD08C);
    case BlackjackTrainerAction::DoubleHit: return engine::Color::Hex(0xE8C36A);
    case BlackjackTrainerAction::DoubleStand: return engine::Color::Hex(0xC9A0E8);
    case BlackjackTrainerAction::SurrenderHit: return engine::Color::Hex(0xB9B4A8);
    case BlackjackTrainerAction::SurrenderSplit: return engine::Color::Hex(0x8FB8C8);
    case BlackjackTrainerAction::SurrenderStand: return engine::Color::Hex(0xD8D0B8);
    case BlackjackTrainerAction::None: break;
  }
  return engine::Color::Hex(0x3E4E4A);
}

void BlackjackTrainerActionCell::UpdateData(const BlackjackTrainerCorrectAction& table, float fadeTime) {
  const BlackjackTrainerAction action = table.GetAction(kind_, row_, dealer_);
  // None leaves the cell's last play and colour standing. As current_ starts at None, the first
  // real play is drawn.
  if (action == current_ || action == BlackjackTrainerAction::None) return;
  current_ = action;
  if (engine::Node* label = GetNode().Find("code")) label->SetText(Code(action));
  engine::tween::ColorTo(GetNode(), ColourOf(action), fadeTime);
}

}  // namespace baize
