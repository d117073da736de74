/*
 * Breaks an amount into chip values, largest first, and names the picture for a chip value.
 */
#include "tablekit/chip_stack.h"

#include <algorithm>

namespace baize {

std::vector<int64_t> ChipStackValues(const Money& amount, int maxChips) {
  // A negative maxChips becomes 0 first, as the cast would otherwise turn it into a huge limit.
  return ChipStackValues(amount.Round(0), kChipDenominations, static_cast<size_t>(std::max(maxChips, 0)));
}

std::vector<int64_t> ChipStackValues(Money amount, std::span<const int64_t> denominations, size_t maxChips) {
  std::vector<int64_t> chips;
  while (amount > 0 && chips.size() < maxChips) {
    // Searching from the large end gives 180 as 100, 25, 25, 25, 5.
    const auto fits =
        std::find_if(denominations.rbegin(), denominations.rend(), [&amount](int64_t a) { return Money(a) <= amount; });
    if (fits == denominations.rend()) break;
    amount -= *fits;
    chips.push_back(*fits);
  }
  return chips;
}

std::string ChipSpritePath(int64_t denomination) {
  const bool known =
      std::find(kChipDenominations.begin(), kChipDenominations.end(), denomination) != kChipDenominations.end();
  return "Chip/chip_" + std::to_string(known ? denomination : 1) + ".png";
}

}  // namespace baize
