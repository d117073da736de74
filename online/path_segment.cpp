#include "online/path_segment.h"

#include <cstdio>

namespace baize::PathSegment {

namespace {

bool Plain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Encode(std::string_view text) {
  // The marker keeps even the empty text a name of its own.
  std::string name = "~";
  for (const char c : text) {
    if (Plain(static_cast<unsigned char>(c))) {
      name += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      name += escaped;
    }
  }
  return name;
}

std::optional<std::string> Decode(std::string_view name) {
  if (!name.starts_with('~')) return std::nullopt;
  std::string text;
  for (size_t i = 1; i < name.size(); ++i) {
    const char c = name[i];
    if (Plain(static_cast<unsigned char>(c))) {
      text += c;
      continue;
    }
    if (c != '%' || i + 2 >= name.size()) return std::nullopt;
    const int high = HexDigit(name[i + 1]);
    const int low = HexDigit(name[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // One name for each text: "%41" for "A" is not one that Encode makes.
  if (Encode(text) != name) return std::nullopt;
  return text;
}

}  // namespace baize::PathSegment
