// What an amount looks like in chips: the nine denominations the felt shows and the short stack
// that pictures an amount. A stack is a picture, not a sum: it holds at most a handful of chips,
// so any amount up to the largest bankroll costs a bounded number of images.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/money.h"

namespace baize {

// Ascending. There is no 50, 500, 5,000 or 25,000 chip on the felt (the tray may offer them).
inline constexpr std::array<int64_t, 9> kChipDenominations = {
    1, 5, 10, 25, 100, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};

// Most chips in one stack.
inline constexpr int kMaxChipsPerStack = 6;

// The denominations of the stack for an amount, largest (the bottom chip) first: the amount
// rounded to whole chips (half to even), then greedily the largest denomination that fits, until
// nothing is left or the stack is full. Below one half there are no chips.
std::vector<int64_t> ChipStackValues(const Money& amount, int maxChips = kMaxChipsPerStack);
// The same over other ascending denominations, the amount taken as it stands: the largest chip
// that fits while the amount lasts, at most maxChips; what no chip covers is left out.
std::vector<int64_t> ChipStackValues(Money amount, std::span<const int64_t> denominations, size_t maxChips);

// The picture of a chip; a value that is no denomination shows the 1-chip.
std::string ChipSpritePath(int64_t denomination);

}  // namespace baize
