/*
 * Tallies tap outcomes per button name, split by whether the table showed beforehand; Monkey feeds
 * in its previous tap, then weighs the next by the resulting shares.
 */
#include "tools/drive/detours.h"

namespace baize::drive {

void Detours::Learn(const std::string& tapped, bool tableBefore, bool tableAfter) {
  Seen& seen = seen_[tapped];
  if (tableBefore) {
    ++seen.onTable;
    if (!tableAfter) ++seen.covered;
  } else {
    ++seen.overPanel;
    if (tableAfter) ++seen.uncovered;
  }
}

double Detours::Covers(const std::string& name) const {
  const auto it = seen_.find(name);
  // A button tapped only over panels has an entry with onTable 0, which would divide 0 by 0; 1
  // cover in 4 taps gives 0.25.
  return it == seen_.end() || it->second.onTable == 0 ? 0 : double(it->second.covered) / it->second.onTable;
}

double Detours::Uncovers(const std::string& name) const {
  const auto it = seen_.find(name);
  return it == seen_.end() || it->second.overPanel == 0 ? 0 : double(it->second.uncovered) / it->second.overPanel;
}

}  // namespace baize::drive
