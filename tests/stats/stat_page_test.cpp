/*
 * Checks the figures behind the statistics panels: the rows, titles and event names of a game's
 * page, the slices of the pies, the bars of the biggest wins, and the count-up text of a row. A
 * test feeds counts into the StatController reporters or hands into UserController, then builds a
 * page, pie or bar list and reads it as plain data. Building comes after feeding in each test that
 * checks figures, since a built page holds the numbers of that moment. The last test instead runs
 * a row component on a scene node through timed frames.
 */
#include "stats/stat_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets.h"
#include "shell/build_flavour.h"
#include "shell/user_controller.h"
#include "stats/chart_data.h"
#include "stats/exchange_sort.h"
#include "stats/stat_controller.h"
#include "stats/stat_info_item.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using enum GameType;
using StatPage::RowKind;

// Row order is kept, so the tests can check a row's place by front(), back() or an index as well
// as its text.
std::vector<std::string> Labels(const StatPage::Page& page) {
  std::vector<std::string> labels;
  for (const auto& row : page.rows) labels.push_back(row.label);
  return labels;
}

// Returns the first row with this label, as a reference into the page, so the page must outlive
// the result. A missing label throws, which fails the test with the label named instead of handing
// back an empty row.
const StatPage::Row& RowNamed(const StatPage::Page& page, const std::string& label) {
  for (const auto& row : page.rows) {
    if (row.label == label) return row;
  }
  throw std::runtime_error("no row " + label);
}

TEST(StatPage, RowTextsEndAsTheyShouldAndATotalOfZeroReadsZeroPercent) {
  EXPECT_EQ(StatPage::CountText(3, 8), "3/8");
  EXPECT_EQ(StatPage::PercentText(37.5F), "37.5%");
  EXPECT_EQ(StatPage::PercentText(200.0F / 3.0F), "66.7%");
  // In float, 0/0 is not a number and 100/0 is infinite. Both come from a total of zero, and both
  // must read as 0% and not as "nan" or "inf".
  EXPECT_EQ(StatPage::PercentText(0.0F / 0.0F), "0%");
  EXPECT_EQ(StatPage::PercentText(100.0F / 0.0F), "0%");
  // Amounts are shortened by thousands. The step after K is not taken at 2500000, which reads
  // 2500K, while 10^20 reads 100Quin, a hundred times 10^18. Below a thousand there is no suffix,
  // and 999.6 rounds up to 1000.
  const std::pair<const char*, const char*> money[] = {
      {"12345", "12.3K"}, {"2500000", "2500K"}, {"100000000000000000000", "100Quin"}, {"999.6", "1000"}};
  for (const auto& [amount, text] : money) {
    StatPage::Row row{RowKind::Amount, "Biggest Win: "};
    row.value = Money::Parse(amount).value();
    EXPECT_EQ(StatPage::ValueText(row), text) << amount;
  }
  StatPage::Row plain{RowKind::Plain, "Highest Streak: "};
  plain.value = 7;
  EXPECT_EQ(StatPage::ValueText(plain), "7");
}

