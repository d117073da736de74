#include "stats/page_rows.h"

#include <string>

#include "shell/hand_texts.h"
#include "stats/stat_reporters.h"

namespace baize::StatPage {

std::vector<RowSpec> CategoryRows(GameType game, std::initializer_list<PokerHandType> order) {
  std::vector<RowSpec> rows;
  for (PokerHandType type : order) {
    rows.push_back(
        Counted(std::string(Utility::GetHandTypeString(type, game)), StatReporter::HandCategorySuffix(type, game)));
  }
  return rows;
}

}  // namespace baize::StatPage
