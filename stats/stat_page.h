// The data of a statistics page: its title, rows and hand rows, built from the reporters with
// no window, so both panels and the tests read the same figures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_type.h"
#include "shell/money.h"

namespace baize::StatPage {

enum class RowKind {
  Counted,  // a count out of the game's hands
  Share,    // the game's hands out of every game's
  Plain,    // a whole number alone
  Amount,   // money alone
};

struct RowDesc {
  std::string label = {};
  std::string_view counter = {};  // a reporter's counter suffix
  RowKind kind = RowKind::Counted;
};

struct PageDesc {
  GameType type;
  std::string title = {};
  std::vector<RowDesc> rows = {};
  std::string analytics = {};  // the parameter of the page's analytics event; empty for none
  bool bestHand = false;
  bool worstHand = false;
  bool scrollBar = false;
};

struct Row {
  RowKind kind;
  std::string label = {};
  int64_t count = 0;
  int64_t total = 0;
  float percent = 0;  // not a number or infinite when total is 0
  Money value = {};
};

struct Page {
  GameType type = GameType::ALL_IN_ONE;
  std::string title = {};
  std::vector<Row> rows;
  std::optional<std::array<int, 5>> bestHand;
  std::optional<std::array<int, 5>> worstHand;
  std::string analytics = {};
  bool scrollBar = false;
  bool canReset = false;
};

// Fills a page from its desc and the game's reporter.
Page Fill(const PageDesc& desc);

// The single-game menu's page of a game; none for an edition without a page.
std::optional<Page> IsolatePage(GameType type);
// Whether that page exists, without reading the game's counters.
bool HasIsolatePage(GameType type);
// The collection panel's page of a game; none for a game without one (the all-games page
// and pai gow are not rows).
std::optional<Page> CollectionPage(GameType type);

// The collection panel's title of a game: "All Game" for ALL_IN_ONE.
std::string CollectionTitle(GameType type);

// "3/8"; the text a counted row ends on.
std::string CountText(int64_t count, int64_t total);
// "37.5%"; a total of 0 reads "0%".
std::string PercentText(float percent);
// The text a value row ends on: abbreviated money in whole chips, or plain digits.
std::string ValueText(const Row& row);

}  // namespace baize::StatPage
