// Tolerant readers of values that come from the cloud or older stores: anything that cannot be
// read as the wanted type gives false or 0, never an error.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "shell/money.h"

namespace baize {

// A loosely typed value as the cloud hands it over; monostate is none.
using AnyValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

}  // namespace baize

namespace baize::Utility {

// A flag itself, or a text that reads "true" in any case; a number is false.
bool ParseBool(const AnyValue& value);
// The value's text form as a number: optional sign, blanks around; 12.5 is no integer.
int64_t ParseLong(const AnyValue& value);
int ParseInt(const AnyValue& value);
// Also takes a decimal point and digit groups.
Money ParseDecimal(const AnyValue& value);

}  // namespace baize::Utility
