#include "shell/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// The library's plain build: values by value, the rounding mode as an argument, the flags through a pointer.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace baize {

// The one place that sees both the value's bits and the library's type.
class MoneyAccess {
 public:
  static BID_UINT128 Bid(const Money& m) {
    BID_UINT128 out;
    out.w[0] = m.bits_.w[0];
    out.w[1] = m.bits_.w[1];
    return out;
  }
  static Money Make(BID_UINT128 bid) { return Money(Money::Bits{{bid.w[0], bid.w[1]}}); }
  // 1 at scale `places`: the pattern that quantize rounds to.
  static Money Unit(int places) {
    const auto exponent = static_cast<uint64_t>(6176 - places);
    return Money(Money::Bits{{1, exponent << 49}});
  }
};

namespace {

using A = MoneyAccess;
constexpr _IDEC_round kNearestEven = BID_ROUNDING_TO_NEAREST;
constexpr _IDEC_round kTowardZero = BID_ROUNDING_TO_ZERO;

BID_UINT128 FromText(std::string text) {
  _IDEC_flags flags = 0;
  return bid128_from_string(text.data(), kNearestEven, &flags);
}

int Exponent(BID_UINT128 x) {
  _IDEC_flags flags = 0;
  return bid128_quantexp(x, &flags);
}

Money Rescale(const Money& m, int places, _IDEC_round mode) {
  const BID_UINT128 x = A::Bid(m);
  if (Exponent(x) >= -places) return m;
  _IDEC_flags flags = 0;
  return A::Make(bid128_quantize(x, A::Bid(A::Unit(places)), mode, &flags));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of the integer part, with commas only between groups of three: "1,234" but not "12,34".
bool TakeIntegerPart(std::string_view& rest, std::string& digits) {
  size_t group = 0;
  bool grouped = false;
  while (!rest.empty() && (IsDigit(rest.front()) || rest.front() == ',')) {
    if (rest.front() == ',') {
      if (group == 0 || (grouped && group != 3) || (!grouped && group > 3)) return false;
      grouped = true;
      group = 0;
    } else {
      digits += rest.front();
      ++group;
    }
    rest.remove_prefix(1);
  }
  return !grouped || group == 3;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<Money> Money::Parse(std::string_view text) {
  std::string_view rest = Trim(text);
  std::string plain;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    plain += rest.front();
    rest.remove_prefix(1);
  }
  std::string digits;
  if (!TakeIntegerPart(rest, digits)) return std::nullopt;
  size_t count = digits.size();
  plain += digits;
  if (!rest.empty() && rest.front() == '.') {
    plain += '.';
    rest.remove_prefix(1);
    for (; !rest.empty() && IsDigit(rest.front()); rest.remove_prefix(1), ++count) plain += rest.front();
  }
  if (!rest.empty() || count == 0) return std::nullopt;
  const Money value = A::Make(FromText(plain));
  if (value.Abs() > Max()) return std::nullopt;
  return value;
}

Money Money::FromFloat(float value) {
  if (!std::isfinite(value) || value == 0) return Money();
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));  // "-7.142857e-02"
  std::string digits;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != 'e'; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  int exponent = std::atoi(p + 1) - 6;
  // Trailing zeros carry no information here, so they do not count as scale.
  while (exponent < 0 && digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  for (; exponent > 0; --exponent) digits += '0';
  return A::Make(FromText((negative ? "-" : "") + digits + "E" + std::to_string(exponent)));
}

std::string Money::ToString() const {
  const BID_UINT128 x = A::Bid(*this);
  _IDEC_flags flags = 0;
  char raw[64];
  bid128_to_string(raw, x, &flags);  // "+12996E-2"
  const char* e = std::strchr(raw, 'E');
  if (e == nullptr) return raw;  // not a finite number; never made by this type's operations
  std::string digits(static_cast<const char*>(raw) + 1, e);
  const int exponent = std::atoi(e + 1);
  std::string out;
  if (exponent >= 0) {
    out = digits == "0" ? digits : digits + std::string(static_cast<size_t>(exponent), '0');
  } else {
    const auto decimals = static_cast<size_t>(-exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    out = digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
  }
  return IsNegative() ? "-" + out : out;
}

Money Money::operator+(const Money& other) const {
  _IDEC_flags flags = 0;
  return A::Make(bid128_add(A::Bid(*this), A::Bid(other), kNearestEven, &flags));
}

Money Money::operator-(const Money& other) const {
  _IDEC_flags flags = 0;
  return A::Make(bid128_sub(A::Bid(*this), A::Bid(other), kNearestEven, &flags));
}

Money Money::operator*(const Money& other) const {
  _IDEC_flags flags = 0;
  return A::Make(bid128_mul(A::Bid(*this), A::Bid(other), kNearestEven, &flags));
}

Money Money::operator/(const Money& other) const {
  if (other.IsZero()) return Money();
  _IDEC_flags flags = 0;
  return A::Make(bid128_div(A::Bid(*this), A::Bid(other), kTowardZero, &flags));
}

Money Money::operator-() const { return A::Make(bid128_negate(A::Bid(*this))); }

bool Money::operator==(const Money& other) const {
  _IDEC_flags flags = 0;
  return bid128_quiet_equal(A::Bid(*this), A::Bid(other), &flags) != 0;
}

std::strong_ordering Money::operator<=>(const Money& other) const {
  _IDEC_flags flags = 0;
  if (bid128_quiet_less(A::Bid(*this), A::Bid(other), &flags) != 0) return std::strong_ordering::less;
  if (*this == other) return std::strong_ordering::equal;
  return std::strong_ordering::greater;
}

Money Money::Round(int places) const { return Rescale(*this, places, kNearestEven); }

Money Money::Truncate(int places) const { return Rescale(*this, places, kTowardZero); }

Money Money::Abs() const { return A::Make(bid128_abs(A::Bid(*this))); }

bool Money::IsNegative() const { return bid128_isSigned(A::Bid(*this)) != 0 && !IsZero(); }

bool Money::IsZero() const { return bid128_isZero(A::Bid(*this)) != 0; }

int64_t Money::ToInt64() const {
  _IDEC_flags flags = 0;
  const int64_t whole = bid128_to_int64_int(A::Bid(*this), &flags);
  if ((flags & BID_INVALID_EXCEPTION) == 0) return whole;
  return IsNegative() ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double Money::ToDouble() const {
  _IDEC_flags flags = 0;
  return bid128_to_binary64(A::Bid(*this), kNearestEven, &flags);
}

}  // namespace baize
