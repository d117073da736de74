#include "games/dice_and_machines/slot_machine/slot_machine_roller.h"

#include <cmath>

#include "engine/tween.h"
#include "engine/world.h"
#include "games/dice_and_machines/slot_machine/slot_machine_motion.h"
#include "games/dice_and_machines/slot_machine/slot_machine_sprite_holder.h"
#include "shell/audio_name.h"
#include "shell/loading_spinner.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

using Symbol = SlotMachineSlotItemType;
constexpr float kH = SlotMachineRoller::kItemHeight;
// The first cells are made one a strip a frame, every seventh of a strip's length.
constexpr int kEarlyStep = 7;
// A spin gives a few cells of each strip a new filler, one pass a frame.
constexpr int kRefreshFirst = 3;
constexpr int kRefreshStep = 17;
constexpr float kArrowShakeDegrees = 25;
constexpr float kArrowShakesPerSecond = 9;

// In and out along a quarter circle: slow to start, fast through the middle, slow to land.
float InOutCirc(float t) {
  if (t < 0.5F) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
  const float u = -2 * t + 2;
  return (std::sqrt(1 - u * u) + 1) / 2;
}

void ShowSymbol(engine::Node& cell, Symbol symbol) {
  cell.SetVisual(engine::SpriteVisual{std::string(SlotMachineSpriteHolder::GetSpriteOfType(symbol))});
  cell.SetSize(SlotMachineSpriteHolder::GetRectOfType(symbol));
}

// Only the cells in the window need a picture: a hidden cell lets its painted copy go, and the
// three hundred of the long strips held about 50 MB while the machine was open.
void ShowOnlyInView(engine::Node& strip) {
  const float at = strip.LocalPosition().y;
  for (const auto& cell : strip.Children()) {
    // The window spans one and a half cells either side of the middle row's centre.
    cell->SetActive(std::abs(at + cell->LocalPosition().y) < 2 * kH);
  }
}

}  // namespace

SlotMachineRoller::SlotMachineRoller(engine::Component& owner, std::array<engine::Node*, 3> reels,
                                     engine::Node* leftArrow, engine::Node* rightArrow)
    : owner_(owner) {
  for (size_t reel = 0; reel < reels.size(); ++reel) {
    lines_[reel] = engine::Node::Create(*reels[reel], "longStrip").GetRef();
    lines_[reel + 3] = engine::Node::Create(*reels[reel], "shortStrip").GetRef();
  }
  if (leftArrow != nullptr) leftArrow_ = leftArrow->GetRef();
  if (rightArrow != nullptr) rightArrow_ = rightArrow->GetRef();
}

Symbol SlotMachineRoller::RandomSymbol() {
  // TWO_STAR to DIAMOND: a filler is never an apple nor the logo.
  return static_cast<Symbol>(random_.Range(1, 9));
}

void SlotMachineRoller::InitItem(size_t line) {
  engine::Node* container = lines_[line].get();
  if (container == nullptr) return;
  std::vector<engine::NodeRef>& cells = items_[line];
  engine::Node& cell = engine::Node::Create(*container, std::to_string(container->ChildCount() + 1));
  ShowSymbol(cell, RandomSymbol());
  cells.push_back(cell.GetRef());
}

engine::Routine SlotMachineRoller::AnimInit() {
  LoadingSpinner::GetInstance().Show();
  co_await engine::NextFrame();
  for (int i = 0; i < kMaxItemPerLine; i += kEarlyStep) {
    for (size_t reel = 0; reel < 3; ++reel) InitItem(reel);
    co_await engine::NextFrame();
  }
  while (items_[0].size() < static_cast<size_t>(kMaxItemPerLine)) {
    for (size_t reel = 0; reel < 3; ++reel) InitItem(reel);
  }
  for (int cell = 0; cell < kShortStrip; ++cell) {
    for (size_t reel = 3; reel < 6; ++reel) InitItem(reel);
  }
  // A strip's cell i stands (n - i - 0.5) cells above the strip's foot: cell 0 on top.
  for (size_t line = 0; line < lines_.size(); ++line) {
    const size_t n = items_[line].size();
    for (size_t i = 0; i < n; ++i) {
      if (engine::Node* cell = items_[line][i].get()) {
        cell->SetLocalPosition({0, (static_cast<float>(n - i) - 0.5F) * kH, 0});
      }
    }
    if (engine::Node* container = lines_[line].get()) ShowOnlyInView(*container);
  }
  co_await engine::NextFrame();
  SetAllLineRestart();
  LoadingSpinner::GetInstance().Hide();
  ready_ = true;
}

// The short strips fill the window and their long strips stand right above them.
void SlotMachineRoller::SetAllLineRestart() {
  for (size_t line = 0; line < lines_.size(); ++line) {
    if (engine::Node* container = lines_[line].get()) {
      container->SetLocalPosition({container->LocalPosition().x, (line < 3 ? 1.5F : -1.5F) * kH, 0});
      ShowOnlyInView(*container);
    }
  }
}

void SlotMachineRoller::ShowResultOnShortStrips(const SlotMachineWindows& windows) {
  ShowOnShortStrips({items_[3], items_[4], items_[5]}, windows);
}

