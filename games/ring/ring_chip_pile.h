// RingChipPile: an amount of money drawn as stacks of chips on a row of anchors, one
// denomination a stack, the smaller counts first. The pot in the middle of every ring table and
// each won pot on its way to the winner draw their chips with it.
//
// Interface (for the table):
//   SetAnchors(anchors, most)    the stack places, stack 0 first (nodes of the pile's node), and
//                                the most chips a stack holds (kMaxChipPerRow unless the layout
//                                has less room)
//   SetSpeed(timeShow, maxDelay, ease)
//                                how chips appear: one by one maxDelay apart while that is
//                                quicker than timeShow / count, else counted up over timeShow
//   GetListChipFromMoney(money)  the split of an amount as counts per denomination (no chips)
//   UpdateChipInPot(money, anim) shows the amount; the same amount again redraws nothing
//   Dismiss()                    no chips; CurrentMoney() is 0
//   CurrentMoney()               the amount the stacks show
// Only the chips that fit are made: a stack holds at most its most, so any amount, 10^18
// included, costs at most anchors x that many chip images.
#pragma once

#include <vector>

#include "engine/tween.h"
#include "games/ring/ring_chips.h"
#include "shell/money.h"
#include "tablekit/chip_view.h"

namespace baize {

class RingChipPile : public BaseChipController {
 public:
  static constexpr int kMaxChipPerRow = 15;
  static constexpr float kPileChipHeight = 6;  // rise of a chip above the one under it

  void SetAnchors(std::vector<engine::Node*> anchors, int maxPerAnchor = kMaxChipPerRow) {
    anchors_ = std::move(anchors);
    maxChipPerRow_ = maxPerAnchor;
  }
  using BaseChipController::SetSpeed;
  void SetSpeed(float timeShow, float maxDelay, engine::Ease ease);
  static std::vector<ChipGroup> GetListChipFromMoney(const Money& money) { return SplitIntoChipGroups(money); }
  void UpdateChipInPot(const Money& money, bool doAnimation);
  void Dismiss();
  const Money& CurrentMoney() const { return currentMoney_; }

 private:
  engine::Routine AnimShowChip(std::vector<ChipRef> chips);

  std::vector<engine::Node*> anchors_;
  int maxChipPerRow_ = kMaxChipPerRow;
  float timeShowChip_ = 1;
  float timeMaxDelayBetweenChip_ = 0;
  engine::Ease ease_ = engine::kDefaultEase;
  Money currentMoney_;
  engine::RoutineHandle show_;
  engine::TweenRef countUp_;
};

}  // namespace baize
