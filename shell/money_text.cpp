/*
 * Turns amounts into label text, as full digits or as a quotient with a unit name. The two
 * converters call each other without looping: ConvertToKM hands over only amounts below 10,000,
 * and ConvertMoneyNormal only those above 99,999.
 */
#include "shell/money_text.h"

#include "shell/game_setting.h"

namespace baize::Utility {

namespace {

constexpr Money kSignDroppedBelow = -100'000'000;

struct Unit {
  Money from;
  Money divisor;
  const char* name;
};

// Every unit but K starts at one hundred of itself.
const Unit kUnits[] = {
    {GameSetting::OneQuintillion * 100, GameSetting::OneQuintillion, "Quin"},
    {GameSetting::OneQuadrillion * 100, GameSetting::OneQuadrillion, "Quad"},
    {GameSetting::OneTrillion * 100, GameSetting::OneTrillion, "T"},
    {GameSetting::OneBillion * 100, GameSetting::OneBillion, "B"},
    {GameSetting::OneMillion * 100, GameSetting::OneMillion, "M"},
    {10'000, GameSetting::OneThousand, "K"},
};

Money WithoutLargeNegativeSign(const Money& amount) { return amount < kSignDroppedBelow ? amount.Abs() : amount; }

}  // namespace

std::string ConvertToKM(const Money& gold, bool showDecimal) {
  const Money amount = WithoutLargeNegativeSign(gold);
  for (const Unit& unit : kUnits) {
    // Units run from largest to smallest, so the first that fits wins. A negative amount that kept
    // its sign fits none and comes out in full digits, as -5000000.
    if (amount < unit.from) continue;
    const Money value = amount / unit.divisor;
    return (showDecimal ? value : value.Round(1)).ToString() + unit.name;
  }
  return ConvertMoneyNormal(amount);
}

std::string ConvertMoneyNormal(const Money& money) {
  // 99,999 keeps its digits here, while ConvertToKM makes it 100.0K.
  if (money > 99'999) return ConvertToKM(money, false);
  return WithoutLargeNegativeSign(money).Round(0).ToString();
}

}  // namespace baize::Utility
