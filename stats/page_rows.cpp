/*
 * Builds the row lists that the page tables share and fills a page from a table entry.
 */
#include "stats/page_rows.h"

#include <string>

#include "shell/hand_texts.h"
#include "stats/stat_reporters.h"

namespace baize::StatPage {

std::vector<RowDesc> CategoryRows(GameType game, std::initializer_list<PokerHandType> order) {
  std::vector<RowDesc> rows;
  for (PokerHandType type : order) {
    // The label and the counter suffix come from the same category and game, so a row's text and
    // its number cannot drift apart.
    rows.push_back(
        Counted(std::string(Utility::GetHandTypeString(type, game)), StatReporter::HandCategorySuffix(type, game)));
  }
  return rows;
}

std::vector<RowDesc> FlushRows() {
  return {Counted("7 card flush", "_highFlush7"), Counted("6 card flush", "_highFlush6"),
          Counted("5 card flush", "_highFlush5"), Counted("4 card flush", "_highFlush4"),
          Counted("3 or less", "_highFlush3")};
}

std::optional<Page> FillFrom(const std::map<GameType, PageDesc>& pages, GameType type) {
  auto found = pages.find(type);
  // A missing game is reported as no page, and Fill is reached just for entries that exist.
  if (found == pages.end()) return std::nullopt;
  return Fill(found->second);
}

}  // namespace baize::StatPage
