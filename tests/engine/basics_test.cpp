/*
 * Checks the engine's small services one by one: the clock, random numbers, resource lookup, rich
 * text and localized texts. Each test builds its own object from fixed input, such as a set time,
 * a seed or a folder of tiny files, so results repeat from run to run. The last test is different
 * in that it reads the project's own assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/clock.h"
#include "engine/localization.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/rich_text.h"

namespace baize::engine {
namespace {

TEST(AppClock, ReadsUtcPlusSevenAsTicksSinceYearOne) {
  // The clock takes a function that returns UTC milliseconds. Zero gives the ticks of 1970,
  // 621355968000000000, plus seven hours of 36,000,000,000 ticks each.
  AppClock epoch([] { return int64_t{0}; });
  EXPECT_EQ(epoch.Ticks(), 621356220000000000);
  const DateTime at = epoch.Now();
  EXPECT_EQ((std::array{at.year, at.month, at.day, at.hour, at.minute}), (std::array{1970, 1, 1, 7, 0}));
  EXPECT_EQ(at.dayOfWeek, 4);  // a Thursday

  // Seven hours on, this is 06:59:59 on 1 March, so the shift crosses a leap day and a month end.
  // Day 61 is 31 + 29 + 1. ToTicks has to take the shifted fields as they are, without adding the
  // seven hours again.
  AppClock leap([] { return int64_t{1709251199000}; });  // 2024-02-29 23:59:59 UTC
  const DateTime late = leap.Now();
  EXPECT_EQ((std::array{late.year, late.month, late.day, late.hour}), (std::array{2024, 3, 1, 6}));
  EXPECT_EQ(late.dayOfYear, 61);
  EXPECT_EQ(AppClock::ToTicks(late), leap.Ticks());
}

TEST(RandomSource, IntegerRangesExcludeTheUpperBoundAndFloatsReachBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  // Each starts at the opposite end, so the first draw already moves them.
  float lo = 1;
  float hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float f = random.Range(0.F, 1.F);
    ASSERT_GE(f, 0.F);
    ASSERT_LE(f, 1.F);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  // Of 200,000 even draws about 20 should fall within 0.0001 of each end, so both limits are
  // passed with plenty to spare.
  EXPECT_LT(lo, 1e-4F);
  EXPECT_GT(hi, 1 - 1e-4F);
  Random a(99);
  Random b(99);
  EXPECT_EQ(a.NextU64(), b.NextU64());  // a seed repeats a game
}

TEST(ResourcesByPath, IgnoreCaseSlashDirectionAndExtension) {
  const auto root = std::filesystem::temp_directory_path() / "baize-resources-test";
  // The folder name is fixed, so files left by a run that stopped early are cleared first.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "cardBack");
  std::filesystem::create_directories(root / "Sounds");
  for (const char* file :
       {"cardBack/cardBack.png", "Sounds/win.wav", "Sounds/card2.wav", "Sounds/card10.wav", "Sounds/LICENSE"}) {
    std::ofstream(root / file) << "x";
  }
  Resources resources(root);
  for (const char* path : {"cardBack/CardBack", "cardback/cardBack", "CARDBACK\\cardback", "cardBack/cardBack.png"}) {
    EXPECT_TRUE(resources.Exists(path)) << path;
  }
  EXPECT_TRUE(resources.Exists("Sounds\\win"));
  EXPECT_FALSE(resources.Exists("Sounds/lose"));
  // Names come back in lower case and without extension. Digits are compared as numbers, so card2
  // precedes card10, and LICENSE, which has no extension, is not listed.
  EXPECT_EQ(resources.ListFolder("sounds"), (std::vector<std::string>{"sounds/card2", "sounds/card10", "sounds/win"}));
  std::filesystem::remove_all(root);
}

TEST(RichText, ParsesOurTagsAndKeepsEverythingElseAsText) {
  const auto runs = ParseRichText("Win <b>250</b> <color=#E8C36A><size=40>gold</size></color> <i>x</i> <b>open");
  // The six are "Win ", the bold 250, a single space, gold, the text around x, and the bold
  // "open".
  ASSERT_EQ(runs.size(), 6U);
  EXPECT_EQ(runs[0].text, "Win ");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].text, "250");
  EXPECT_EQ(runs[3].text, "gold");
  EXPECT_EQ(runs[3].size, 40);
  ASSERT_TRUE(runs[3].color);
  EXPECT_NEAR(runs[3].color->r, 0xE8 / 255.F, 1e-6);
  EXPECT_EQ(runs[4].text, " <i>x</i> ");                       // unknown tags stay
  EXPECT_TRUE(runs[5].bold);                                   // an open tag holds to the end
  EXPECT_EQ(StripRichText("a</b><size=x>"), "a</b><size=x>");  // a stray close or a bad value is text
}

TEST(RichText, EscapedTextFromAPersonNeverBecomesMarkup) {
  const std::string name = "<b>Bob</b><color=red>";
  const auto runs = ParseRichText("<b>Hi </b>" + EscapeRichText(name));
  // Only the tag written here makes a run bold; the escaped name stays one plain run, and
  // stripping gives back the exact name.
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[1].text, name);  // shown as it stands
  EXPECT_FALSE(runs[1].bold);
  EXPECT_FALSE(runs[1].color);
  EXPECT_EQ(StripRichText(EscapeRichText(name)), name);
}

}  // namespace
}  // namespace baize::engine

namespace baize::engine {
namespace {

TEST(Texts, EveryKeyTheHandNamesAskForHasItsText) {
  Resources resources(BAIZE_SOURCE_ASSETS);
  Localization texts(resources, "en");
  for (const char* key : {"high card", "one pair", "two pair", "three of kind", "straight", "flush", "full house",
                          "four of kind", "straight flush", "royal flush", "win", "lose"}) {
    // Get returns the key itself when it has no text, so a result equal to the key means a missing
    // entry.
    EXPECT_NE(texts.Get(key), key) << key;
  }
  EXPECT_EQ(texts.Get("no such key"), "no such key");
}

}  // namespace
}  // namespace baize::engine
