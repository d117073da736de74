/*
 * Cuts floats by scaling, truncating through an integer and scaling back, while Money uses its own
 * Round and division.
 */
#include "shell/number_rounding.h"

#include <cstdint>

namespace baize::Utility {

namespace {
int64_t PowerOfTen(int exponent) {
  int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}
}  // namespace

Money RoundDecial(const Money& input, int count) { return input.Round(count); }

float RoundFloat(float input, int count) {
  // A count below 1 gives factor 1, which cuts to a whole number.
  const auto f = static_cast<float>(count < 1 ? 1 : PowerOfTen(count));
  return static_cast<float>(static_cast<int64_t>(input * f)) / f;
}

float RoundHighestValue(float input, int countRounded) {
  int64_t p = 0;
  if (input > 1) {
    p = 1;
    // For 34567 the loop takes p to 100000, then p becomes 10000; with countRounded 2, w is 1000
    // and 34 of them make 34000.
    for (float q = input; q > 1; q /= 10) p *= 10;
    p /= 10;  // the largest power of ten the loop passed
  }
  // Nothing to cut: with 2, any input under 100 returns unchanged, with its fraction, as do zero
  // and negatives.
  if (input < static_cast<float>(PowerOfTen(countRounded < 1 ? 1 : countRounded))) return input;
  const int64_t w = p / (countRounded < 1 ? 1 : PowerOfTen(countRounded - 1));
  if (w == 0) return input;
  return static_cast<float>(w * static_cast<int64_t>(input / static_cast<float>(w)));
}

float GetRoundedValue(float value, float step) { return static_cast<float>(static_cast<int>(value / step)) * step; }

Money GetStepValue(const Money& maxValue, int factor) { return maxValue / factor; }

float ConvertToPercentString(float s1, float s2) {
  return static_cast<float>(static_cast<int64_t>(s1 / s2 * 1000)) / 10;
}

}  // namespace baize::Utility
