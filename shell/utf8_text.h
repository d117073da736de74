// Counting and cutting text by characters, not bytes, so a typed or hopping word never shows
// half a letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baize::Utility {

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string_view> Utf8Characters(std::string_view text);
size_t Utf8Length(std::string_view text);
// Up to count characters from the start-th one.
std::string Utf8Substring(std::string_view text, size_t start, size_t count);

}  // namespace baize::Utility
