/*
 * Pins the money type mostly through its printed text, which shows both the value and the number
 * of decimal places, so a result with the right value but the wrong scale fails. Small tables
 * cover arithmetic, rounding, parsing and conversions. One test goes below the text: it lays each
 * value over the decimal library's 128-bit type and compares raw bits and orders with the
 * library's own answers. Operands are nearly all built by parsing, so a broken parser shows up
 * across the whole file.
 */
#include "shell/money.h"

#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <limits>
#include <string>
#include <vector>

// These three must come before the library's headers, which read them to choose the function
// signatures. With all three at 0, operands are passed by value, and the rounding mode and a
// pointer to the flags are explicit arguments, as in the calls further down.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace baize {
namespace {

// Only for text that is known to parse, because it takes the value without checking that there is
// one. Text that may be refused goes to Money::Parse directly, as the rejection test does.
Money M(const char* text) { return Money::Parse(text).value(); }
constexpr _IDEC_round kNearestEven = BID_ROUNDING_TO_NEAREST;

TEST(Money, ArithmeticIsExactAndKeepsTheScale) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* text;
  };
  // Dividing by zero gives 0 instead of an error. The scale follows the operands: 1.50 times 2 is
  // 3.00, and 344.5 plus 0.5 at the end of the long row keeps its .0.
  const Case cases[] = {
      {"150000", '/', "1000", "150"},
      {"129960", '/', "1000", "129.96"},
      {"99999999", '/', "1000", "99999.999"},
      {"2", '/', "3", "0.6666666666666666666666666666666666"},  // cut, not rounded
      {"7", '/', "0", "0"},
      {"0.1", '+', "0.2", "0.3"},
      {"1.50", '*', "2", "3.00"},
      {"5", '-', "12", "-7"},
      {"2640938750475477919784798344.5", '+', "0.5", "2640938750475477919784798345.0"},
  };
  for (const Case& c : cases) {
    const Money a = M(c.a);
    const Money b = M(c.b);
    const Money result = c.op == '/' ? a / b : c.op == '*' ? a * b : c.op == '+' ? a + b : a - b;
    EXPECT_EQ(result.ToString(), c.text) << c.a << c.op << c.b;
  }
  // Equality compares values and not scales, so 1.0 equals 1 even though the two print
  // differently.
  EXPECT_EQ(M("1.0"), Money(1));
  EXPECT_LT(M("-0.01"), Money());
  // The ceiling is 79228162514264337593543950335. A third of it is 26409387504754779197847983445
  // exactly, so the tenth only moves the point and no digit may be lost.
  EXPECT_EQ((Money::Max() / 3 / 10).ToString(), "2640938750475477919784798344.5");
}

