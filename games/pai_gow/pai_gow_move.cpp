#include "games/pai_gow/pai_gow_move.h"

#include <algorithm>

#include "cards/card.h"

namespace baize {

namespace {

// The position of a card in a row: by id, else the joker when the id is what it plays as.
std::vector<int>::iterator Find(std::vector<int>& row, int id, int jokerPlayAs) {
  auto at = std::find(row.begin(), row.end(), id);
  if (at == row.end() && id == jokerPlayAs) at = std::find(row.begin(), row.end(), kJokerCardId);
  return at;
}

}  // namespace

PaiGowRows ApplyMoves(std::span<const int> two, std::span<const int> five, std::span<const PaiGowMove> moves,
                      int jokerPlayAs) {
  PaiGowRows rows{{two.begin(), two.end()}, {five.begin(), five.end()}};
  for (const PaiGowMove& move : moves) {
    const auto origin = Find(rows.two, move.originCard, jokerPlayAs);
    const auto destination = Find(rows.five, move.destinationCard, jokerPlayAs);
    if (origin == rows.two.end() || destination == rows.five.end()) continue;
    std::swap(*origin, *destination);
  }
  return rows;
}

}  // namespace baize
