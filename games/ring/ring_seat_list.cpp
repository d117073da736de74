#include "games/ring/ring_seat_list.h"

namespace baize {

namespace {
// The felt between the top bar and the dock, and past the canvas's sides on a wide screen.
constexpr engine::Vec2 kFeltCentre{0, 32};
constexpr engine::Vec2 kFeltSize{1920 + 2 * 1200, 792};
}  // namespace

void Stud5SeatController::SetLayout(const RingLayout& layout) {
  for (Stud5Seat* seat : seats_) seat->GetNode().Destroy();
  seats_.clear();
  if (mask_ == nullptr) {
    mask_ = &engine::Node::Create(GetNode(), "winnerMask",
                                  engine::RectVisual{.fill = engine::Color{0, 0, 0, kMaskAlpha}, .radius = 0});
    mask_->SetSize(kFeltSize);
    mask_->SetLocalPosition(kFeltCentre - GetNode().WorldPosition());
    mask_->SetActive(false);
  }
  layout_ = layout;
  for (size_t i = 0; i < layout.seats.size(); ++i) {
    seats_.push_back(&Stud5Seat::Create(GetNode(), layout.seats[i], static_cast<int>(i), layout.emoticonsOutside));
    seats_.back()->SetWinLook(winLook_);
  }
}

std::string Stud5SeatController::StockPicture(int seat) {
  constexpr int kFaces = 6;
  return "avatars/avatar_" + std::to_string(seat % kFaces) + ".png";
}

std::map<EmoticonType, std::vector<std::string>> Stud5SeatController::EmoticonPictures() {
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

std::string Stud5SeatController::PictureOf(int seat, const std::vector<std::string>& pictures) {
  const auto at = static_cast<size_t>(seat);
  return at < pictures.size() && !pictures[at].empty() ? pictures[at] : StockPicture(seat);
}

void Stud5SeatController::HideAll() {
  ClearAllSeatEffect();
  for (Stud5Seat* seat : seats_) seat->GetNode().SetActive(false);
}

void Stud5SeatController::DismissAllSeat() {
  // A winner still being shown must not rise over the next hand's table.
  StopAllRoutines();
  for (Stud5Seat* seat : seats_) {
    seat->ResetFirstStart();
    seat->DoNormalEffect();
    seat->GetNode().SetActive(false);
  }
  maskFade_.Kill();
  if (mask_ != nullptr) mask_->SetActive(false);
}

engine::Routine Stud5SeatController::AnimWinPlayer(int seat) {
  // Over every seat, and the winner then over it. Once the table is dark, each next winner
  // rises at once.
  if (!mask_->ActiveSelf() || mask_->GroupAlpha() != 1) {
    maskFade_.Kill();
    mask_->SetAsLastSibling();
    mask_->SetActive(true);
    mask_->SetGroupAlpha(0);
    maskFade_ = engine::tween::GroupFadeTo(*mask_, 1, kMaskFade);
    co_await engine::Seconds(kMaskFade);
  }
  GetSeat(seat).DoHightLightWin();
}

void Stud5SeatController::ResetWinPlayer() {
  for (Stud5Seat* seat : seats_) seat->DoNormalEffect();
  // The last winner goes back under the dark with the others.
  if (mask_ != nullptr && mask_->ActiveSelf()) mask_->SetAsLastSibling();
}

void Stud5SeatController::DismissLowHand(int seat, bool isAll) {
  if (!isAll) {
    GetSeat(seat).DismissLowHand();
    return;
  }
  for (Stud5Seat* each : seats_) each->DismissLowHand();
}

void Stud5SeatController::SetWinLook(const Stud5Seat::WinLook& look) {
  winLook_ = look;
  for (Stud5Seat* seat : seats_) seat->SetWinLook(look);
}

void Stud5SeatController::HideBlackMask() {
  maskFade_.Kill();
  // The mask stays in the tree, clear, until the seats are dismissed.
  if (mask_ != nullptr && mask_->ActiveSelf()) maskFade_ = engine::tween::GroupFadeTo(*mask_, 0, kMaskFade);
}

Stud5Seat& Stud5SeatController::GetSeat(int pos) const {
  const auto at = static_cast<size_t>(pos);
  return *seats_.at(at < seats_.size() ? at : 0);
}

void Stud5SeatController::SetSpeed(float timeFadeIn, float timeFadeOut, engine::Ease easeIn, engine::Ease easeOut,
                                   float timeMoveActionItemToPot, engine::Node* potMoneyTrans) {
  for (Stud5Seat* seat : seats_) {
    seat->SetSpeedAction(timeFadeIn, timeFadeOut, easeIn, easeOut, timeMoveActionItemToPot, potMoneyTrans);
  }
}

void Stud5SeatController::SetEmoticonSpeed(float speed) {
  for (Stud5Seat* seat : seats_) seat->SetSpeed(speed);
}

void Stud5SeatController::SetPotMoneyTrans(engine::Node* node) {
  for (Stud5Seat* seat : seats_) seat->SetPotMoneyTrans(node);
}

void Stud5SeatController::ResetActionItemAllSeat() {
  for (Stud5Seat* seat : seats_) seat->ResetActionItem();
}

void Stud5SeatController::ShowTimelineOfPlayer(int pos, float timeLeft, float totalDuration) {
  for (Stud5Seat* seat : seats_) seat->DismissTimeline();
  GetSeat(pos).ShowTimeline(timeLeft, totalDuration, pos);
}

void Stud5SeatController::ShowDealer(int pos) {
  for (Stud5Seat* seat : seats_) seat->ShowDealer(false);
  GetSeat(pos).ShowDealer(true);
}

void Stud5SeatController::ClearAllSeatEffect() {
  for (Stud5Seat* seat : seats_) seat->DismissAllEffect();
}

engine::Routine Stud5SeatController::AnimFirstStart() {
  for (Stud5Seat* seat : seats_) {
    engine::Node& node = seat->GetNode();
    node.SetActive(true);
    seat->ResetFirstStart();
    node.SetGroupAlpha(0);
    engine::tween::GroupFadeTo(node, 1, kFadeIn);
    co_await engine::Seconds(kFadeIn / 12);
  }
}

}  // namespace baize
