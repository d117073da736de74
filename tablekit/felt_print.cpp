/*
 * Writes pays as odds in words and joins a table's printed lines into one property of its felt
 * item.
 */
#include "tablekit/felt_print.h"

#include <numeric>

#include "engine/node.h"

namespace baize {

std::string PaysText(int64_t win, int64_t stake) {
  if (stake <= 0) return std::to_string(win) + " to " + std::to_string(stake);
  // 6 on 4 has the divisor 2 and gives "3 to 2".
  const int64_t d = std::gcd(win, stake);
  return std::to_string(win / d) + " to " + std::to_string(stake / d);
}

std::string PaysText(const Money& perUnit) {
  // The smallest whole stake that the pay is a whole number of chips on.
  constexpr int64_t kLargestStake = 1000;
  // For 1.2, stakes 1 to 4 pay 1.2, 2.4, 3.6 and 4.8; stake 5 pays 6, so "6 to 5".
  for (int64_t stake = 1; stake <= kLargestStake; ++stake) {
    const Money win = perUnit * Money(stake);
    if (win == win.Truncate()) return PaysText(win.ToInt64(), stake);
  }
  return perUnit.ToString() + " to 1";
}

void PrintOnFelt(engine::Node& felt, const FeltPrintText& print, const std::string& item) {
  std::string lines;
  for (const std::string& line : print.lines) {
    if (!lines.empty()) lines += '\n';
    lines += line;
  }
  engine::Node& node = felt.Require(item);
  node.SetProperty("title", print.title);
  node.SetProperty("lines", lines);
}

}  // namespace baize
