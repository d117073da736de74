// Detours: what the monkey has seen each button do, so that it can spend its taps on the rounds.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace baize::drive {

// What the monkey has seen each button do: cover the table with a panel, or, over a panel,
// uncover it. Keyed by name, so that it holds for the same button on the next visit.
class Detours {
 public:
  void Learn(const std::string& tapped, bool tableBefore, bool tableAfter);
  // The share of its taps on the table after which a panel covered it; 0 for a button not seen.
  double Covers(const std::string& name) const;
  // The share of its taps over a panel after which the table was back.
  double Uncovers(const std::string& name) const;

 private:
  struct Seen {
    int onTable = 0;
    int covered = 0;
    int overPanel = 0;
    int uncovered = 0;
  };
  std::map<std::string, Seen, std::less<>> seen_;
};

}  // namespace baize::drive