void SlotMachineRoller::ShowOnShortStrips(const std::array<std::vector<engine::NodeRef>, 3>& cells,
                                          const SlotMachineWindows& windows) {
  for (size_t reel = 0; reel < 3; ++reel) {
    for (size_t row = 0; row < cells[reel].size() && row < kSlotMachineRows; ++row) {
      if (engine::Node* cell = cells[reel][row].get()) ShowSymbol(*cell, windows[reel][row]);
    }
  }
}

SlotMachineWindows SlotMachineRoller::Shown() const {
  SlotMachineWindows shown{};
  for (size_t reel = 0; reel < 3; ++reel) {
    for (size_t row = 0; row < items_[reel + 3].size() && row < kSlotMachineRows; ++row) {
      const engine::Node* cell = items_[reel + 3][row].get();
      const auto* sprite = cell ? std::get_if<engine::SpriteVisual>(&cell->GetVisual()) : nullptr;
      shown[reel][row] = Symbol::NONE;
      for (int s = 0; sprite != nullptr && s <= static_cast<int>(Symbol::LOGO); ++s) {
        if (SlotMachineSpriteHolder::GetSpriteOfType(static_cast<Symbol>(s)) == sprite->path) {
          shown[reel][row] = static_cast<Symbol>(s);
        }
      }
    }
  }
  return shown;
}

void SlotMachineRoller::Slide(int reel, std::function<void()> landed) {
  engine::Node* strip = lines_[static_cast<size_t>(reel)].get();
  engine::Node* follower = lines_[static_cast<size_t>(reel) + 3].get();
  if (strip == nullptr || follower == nullptr) return;
  const float x = strip->LocalPosition().x;
  const float from = strip->LocalPosition().y;
  const float to = -kH * (static_cast<float>(kMaxItemPerLine) - 1.5F);
  engine::NodeRef stripRef = strip->GetRef();
  engine::NodeRef followerRef = follower->GetRef();
  owner_.StartRoutine([](auto move, std::function<void()> done) -> engine::Routine {
    co_await Animate(kTimeSpin, engine::Ease::Linear, move);
    if (done) done();
  }(
                                                                    [=](float t) {
                                                                      const float y = from + (to - from) * InOutCirc(t);
                                                                      if (engine::Node* s = stripRef.get()) {
                                                                        s->SetLocalPosition({x, y, 0});
                                                                        ShowOnlyInView(*s);
                                                                      }
                                                                      if (engine::Node* f = followerRef.get()) {
                                                                        f->SetLocalPosition(
                                                                            {f->LocalPosition().x, y - 3 * kH, 0});
                                                                        ShowOnlyInView(*f);
                                                                      }
                                                                    },
                                                                    std::move(landed)));
}

engine::Routine SlotMachineRoller::AnimShake(engine::NodeRef arrow) {
  co_await engine::RealSeconds(kArrowShakeDelay);
  co_await Animate(kTimeSpin, engine::Ease::Linear, [arrow](float t) {
    engine::Node* node = arrow.get();
    if (node == nullptr) return;
    const float fade = 1 - InOutCirc(t);
    const float turns = t * SlotMachineRoller::kTimeSpin * kArrowShakesPerSecond;
    node->SetLocalEulerAngles({0, 0, kArrowShakeDegrees * fade * std::sin(turns * 6.2832F)});
  });
}

void SlotMachineRoller::ShakeArrow(engine::Node* arrow) {
  if (arrow != nullptr) owner_.StartRoutine(AnimShake(arrow->GetRef()));
}

engine::Routine SlotMachineRoller::AnimSpin(SlotMachineWindows windows) {
  SetAllLineRestart();
  co_await engine::NextFrame();
  for (size_t reel = 0; reel < 3; ++reel) {
    for (size_t row = 0; row < kSlotMachineRows && row < items_[reel].size(); ++row) {
      if (engine::Node* cell = items_[reel][row].get()) ShowSymbol(*cell, windows[reel][row]);
    }
  }
  for (int j = kRefreshFirst; j < kMaxItemPerLine; j += kRefreshStep) {
    for (size_t reel = 0; reel < 3; ++reel) {
      if (static_cast<size_t>(j) >= items_[reel].size()) continue;
      if (engine::Node* cell = items_[reel][static_cast<size_t>(j)].get()) ShowSymbol(*cell, RandomSymbol());
    }
    co_await engine::NextFrame();
  }
  SoundManager::GetInstance().PlaySoundEffect(AudioName::SLOT_MACHINE_SPIN, 1);
  co_await engine::NextFrame();
  // Once the first reel lands, the short strips, now below the window, take the result for the
  // next spin's start.
  // The tween may outlive the machine (a scene left mid-spin): it holds the cells by handle.
  Slide(0, [cells = std::array{items_[3], items_[4], items_[5]}, windows] { ShowOnShortStrips(cells, windows); });
  ShakeArrow(leftArrow_.get());
  co_await engine::RealSeconds(random_.Range(kGapMin, kGapMax));
  Slide(1);
  co_await engine::RealSeconds(random_.Range(kGapMin, kGapMax));
  ShakeArrow(rightArrow_.get());
  Slide(2);
  co_await engine::RealSeconds(kTimeSpin);
  ShowResultOnShortStrips(windows);
}

}  // namespace baize
