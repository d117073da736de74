// Row helpers both panels' page tables are written with.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>

#include "shell/poker_hand_type.h"
#include "stats/base_stat_reporter.h"
#include "stats/stat_page.h"

namespace baize::StatPage {

inline RowDesc Counted(std::string label, std::string_view counter) { return {std::move(label), counter}; }
inline RowDesc Plain(std::string label, std::string_view counter) {
  return {std::move(label), counter, RowKind::Plain};
}
inline RowDesc Amount(std::string label, std::string_view counter) {
  return {std::move(label), counter, RowKind::Amount};
}

// One counted row per hand category, in the order given, labelled as the game names them.
std::vector<RowDesc> CategoryRows(GameType game, std::initializer_list<PokerHandType> order);

// The flush lengths of High Card Flush, longest first.
std::vector<RowDesc> FlushRows();

// The page of a game in a panel's table, filled; none for a game the table lacks.
std::optional<Page> FillFrom(const std::map<GameType, PageDesc>& pages, GameType type);

inline void Append(std::vector<RowDesc>& rows, std::vector<RowDesc> more) {
  for (RowDesc& row : more) rows.push_back(std::move(row));
}

}  // namespace baize::StatPage
