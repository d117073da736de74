// Money: the one exact decimal type of every chip amount. No double ever holds chips.
//
// A 128-bit decimal that keeps its scale, so 150000 / 1000 is "150" while 129960 / 1000
// rounded to one place is "130.0". Rounding is half to even unless a name says otherwise.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

class Money {
 public:
  constexpr Money() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): `Money bet = 100;` reads as it should
  constexpr Money(int64_t whole)
      : bits_{{whole < 0 ? 0 - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole),
               whole < 0 ? kSign | kScaleZero : kScaleZero}} {}
  constexpr Money(int whole) : Money(static_cast<int64_t>(whole)) {}  // NOLINT(google-explicit-constructor)

  // Plain decimal text: optional sign, digits, an optional point and decimals; blanks around are
  // allowed, and digit groups of commas. Nothing else parses, nor anything beyond Max().
  static std::optional<Money> Parse(std::string_view text);
  // The nearest decimal of 7 significant digits to a float, as money steps of animations want.
  static Money FromFloat(float value);
  // The largest amount there is: 2^96 - 1, as the stored texts of older versions allow.
  static constexpr Money Max() { return Money(Bits{{~uint64_t{0}, kScaleZero | 0xFFFFFFFFULL}}); }

  // Plain decimal text with a point, as many decimals as the value carries: "130.0", "-5", "0.25".
  std::string ToString() const;

  // Sums, differences, products and orders of two amounts of one sign and scale whose digits fit
  // a word (the chips of a round nearly always are) are worked out here from the bits, exactly as
  // the general decimal rules give them; anything else takes the general path.
  Money operator+(const Money& other) const {
    if (IsAlikeWord(other)) {
      const uint64_t sum = bits_.w[0] + other.bits_.w[0];
      if (sum >= bits_.w[0]) return Money(Bits{{sum, bits_.w[1]}});
    }
    return GeneralSum(other, false);
  }
  Money operator-(const Money& other) const {
    if (IsAlikeWord(other)) {
      const uint64_t a = bits_.w[0];
      const uint64_t b = other.bits_.w[0];
      if (a > b) return Money(Bits{{a - b, bits_.w[1]}});
      if (a < b) return Money(Bits{{b - a, bits_.w[1] ^ kSign}});
      return Money(Bits{{0, bits_.w[1] & ~kSign}});  // an exact zero is +0
    }
    return GeneralSum(other, true);
  }
  // Whole amounts of either sign whose product fits a word multiply here; a zero product keeps
  // the sign the two signs give, as the general path does.
  Money operator*(const Money& other) const {
    if (IsWholeWord() && other.IsWholeWord()) {
      __extension__ using U128 = unsigned __int128;
      const U128 product = U128{bits_.w[0]} * other.bits_.w[0];
      if ((product >> 64) == 0) {
        return Money(Bits{{static_cast<uint64_t>(product), kScaleZero | ((bits_.w[1] ^ other.bits_.w[1]) & kSign)}});
      }
    }
    return GeneralProduct(other);
  }
  // The exact quotient, cut to the digits the type holds. Division by zero gives zero.
  Money operator/(const Money& other) const;
  Money operator-() const;
  Money& operator+=(const Money& other) { return *this = *this + other; }
  Money& operator-=(const Money& other) { return *this = *this - other; }
  Money& operator*=(const Money& other) { return *this = *this * other; }
  Money& operator/=(const Money& other) { return *this = *this / other; }

  bool operator==(const Money& other) const {  // by value: 1.0 == 1
    return IsAlikeWord(other) ? bits_.w[0] == other.bits_.w[0] : GeneralEquals(other);
  }
  std::strong_ordering operator<=>(const Money& other) const {
    if (IsAlikeWord(other)) {
      const std::strong_ordering magnitude = bits_.w[0] <=> other.bits_.w[0];
      return (bits_.w[1] & kSign) != 0 ? 0 <=> magnitude : magnitude;
    }
    return GeneralOrder(other);
  }

  // To `places` decimals, half to even. Only ever lowers the scale: 129.96 -> "130.0" and
  // 2.25 -> "2.2" at one place, while 150 stays "150".
  Money Round(int places = 0) const;
  // Toward zero, to `places` decimals; also only lowers the scale.
  Money Truncate(int places = 0) const;
  Money Abs() const;
  bool IsNegative() const;  // below zero; a negative zero is not
  bool IsZero() const;
  // Toward zero; saturates at the int64 range.
  int64_t ToInt64() const;
  // For charts and ratios only, never for chips.
  double ToDouble() const;

 private:
  friend class MoneyAccess;
  static constexpr uint64_t kSign = 0x8000000000000000ULL;
  static constexpr uint64_t kScaleZero = 0x3040000000000000ULL;
  static constexpr uint64_t kSteering = 0x6000000000000000ULL;  // both set: a long coefficient, or not finite
  static constexpr uint64_t kHighCoefficient = 0x0001FFFFFFFFFFFFULL;
  struct Bits {
    uint64_t w[2] = {0, 0};
  };
  constexpr explicit Money(Bits bits) : bits_(bits) {}

  // Of one sign and scale with other, finite, and both coefficients within the low word.
  bool IsAlikeWord(const Money& other) const {
    return bits_.w[1] == other.bits_.w[1] && (bits_.w[1] & kSteering) != kSteering &&
           (bits_.w[1] & kHighCoefficient) == 0;
  }
  // A whole amount of either sign whose coefficient is within the low word.
  bool IsWholeWord() const { return (bits_.w[1] & ~kSign) == kScaleZero; }
  Money GeneralSum(const Money& other, bool subtract) const;
  Money GeneralProduct(const Money& other) const;
  bool GeneralEquals(const Money& other) const;
  std::strong_ordering GeneralOrder(const Money& other) const;
  Bits bits_{{0x0000000000000000ULL, kScaleZero}};  // +0, scale 0
};

}  // namespace baize
