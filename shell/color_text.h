// InsertColorToText: a text shown in one colour. The text is shown as it stands, whatever it holds,
// so a name from a person or the cloud cannot add tags of its own.
#pragma once

#include <string>
#include <string_view>

namespace baize::Utility {

// "<color=#" + colorCode + ">" + the text + "</color>"; colorCode is six (or eight) hex digits,
// such as "00FF00". Any other code shows the text uncoloured.
std::string InsertColorToText(std::string_view text, std::string_view colorCode);

}  // namespace baize::Utility
