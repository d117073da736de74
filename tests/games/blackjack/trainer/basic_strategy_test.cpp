// The strategy tables the trainer computes and reads: cells against figures worked out by hand,
// the whole default chart, rules every one of the 72 tables keeps, the loader's reading of odd
// texts, the lookup's keys and the cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "games/blackjack/trainer/basic_strategy_generator.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "games/blackjack/trainer/strategy_text_source.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using testing::C;
using Kind = BlackjackTrainerPlayerHandKind;
using A = BlackjackTrainerAction;

// In order: deck count, dealer hits soft 17, the Double flag, surrender kind, peek. The Double
// flag does not bar a plain double: the single-deck rules below have it off and still expect DH on
// 11 against an ace.
constexpr BlackjackTrainerRules kDefault{4, true, true, 0, true};

// The default table through the process's shared source, so that the tests compute it once.
const std::string& DefaultText() {
  // The static runs its lambda on the first call alone and keeps the string until the process
  // ends, so the returned reference stays valid across tests.
  static const std::string text = [] {
    const auto pending = StrategyTextSource::Request(kDefault);
    while (!pending->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return pending->Text();
  }();
  return text;
}

// Takes the rules by value, so a constant such as kDefault stays as it was; change edits the copy
// by reference and that copy is returned.
BlackjackTrainerRules With(BlackjackTrainerRules rules, auto change) {
  change(rules);
  return rules;
}

// Values are expected results per unit staked, so the higher one wins: 16 against a ten hits
// because -0.532 beats -0.540. A pair's row is the value of one card, not the total, and dealer 11
// is the ace.
TEST(BasicStrategy, ExpectationsOfTheDefaultTable) {
  struct Case {
    Kind kind;
    int row, dealer;
    double stand, hit;
    std::optional<double> split;
  };
  for (const Case& c : {Case{Kind::Hard, 16, 10, -0.540, -0.532, {}}, Case{Kind::Soft, 18, 9, -0.182, -0.097, {}},
                        Case{Kind::Pair, 8, 11, -0.593, -0.536, -0.513}}) {
    const StrategyCellValues v = EvaluateStrategyCell(kDefault, c.kind, c.row, c.dealer);
    // The hand figures are rounded to three places and may be off by 0.0005; 0.0006 allows for
    // that and stays far below the 0.008 that decides 16 against a ten.
    EXPECT_NEAR(v.stand, c.stand, 0.0006) << c.row << " v " << c.dealer;
    EXPECT_NEAR(v.hit, c.hit, 0.0006) << c.row << " v " << c.dealer;
    if (c.split) EXPECT_NEAR(*v.split, *c.split, 0.0006);
  }
  // A hard 20 is two different ten cards: the ten-ten it is worked out on weighs no split.
  EXPECT_FALSE(EvaluateStrategyCell(kDefault, Kind::Hard, 20, 6).split);
}

// A two-letter code names the preferred play and then the fallback where that play is not offered:
// RH is surrender, else hit, and DS is double, else stand.
TEST(BasicStrategy, CellsThatDependOnTheRules) {
  const auto surrender = With(kDefault, [](auto& r) { r.surrenderKind = 1; });
  // Built on surrender, not on kDefault, so surrender kind 1 stays in force; that is why 15
  // against a ten can expect RH here.
  const auto stand17 = With(surrender, [](auto& r) { r.hitSoft17 = false; });
  const BlackjackTrainerRules single{1, false, false, 0, true};
  // Without the peek, a double or split puts out more money before a dealer blackjack is ruled
  // out. The three cells checked become H, where the default chart has DH for 11 against a ten and
  // P for both pairs.
  const auto noPeek = With(kDefault, [](auto& r) { r.peekForBlackjack = false; });
  struct Case {
    BlackjackTrainerRules rules;
    Kind kind;
    int row, dealer;
    const char* code;
  };
  const std::vector<Case> cases = {
      {kDefault, Kind::Hard, 16, 10, "H"},   {kDefault, Kind::Soft, 18, 9, "H"},  {kDefault, Kind::Pair, 8, 11, "P"},
      {surrender, Kind::Hard, 16, 10, "RH"}, {surrender, Kind::Soft, 18, 9, "H"}, {surrender, Kind::Pair, 8, 11, "RP"},
      {stand17, Kind::Pair, 8, 11, "P"},     {stand17, Kind::Hard, 11, 11, "H"},  {stand17, Kind::Hard, 15, 10, "RH"},
      {single, Kind::Hard, 11, 11, "DH"},    {single, Kind::Pair, 7, 10, "S"},    {single, Kind::Soft, 19, 6, "DS"},
      {noPeek, Kind::Hard, 11, 10, "H"},     {noPeek, Kind::Pair, 8, 10, "H"},    {noPeek, Kind::Pair, 11, 11, "H"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BestPlayCode(EvaluateStrategyCell(c.rules, c.kind, c.row, c.dealer)), c.code)
        << GetFileName(c.rules) << " " << static_cast<int>(c.kind) << " " << c.row << " v " << c.dealer;
  }
}

// Rows as the chart reads them, dealer two to ace.
TEST(BasicStrategy, TheDefaultTableWhole) {
  const std::vector<std::string> expected = {
      "Deck4_Hit17_Double_NoSurrender_Peek",
      "Hard\t2\t3\t4\t5\t6\t7\t8\t9\t10\tA",
      "5 H H H H H H H H H H",
      "6 H H H H H H H H H H",
      "7 H H H H H H H H H H",
      "8 H H H H H H H H H H",
      "9 H DH DH DH DH H H H H H",
      "10 DH DH DH DH DH DH DH DH H H",
      "11 DH DH DH DH DH DH DH DH DH DH",
      "12 H H S S S H H H H H",
      "13 S S S S S H H H H H",
      "14 S S S S S H H H H H",
      "15 S S S S S H H H H H",
      "16 S S S S S H H H H H",
      "17 S S S S S S S S S S",
      "18 S S S S S S S S S S",
      "19 S S S S S S S S S S",
      "20 S S S S S S S S S S",
      "21 S S S S S S S S S S",
      "Soft\t2\t3\t4\t5\t6\t7\t8\t9\t10\tA",
      "A,2 H H H DH DH H H H H H",
      "A,3 H H H DH DH H H H H H",
      "A,4 H H DH DH DH H H H H H",
      "A,5 H H DH DH DH H H H H H",
      "A,6 H DH DH DH DH H H H H H",
      "A,7 DS DS DS DS DS S S H H H",
      "A,8 S S S S DS S S S S S",
      "A,9 S S S S S S S S S S",
      "A,10 S S S S S S S S S S",
      "Pair\t2\t3\t4\t5\t6\t7\t8\t9\t10\tA",
      "2,2 P P P P P P H H H H",
      "3,3 P P P P P P H H H H",
      "4,4 H H H P P H H H H H",
      "5,5 DH DH DH DH DH DH DH DH H H",
      "6,6 P P P P P H H H H H",
      "7,7 P P P P P P H H H H",
      "8,8 P P P P P P P P P P",
      "9,9 P P P P P S P P S S",
      "10,10 S S S S S S S S S S",
      "A,A P P P P P P P P P P",
  };
  std::string want;
  // Rows are spaced for reading and get the real text's tabs here; heads already hold tabs and are
  // skipped. The loop takes a copy of each line because expected is const.
  for (std::string line : expected) {
    if (line.find('\t') == std::string::npos) std::ranges::replace(line, ' ', '\t');
    want += line + "\n";
  }
  EXPECT_EQ(DefaultText(), want);
}

// Over all 72 rule sets: a pair of tens never splits (a ten-jack hand, offered no split, could
// otherwise never be answered right), and surrender is a play only where the rules offer it.
TEST(BasicStrategy, RulesEveryTableKeeps) {
  for (int deck : {1, 2, 4}) {
    for (int bits = 0; bits < 8; ++bits) {
      for (int surrender = 0; surrender < 3; ++surrender) {
        // The three low bits set hit soft 17, the Double flag and peek: bits 5 is a dealer who
        // hits soft 17 and peeks, with the Double flag off.
        const BlackjackTrainerRules rules{deck, (bits & 1) != 0, (bits & 2) != 0, surrender, (bits & 4) != 0};
        for (int dealer = 2; dealer <= 11; ++dealer) {
          const StrategyCellValues tens = EvaluateStrategyCell(rules, Kind::Pair, 10, dealer);
          EXPECT_NE(BestPlayCode(tens)[0], 'P') << GetFileName(rules) << " v " << dealer;
          // The first letter alone would let RP pass, which falls back to a split when surrender
          // is not offered; comparing the values rules that out too.
          EXPECT_LT(*tens.split, tens.stand) << GetFileName(rules) << " v " << dealer;
          // Kind 1 gives a surrender value against each up card, kind 2 against all but the ace:
          // under kind 2, dealer 10 has one and dealer 11 leaves the optional empty.
          const bool offered = surrender == 1 || (surrender == 2 && dealer != 11);
          EXPECT_EQ(tens.surrender.has_value(), offered) << GetFileName(rules) << " v " << dealer;
        }
      }
    }
  }
}

TEST(StrategyTable, RulesOutsideTheTablesReadAsTheLabelsDo) {
  EXPECT_EQ(GetFileName({4, false, true, 1, true}), "Deck4_Stand17_Double_SurrenderUp_Peek");
  EXPECT_EQ(GetFileName({2, true, false, 7, false}), "Deck2_Hit17_NoDouble_NoPeek");
  // Four is the catch-all, not the nearest size: 0 and 3 become 4 just as 8 does.
  for (int deck : {0, 3, 5, 6, 8, -1}) EXPECT_EQ(With(kDefault, [&](auto& r) { r.deck = deck; }).Normalised().deck, 4);
  for (int kind : {-1, 3, 9}) {
    EXPECT_EQ(With(kDefault, [&](auto& r) { r.surrenderKind = kind; }).Normalised().surrenderKind, 2);
  }
  const BlackjackTrainerRules kept{2, true, true, 1, true};
  EXPECT_EQ(kept.Normalised(), kept);
}

// Forty lines: two heads, hard 5..21, a head, soft 13..21, a head, pairs; each cell its own code
// so that a misplaced row or column shows.
std::string NumberedText(const std::string& end) {
  // The labels are not the chart's own (s13 stands where it has A,2), so the lookups in the next
  // test succeed only if rows are found by their place.
  std::string text = "t" + end + "h" + end;
  auto row = [&](const std::string& label, const std::string& cell) {
    text += label;
    for (int d = 2; d <= 11; ++d) text += "\t" + cell;
    text += end;
  };
  // Even totals hit and odd ones stand, so reading one row off turns the H of 16 into S. Soft 18
  // and pair 10 are marked likewise, with a code their neighbours lack.
  for (int total = 5; total <= 21; ++total) row(std::to_string(total), total % 2 == 0 ? "H" : "S");
  text += "h" + end;
  for (int key = 13; key <= 21; ++key) row("s" + std::to_string(key), key == 18 ? "DS" : "DH");
  text += "h" + end;
  for (int key = 2; key <= 11; ++key) row("p" + std::to_string(key), key == 10 ? "RP" : "P");
  return text;
}

TEST(StrategyTable, TheLoaderReadsLinesAndCodesExactly) {
  for (const char* code : {"RS", "rs", "", "h", "S "}) {
    EXPECT_EQ(BlackjackTrainerCorrectAction::ParseCode(code), A::SurrenderStand) << code;
  }
  const auto lf = BlackjackTrainerCorrectAction::CreateFromText(kDefault, NumberedText("\n"));
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(lf->GetAction(Kind::Hard, 16, 2), A::Hit);
  EXPECT_EQ(lf->GetAction(Kind::Hard, 21, 11), A::Stand);
  EXPECT_EQ(lf->GetAction(Kind::Soft, 18, 7), A::DoubleStand);
  EXPECT_EQ(lf->GetAction(Kind::Pair, 10, 11), A::SurrenderSplit);
  EXPECT_EQ(lf->GetAction(Kind::Pair, 11, 5), A::Split);
  // Hard 4 lies below the first row, and the lookup answers None instead of reading a neighbouring
  // one.
  EXPECT_EQ(lf->GetAction(Kind::Hard, 4, 5), A::None);

  const auto cr = BlackjackTrainerCorrectAction::CreateFromText(kDefault, NumberedText("\r"));
  ASSERT_NE(cr, nullptr);
  EXPECT_EQ(cr->GetAction(Kind::Soft, 13, 11), A::DoubleHit);

  // The carriage return stays in each line's last cell, which then reads as the catch-all.
  const auto crlf = BlackjackTrainerCorrectAction::CreateFromText(kDefault, NumberedText("\r\n"));
  ASSERT_NE(crlf, nullptr);
  EXPECT_EQ(crlf->GetAction(Kind::Hard, 16, 10), A::Hit);
  EXPECT_EQ(crlf->GetAction(Kind::Hard, 16, 11), A::SurrenderStand);

  std::string short_ = NumberedText("\n");
  short_.resize(short_.rfind("p10"));  // 39 lines, the last one empty
  EXPECT_EQ(BlackjackTrainerCorrectAction::CreateFromText(kDefault, short_), nullptr);
}

TEST(StrategyTable, HandsLookUpByValue) {
  const auto table = BlackjackTrainerCorrectAction::CreateFromText(kDefault, DefaultText());
  ASSERT_NE(table, nullptr);
  struct Case {
    std::vector<int> cards;
    Kind kind;
    int row;
  };
  // Ranks 11 to 13 count ten and pairs go by value, so jack and queen find pair row 10. Two aces
  // are pair row 11, not soft 12, and the order of the cards does not matter.
  for (const Case& c : {Case{{C(14, 's'), C(14, 'h')}, Kind::Pair, 11}, Case{{C(14, 'd'), C(10, 'c')}, Kind::Soft, 21},
                        Case{{C(11, 's'), C(12, 'd')}, Kind::Pair, 10}, Case{{C(10, 's'), C(13, 'c')}, Kind::Pair, 10},
                        Case{{C(14, 's'), C(7, 'c')}, Kind::Soft, 18}, Case{{C(7, 'd'), C(14, 'h')}, Kind::Soft, 18},
                        Case{{C(9, 's'), C(13, 'c')}, Kind::Hard, 19}, Case{{C(2, 's'), C(3, 'c')}, Kind::Hard, 5}}) {
    EXPECT_EQ(BlackjackTrainerCorrectAction::RowOf(c.cards), std::pair(c.kind, c.row)) << c.cards[0];
  }
  EXPECT_EQ(BlackjackTrainerCorrectAction::DealerKey(C(13, 'h')), 10);
  EXPECT_EQ(BlackjackTrainerCorrectAction::DealerKey(C(14, 'c')), 11);
  EXPECT_EQ(table->GetAction(std::vector{C(8, 's'), C(8, 'd')}, C(14, 'c')), A::Split);
  EXPECT_EQ(table->GetAction(std::vector{C(10, 's'), C(6, 'd')}, C(13, 'c')), A::Hit);
  EXPECT_EQ(table->GetAction(std::vector{C(14, 's'), C(7, 'd')}, C(4, 'c')), A::DoubleStand);
}

// Without the build's resources (an empty folder here) a table is computed off the frame.
TEST(StrategyTable, TheCacheComputesEachTableOnceAndOffTheFrame) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "baize-no-strategy-tables";
  std::filesystem::create_directories(empty);
  testing::TestWorld world(1, empty);
  BlackjackTrainerCorrectActionHolder holder;
  EXPECT_EQ(holder.GetTable(kDefault), nullptr);
  const auto single = With(kDefault, [](auto& r) { r.deck = 1; });
  auto load = [&](BlackjackTrainerRules rules) {
    struct Runner : engine::Component {
      // The routine goes on after this call returns, so it holds its own copy of the rules; the
      // holder and done are references, which must outlive the wait below.
      engine::Routine Run(BlackjackTrainerCorrectActionHolder& h, BlackjackTrainerRules r, bool& done) {
        co_await h.CheckInitTable(r);
        done = true;
      }
    };
    Runner& runner = engine::Node::Create(world->SceneRoot(), "runner").AddComponent<Runner>();
    bool done = false;
    runner.StartRoutine(runner.Run(holder, rules, done));
    // Each round gives the engine a frame and other threads a millisecond to work in. The limit
    // turns a table that does not arrive into a failure after a minute or more.
    for (int frame = 0; !done && frame < 60'000; ++frame) {
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done);
  };
  DefaultText();
  load(single);
  load(With(kDefault, [](auto& r) { r.deck = 8; }));  // the four-deck table
  load(single);
  // Three loads leave two tables: eight decks normalise to four, and the second load of single
  // adds nothing.
  EXPECT_EQ(holder.Size(), 2u);
  EXPECT_TRUE(holder.ContainThisTable(With(kDefault, [](auto& r) { r.deck = 6; })));
  // These rules were not loaded, so GetTable falls back on the first table stored. A non-null
  // answer therefore does not prove that the rules match; Rules() tells which table came back.
  const BlackjackTrainerCorrectAction* missing = holder.GetTable(With(kDefault, [](auto& r) { r.surrenderKind = 1; }));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->Rules(), single);  // the oldest
}

TEST(StrategyTable, TheBuildsTablesAreTheComputedOnes) {
  testing::TestWorld world;
  BlackjackTrainerCorrectActionHolder holder;
  const BlackjackTrainerCorrectAction* table = holder.CreateFromFile(kDefault);
  ASSERT_NE(table, nullptr) << "the build computes the tables into the resources";
  const auto computed = BlackjackTrainerCorrectAction::CreateFromText(kDefault, DefaultText());
  // Compares the parsed actions, so a difference in labels or heads alone would not fail here.
  EXPECT_EQ(table->ListCorrentAction(), computed->ListCorrentAction());
}

}  // namespace
}  // namespace baize
