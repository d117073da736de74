#include "tablekit/tiered_chip_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tablekit/chip_stack.h"

namespace baize {

namespace {

// The number of the kit's denominations in each range, smallest range first.
constexpr std::array<size_t, 5> kTierSizes = {5, 6, 7, 8, 9};

}  // namespace

std::span<const int64_t> TieredChipView::TierFor(const Money& money, size_t places) {
  for (const size_t size : kTierSizes) {
    const Money reach = Money(kChipDenominations[size - 1]) * Money(static_cast<int64_t>(kChipsPerPlace * places));
    if (reach >= money) return std::span(kChipDenominations).first(size);
  }
  return kChipDenominations;
}

TieredChipView::Laid TieredChipView::Lay(const Money& money, const std::vector<engine::Node*>& places) {
  Laid laid;
  if (places.empty() || money < 1) return laid;
  const std::vector<int64_t> values =
      ChipStackValues(money, TierFor(money, places.size()), kChipsPerPlace * places.size());
  // Places fill from the last chip of the list; within a place a chip rises by its own index,
  // and later chips are drawn over earlier ones, so the largest stand at the bottom.
  for (size_t index = 0; index < values.size(); ++index) {
    const size_t t = values.size() - 1 - index;
    const size_t place = std::min(t / kChipsPerPlace, places.size() - 1);
    const engine::Vec3 base = places[place]->LocalPosition();
    laid.chips.push_back(GetChip(values[index]));
    if (engine::Node* chip = laid.chips.back().Node()) chip->SetAsLastSibling();
    laid.at.push_back({base.x, base.y + chipHeight_ * static_cast<float>(index % kChipsPerPlace), base.z});
  }
  return laid;
}

engine::Routine TieredChipView::Reveal(Laid laid) {
  if (laid.chips.size() <= kChipsShownAtOnce) {
    PlayChipMoveSound();
    for (size_t i = 0; i < laid.chips.size(); ++i) {
      if (engine::Node* chip = laid.chips[i].Node()) chip->SetLocalPosition(laid.at[i]);
    }
    co_return;
  }
  const float step = Scaled(kTimeShowChips) / static_cast<float>(laid.chips.size());
  float sinceSound = kSoundInterval;
  for (size_t i = 0; i < laid.chips.size(); ++i) {
    if (sinceSound >= kSoundInterval) {
      PlayChipMoveSound();
      sinceSound = 0;
    }
    if (engine::Node* chip = laid.chips[i].Node()) chip->SetLocalPosition(laid.at[i]);
    co_await engine::Seconds(step);
    sinceSound += step;
  }
}

}  // namespace baize
