/*
 * Splits text into views of whole characters, which the other two functions count or join. The
 * views point into the caller's text and must not outlive it.
 */
#include "shell/utf8_text.h"

namespace baize::Utility {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }
}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  size_t begin = 0;
  while (begin < text.size()) {
    // The first byte is taken unchecked, so even a stray continuation byte moves the loop on.
    size_t end = begin + 1;
    while (end < text.size() && IsContinuation(text[end])) ++end;
    characters.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return characters;
}

size_t Utf8Length(std::string_view text) { return Utf8Characters(text).size(); }

std::string Utf8Substring(std::string_view text, size_t start, size_t count) {
  std::string part;
  const std::vector<std::string_view> characters = Utf8Characters(text);
  for (size_t i = start; i < characters.size() && i < start + count; ++i) part += characters[i];
  return part;
}

}  // namespace baize::Utility
