/*
 * Keeps a ring table's seats in a vector whose index is the seat number, and turns requests made
 * by number into calls on one seat or on the whole row. SetLayout has to run first: it makes the
 * seats and, the first time, the dark mask that the winner routine needs. A winner is shown
 * through sibling order, the mask moving over the seats and the winning seat then over the mask.
 * The mask's fades share one tween handle, so a new fade ends the one before.
 */
#include "games/ring/ring_seat_list.h"

namespace baize {

namespace {
// The felt between the top bar and the dock, and past the canvas's sides on a wide screen.
constexpr engine::Vec2 kFeltCentre{0, 32};
constexpr engine::Vec2 kFeltSize{1920 + 2 * 1200, 792};
}  // namespace

void RingSeatList::SetLayout(const RingLayout& layout) {
  for (RingSeat* seat : seats_) seat->GetNode().Destroy();
  seats_.clear();
  // The mask outlives a change of layout, so it is made once. Its colour already carries
  // kMaskAlpha; a group alpha of 1 therefore means fully dark, which is what AnimWinPlayer tests.
  if (mask_ == nullptr) {
    mask_ = &engine::Node::Create(GetNode(), "winnerMask",
                                  engine::RectVisual{.fill = engine::Color{0, 0, 0, kMaskAlpha}, .radius = 0});
    mask_->SetSize(kFeltSize);
    // A canvas point is made local by taking off this node's own position, as it stands when the
    // mask is made.
    mask_->SetLocalPosition(kFeltCentre - GetNode().WorldPosition());
    mask_->SetActive(false);
  }
  layout_ = layout;
  for (size_t i = 0; i < layout.seats.size(); ++i) {
    seats_.push_back(&RingSeat::Create(GetNode(), layout.seats[i], static_cast<int>(i), layout.emoticonsOutside));
    seats_.back()->SetWinLook(winLook_);
  }
}

// Faces repeat after six seats: seat 7 gives 7 % 6 = 1, the face of seat 1.
std::string RingSeatList::StockPicture(int seat) {
  constexpr int kFaces = 6;
  return "avatars/avatar_" + std::to_string(seat % kFaces) + ".png";
}

std::map<EmoticonType, std::vector<std::string>> RingSeatList::EmoticonPictures() {
  const auto face = [](const char* name) { return std::string("emoticons/") + name + ".png"; };
  using E = EmoticonType;
  return {
      {E::JOY, {face("joy")}},
      {E::TRUST, {face("trust")}},
      {E::FEAR, {face("fear")}},
      {E::SURPRISE, {face("surprise")}},
      {E::SADNESS, {face("sadness")}},
      {E::DISGUST, {face("disgust")}},
      {E::ANGER, {face("anger")}},
      {E::INTEREST, {face("interest")}},
      {E::COM_ON_USER_FOLD, {face("laugh"), face("joy")}},
      {E::COM_ON_USER_ALL_IN, {face("shock"), face("fear")}},
      {E::COM_PRE_ACTION, {face("think")}},
  };
}

// An empty entry counts as missing, so a caller can give pictures to some seats and leave the rest
// on their stock faces.
std::string RingSeatList::PictureOf(int seat, const std::vector<std::string>& pictures) {
  const auto at = static_cast<size_t>(seat);
  return at < pictures.size() && !pictures[at].empty() ? pictures[at] : StockPicture(seat);
}

// Effects are cleared before hiding, so a bubble or timer of the last hand does not come back when
// UpdateAllSeat shows the seat again.
void RingSeatList::HideAll() {
  ClearAllSeatEffect();
  for (RingSeat* seat : seats_) seat->GetNode().SetActive(false);
}

void RingSeatList::DismissAllSeat() {
  // A winner still being shown must not rise over the next hand's table.
  StopAllRoutines();
  for (RingSeat* seat : seats_) {
    seat->ResetFirstStart();
    seat->DoNormalEffect();
    seat->GetNode().SetActive(false);
  }
  // A fade still running would go on changing the mask's alpha after the table is cleared.
  maskFade_.Kill();
  if (mask_ != nullptr) mask_->SetActive(false);
}

engine::Routine RingSeatList::AnimWinPlayer(int seat) {
  // Over every seat, and the winner then over it. Once the table is dark, each next winner
  // rises at once.
  if (!mask_->ActiveSelf() || mask_->GroupAlpha() != 1) {
    // Also reached when the mask is only half faded, for one after HideBlackMask: that fade is
    // stopped and the dark starts again from clear.
    maskFade_.Kill();
    mask_->SetAsLastSibling();
    mask_->SetActive(true);
    mask_->SetGroupAlpha(0);
    maskFade_ = engine::tween::GroupFadeTo(*mask_, 1, kMaskFade);
    co_await engine::Seconds(kMaskFade);
  }
  GetSeat(seat).DoHighlightWin();
}

// The seats are lowered first and the mask moved last, since lowering a seat may change the
// sibling order.
void RingSeatList::ResetWinPlayer() {
  for (RingSeat* seat : seats_) seat->DoNormalEffect();
  // The last winner goes back under the dark with the others.
  if (mask_ != nullptr && mask_->ActiveSelf()) mask_->SetAsLastSibling();
}

void RingSeatList::DismissLowHand(int seat, bool isAll) {
  if (!isAll) {
    GetSeat(seat).DismissLowHand();
    return;
  }
  for (RingSeat* each : seats_) each->DismissLowHand();
}

void RingSeatList::SetWinLook(const RingSeat::WinLook& look) {
  winLook_ = look;
  for (RingSeat* seat : seats_) seat->SetWinLook(look);
}

void RingSeatList::HideBlackMask() {
  maskFade_.Kill();
  // The mask stays in the tree, clear, until the seats are dismissed.
  if (mask_ != nullptr && mask_->ActiveSelf()) maskFade_ = engine::tween::GroupFadeTo(*mask_, 0, kMaskFade);
}

// A negative number becomes a huge size_t and so gives seat 0 as well. With no seats at all, at(0)
// throws.
RingSeat& RingSeatList::GetSeat(int pos) const {
  const auto at = static_cast<size_t>(pos);
  return *seats_.at(at < seats_.size() ? at : 0);
}

void RingSeatList::SetSpeed(float timeFadeIn, float timeFadeOut, engine::Ease easeIn, engine::Ease easeOut,
                            float timeMoveActionItemToPot, engine::Node* potMoneyTrans) {
  for (RingSeat* seat : seats_) {
    seat->SetSpeedAction(timeFadeIn, timeFadeOut, easeIn, easeOut, timeMoveActionItemToPot, potMoneyTrans);
  }
}

void RingSeatList::SetEmoticonSpeed(float speed) {
  for (RingSeat* seat : seats_) seat->SetSpeed(speed);
}

void RingSeatList::SetPotMoneyTrans(engine::Node* node) {
  for (RingSeat* seat : seats_) seat->SetPotMoneyTrans(node);
}

void RingSeatList::ResetActionItemAllSeat() {
  for (RingSeat* seat : seats_) seat->ResetActionItem();
}

void RingSeatList::ShowTimelineOfPlayer(int pos, float timeLeft, float totalDuration) {
  // The timer goes off on the chosen seat too, so it restarts from the new times.
  for (RingSeat* seat : seats_) seat->DismissTimeline();
  GetSeat(pos).ShowTimeline(timeLeft, totalDuration, pos);
}

void RingSeatList::ShowDealer(int pos) {
  for (RingSeat* seat : seats_) seat->ShowDealer(false);
  GetSeat(pos).ShowDealer(true);
}

void RingSeatList::ClearAllSeatEffect() {
  for (RingSeat* seat : seats_) seat->DismissAllEffect();
}

engine::Routine RingSeatList::AnimFirstStart() {
  for (RingSeat* seat : seats_) {
    engine::Node& node = seat->GetNode();
    node.SetActive(true);
    seat->ResetFirstStart();
    node.SetGroupAlpha(0);
    engine::tween::GroupFadeTo(node, 1, kFadeIn);
    // The wait is a twelfth of the fade, about 0.04 s, so the fades overlap: six seats have all
    // begun after about 0.2 s.
    co_await engine::Seconds(kFadeIn / 12);
  }
}

}  // namespace baize
