// The baccarat drawing rules on card values alone, and a hand's total, so that the server deals by
// them and the table shows the same totals; a count over the shoe's values (no card ids) checks the
// drawing against the standard table.
#pragma once

#include <optional>
#include <span>

namespace baize::baccarat {

// A card's value: ace 1, two to nine their pips, ten and the faces 0.
constexpr int PointOfCard(int cardId) {
  constexpr int kNinesEnd = 36;  // ids below are ace to nine
  return cardId < kNinesEnd ? cardId / 4 + 1 : 0;
}

// A hand's total: the last digit of the sum of its cards' values.
constexpr int HandTotal(std::span<const int> cardIds) {
  int sum = 0;
  for (const int card : cardIds) sum += PointOfCard(card);
  return sum % 10;
}

constexpr bool IsNatural(int total) { return total >= 8; }

// Whether the Player hand draws a third card, on the two-card totals.
constexpr bool PlayerDraws(int player, int banker) { return !IsNatural(player) && !IsNatural(banker) && player <= 5; }

// Whether the Banker hand draws, on the two-card totals and the value of the Player's third card
// when the Player drew one.
constexpr bool BankerDraws(int player, int banker, std::optional<int> playerThird) {
  if (IsNatural(player) || IsNatural(banker)) return false;
  if (!playerThird) return banker <= 5;  // the Player stood on 6 or 7
  const int t = *playerThird;
  switch (banker) {
    case 0:
    case 1:
    case 2: return true;
    case 3: return t != 8;
    case 4: return t >= 2 && t <= 7;
    case 5: return t >= 4 && t <= 7;
    case 6: return t == 6 || t == 7;
    default: return false;
  }
}

}  // namespace baize::baccarat
