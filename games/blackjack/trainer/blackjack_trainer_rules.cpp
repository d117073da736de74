/*
 * Folds table rules onto the values that have strategy tables, and spells all five as the one name
 * they are looked up by.
 */
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize {

BlackjackTrainerRules BlackjackTrainerRules::Normalised() const {
  BlackjackTrainerRules rules = *this;
  // A deck of 6, or a damaged 0, becomes 4.
  if (rules.deck != 1 && rules.deck != 2) rules.deck = 4;
  if (rules.surrenderKind != 0 && rules.surrenderKind != 1) rules.surrenderKind = 2;
  return rules;
}

// Nothing is folded here, so 6 decks would give "Deck6", a name no normalised rules produce.
std::string GetFileName(const BlackjackTrainerRules& rules) {
  std::string name = "Deck" + std::to_string(rules.deck);
  name += rules.hitSoft17 ? "_Hit17" : "_Stand17";
  name += rules.allowDoubleAfterSplit ? "_Double" : "_NoDouble";
  switch (rules.surrenderKind) {
    case 0: name += "_NoSurrender"; break;
    case 1: name += "_SurrenderUp"; break;
    case 2: name += "_Surrender2"; break;
    default: break;
  }
  name += rules.peekForBlackjack ? "_Peek" : "_NoPeek";
  return name;
}

}  // namespace baize
