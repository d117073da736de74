/*
 * Escapes a text and wraps it in a colour tag when the code is valid hex.
 */
#include "shell/color_text.h"

#include <algorithm>
#include <cctype>

#include "engine/rich_text.h"

namespace baize::Utility {

namespace {
bool IsHexCode(std::string_view code) {
  return (code.size() == 6 || code.size() == 8) &&
         std::all_of(code.begin(), code.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}
}  // namespace

std::string InsertColorToText(std::string_view text, std::string_view colorCode) {
  // Escaped before the tag is added, so the tag itself stays markup while the text's own tags do
  // not.
  std::string shown = engine::EscapeRichText(text);
  if (!IsHexCode(colorCode)) return shown;
  return "<color=#" + std::string(colorCode) + ">" + shown + "</color>";
}

}  // namespace baize::Utility