// Sums and orders of plain values at one scale are worked out from the bits; these hold them to
// what the general decimal rules give, at the edges: zeros of either sign, a result past 64 bits,
// one past the format's 34 digits, and values of two scales.
TEST(Money, SumsAndOrdersTheSameAtOneScaleAsAcrossScales) {
  struct Sum {
    const char* a;
    char op;
    const char* b;
    const char* text;
  };
  // 18446744073709551615 is 2^64 - 1, so adding 1 has to carry into the upper word. The row of two
  // negative zeros shows that the text drops the sign of a zero.
  const Sum sums[] = {
      {"1.25", '-', "1.25", "0.00"}, {"-1.25", '+', "1.25", "0.00"},
      {"-0", '+', "-0", "0"},        {"3", '-', "10", "-7"},
      {"-3", '-', "-10", "7"},       {"18446744073709551615", '+', "1", "18446744073709551616"},
      {"1.5", '+', "2", "3.5"},
  };
  for (const Sum& c : sums) {
    const Money result = c.op == '+' ? M(c.a) + M(c.b) : M(c.a) - M(c.b);
    EXPECT_EQ(result.ToString(), c.text) << c.a << c.op << c.b;
  }
  struct Order {
    const char* a;
    const char* b;
    int sign;
  };
  // The sign is the expected result of a against b. The values 2^64 + 1 and 2^64 differ only in
  // their low word, so an order taken from the upper word alone would call them equal.
  const Order orders[] = {
      {"0", "-0", 0},
      {"-0.00", "0", 0},
      {"1.10", "1.1", 0},
      {"-3", "-2.5", -1},
      {"-0", "5", -1},
      {"0", "-5", 1},
      {"2.50", "2.499", 1},
      {"18446744073709551617", "18446744073709551616", 1},
      {"2640938750475477919784798344.5", "2640938750475477919784798345", -1},
  };
  for (const Order& c : orders) {
    const std::strong_ordering order = M(c.a) <=> M(c.b);
    // An ordering can be compared only with a literal zero, so it is turned into -1, 0 or 1 to be
    // matched with the table.
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    EXPECT_EQ(sign, c.sign) << c.a << " against " << c.b;
    // C++ does not derive == from a hand-written <=>, so equality is held to the same row
    // separately.
    EXPECT_EQ(M(c.a) == M(c.b), c.sign == 0) << c.a << " == " << c.b;
  }
  // Two thirds holds all 34 digits: their sum is rounded back to 34, and the orders still hold.
  const Money third = M("2") / M("3");
  // Doubling 34 sixes gives 1.33...32, which has 35 digits; rounding drops the final 2 and leaves
  // 33 threes after the point.
  EXPECT_EQ((third + third).ToString(), "1.333333333333333333333333333333333");
  EXPECT_LT(third, M("0.67"));
  EXPECT_GT(third, M("0.6666"));
  EXPECT_GT(Money::Max(), Money::Max() - M("0.5"));
}

// Every pair of these values, each of them also negated: the sum, difference and product carry the
// very bits the decimal library gives, the order is the library's, and the text reads back to the
// same value at the same scale. Zeros of both signs and scales, the floor and damping bounds, the
// edges of 64 and 104 bits (sums and products), 34 digits, full-length decimals and the ceiling.
TEST(Money, SumsProductsOrdersAndTextsMatchTheDecimalLibraryAtTheEdges) {
  const char* const texts[] = {"0",
                               "0.00",
                               "1",
                               "1.25",
                               "1.250",
                               "3456",
                               "3457",
                               "4294967295",
                               "4294967296",
                               "999999999",
                               "1000000000",
                               "1000000000.01",
                               "1000000001",
                               "30000000000",
                               "18446744073709551615",
                               "18446744073709551616",
                               "20282409603651.670423947251286015",
                               "20282409603651.670423947251286016",
                               "99999999.99999999999999999999999999",
                               "0.6666666666666666666666666666666666",
                               "2640938750475477919784798344.5"};
  // The 21 texts, their negatives and the two ceilings make 44 values. The nested loops below take
  // both orders of every pair and each value with itself, 1936 combinations in all.
  std::vector<Money> values{Money::Max(), -Money::Max()};
  for (const char* text : texts) {
    values.push_back(M(text));
    values.push_back(-M(text));
  }
  // The cast compiles only while the money type is trivially copyable and exactly as large as the
  // library's type. Comparing both words also sees what == hides: the scale and the sign of a
  // zero.
  const auto bid = [](const Money& m) { return std::bit_cast<BID_UINT128>(m); };
  const auto same = [](BID_UINT128 a, BID_UINT128 b) { return a.w[0] == b.w[0] && a.w[1] == b.w[1]; };
  for (const Money& a : values) {
    // Not const, because the library's reader takes a plain char pointer.
    std::string at = a.ToString();
    _IDEC_flags flags = 0;
    const Money read = std::bit_cast<Money>(bid128_from_string(at.data(), kNearestEven, &flags));
    // A negative zero prints without its minus and so reads back as a positive one. For zeros the
    // match may therefore be with the absolute value, which still holds the scale.
    EXPECT_TRUE(same(bid(read), bid(a)) || (a.IsZero() && same(bid(read), bid128_abs(bid(a))))) << at;
    for (const Money& b : values) {
      const std::string what = at + " and " + b.ToString();
      EXPECT_TRUE(same(bid(a + b), bid128_add(bid(a), bid(b), kNearestEven, &flags))) << what;
      EXPECT_TRUE(same(bid(a - b), bid128_sub(bid(a), bid(b), kNearestEven, &flags))) << what;
      EXPECT_TRUE(same(bid(a * b), bid128_mul(bid(a), bid(b), kNearestEven, &flags))) << what;
      EXPECT_EQ(a == b, bid128_quiet_equal(bid(a), bid(b), &flags) != 0) << what;
      EXPECT_EQ(a < b, bid128_quiet_less(bid(a), bid(b), &flags) != 0) << what;
      EXPECT_EQ(a > b, bid128_quiet_greater(bid(a), bid(b), &flags) != 0) << what;
    }
  }
}

