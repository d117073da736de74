// What a real table prints on its cloth: its name or main pay as a title, then the dealer's rule and
// the insurance line. A table builds these from the rules its server plays, with the pays written by
// `PaysText`, never as words of its own, so that the print cannot disagree with what is paid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/money.h"

namespace baize::engine {
class Node;
}

namespace baize {

// "3 to 2", "1 to 1", "8 to 1": a pay of `win` for every `stake`, in lowest terms.
std::string PaysText(int64_t win, int64_t stake = 1);
// The same of a pay held as money per unit staked: 1.5 gives "3 to 2", 1.2 "6 to 5".
std::string PaysText(const Money& perUnit);

struct FeltPrintText {
  std::string title;
  std::vector<std::string> lines;
};

// Sets the print on the felt's `FeltPrint` item named `item` (kit `FeltPrint`).
void PrintOnFelt(engine::Node& felt, const FeltPrintText& print, const std::string& item = "feltPrint");

}  // namespace baize
