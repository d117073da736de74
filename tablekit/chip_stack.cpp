#include "tablekit/chip_stack.h"

#include <algorithm>

namespace baize {

std::vector<int64_t> ChipStackValues(const Money& amount, int maxChips) {
  std::vector<int64_t> values;
  Money rest = amount.Round(0);
  while (rest >= 1 && static_cast<int>(values.size()) < maxChips) {
    size_t fits = kChipDenominations.size() - 1;
    while (fits > 0 && Money(kChipDenominations[fits]) > rest) --fits;
    values.push_back(kChipDenominations[fits]);
    rest -= kChipDenominations[fits];
  }
  return values;
}

std::string ChipSpritePath(int64_t denomination) {
  const bool known =
      std::find(kChipDenominations.begin(), kChipDenominations.end(), denomination) != kChipDenominations.end();
  return "Chip/chip_" + std::to_string(known ? denomination : 1) + ".png";
}

}  // namespace baize