// The same game can have different rows on its two pages. The fifth row of VIDEO_POKER is Jacks or
// Better on the collection page and Royal Flush on its own page, though both pages have 13 rows.
// Labels are compared exactly, so "Biggest Win: " and "Biggest win: " are two different labels.
TEST(StatPage, EachPanelHasItsOwnRowsForAGame) {
  testing::TestWorld world;
  struct Case {
    GameType type;
    bool collection;
    size_t rows;
    const char* first;
    const char* fifth;  // "" when the page has fewer
  };
  const Case cases[] = {
      {ULTIMATE_TEXAS_HOLDEM, true, 16, "Hands: ", "Biggest Win: "},
      {VIDEO_POKER, true, 13, "Hands: ", "Jacks or Better"},
      {LUCKY_LADY_BLACKJACK, true, 13, "Hands: ", "Biggest Win: "},
      {BACCARAT, true, 5, "Hands: ", "Biggest Win: "},
      {SICBO, true, 3, "Hands: ", ""},
      {RED_DOG, true, 10, "Hands: ", "Biggest Win: "},
      {ULTIMATE_TEXAS_HOLDEM, false, 15, "Hands: ", "Biggest win: "},
      {OMAHA_POKER, false, 8, "Hands: ", "Folded: "},
      {POKER_Bo, false, 4, "Bets: ", ""},
      {VIDEO_POKER, false, 13, "Hands: ", "Royal Flush"},
      {HORSE_RACE, true, 4, "Hands: ", ""},
  };
  for (const Case& c : cases) {
    auto page = c.collection ? StatPage::CollectionPage(c.type) : StatPage::IsolatePage(c.type);
    // Stops here when there is no page, because the lines below dereference it.
    ASSERT_TRUE(page) << static_cast<int>(c.type);
    const auto labels = Labels(*page);
    EXPECT_EQ(labels.size(), c.rows) << page->title;
    EXPECT_EQ(labels.front(), c.first) << page->title;
    EXPECT_EQ(labels.size() > 4 ? labels[4] : "", c.fifth) << page->title;
  }
  EXPECT_EQ(Labels(*StatPage::CollectionPage(BACCARAT))[3], "Tie: ");
  EXPECT_EQ(Labels(*StatPage::CollectionPage(VIDEO_POKER)).back(), "Royal Flush");
  EXPECT_EQ(Labels(*StatPage::CollectionPage(ULTIMATE_TEXAS_HOLDEM)).back(), "High Card");
  EXPECT_EQ(StatPage::CollectionPage(WAR)->title, "Casino War");
  EXPECT_EQ(StatPage::CollectionPage(CARIBEAN_POKER)->title, "Carribean Stud");
  // The two biggest-win rows of the hold'em ring games' single-game pages.
  auto texas = Labels(*StatPage::IsolatePage(TEXAS_HOLDEM));
  EXPECT_EQ(std::count(texas.begin(), texas.end(), "Biggest win: "), 1);
  EXPECT_EQ(std::count(texas.begin(), texas.end(), "Biggest Win: "), 1);
  EXPECT_EQ(std::count(texas.begin(), texas.end(), "Royal Flush: "), 1);
  // A game without a page gives an empty result that callers must test for. The two lists differ:
  // OMAHA_POKER has just its own page and BACCARAT just a collection page, while BLACKJACK_TRAINER
  // has neither.
  for (GameType none : {PAI_GOW_POKER, OMAHA_POKER, POKER_Bo, BLACKJACK_TRAINER, ALL_IN_ONE}) {
    EXPECT_FALSE(StatPage::CollectionPage(none)) << static_cast<int>(none);
  }
  for (GameType none : {BACCARAT, HORSE_RACE, SICBO, BLACKJACK_TRAINER}) {
    EXPECT_FALSE(StatPage::IsolatePage(none)) << static_cast<int>(none);
  }
  EXPECT_TRUE(StatPage::IsolatePage(SPANISH21)->canReset);
  EXPECT_FALSE(StatPage::IsolatePage(JUBILEE_DRAW)->canReset);
  EXPECT_TRUE(StatPage::IsolatePage(ULTIMATE_TEXAS_HOLDEM)->scrollBar);
}

