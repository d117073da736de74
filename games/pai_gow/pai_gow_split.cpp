/*
 * Plays the joker separately in each row before scoring, then rejects a split only when the
 * two-card row wins.
 */
#include "games/pai_gow/pai_gow_split.h"

#include "games/pai_gow/joker_play.h"

namespace baize {

cards::HandStrength RowStrength(std::span<const int> row) { return cards::StrengthOf(TransformJoker(row)); }

bool IsValidSplit(std::span<const int> two, std::span<const int> five) {
  return cards::CompareStrengths(RowStrength(two), RowStrength(five)) != CardHandCompareResult::Win;
}

}  // namespace baize