TEST(Money, RoundsHalfToEvenAndNeverRaisesTheScale) {
  struct Case {
    const char* value;
    int places;
    const char* rounded;
    const char* truncated;
  };
  // Ties go to the even digit: 2.25 becomes 2.2 but 2.35 becomes 2.4. Truncation cuts toward zero,
  // so -1.29 gives -1.2. Asking for more places than a value has changes nothing, as 150 shows,
  // while 129.96 becomes 130.0 and keeps the place it was rounded to.
  const Case cases[] = {
      {"2.25", 1, "2.2", "2.2"},        {"2.35", 1, "2.4", "2.3"},     {"129.96", 1, "130.0", "129.9"},
      {"150", 1, "150", "150"},         {"2344.5", 0, "2344", "2344"}, {"2345.5", 0, "2346", "2345"},
      {"-2.5", 0, "-2", "-2"},          {"-1.29", 1, "-1.3", "-1.2"},  {"-0.4", 0, "0", "0"},
      {"999.96", 1, "1000.0", "999.9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(M(c.value).Round(c.places).ToString(), c.rounded) << c.value;
    EXPECT_EQ(M(c.value).Truncate(c.places).ToString(), c.truncated) << c.value;
  }
}

TEST(Money, ParsesPlainDecimalTextOnly) {
  // Blanks are allowed at the ends only, and leading zeros go. Commas are accepted when they
  // separate groups of three, and trailing zeros after the point survive.
  const std::pair<const char*, const char*> accepted[] = {
      {" 12 ", "12"},  {"-1,234,567.50", "-1234567.50"},
      {"+0.5", "0.5"}, {"007", "7"},
      {".25", "0.25"}, {"79228162514264337593543950335", "79228162514264337593543950335"},
  };
  for (const auto& [text, plain] : accepted) EXPECT_EQ(M(text).ToString(), plain) << text;
  // The long number is one more than the largest accepted above, so the ceiling itself is the
  // limit. Misplaced commas are refused and not skipped: 12,34 does not become 1234.
  for (const char* text : {"", " ", "abc", "1e5", "12,34", "1,2345", ",123", "1.2.3", "--1", "1 2", "0x10", "Infinity",
                           "NaN", "79228162514264337593543950336", "5-"}) {
    EXPECT_FALSE(Money::Parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(Money, ConvertsToAndFromOtherNumbers) {
  EXPECT_EQ(Money::FromFloat(0.05F / 0.7F).ToString(), "0.07142857");  // seven significant digits
  EXPECT_EQ(Money::FromFloat(0.1F).ToString(), "0.1");
  EXPECT_EQ(Money::FromFloat(-2.0F).ToString(), "-2");
  EXPECT_EQ(Money::FromFloat(1.5e10F).ToString(), "15000000000");
  // Conversion to an integer cuts toward zero, and a value outside the 64-bit range stops at the
  // nearest end of it, as the next two lines check.
  EXPECT_EQ(M("-7.9").ToInt64(), -7);
  EXPECT_EQ(Money::Max().ToInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ((-Money::Max()).ToInt64(), std::numeric_limits<int64_t>::min());
  // The magnitude of this minimum, 2^63, does not fit in a signed 64-bit integer, so the
  // constructor cannot simply negate its argument.
  EXPECT_EQ(Money(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_DOUBLE_EQ(M("1234.5").ToDouble(), 1234.5);
}

}  // namespace
}  // namespace baize
