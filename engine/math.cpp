/*
 * Turns colour text into a Color. Text that starts with '#' is read digit by digit through
 * HexDigit; all other text is lower-cased and compared with a fixed table of names. Input that
 * fits neither form gives nullopt, so the fallback is the caller's choice.
 */
#include "engine/math.h"

#include <array>
#include <cctype>
#include <string>

namespace baize::engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char comes first because tolower is undefined for a negative char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// The names labels accept, as markup writers would expect them.
constexpr std::array kNamed{
    NamedColor{"black", 0x000000},  NamedColor{"white", 0xFFFFFF},   NamedColor{"red", 0xFF0000},
    NamedColor{"green", 0x008000},  NamedColor{"blue", 0x0000FF},    NamedColor{"yellow", 0xFFFF00},
    NamedColor{"orange", 0xFFA500}, NamedColor{"grey", 0x808080},    NamedColor{"gray", 0x808080},
    NamedColor{"cyan", 0x00FFFF},   NamedColor{"magenta", 0xFF00FF}, NamedColor{"purple", 0x800080},
    NamedColor{"brown", 0xA52A2A},  NamedColor{"lime", 0x00FF00},    NamedColor{"gold", 0xE8C36A},
    NamedColor{"cream", 0xF4EFE2},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& named : kNamed) {
      if (named.name == lower) return Hex(named.rgb);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  std::array<int, 8> digits{};
  // Checked before the loop, so that it writes at most the eight entries of digits.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto channel = [&](size_t i) {
    // Times 17 doubles a short digit: 'a' is 10, and 10 * 17 = 170 = 0xAA, the same as "aa" in the
    // long form.
    return text.size() == 3 ? static_cast<float>(digits[i] * 17) / 255.F
                            : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.F;
  };
  return Color{channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.F};
}

}  // namespace baize::engine
