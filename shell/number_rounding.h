// The small number operations tables and panels share: decimal and float rounding, slider
// steps and a percentage. Money rounds half to even; floats are cut toward zero.
#pragma once

#include "shell/money.h"

namespace baize::Utility {

Money RoundDecial(const Money& input, int count);
// 12.345 at one place is 12.3, -1.29 is -1.2.
float RoundFloat(float input, int count);
// All but the `countRounded` leading digits cut to zero: 34567 with 2 is 34000.
float RoundHighestValue(float input, int countRounded);
// Cut toward zero to a whole multiple of `step`.
float GetRoundedValue(float value, float step);
// The exact quotient, for slider steps.
Money GetStepValue(const Money& maxValue, int factor);
// The share of s1 in s2 in percent, cut to one place: 45 of 98 is 45.9.
float ConvertToPercentString(float s1, float s2);

}  // namespace baize::Utility
