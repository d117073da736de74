// Hand texts, colour tags and pictures kept on the device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/rich_text.h"
#include "engine/world.h"
#include "shell/color_text.h"
#include "shell/hand_texts.h"
#include "shell/image_files.h"
#include "shell/ui_hooks.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

// The hundreds give the category and the last two digits the rank: 714 is category 7 with rank 14,
// Four of Ace, and 13 has no category, hence King high. Without is5Card the categories are read
// differently: 500 is a straight and 400 a flush, and 714 becomes Three of kind.
TEST(HandTexts, NameHandValuesByRankOrByTheirLocalisedCategory) {
  testing::TestWorld world(1, BAIZE_SOURCE_ASSETS);
  struct Case {
    int value;
    bool is5Card;
    const char* text;
  };
  const Case cases[] = {
      {105, true, "Pair of 5"},      {714, true, "Four of Ace"},     {311, true, "Three of Jack"},
      {13, true, "King high"},       {300, true, "Three of a Kind"},  // not in 301..399: the category's localised text
      {214, true, "Two Pair"},       {614, true, "Full House"},      {1909, true, "Super Royal Flush"},
      {10014, true, "Five Aces"},    {10000, true, "High Card"},     {200, false, "High card"},
      {600, false, "High card"},     {500, false, "Straight"},       {400, false, "Flush"},
      {714, false, "Three of kind"}, {914, false, "Royal flush"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utility::GetRankStringFromInt(c.value, c.is5Card), c.text) << c.value;
}

// The category is the value's hundreds, whatever the rank: 299 is still two pair. 10014 converts
// to Highcard here, although its text is Five Aces, so the two functions must not be swapped for
// each other.
TEST(HandTexts, CategoriesConvertBothWays) {
  using T = PokerHandType;
  const std::pair<int, T> values[] = {{114, T::OnePair},     {299, T::TwoPair},       {305, T::ThreeOfKind},
                                      {405, T::Straight},    {513, T::Flush},         {610, T::FullHouse},
                                      {702, T::FourOfKind},  {805, T::StraightFlush}, {900, T::RoyalFlush},
                                      {1900, T::SuperRoyal}, {10014, T::Highcard},    {12, T::Highcard}};
  for (const auto& [value, type] : values) {
    EXPECT_EQ(Utility::ConvertRankIntToPokerHandType(value), type) << value;
    // The way back loses the rank: 513 becomes a flush and then 513 / 100 * 100 = 500. Values
    // under 100 and from 10000 up do not come back this way and are left out.
    if (value < 10000 && value >= 100) EXPECT_EQ(Utility::GetIntFromPokerHandType(type), value / 100 * 100);
  }
  EXPECT_EQ(Utility::GetIntFromPokerHandType(T::FiveAce), 0);
  // A number outside the enumeration also gives 0, rather than reading past a table.
  EXPECT_EQ(Utility::GetIntFromPokerHandType(static_cast<T>(17)), 0);
  EXPECT_EQ(Utility::ConvertRankIntToString(-3), "high card");
  // The same category is named by game: one pair is Jacks or Better in video poker and One Pair in
  // blackjack.
  EXPECT_EQ(Utility::GetHandTypeString(T::OnePair, GameType::VIDEO_POKER), "Jacks or Better");
  EXPECT_EQ(Utility::GetHandTypeString(T::OnePair, GameType::BLACKJACK), "One Pair");
  EXPECT_EQ(Utility::GetHandTypeString(T::SuperRoyal, GameType::BONUS_SIX), "Royal Flush");
  EXPECT_EQ(Utility::GetHandTypeString(T::FlushHeart, GameType::BONUS_SIX), "High Card");
  EXPECT_EQ(Utility::GetCardNameFromRank(1), "");
  EXPECT_EQ(Utility::GetCardNameFromRank(0), "A");
  EXPECT_EQ(Utility::GetCardNameFromRank(52), "Joker");
}

TEST(UiHelpers, AColourTagShowsItsTextAsItStands) {
  EXPECT_EQ(Utility::InsertColorToText("+250", "00FF00"), "<color=#00FF00>+250</color>");
  const std::string name = Utility::InsertColorToText("<b>Rich</b>", "E8C36A");
  const auto runs = engine::ParseRichText(name);
  // A single run means that the tags inside the name did not split it.
  ASSERT_EQ(runs.size(), 1U);
  std::string shown = runs[0].text;
  // In UTF-8 each byte of a character outside ASCII has its high bit set, so this removes the
  // joiners whole and leaves the plain letters and brackets of the name.
  std::erase_if(shown, [](char c) { return (static_cast<unsigned char>(c) & 0x80U) != 0; });  // invisible joiners
  EXPECT_EQ(shown, "<b>Rich</b>") << "a name cannot add tags of its own";
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[0].color.has_value());
  // The code tries to close its own tag early and open another; stripping the markup must still
  // leave just the text.
  EXPECT_EQ(engine::StripRichText(Utility::InsertColorToText("x", "00FF00><b")), "x") << "nor can a colour code";
}

