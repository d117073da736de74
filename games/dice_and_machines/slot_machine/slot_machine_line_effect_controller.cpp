/*
 * Plays one winning line over the reel window: a flame runs through its three cells, sparks follow
 * for the higher wins, and a label with the amount jumps out of the last cell. TierOf and
 * GetPosFromLineWin turn win and line into strength and path; AnimLineWin then waits for flame and
 * sparks but leaves the label running on the owner. One flame and two spark emitters serve line
 * after line, while the labels form a pool in which an inactive node is a free one. Nodes are
 * looked up again after a wait, since they may be gone by then.
 */
#include "games/dice_and_machines/slot_machine/slot_machine_line_effect_controller.h"

#include <algorithm>

#include "engine/particle_emitter.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "games/dice_and_machines/slot_machine/slot_machine_motion.h"
#include "shell/money_text.h"

namespace baize {

namespace {

using Win = SlotMachineLineWinType;
using Line = SlotMachineLineType;

constexpr engine::Vec2 kFireSize{190, 190};
constexpr engine::Color kLabelGold = engine::Color::Hex(0xF3D98F);
constexpr float kLabelFontSize = 44;
// A dark pill under each label, so that it reads over any symbol.
constexpr engine::Vec2 kLabelPill{230, 70};

engine::ParticleSettings Sparks() {
  engine::ParticleSettings s;
  s.sprite = "slot_machine/spark";
  s.size = {34, 34};
  s.speedMin = 160;
  s.speedMax = 420;
  s.gravity = -700;
  s.lifetime = 0.8F;
  return s;
}

}  // namespace

// Gives fire, splash and label scale for a win. TWO_APPLE and NONE leave the switch for the plain
// tier: no fire, and a label at scale 1. With no default case, a compiler can warn when a new win
// type is left out.
SlotMachineLineEffectController::Tier SlotMachineLineEffectController::TierOf(Win win) {
  switch (win) {
    case Win::ANY_THREE_STAR:
    case Win::THREE_APPLE: return {true, Splash::None, 1.05F};
    case Win::THREE_1_STAR:
    case Win::THREE_2_STAR:
    case Win::THREE_3_STAR: return {true, Splash::None, 1.25F};
    case Win::THREE_3_SEVEN:
    case Win::THREE_3_MONEY:
    case Win::THREE_3_CLOVER: return {true, Splash::Single, 1.55F};
    case Win::THREE_3_BELL:
    case Win::THREE_3_DIAMOND:
    case Win::THREE_3_LOGO: return {true, Splash::Double, 1.75F};
    case Win::TWO_APPLE:
    case Win::NONE: break;
  }
  return {false, Splash::None, 1};
}

// The cells come in reel order, left to right, so the flame starts at the first and the label
// leaves from the third. LINE_0 and NONE both get the top row.
std::array<engine::Vec3, 3> SlotMachineLineEffectController::GetPosFromLineWin(Line line) {
  // Row 0 is the top: y up.
  const auto cell = [](int row, int reel) {
    // The middle cell is the origin. LINE_3 starts at row 0, reel 0, which gives (-kCellPitch,
    // +kCellHeight), passes (0, 0) and ends at (+kCellPitch, -kCellHeight).
    return engine::Vec3{static_cast<float>(reel - 1) * kCellPitch, static_cast<float>(1 - row) * kCellHeight, 0};
  };
  switch (line) {
    case Line::LINE_1: return {cell(1, 0), cell(1, 1), cell(1, 2)};
    case Line::LINE_2: return {cell(2, 0), cell(2, 1), cell(2, 2)};
    case Line::LINE_3: return {cell(0, 0), cell(1, 1), cell(2, 2)};
    case Line::LINE_4: return {cell(2, 0), cell(1, 1), cell(0, 2)};
    case Line::LINE_0:
    case Line::NONE: break;
  }
  return {cell(0, 0), cell(0, 1), cell(0, 2)};
}

SlotMachineLineEffectController::SlotMachineLineEffectController(engine::Component& owner, engine::Node& window)
    : owner_(owner), window_(window.GetRef()) {
  engine::Node& fire = engine::Node::Create(window, "fire", engine::SpriteVisual{"slot_machine/line_fire"});
  fire.SetSize(kFireSize);
  fire_ = fire.GetRef();
  // The first pass finds splash1_ empty and fills it; the second finds it set and fills splash2_.
  for (const char* name : {"splash1", "splash2"}) {
    engine::Node& splash = engine::Node::Create(window, name);
    splash.AddComponent<engine::ParticleEmitter>(Sparks());
    (splash1_ ? splash2_ : splash1_) = splash.GetRef();
  }
  // listWinMoney_ and labelShows_ grow together, so one index finds a label and the routine that
  // moves it.
  for (int i = 0; i < kLabels; ++i) {
    engine::Node& label =
        engine::Node::Create(window, "winMoney" + std::to_string(i),
                             engine::RectVisual{engine::Color::Hex(0x0B1210, 0.9F), kLabelPill.y / 2, kLabelGold, 2});
    label.SetSize(kLabelPill);
    engine::LabelVisual look;
    look.fontSize = kLabelFontSize;
    look.face = engine::FontFace::Money;
    look.bold = true;
    engine::Node& text = engine::Node::Create(label, "text", look);
    text.SetTint(kLabelGold);
    listWinMoney_.push_back(label.GetRef());
    labelShows_.emplace_back();
  }
  // The labels must start inactive, because AnimWinMoney takes an inactive label as a free one.
  Dismiss(true);
}

// With false, the labels are left to finish their jump and just the flame and sparks are hidden.
void SlotMachineLineEffectController::Dismiss(bool willDismissWinMoney) {
  for (const engine::NodeRef& node : {fire_, splash1_, splash2_}) {
    if (engine::Node* n = node.get()) n->SetActive(false);
  }
  if (!willDismissWinMoney) return;
  for (size_t i = 0; i < listWinMoney_.size(); ++i) {
    // The jump is stopped before its label is hidden; left running, it would go on moving a label
    // that a later win may have taken.
    owner_.StopRoutine(labelShows_[i]);
    if (engine::Node* n = listWinMoney_[i].get()) n->SetActive(false);
  }
}

std::vector<engine::Node*> SlotMachineLineEffectController::ShownLabels() const {
  std::vector<engine::Node*> shown;
  for (const engine::NodeRef& label : listWinMoney_) {
    if (engine::Node* n = label.get(); n != nullptr && n->ActiveSelf()) shown.push_back(n);
  }
  return shown;
}

// Returns once the label has started, not when it has faded, so the next line can begin while this
// amount is still in the air. Sparks are played just for tiers that also have fire.
engine::Routine SlotMachineLineEffectController::AnimLineWin(Line line, Win winType, int winMoney) {
  co_await engine::NextFrame();
  const std::array<engine::Vec3, 3> pos = GetPosFromLineWin(line);
  co_await engine::NextFrame();
  const Tier tier = TierOf(winType);
  if (tier.fire) {
    co_await AnimFire(pos);
    if (tier.splash == Splash::Single) co_await AnimSplash(pos);
    if (tier.splash == Splash::Double) co_await AnimSplashDoube(pos);
  }
  AnimWinMoney(pos[2], tier.labelScale, winMoney);
}

engine::Routine SlotMachineLineEffectController::AnimFire(std::array<engine::Vec3, 3> pos) {
  co_await engine::NextFrame();
  engine::Node* fire = fire_.get();
  if (fire == nullptr) co_return;
  fire->SetActive(true);
  fire->SetLocalPosition(pos[0]);
  engine::NodeRef ref = fire_;
  // Two legs of kTimeFireMove each, first to middle cell and middle to last, so a diagonal line is
  // followed as closely as a straight one.
  for (size_t leg = 0; leg < 2; ++leg) {
    const engine::Vec3 from = pos[leg];
    const engine::Vec3 to = pos[leg + 1];
    co_await Animate(kTimeFireMove, engine::Ease::Linear, [ref, from, to](float t) {
      if (engine::Node* f = ref.get()) f->SetLocalPosition(from + (to - from) * t);
    });
  }
  co_await engine::RealSeconds(kFireLinger);
  if ((fire = fire_.get()) != nullptr) fire->SetActive(false);
}

void SlotMachineLineEffectController::EmitAt(engine::Node* splash, engine::Vec3 pos) {
  if (splash == nullptr) return;
  splash->SetActive(true);
  splash->SetLocalPosition(pos);
  if (auto* emitter = splash->GetComponent<engine::ParticleEmitter>()) emitter->Emit(kSplashEmitCount);
}

// Returns at once and hides the nodes later, so the caller does not wait for the last sparks. The
// callback keeps its own copy of the references, as the argument is gone when it runs.
void SlotMachineLineEffectController::DeactivateLater(std::vector<engine::NodeRef> nodes, double seconds) {
  engine::Node* window = window_.get();
  if (window == nullptr) return;
  window->GetWorld().Delays().After(seconds, *window, [nodes] {
    for (const engine::NodeRef& node : nodes) {
      if (engine::Node* n = node.get()) n->SetActive(false);
    }
  });
}

// One emitter is carried from cell to cell, so this takes two waits of kTimeSplashMove for three
// bursts.
engine::Routine SlotMachineLineEffectController::AnimSplash(std::array<engine::Vec3, 3> pos) {
  co_await engine::NextFrame();
  EmitAt(splash1_.get(), pos[0]);
  co_await engine::RealSeconds(kTimeSplashMove);
  EmitAt(splash1_.get(), pos[1]);
  co_await engine::RealSeconds(kTimeSplashMove);
  EmitAt(splash1_.get(), pos[2]);
  DeactivateLater({splash1_}, kSplashLinger);
}

// The second trail runs one cell behind the first.
engine::Routine SlotMachineLineEffectController::AnimSplashDoube(std::array<engine::Vec3, 3> pos) {
  co_await engine::NextFrame();
  // Cells by step, first trail and second: 0 and none, 1 and 0, 2 and 1, none and 2. That makes
  // three waits where AnimSplash has two.
  EmitAt(splash1_.get(), pos[0]);
  co_await engine::RealSeconds(kTimeSplashMove);
  EmitAt(splash1_.get(), pos[1]);
  EmitAt(splash2_.get(), pos[0]);
  co_await engine::RealSeconds(kTimeSplashMove);
  EmitAt(splash1_.get(), pos[2]);
  EmitAt(splash2_.get(), pos[1]);
  co_await engine::RealSeconds(kTimeSplashMove);
  EmitAt(splash2_.get(), pos[2]);
  if (engine::Node* first = splash1_.get()) first->SetActive(false);
  DeactivateLater({splash1_, splash2_}, kSplashLinger);
}

void SlotMachineLineEffectController::AnimWinMoney(engine::Vec3 pos, float scaleFactor, int winMoney) {
  engine::Node* label = nullptr;
  size_t slot = 0;
  // The index is kept after the loop, since it also picks the routine slot of the label found.
  for (; slot < listWinMoney_.size(); ++slot) {
    if (engine::Node* n = listWinMoney_[slot].get(); n != nullptr && !n->ActiveSelf()) {
      label = n;
      break;
    }
  }
  // Five lines, five labels: one is always free.
  if (label == nullptr) return;
  label->Require("text").SetText("+" + Utility::ConvertMoneyNormal(winMoney));
  label->SetLocalScale(0);
  // The last jump faded this label to alpha 0; without the reset it would be invisible when used
  // again.
  label->SetGroupAlpha(1);
  label->SetActive(true);
  const engine::Vec3 start = pos + kWinMoneyDistance;
  label->SetLocalPosition(start);
  label->SetAsLastSibling();
  // Whatever routine the slot still holds is stopped first, so that two jumps do not drive one
  // label.
  owner_.StopRoutine(labelShows_[slot]);
  labelShows_[slot] = owner_.StartRoutine(JumpAndFade(label->GetRef(), start, scaleFactor));
}

// Out and up with a spring, then back down with a bounce, then a fade: the label's jump.
engine::Routine SlotMachineLineEffectController::JumpAndFade(engine::NodeRef label, engine::Vec3 start,
                                                             float scaleFactor) {
  // The whole show lasts 3.5 * t + kLabelFade: 1.5 t out and up, 2 t back down, then the fade. The
  // tier's scale stretches the distances as well as the size, so a label at 1.75 also jumps 1.75
  // times as far.
  const float t = kTimeAnimJumpMoney;
  const float s = scaleFactor;
  co_await Animate(1.5F * t, engine::Ease::Linear, [=](float u) {
    engine::Node* n = label.get();
    if (n == nullptr) return;
    // The sideways move and the growth take the first two thirds, the rise all of it.
    const float early = engine::Evaluate(engine::kDefaultEase, std::min(1.F, u * 1.5F));
    const float rise = engine::Evaluate(engine::Ease::OutBack, u);
    n->SetLocalPosition({start.x + kWidthWinMoneyJump * s * early, start.y + kHeightWinMoneyJump * s * rise, 0});
    n->SetLocalScale(s * early);
  });
  // The rise ends at exactly this height, so the fall starts without a visible step.
  const float top = start.y + kHeightWinMoneyJump * s;
  // OutElastic swings past 1 before it settles, which carries the label below its starting height
  // and back: that is the bounce. The sideways place is read from the node and stays where the
  // first phase left it.
  co_await Animate(2 * t, engine::Ease::OutElastic, [=](float u) {
    if (engine::Node* n = label.get()) {
      n->SetLocalPosition({n->LocalPosition().x, top - kHeightWinMoneyJump * s * u, 0});
    }
  });
  co_await Animate(kLabelFade, engine::Ease::Linear, [=](float u) {
    if (engine::Node* n = label.get()) n->SetGroupAlpha(1 - u);
  });
  // Going inactive hands the label back to the pool for AnimWinMoney.
  if (engine::Node* n = label.get()) n->SetActive(false);
}

}  // namespace baize
