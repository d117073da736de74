#include "games/pai_gow/joker_play.h"

#include <algorithm>

#include "cards/card.h"

namespace baize {

int JokerCardFor(std::span<const int>) { return 0; }

std::vector<int> TransformJoker(std::span<const int> cards, int* jokerPlayAs) {
  std::vector<int> played(cards.begin(), cards.end());
  const auto joker = std::find(played.begin(), played.end(), kJokerCardId);
  if (joker == played.end()) return played;
  played.erase(joker);
  const int card = JokerCardFor(played);
  played.push_back(card);
  if (jokerPlayAs != nullptr) *jokerPlayAs = card;
  return played;
}

}  // namespace baize