// Answers before Download returns, with whatever the test has set, so the wait measured below
// comes from the routine and not from the download.
struct FakeWeb : ImageDownloader {
  std::string bytes;
  std::string error;
  void Download(const std::string&, std::function<void(std::string, std::string)> done) override { done(bytes, error); }
};

TEST(Pictures, KeptByPlainNamesInsideTheDataFolderOnly) {
  testing::TestWorld world;
  Utility::saveImage("icons/game_12.png", "PNG1");
  Utility::saveImage("icons/game_12.png", "PNG2");
  EXPECT_EQ(Utility::LoadImage("icons/game_12.png"), "PNG2") << "replaced";
  EXPECT_TRUE(fs::exists(world.DataDir() / "images" / "icons" / "game_12.png"));

  // Each name breaks one rule or more: climbing out by parent steps, starting at a root or a
  // drive, backslashes, a leading dot, an empty part, no name at all, or a space.
  for (const char* name : {"../escape.png", "icons/../../escape.png", "/tmp/escape.png", "C:\\escape.png",
                           "icons\\escape.png", ".hidden", "icons//x.png", "", "icons/x png"}) {
    // Two refusals are expected for each name, one from saving and one from loading, so the count
    // has to be taken afresh each time.
    const uint64_t warnings = world->GetLog().WarningCount();
    Utility::saveImage(name, "bad");
    EXPECT_FALSE(Utility::LoadImage(name).has_value()) << name;
    EXPECT_EQ(world->GetLog().WarningCount(), warnings + 2) << name << ": refused, with a word in the log";
  }
  // This is where both names with parent steps would land if they were simply joined to the images
  // folder.
  EXPECT_FALSE(fs::exists(world.DataDir() / "escape.png"));
  EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "escape.png"));

  // The avatars folder was never made, which earns a warning. The icons folder exists from the
  // saves above, so a file missing there is quietly reported as absent, and the total rises by one
  // over both loads.
  const uint64_t warnings = world->GetLog().WarningCount();
  EXPECT_FALSE(Utility::LoadImage("avatars/none.png").has_value());
  EXPECT_EQ(world->GetLog().LastWarning(), "Directory does not exist");
  EXPECT_FALSE(Utility::LoadImage("icons/none.png").has_value());
  EXPECT_EQ(world->GetLog().WarningCount(), warnings + 1) << "a missing file is no warning";
}

TEST(Pictures, ADownloadIsSavedATenthOfASecondAfterItArrivesUnlessItFailed) {
  testing::TestWorld world;
  FakeWeb web;
  UiHooks::Get().images = &web;
  // The download is a routine, and a routine needs a component to run on.
  auto& owner = engine::Node::Create(world->LayerRoot(engine::Layer::Table), "menu").AddComponent<engine::Component>();
  web.bytes = "icon";
  owner.StartRoutine(Utility::DownloadImage("https://example.invalid/a.png", "icons/a.png"));
  // Five frames are 0.083 s, still short of the tenth of a second; the sixth completes it.
  world.Frames(5);
  EXPECT_FALSE(fs::exists(world.DataDir() / "images/icons/a.png"));
  world.Frames(1);
  EXPECT_EQ(Utility::LoadImage("icons/a.png"), "icon");

  // The bytes are still set from before, so it is the error alone that keeps the file from being
  // written. Twenty frames are 0.33 s, well past the usual delay.
  web.error = "404";
  owner.StartRoutine(Utility::DownloadImage("https://example.invalid/b.png", "icons/b.png"));
  world.Frames(20);
  EXPECT_FALSE(fs::exists(world.DataDir() / "images/icons/b.png"));
}

TEST(Pictures, BorderFindersSkipWhiteFromEachSide) {
  // 4 x 3, row 0 at the bottom; one dark pixel at (1, 1) and one at (2, 2).
  Utility::PixelImage image{4, 3, std::vector<engine::Color>(12, engine::Color{})};
  // A pixel's index is row times width plus column: (1, 1) is 5 and (2, 2) is 10. The marked rows
  // are 1 and 2, so the bottom is 1 and the top 2; the columns give left 1 and right 2.
  image.pixels[1 * 4 + 1] = engine::Color{0, 0, 0, 1};
  image.pixels[2 * 4 + 2] = engine::Color{0.5F, 0.5F, 0.5F, 1};
  EXPECT_EQ(Utility::FindTop(image), 2);
  EXPECT_EQ(Utility::FindBottom(image), 1);
  EXPECT_EQ(Utility::FindLeft(image), 1);
  EXPECT_EQ(Utility::FindRight(image), 2);
  // With nothing but white there is no border to find, and the answer is 0. That equals a real
  // border in the first row or column, so a caller cannot tell the two apart.
  Utility::PixelImage blank{2, 2, std::vector<engine::Color>(4, engine::Color{})};
  EXPECT_EQ(Utility::FindTop(blank), 0);
  EXPECT_EQ(Utility::FindRight(blank), 0);
  // Half-transparent white does not count as transparent.
  EXPECT_FALSE(Utility::IsPixelTransparent(engine::Color{1, 1, 1, 0.5F}));
}

}  // namespace
}  // namespace baize
