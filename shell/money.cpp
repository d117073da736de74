#include "shell/money.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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
  using Bits = Money::Bits;
  static constexpr uint64_t kSteering = Money::kSteering;
  static constexpr uint64_t kHighCoefficient = Money::kHighCoefficient;
  static Money Make(Bits bits) { return Money(bits); }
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

// The chips of a round are a few plain values at the same scale: their sums, comparisons and
// texts are worked out here straight from the bits, exactly as the library would, which spares
// its general paths (the bankroll's rules compare and add at every stake and payout). Anything
// unusual goes to the library.
using Bits = MoneyAccess::Bits;
__extension__ using U128 = unsigned __int128;
constexpr uint64_t kSignBit = 0x8000000000000000ULL;
constexpr uint64_t kSteering = MoneyAccess::kSteering;
constexpr uint64_t kHighCoefficient = MoneyAccess::kHighCoefficient;
constexpr int kExponentShift = 49;
constexpr int kExponentBias = 6176;

struct Plain {
  bool negative;
  int exponent;  // biased
  U128 coefficient;
};

// Finite, of the usual form, and with a coefficient short enough (below 2^104) that the sum of
// two stays within the format's 34 digits.
std::optional<Plain> AsPlain(const Bits& bits) {
  const uint64_t high = bits.w[1];
  if ((high & kSteering) == kSteering) return std::nullopt;
  const uint64_t top = high & kHighCoefficient;
  if (top >= (uint64_t{1} << 40)) return std::nullopt;
  return Plain{.negative = (high & kSignBit) != 0,
               .exponent = static_cast<int>((high >> kExponentShift) & 0x3FFF),
               .coefficient = (U128{top} << 64) | bits.w[0]};
}

Bits FromPlain(const Plain& plain) {
  const auto top = static_cast<uint64_t>(plain.coefficient >> 64);
  return {{static_cast<uint64_t>(plain.coefficient),
           (plain.negative ? kSignBit : 0) | (static_cast<uint64_t>(plain.exponent) << kExponentShift) | top}};
}

// a + b at one scale: the exact sum, whose scale is theirs; an exact zero of opposite signs is +0.
std::optional<Bits> SameScaleSum(const Bits& x, const Bits& y, bool negateY) {
  const auto a = AsPlain(x);
  auto b = AsPlain(y);
  if (!a || !b || a->exponent != b->exponent) return std::nullopt;
  if (negateY) b->negative = !b->negative;
  if (a->negative == b->negative) {
    return FromPlain({a->negative, a->exponent, a->coefficient + b->coefficient});
  }
  if (a->coefficient == b->coefficient) return FromPlain({false, a->exponent, 0});
  const bool aLarger = a->coefficient > b->coefficient;
  const U128 difference = aLarger ? a->coefficient - b->coefficient : b->coefficient - a->coefficient;
  return FromPlain({aLarger ? a->negative : b->negative, a->exponent, difference});
}

// A finite value of the usual form with any coefficient the format holds (below 10^34).
std::optional<Plain> AsFinite(const Bits& bits) {
  const uint64_t high = bits.w[1];
  if ((high & kSteering) == kSteering) return std::nullopt;
  const U128 coefficient = (U128{high & kHighCoefficient} << 64) | bits.w[0];
  constexpr U128 kTen17 = 100000000000000000ULL;
  if (coefficient >= kTen17 * kTen17) return std::nullopt;
  return Plain{.negative = (high & kSignBit) != 0,
               .exponent = static_cast<int>((high >> kExponentShift) & 0x3FFF),
               .coefficient = coefficient};
}

