/*
 * Holds the two amount formatters to one table, so each row shows where they agree and where they
 * part. They differ between 10,000 and 99,999, where only ConvertToKM shortens.
 */
#include "shell/money_text.h"

#include <gtest/gtest.h>

namespace baize::Utility {
namespace {

TEST(MoneyText, AbbreviatesFromTenThousandAndFromOneHundredOfEachLargerUnit) {
  struct Case {
    const char* amount;
    const char* km;      // ConvertToKM without decimals
    const char* normal;  // ConvertMoneyNormal
  };
  // After thousands, a unit starts at one hundred of itself. So 99999999 is still counted in
  // thousands: 99999.999 rounds to one place as 100000.0K, while one more gives 100M. Whole
  // quotients print without a decimal place, as in 150K.
  const Case cases[] = {
      {"0", "0", "0"},
      {"9999", "9999", "9999"},
      {"10000", "10K", "10000"},
      {"99999", "100.0K", "99999"},
      {"100000", "100K", "100K"},
      {"123450", "123.4K", "123.4K"},  // half to even
      {"123456", "123.5K", "123.5K"},
      {"129960", "130.0K", "130.0K"},  // rounding keeps the scale it made
      {"150000", "150K", "150K"},
      {"99999999", "100000.0K", "100000.0K"},
      {"100000000", "100M", "100M"},
      {"2500000000", "2500M", "2500M"},
      {"100000000000", "100B", "100B"},
      {"100000000000000", "100T", "100T"},
      {"100000000000000000", "100Quad", "100Quad"},
      {"100000000000000000000", "100Quin", "100Quin"},
      {"2.5", "2", "2"},
      {"-123", "-123", "-123"},
      {"-500", "-500", "-500"},
      {"-5000", "-5000", "-5000"},
      {"-100000000", "-100000000", "-100000000"},
      {"-200000000", "200M", "200000000"},  // the sign is lost below -100,000,000
  };
  for (const Case& c : cases) {
    const Money amount = Money::Parse(c.amount).value();
    EXPECT_EQ(ConvertToKM(amount), c.km) << c.amount;
    EXPECT_EQ(ConvertMoneyNormal(amount), c.normal) << c.amount;
  }
  // Asking for decimals skips the rounding to one place, which would have given 123.5K.
  EXPECT_EQ(ConvertToKM(123456, true), "123.456K");
}

}  // namespace
}  // namespace baize::Utility
