// Cloud values as JSON text, for the stored tree's file and the values kept on the shared server.
// Whole numbers stay exact to 64 bits, dictionaries keep their key order, and no value is lost
// between writing and reading back (a double always keeps a decimal point or an exponent).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/value_parsers.h"

namespace baize::CloudJson {

std::string Write(const AnyValue& value);
// Nothing for text that is not one whole JSON value.
std::optional<AnyValue> Read(std::string_view text);

}  // namespace baize::CloudJson
