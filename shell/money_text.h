// The money texts every label shows: full digits for small amounts, otherwise a number of at
// least 100 of a unit (K from 10,000, then M, B, T, Quad, Quin), with no blank before the unit.
#pragma once

#include <string>

#include "shell/money.h"

namespace baize::Utility {

// 9999 -> "9999", 123450 -> "123.4K", 150000 -> "150K", 99999999 -> "100000.0K". Without
// `showDecimal` the number before the unit is rounded to one place, half to even, and keeps
// that scale only where the quotient had decimals. Below -100,000,000 the sign is dropped.
std::string ConvertToKM(const Money& gold, bool showDecimal = false);
// Whole chips in full digits up to 99,999, the abbreviated text above.
std::string ConvertMoneyNormal(const Money& money);

}  // namespace baize::Utility
