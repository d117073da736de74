// The label markup: <b>, <size=N> and <color=#rrggbb[aa]> or a colour's name; <lt> is a '<'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace baize::engine {

struct TextRun {
  std::string text;
  bool bold = false;
  float size = 0;  // 0: the label's own size
  std::optional<Color> color;
};

// Splits markup into runs. Unknown or unbalanced tags are kept as text.
std::vector<TextRun> ParseRichText(std::string_view markup);
// Turns plain text into markup that shows it as it stands.
std::string EscapeRichText(std::string_view plain);
// The text without its tags.
std::string StripRichText(std::string_view markup);

}  // namespace baize::engine
