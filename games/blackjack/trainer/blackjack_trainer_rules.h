// The five table rules a strategy table, a drill and a statistics record are kept for, and the
// name all three are stored and looked up by.
#pragma once

#include <string>

namespace baize {

struct BlackjackTrainerRules {
  int deck = 4;  // 1, 2, or 4 for "4 or more"
  bool hitSoft17 = true;
  bool allowDoubleAfterSplit = true;
  int surrenderKind = 0;  // 0 none, 1 against any up card, 2 against a two to ten
  bool peekForBlackjack = true;

  // Tables exist only for decks 1, 2, 4 and surrender kinds 0, 1, 2: any other deck count is
  // "4 or more" and any other kind the third, as the labels read them. Every place that takes
  // rules from a control or the store goes through this, so table, drill and name agree.
  BlackjackTrainerRules Normalised() const;

  bool operator==(const BlackjackTrainerRules&) const = default;
};

// "Deck4_Hit17_Double_NoSurrender_Peek": decks, soft 17, double after split, surrender, peek.
// A surrender kind outside 0..2 adds nothing.
std::string GetFileName(const BlackjackTrainerRules& rules);

}  // namespace baize
