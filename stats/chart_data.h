// What the all-games charts show: pies of hands, wins and losses by game, and the bars of each
// game's biggest win, built from the listed reporters with no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_type.h"
#include "shell/money.h"

namespace baize::StatChart {

enum class WinLosePieType { WIN = 0, LOSE = 1, DRAW = 2, TOTAL = 3 };

struct PieSlice {
  std::string name;
  float fraction = 0;
  int64_t value = 0;
};

struct Pie {
  std::string caption;  // "Total win: 40"
  std::vector<PieSlice> slices;
};

// The largest games by name, at most itemShowSpecific - 1 of them, the rest as "Other".
Pie BuildPie(WinLosePieType type, int itemShowSpecific);

struct Bar {
  std::string name;
  Money value;
  GameType type = GameType::ALL_IN_ONE;
  float fill = 0;  // of the bar's length: the largest fills six sevenths
};

inline constexpr int kBarsShown = 5;

// The largest biggest wins, largest first.
std::vector<Bar> BuildBars(int countShown = kBarsShown);

// "12.3%": a fraction as its label shows it, cut to one decimal.
std::string SliceLabel(float fraction);

}  // namespace baize::StatChart
