/*
 * Draws an amount as stacks of chips and, if asked, reveals them over time. UpdateChipInPot clears
 * the old pile, places the new groups and makes all the chips in one go; AnimShowChip then only
 * switches their nodes on. The reveal runs either as the routine show_ or as the tween countUp_,
 * so Dismiss has to stop both before the chips are reset.
 */
#include "games/ring/ring_chip_pile.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

// A one-by-one reveal under way takes the new delay from its next chip; a count-up already started
// keeps its time and ease.
void RingChipPile::SetSpeed(float timeShow, float maxDelay, engine::Ease ease) {
  timeShowChip_ = timeShow;
  timeMaxDelayBetweenChip_ = maxDelay;
  ease_ = ease;
}

void RingChipPile::Dismiss() {
  StopRoutine(show_);
  countUp_.Kill();
  Reset();
  // With the amount back at zero, the next non-zero amount is drawn even if it equals the one just
  // dismissed.
  currentMoney_ = 0;
}

void RingChipPile::UpdateChipInPot(const Money& money, bool doAnimation) {
  if (money == currentMoney_) return;
  Dismiss();
  currentMoney_ = money;
  const ChipPlacement placement = doAnimation ? ChipPlacement::Animated : ChipPlacement::AtOnce;
  const std::vector<AnchorChips> placed =
      PlaceChipGroups(GetListChipFromMoney(money), static_cast<int>(anchors_.size()), maxChipPerRow_, placement);
  // Smaller groups first, as the split orders them: the anchors' order is the show order.
  std::vector<ChipRef> shown;
  for (size_t a = 0; a < placed.size(); ++a) {
    engine::Node& anchor = *anchors_[a];
    const engine::Vec3 base = anchor.LocalPosition();
    int height = 0;
    for (const ChipGroup& group : placed[a]) {
      for (int64_t i = 0; i < group.count; ++i, ++height) {
        const ChipRef chip = GetChip(group.denomination);
        chip.Node()->SetLocalPosition({base.x, base.y + kPileChipHeight * static_cast<float>(height), 0});
        shown.push_back(chip);
      }
    }
  }
  if (doAnimation && !shown.empty()) {
    for (const ChipRef& chip : shown) chip.Node()->SetActive(false);
    show_ = StartRoutine(AnimShowChip(std::move(shown)));
  }
}

engine::Routine RingChipPile::AnimShowChip(std::vector<ChipRef> chips) {
  // A count-up outlives nothing: it does no more once the pile is gone or shows another amount.
  const engine::Ref<RingChipPile> self = engine::MakeRef(*this);
  // A reveal step can come after its chip was given up, so a chip whose generation has moved on is
  // skipped.
  const auto show = [self](const ChipRef& chip) {
    if (self && chip.chip->generation == chip.generation && chip.chip->node) chip.chip->node->SetActive(true);
  };
  const size_t count = chips.size();
  // With a show time of 1 and a delay of 0.1, 30 chips give 0.033 each and are counted up, while 5
  // chips give 0.2 and appear one by one in half a second.
  if (timeShowChip_ / static_cast<float>(count) <= timeMaxDelayBetweenChip_) {
    // Many chips: a count-up over the show time.
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CHIP_MOVE, 1);
    // The routine returns at once while the tween runs on, so the count lives in shared storage.
    auto shownSoFar = std::make_shared<size_t>(0);
    countUp_ = engine::tween::Value(0, static_cast<float>(count), timeShowChip_,
                                    [chips, shownSoFar, show](float value) {
                                      const size_t upTo = std::min(chips.size(), static_cast<size_t>(value));
                                      for (; *shownSoFar < upTo; ++*shownSoFar) show(chips[*shownSoFar]);
                                    })
                   .SetEase(ease_)
                   .OnComplete([chips, show] {
                     for (const ChipRef& chip : chips) show(chip);
                     SoundManager::GetInstance().PlaySoundEffect(AudioName::CHIP_MOVE, 1);
                   });
    co_return;
  }
  for (const ChipRef& chip : chips) {
    show(chip);
    co_await engine::Seconds(timeMaxDelayBetweenChip_);
  }
}

}  // namespace baize