// Event names are compared letter for letter, with their mixed case and spacing, as in
// highCardFlush and Crazy Four. The two kinds of page have separate tables because a game's event
// on one does not settle its event on the other. Pages are dereferenced unchecked, so a table may
// list just those games that have that page.
TEST(StatPage, EachPageLogsItsOwnEventOrNone) {
  testing::TestWorld world;
  const std::pair<GameType, const char*> collection[] = {
      {JUBILEE_DRAW, "JubileeDraw"},
      {BLACKJACK, "Blackjack"},
      {SPANISH21, "Spanish21"},
      {BAN_LUCK, "BanLuck"},
      {CARIBEAN_POKER, "CaribbeanStud"},
      {STUD5, "Stud5"},
      {TEXAS_HOLDEM, "TexasHoldem"},
      {SICBO, "Sicbo"},
      {BACCARAT, "Baccarat"},
      {HIGH_LOW, "HighLow"},
      {VIDEO_POKER, ""},
      {ULTIMATE_TEXAS_HOLDEM, ""},
      {LET_IT_RIDE, "LetItRide"},
      {MIS_STUD, ""},
      {THREE_CARD_POKER, "ThreeCardPoker"},
      {HORSE_RACE, "HorseRace"},
      {HIGH_CARD_FLUSH, "highCardFlush"},
      {CARIBBEAN_BLACKJACK, "Caribbean Blackjack"},
      {RED_DOG, "Red Dog"},
      {THREE_CARD_HOLDEM, "Three Card Holdem"},
      {LUCKY_LADY_BLACKJACK, "Lucky Lady Blackjack"},
      {WAR, ""},
      {BONUS_SIX, ""},
      {THREE_CARD_BLACKJACK, "Three Card Blackjack"},
      {CRAZY_FOUR, "Crazy Four"},
      {POKER_WAR, ""},
  };
  for (const auto& [type, event] : collection) {
    EXPECT_EQ(StatPage::CollectionPage(type)->analytics, event) << static_cast<int>(type);
  }
  const std::pair<GameType, const char*> isolate[] = {
      {JUBILEE_DRAW, "JubileeDraw"},
      {CARIBEAN_POKER, ""},
      {BLACKJACK, ""},
      {BAN_LUCK, ""},
      {TEXAS_HOLDEM, ""},
      {THREE_CARD_POKER, ""},
      {HIGH_LOW, ""},
      {LET_IT_RIDE, "LetItRide"},
      {MIS_STUD, ""},
      {SPANISH21, ""},
      {OMAHA_POKER, ""},
      {VIDEO_POKER, ""},
      {ULTIMATE_TEXAS_HOLDEM, ""},
      {HIGH_CARD_FLUSH, "highCardFlush"},
      {CRAZY_FOUR, "Crazy Four"},
      {POKER_Bo, "Roulette Poker"},
  };
  for (const auto& [type, event] : isolate) {
    EXPECT_EQ(StatPage::IsolatePage(type)->analytics, event) << static_cast<int>(type);
  }
}

// Ten rounds with two draws make the push row 2/10 and 20.0% on both pages, and the one reported
// flush of five cards lands in the row of that length.
TEST(StatPage, CountsComeFromTheGamesReporter) {
  testing::TestWorld world;
  auto& flush = StatController::HighCardFlush();
  for (int i = 0; i < 10; ++i) flush.ReportRound();
  flush.ReportDraw();
  flush.ReportDraw();
  flush.ReportHighFlush(5);
  // Another game's rounds bring the overall total to 120, so that the collection's hands row,
  // 10/120 or 8.3%, differs from a share of this game alone.
  StatController::Blackjack().Seed(StatReporter::Counter::Round, 110);
  for (bool collection : {false, true}) {
    auto page = collection ? StatPage::CollectionPage(HIGH_CARD_FLUSH) : StatPage::IsolatePage(HIGH_CARD_FLUSH);
    const auto& push = RowNamed(*page, "Push: ");
    EXPECT_EQ(StatPage::CountText(push.count, push.total), "2/10");
    EXPECT_EQ(StatPage::PercentText(push.percent), "20.0%");
    EXPECT_EQ(RowNamed(*page, "5 card flush").count, 1);
  }
  // The collection's hands row is a share of every game's hands.
  const auto collection = StatPage::CollectionPage(HIGH_CARD_FLUSH);
  const auto& hands = RowNamed(*collection, "Hands: ");
  EXPECT_EQ(StatPage::CountText(hands.count, hands.total), "10/120");
  EXPECT_EQ(StatPage::PercentText(hands.percent), "8.3%");
  // Nothing played: every counted row reads 0/0 and 0%.
  const auto untouched = StatPage::IsolatePage(JUBILEE_DRAW);
  for (const auto& row : untouched->rows) {
    if (row.kind == RowKind::Counted) EXPECT_EQ(StatPage::PercentText(row.percent), "0%") << row.label;
  }
}

