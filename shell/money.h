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
  Money(int64_t whole);  // NOLINT(google-explicit-constructor): `Money bet = 100;` reads as it should
  Money(int whole) : Money(static_cast<int64_t>(whole)) {}  // NOLINT(google-explicit-constructor)

  // Plain decimal text: optional sign, digits, an optional point and decimals; blanks around are
  // allowed, and digit groups of commas. Nothing else parses.
  static std::optional<Money> Parse(std::string_view text);
  // The nearest decimal of 7 significant digits to a float, as money steps of animations want.
  static Money FromFloat(float value);
  // The largest amount there is.
  static Money Max();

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

  // To `places` decimals, half to even (keeps that scale: 2.25 -> "2.2", 130 -> "130.0" at one place).
  Money Round(int places = 0) const;
  // Toward zero, to `places` decimals.
  Money Truncate(int places = 0) const;
  Money Abs() const;
  bool IsNegative() const;
  bool IsZero() const;
  // Toward zero; saturates at the int64 range.
  int64_t ToInt64() const;
  // For charts and ratios only, never for chips.
  double ToDouble() const;

 private:
  struct Bits {
    uint64_t w[2] = {0, 0};
  };
  explicit Money(Bits bits) : bits_(bits) {}
  Bits bits_{{0x0000000000000000ULL, 0x3040000000000000ULL}};  // +0, scale 0
};

}  // namespace baize