// The order of two finite values, at any scales; zeros of either sign are equal.
std::optional<std::strong_ordering> Order(const Bits& x, const Bits& y) {
  // The usual pair first: one sign, one scale, both coefficients within 64 bits.
  if (x.w[1] == y.w[1] && (x.w[1] & kSteering) != kSteering && (x.w[1] & kHighCoefficient) == 0) {
    const std::strong_ordering magnitude = x.w[0] <=> y.w[0];
    return (x.w[1] & kSignBit) != 0 ? 0 <=> magnitude : magnitude;
  }
  const auto a = AsFinite(x);
  const auto b = AsFinite(y);
  if (!a || !b) return std::nullopt;
  if (a->coefficient == 0 && b->coefficient == 0) return std::strong_ordering::equal;
  if (a->negative != b->negative) return a->negative ? std::strong_ordering::less : std::strong_ordering::greater;
  // The coefficient of the larger scale is brought to the other's; past 128 bits it is the larger.
  const bool aHigher = a->exponent > b->exponent;
  U128 raised = aHigher ? a->coefficient : b->coefficient;
  const U128 other = aHigher ? b->coefficient : a->coefficient;
  std::strong_ordering magnitude = std::strong_ordering::equal;
  bool past = false;
  for (int step = std::abs(a->exponent - b->exponent); step > 0 && raised != 0; --step) {
    if (raised > ~U128{0} / 10) {
      past = true;
      break;
    }
    raised *= 10;
  }
  magnitude = past ? std::strong_ordering::greater : raised <=> other;
  if (!aHigher) magnitude = 0 <=> magnitude;
  return a->negative ? 0 <=> magnitude : magnitude;
}

// The digits of a coefficient that fits 64 bits, and its scale, as the library writes them.
std::optional<std::pair<std::string, int>> PlainDigits(const Bits& bits) {
  const auto plain = AsPlain(bits);
  if (!plain || (plain->coefficient >> 64) != 0) return std::nullopt;
  return std::pair{std::to_string(static_cast<uint64_t>(plain->coefficient)), plain->exponent - kExponentBias};
}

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
  // Seven significant digits, correctly rounded as printf's "%.6e" ("-7.142857e-02"), at a
  // fraction of its cost: a seat's stake is made this way every round.
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text - 1, static_cast<double>(value), std::chars_format::scientific, 6);
  *written.ptr = '\0';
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
  std::string digits;
  int exponent = 0;
  if (auto plain = PlainDigits(bits_)) {
    // A whole amount, the usual one, is its digits.
    if (plain->second == 0) return IsNegative() ? "-" + plain->first : std::move(plain->first);
    digits = std::move(plain->first);
    exponent = plain->second;
  } else {
    const BID_UINT128 x = A::Bid(*this);
    _IDEC_flags flags = 0;
    char raw[64];
    bid128_to_string(raw, x, &flags);  // "+12996E-2"
    const char* e = std::strchr(raw, 'E');
    if (e == nullptr) return raw;  // not a finite number; never made by this type's operations
    digits.assign(static_cast<const char*>(raw) + 1, e);
    exponent = std::atoi(e + 1);
  }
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

Money Money::GeneralSum(const Money& other, bool subtract) const {
  if (const auto sum = SameScaleSum(bits_, other.bits_, subtract)) return A::Make(*sum);
  _IDEC_flags flags = 0;
  return A::Make(subtract ? bid128_sub(A::Bid(*this), A::Bid(other), kNearestEven, &flags)
                          : bid128_add(A::Bid(*this), A::Bid(other), kNearestEven, &flags));
}

Money Money::GeneralProduct(const Money& other) const {
  _IDEC_flags flags = 0;
  return A::Make(bid128_mul(A::Bid(*this), A::Bid(other), kNearestEven, &flags));
}

Money Money::operator/(const Money& other) const {
  if (other.IsZero()) return Money();
  _IDEC_flags flags = 0;
  return A::Make(bid128_div(A::Bid(*this), A::Bid(other), kTowardZero, &flags));
}

Money Money::operator-() const { return A::Make(bid128_negate(A::Bid(*this))); }

bool Money::GeneralEquals(const Money& other) const {
  if (const auto order = Order(bits_, other.bits_)) return *order == 0;
  _IDEC_flags flags = 0;
  return bid128_quiet_equal(A::Bid(*this), A::Bid(other), &flags) != 0;
}

std::strong_ordering Money::GeneralOrder(const Money& other) const {
  if (const auto order = Order(bits_, other.bits_)) return *order;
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