TEST(StatPage, HandRowsShowTheStoredHandsOnlyOnceOneIsStored) {
  testing::TestWorld world;
  EXPECT_FALSE(StatPage::IsolatePage(OMAHA_POKER)->bestHand);
  EXPECT_FALSE(StatPage::IsolatePage(OMAHA_POKER)->worstHand);
  // Six cards are logged but a page has room for five, so the last one, 32, is dropped.
  const int super[] = {0, 48, 44, 40, 36, 32};
  UserController::GetInstance().LogHighestHand(super, 1900, OMAHA_POKER);
  const int low[] = {1, 6, 11, 15, 20};
  UserController::GetInstance().LogLowestHand(low, 5, OMAHA_POKER);
  auto page = StatPage::IsolatePage(OMAHA_POKER);
  EXPECT_EQ(page->bestHand, (std::array<int, 5>{0, 48, 44, 40, 36}));
  EXPECT_EQ(page->worstHand, (std::array<int, 5>{1, 6, 11, 15, 20}));
  EXPECT_FALSE(StatPage::CollectionPage(BLACKJACK)->bestHand);
}

// The order is descending. Comparing the first place with each later one swaps A and C, and the
// tie of A and B swaps nothing, which leaves C, B, A. A stable sort would give C, A, B, so
// replacing the algorithm would change the order of tied bars.
TEST(StatChart, ExchangeSortKeepsTheOrderItLeavesForTies) {
  std::vector<std::pair<char, int>> bars = {{'A', 0}, {'B', 0}, {'C', 5}};
  ExchangeSort(bars, [](const auto& bar) { return bar.second; });
  EXPECT_EQ(bars[0].first, 'C');
  EXPECT_EQ(bars[1].first, 'B');
  EXPECT_EQ(bars[2].first, 'A');
}

// Each reporter is seeded with its own type number, which makes the counts distinct and the
// ranking predictable. A limit of 4 leaves three named slices, and the rest are gathered into
// Other: of 395 in total, Poker War takes 31, the next two 59 together, and Other 305.
TEST(StatChart, PiesNameTheLargestGamesAndEverySliceIsAShareOfTheCaption) {
  testing::TestWorld world;
  for (auto* r : Utility::GetListReporter()) {
    r->Seed(StatReporter::Counter::Round, static_cast<int>(r->ReporterType()));
    r->Seed(StatReporter::Counter::Win, static_cast<int>(r->ReporterType()));
  }
  for (auto type : {StatChart::WinLosePieType::TOTAL, StatChart::WinLosePieType::WIN}) {
    const StatChart::Pie pie = StatChart::BuildPie(type, 4);
    ASSERT_EQ(pie.slices.size(), 4U);
    EXPECT_EQ(pie.slices[0].name, "Poker War");
    EXPECT_EQ(pie.slices[0].value, 31);
    EXPECT_EQ(pie.slices[1].name, "Crazy Four");
    EXPECT_EQ(pie.slices[2].name, "Three Card Blackjack");
    EXPECT_EQ(pie.slices[3].name, "Other");
    EXPECT_EQ(pie.slices[3].value, 305);
    float sum = 0;
    for (const auto& slice : pie.slices) sum += slice.fraction;
    EXPECT_NEAR(sum, 1.0F, 1e-5F);
  }
  EXPECT_EQ(StatChart::BuildPie(StatChart::WinLosePieType::TOTAL, 4).caption, "Total hands: 395");
  EXPECT_EQ(StatChart::BuildPie(StatChart::WinLosePieType::WIN, 4).caption, "Total win: 395");
  EXPECT_EQ(StatChart::SliceLabel(0.1234F), "12.3%");
}

// Blackjack and Sicbo tie at 10, and both have to survive: the caption is 30 + 10 + 10 = 50, so
// Texas Hold'em takes 0.6. Three games fit within the limit of 6, so there is no Other slice.
TEST(StatChart, TwoGamesOfOneCountAreNamedInListOrderAndTheCaptionCountsBoth) {
  testing::TestWorld world;
  StatController::TexasHoldem().Seed(StatReporter::Counter::Win, 30);
  StatController::Blackjack().Seed(StatReporter::Counter::Win, 10);
  StatController::Sicbo().Seed(StatReporter::Counter::Win, 10);
  const StatChart::Pie pie = StatChart::BuildPie(StatChart::WinLosePieType::WIN, 6);
  EXPECT_EQ(pie.caption, "Total win: 50");
  ASSERT_EQ(pie.slices.size(), 3U);
  EXPECT_FLOAT_EQ(pie.slices[0].fraction, 0.6F);
  EXPECT_EQ(pie.slices[1].name, "Blackjack");
  EXPECT_EQ(pie.slices[2].name, "Sicbo");
}

