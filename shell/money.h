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

  Money operator+(const Money& other) const;
  Money operator-(const Money& other) const;
  Money operator*(const Money& other) const;
  // The exact quotient, cut to the digits the type holds. Division by zero gives zero.
  Money operator/(const Money& other) const;
  Money operator-() const;
  Money& operator+=(const Money& other) { return *this = *this + other; }
  Money& operator-=(const Money& other) { return *this = *this - other; }
  Money& operator*=(const Money& other) { return *this = *this * other; }
  Money& operator/=(const Money& other) { return *this = *this / other; }

  bool operator==(const Money& other) const;  // by value: 1.0 == 1
  std::strong_ordering operator<=>(const Money& other) const;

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
  struct Bits {
    uint64_t w[2] = {0, 0};
  };
  constexpr explicit Money(Bits bits) : bits_(bits) {}
  Bits bits_{{0x0000000000000000ULL, kScaleZero}};  // +0, scale 0
};

}  // namespace baize