// With a total of zero there is no share to work out, so a pie has no slices at all. The bar list
// still has its five entries, each with a fill of 0 and not the result of a division by zero.
TEST(StatChart, NothingPlayedGivesNoSlicesAndBarsOfNothing) {
  testing::TestWorld world;
  for (auto type :
       {StatChart::WinLosePieType::TOTAL, StatChart::WinLosePieType::WIN, StatChart::WinLosePieType::LOSE}) {
    const StatChart::Pie pie = StatChart::BuildPie(type, 4);
    EXPECT_TRUE(pie.slices.empty());
    EXPECT_EQ(pie.caption.back(), '0');
  }
  const auto bars = StatChart::BuildBars();
  ASSERT_EQ(bars.size(), 5U);
  for (const auto& bar : bars) {
    EXPECT_TRUE(bar.value.IsZero());
    EXPECT_EQ(bar.fill, 0.0F);
  }
}

TEST(StatChart, BiggestWinsSortAsMoneyBeyondAnyFloat) {
  testing::TestWorld world;
  // One chip more than Baccarat's 10^20. A float or double cannot tell the two apart, so Poker War
  // comes first just when the values are compared as Money.
  const Money huge = Money::Parse("100000000000000000001").value();
  StatController::Baccarat().ReportBiggestWin(Money::Parse("100000000000000000000").value());
  StatController::PokerWar().ReportBiggestWin(huge);
  StatController::RedDog().ReportBiggestWin(700);
  const auto bars = StatChart::BuildBars();
  EXPECT_EQ(bars[0].name, "Poker War");
  EXPECT_EQ(bars[0].value, huge);
  EXPECT_EQ(bars[1].name, "Baccarat");
  EXPECT_EQ(bars[2].name, "Red Dog");
  // The largest win fills six sevenths of the height, not all of it.
  EXPECT_FLOAT_EQ(bars[0].fill, 6.0F / 7.0F);
  EXPECT_TRUE(std::isfinite(bars[2].fill));
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

// The total climbs at twice the pace of the count and the fractions are cut off. At 0.5 that is
// 1.5 of 3 and 8 of 8, shown as 1/8; at 0.75 it is 2.25 and 12, shown as 2/12, past the real
// total. At 1 the true figures are shown, 3/8 and not 3/16.
TEST(StatInfoItem, CountsUpWithTheTotalAtDoublePaceAndARefillEndsOnTheNewFigures) {
  EXPECT_EQ(StatInfoItem::CountUpText(3, 8, 0), "0/0");
  EXPECT_EQ(StatInfoItem::CountUpText(3, 8, 0.5F), "1/8");
  EXPECT_EQ(StatInfoItem::CountUpText(3, 8, 0.75F), "2/12");
  EXPECT_EQ(StatInfoItem::CountUpText(3, 8, 1), "3/8");
  testing::TestWorld world;
  engine::Node& node = engine::Node::Create(world->SceneRoot(), "row");
  auto& row = node.AddComponent<StatInfoItem>();
  world.Frames(1);
  row.SetInfo("Wins: ", 3, 8, 37.5F);
  world.Frames(30);
  // Refilled while the first count is still running. The second count must start over and end on
  // 2/3, with nothing left of the 3/8 it replaced.
  row.SetInfo("Wins: ", 2, 3, 200.0F / 3.0F);
  world.Frames(30);
  EXPECT_NE(std::get<std::string>(node.Property("count")), "2/3") << "the new count starts again from 0/0";
  world.Frames(40);
  EXPECT_EQ(std::get<std::string>(node.Property("count")), "2/3");
  EXPECT_EQ(std::get<std::string>(node.Property("percent")), "66.7%");
  // A row can be used again for a plain amount, so the 66.7% of its last use has to be cleared and
  // its percent part hidden.
  row.ShowBasic("Biggest Win: ", 2500000, true);
  EXPECT_EQ(std::get<std::string>(node.Property("percent")), "");
  EXPECT_FALSE(std::get<bool>(node.Property("showPercent")));
  world.Frames(90);
  EXPECT_EQ(std::get<std::string>(node.Property("count")), "2500K");
}

}  // namespace
}  // namespace baize
