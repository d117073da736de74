// The trainer's drills through its engine alone: the hands a drill deals, the plays offered, the
// judging against the table, a drill played to its end, the statistics kept per rule set and the
// house-edge sum.
#include "games/blackjack/trainer/blackjack_trainer_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "games/blackjack/trainer/blackjack_trainer_house_edge.h"
#include "games/blackjack/trainer/blackjack_trainer_panels.h"
#include "games/blackjack/trainer/blackjack_trainer_settings.h"
#include "games/blackjack/trainer/blackjack_trainer_stats.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using testing::C;
using P = BlackjackAction;
using Kind = BlackjackTrainerPlayerHandKind;

// A table whose every row reads one code: hard, soft and pair rows each their own.
std::string UniformTable(const std::string& hard, const std::string& soft, const std::string& pair) {
  // Keeps the forty-line layout the loader expects: two heads, 17 hard rows, a head, nine soft
  // rows, a head, ten pair rows. All rows share the label r, since they are found by place.
  std::string text = "t\nh\n";
  auto row = [&](const std::string& cell) {
    text += "r";
    for (int d = 2; d <= 11; ++d) text += "\t" + cell;
    text += "\n";
  };
  for (int i = 0; i < 17; ++i) row(hard);
  text += "h\n";
  for (int i = 0; i < 9; ++i) row(soft);
  text += "h\n";
  for (int i = 0; i < 10; ++i) row(pair);
  return text;
}

// Stands in for the table on screen: it keeps the latest hand, which the tests then answer, and
// the result of each answer in order. A total of -1 means that no drill has started.
struct Recorder final : BlackjackTrainerListener {
  void OnStartDrill(const TrainerDrillSetup&, int total) override { totalHands = total; }
  void OnStartHand(float, const TrainerHand& hand) override { current = hand; }
  void OnHandResult(const TrainerHand&, const TrainerHandResult& result) override { results.push_back(result); }
  int totalHands = -1;
  TrainerHand current;
  std::vector<TrainerHandResult> results;
};

struct Runner : engine::Component {};

// The server holds references to holder and table, so both are declared before it: they are built
// first and destroyed last.
class TrainerDrill : public ::testing::Test {
 protected:
  void Start(TrainerDrillSetup setup, const std::string& table = UniformTable("H", "S", "P")) {
    // The table goes into the holder before the drill is requested, so the drill is judged by
    // these codes and not by computed strategy.
    holder.CreateFromText(setup.rules, table);
    Runner& runner = engine::Node::Create(world->SceneRoot(), "server").AddComponent<Runner>();
    runner.StartRoutine(server.RequestStartDrill(setup));
    world.Frames(1);
  }

  testing::TestWorld world;
  BlackjackTrainerCorrectActionHolder holder;
  Recorder table;
  BlackjackTrainerServer server{world->GetRandom(), holder, table};
};

// Counts are rows times ten up cards: 16 hard totals from 5 to 20 give 160, eight soft rows 80,
// ten pairs 100, and all three kinds together 340.
TEST_F(TrainerDrill, DrillsHoldTheHandsOfTheirKinds) {
  struct Case {
    bool hard, soft, pair;
    size_t hands;
  };
  for (const Case& c : {Case{true, false, false, 160}, Case{false, true, false, 80}, Case{false, false, true, 100},
                        Case{true, true, true, 340}}) {
    EXPECT_EQ(server.GenerateListHand(c.hard, c.soft, c.pair, 4).size(), c.hands);
  }
  // The cards are drawn at random, so the rules are checked over twenty lists. With soft left out,
  // the first 160 hands are hard and the pairs follow.
  for (int round = 0; round < 20; ++round) {
    const std::vector<TrainerHand> hands = server.GenerateListHand(true, false, true, 1);
    for (size_t i = 0; i < hands.size(); ++i) {
      const TrainerHand& hand = hands[i];
      const int total =
          BlackjackTrainerCorrectAction::CardValue(hand[0]) + BlackjackTrainerCorrectAction::CardValue(hand[1]);
      for (int card : hand) EXPECT_NE(card % 4, 3) << "no hearts";
      // The up card runs from two to ace within each ten hands: index 8 gives 10 and index 9 gives
      // the ace as 11.
      EXPECT_EQ(BlackjackTrainerCorrectAction::DealerKey(hand[2]), i % 10 == 9 ? 11 : static_cast<int>(i % 10) + 2);
      if (i < 160) {
        // The total rises by one every ten hands, so indexes 110 to 119 all hold 16.
        EXPECT_EQ(total, static_cast<int>(i / 10) + 5);
        // Compares ranks, not values, so a ten with a jack still counts as a hard 20.
        EXPECT_NE(hand[0] / 4, hand[1] / 4) << "a hard hand is never a pair";
        // Looks at the player's two cards alone, because the third is the dealer's and may well be
        // an ace.
        EXPECT_FALSE(BlackjackHandRanker::IsHaveAce(std::span(hand).first(2)));
        const std::multiset<int> values = {BlackjackTrainerCorrectAction::CardValue(hand[0]),
                                           BlackjackTrainerCorrectAction::CardValue(hand[1])};
        if (total == 5) EXPECT_EQ(values, (std::multiset<int>{2, 3}));
        // The other ways to make 16 are ruled out: 8 and 8 is a pair, and 5 with 11 needs an ace.
        if (total == 16) EXPECT_TRUE(values == (std::multiset<int>{6, 10}) || values == (std::multiset<int>{7, 9}));
      } else {
        EXPECT_EQ(hand[0] / 4, hand[1] / 4);
        EXPECT_NE(hand[0], hand[1]) << "one deck holds one card of each";
      }
    }
  }
  int twins = 0;
  for (const TrainerHand& hand : server.GenerateListHand(false, false, true, 2)) twins += hand[0] == hand[1];
  EXPECT_GT(twins, 0) << "two decks may deal a card twice";
}

TEST_F(TrainerDrill, PlaysOfferedFollowRankAndRules) {
  Start({.rules = {4, true, true, 0, true}});
  // Splitting goes by rank: two sevens offer it, while a ten and a jack, equal in value, do not.
  EXPECT_EQ(server.GetListAction({C(7, 's'), C(7, 'd'), C(5, 'c')}),
            (std::vector{P::Stand, P::Hit, P::Double, P::Split}));
  EXPECT_EQ(server.GetListAction({C(10, 's'), C(11, 'd'), C(5, 'c')}), (std::vector{P::Stand, P::Hit, P::Double}));
  Start({.rules = {4, true, true, 2, true}});
  // Surrender is listed against an ace here although kind 2 gives the strategy cells no surrender
  // value there; the plays offered depend on the rules and not on the up card.
  EXPECT_EQ(server.GetListAction({C(10, 's'), C(6, 'd'), C(14, 'c')}),
            (std::vector{P::Stand, P::Hit, P::Double, P::Surrender}));
  EXPECT_EQ(BlackjackTrainerServer::GetActionString(P::None), "");
  EXPECT_EQ(BlackjackTrainerServer::GetActionString(P::Surrender), "Surrender");
}

TEST_F(TrainerDrill, CellsJudgeAsThePlaysOffered) {
  struct Case {
    int surrenderKind;
    const char* hard;
    const char* pair;
    P hardRight, pairRight;
  };
  // The first two cases have no surrender, so RH, RP and RS fall through to their second letter.
  // With kind 2 the same RH and RP are answered by surrender.
  for (const Case& c : {Case{0, "RH", "RP", P::Hit, P::Split}, Case{0, "RS", "DS", P::Stand, P::Double},
                        Case{2, "RH", "RP", P::Surrender, P::Surrender}, Case{1, "DH", "P", P::Double, P::Split}}) {
    const BlackjackTrainerRules rules{4, true, true, c.surrenderKind, true};
    // The first two cases share the same rules, so the holder is emptied to keep the first table
    // from answering for the second. Assigning in place keeps the server's reference valid.
    holder = {};
    Start({.rules = rules}, UniformTable(c.hard, "S", c.pair));
    // Against an ace too: kind 2 offers surrender at every up card.
    EXPECT_EQ(server.GetCorrectAction({C(10, 's'), C(6, 'd'), C(14, 'c')}), c.hardRight) << c.hard;
    EXPECT_EQ(server.GetCorrectAction({C(8, 's'), C(8, 'd'), C(14, 'c')}), c.pairRight) << c.pair;
  }
  // Here a ten and a jack are hard, though the table lookup files them under pair row 10. The
  // dealer's card plays no part, so 0 will do.
  EXPECT_EQ(BlackjackTrainerServer::ClassifyHand({C(10, 's'), C(11, 'd'), 0}), Kind::Hard);
  EXPECT_EQ(BlackjackTrainerServer::ClassifyHand({C(14, 's'), C(9, 'd'), 0}), Kind::Soft);
  EXPECT_EQ(BlackjackTrainerServer::ClassifyHand({C(14, 's'), C(14, 'd'), 0}), Kind::Pair);
}

// Every hand answered right ends the drill after as many answers as hands; each wrong answer,
// and each time-out, keeps its hand for one more.
TEST_F(TrainerDrill, ADrillEndsWhenEveryHandWasAnsweredRight) {
  Start({.rules = {2, false, true, 0, true}, .hard = false, .soft = true, .pair = false});
  ASSERT_EQ(table.totalHands, 80);
  int answers = 0;
  int wrong = 0;
  // The cap ends the loop if hands stop leaving the drill. A full run stays well below it: 97
  // answers, 17 of them wrong.
  while (!server.HandsLeft().empty() && answers < 200) {
    // Must come first in each round: it makes the server report a new hand, which the recorder
    // stores as current for the lines below.
    server.RequestStartHand();
    const P right = server.GetCorrectAction(table.current);
    P answer = right;
    if (answers % 9 == 4) answer = right == P::Hit ? P::Stand : P::Hit;
    // Runs after the line above and so overrides it: answer 58 meets both conditions and becomes a
    // time-out, counted as one wrong answer.
    if (answers % 13 == 6) answer = P::None;
    wrong += answer != right;
    server.RequestAction(answer, table.current);
    ++answers;
    EXPECT_EQ(table.results.back().isCorrect, answer == right);
    // The result carries the count after the answer was dealt with, so a right answer already
    // shows one hand fewer.
    EXPECT_EQ(table.results.back().handLeft, static_cast<int>(server.HandsLeft().size()));
  }
  EXPECT_GT(wrong, 5);
  EXPECT_EQ(answers, 80 + wrong);
}

class TrainerStats : public ::testing::Test {
 protected:
  // The default of -1 tells a counter that was not written from one stored as zero.
  static int64_t Stored(const std::string& name, std::string_view suffix) {
    return MyPlayerDataSaver::GetLong(name + std::string(suffix), -1);
  }
  testing::TestWorld world;
  BlackjackTrainerStatsController stats;
};

TEST_F(TrainerStats, AccuracyCountsTheRightPlayAndTheChosenOne) {
  stats.Init();
  stats.SetDrillReporter({4, true, true, 0, true});
  stats.ReportCorrect(P::Hit, Kind::Hard);
  // The first argument is the chosen play and the second the right one. Only the chosen play's
  // total rises, so totalStand becomes 1 and totalHit stays at the 1 from the correct answer.
  stats.ReportWrong(P::Stand, P::Hit, Kind::Hard);
  // A time-out counts towards the hand and its kind but towards no play, so totalSplit stays 0
  // although split was right.
  stats.ReportWrong(P::None, P::Split, Kind::Pair);
  const BlackjackTrainerStatReporter& drill = *stats.DrillReporter();
  using R = BlackjackTrainerStatReporter;
  const std::map<R::Counter, int64_t> expected = {{R::totalHand, 3},  {R::totalHard, 2},   {R::hardCorrect, 1},
                                                  {R::totalPair, 1},  {R::pairCorrect, 0}, {R::totalHit, 1},
                                                  {R::hitCorrect, 1}, {R::totalStand, 1},  {R::standCorrect, 0},
                                                  {R::totalSplit, 0}, {R::SplitCorrect, 0}};
  for (const auto& [counter, value] : expected) EXPECT_EQ(drill.Get(counter), value) << R::kSuffixes[counter];
  EXPECT_EQ(drill.GetTotalCorrect(), 1);
  EXPECT_EQ(drill.GetTotalWrong(), 2);
}

TEST_F(TrainerStats, TheFirstHandEverIsStoredWithItsName) {
  stats.Init();
  stats.SetDrillReporter({4, true, true, 0, true});
  stats.ReportCorrect(P::Hit, Kind::Hard);
  stats.SaveCurrentStat();
  const std::string name = "Deck4_Hit17_Double_NoSurrender_Peek";
  // A single save writes each counter, the untouched ones as zero, so no suffix may read back as
  // -1.
  for (std::string_view suffix : BlackjackTrainerStatReporter::kSuffixes) EXPECT_GE(Stored(name, suffix), 0) << suffix;
  EXPECT_EQ(Stored(name, "_hitCorrect"), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex), name + ";");
}

// A new rule set's counters, written after a hand, are listed at once: a killed app finds them
// again, and the next drill's end adds to them instead of writing over them.
TEST_F(TrainerStats, ANewRuleSetSurvivesAKilledApp) {
  const BlackjackTrainerRules first{4, true, true, 0, true};
  const BlackjackTrainerRules second{1, false, false, 1, false};
  stats.Init();
  stats.SetDrillReporter(first);
  stats.ReportCorrect(P::Stand, Kind::Soft);
  stats.SaveStats();
  stats.SetDrillReporter(second);
  stats.ReportCorrect(P::Double, Kind::Hard);
  stats.ReportCorrect(P::Double, Kind::Hard);
  stats.SaveCurrentStat();
  EXPECT_EQ(MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex),
            "Deck4_Hit17_Double_NoSurrender_Peek;Deck1_Stand17_NoDouble_SurrenderUp_NoPeek;");
  world.Restart();  // killed: no SaveStats

  BlackjackTrainerStatsController again;
  again.Init();
  ASSERT_EQ(again.AllTimeGroup().List().size(), 2u);
  // The rule set must be found among the stored ones and carry on from its saved counters; a fresh
  // reporter would start from zero.
  again.SetDrillReporter(second);
  again.ReportCorrect(P::Hit, Kind::Hard);
  again.SaveStats();
  // Two hands saved before the restart and one after it make 3.
  EXPECT_EQ(Stored("Deck1_Stand17_NoDouble_SurrenderUp_NoPeek", "_totalHand"), 3);
  EXPECT_EQ(Stored("Deck4_Hit17_Double_NoSurrender_Peek", "_softCorrect"), 1);
  // All time adds one hand under the first rules and three under the second, while the session has
  // only the hand played since the restart.
  EXPECT_EQ(again.Summed(again.AllTimeGroup()).Get(BlackjackTrainerStatReporter::totalHand), 4);
  EXPECT_EQ(again.Summed(again.SessionGroup()).Get(BlackjackTrainerStatReporter::totalHand), 1);

  // An index without its last ";" loses that name.
  MyPlayerDataSaver::SetString(PlayerPrefKey::BlackjackTrainerStatIndex, "Deck4_Hit17_Double_NoSurrender_Peek;Deck1");
  BlackjackTrainerStatGroup group;
  group.Init(true);
  // A name counts only once its semicolon closes it, so the trailing Deck1 is dropped and one
  // entry remains.
  EXPECT_EQ(group.List().size(), 1u);
}

TEST_F(TrainerStats, StoredRulesReadAsTheTablesRules) {
  EXPECT_EQ(BlackjackTrainerSettings::Load(), (BlackjackTrainerRules{4, true, true, 0, true}));
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackTrainerDecksSetting, 6);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackTrainerSurrenderSetting, 9);
  // Odd stored values are put right on loading: 6 decks read as 4 and surrender kind 9 as 2, while
  // settings not stored keep their defaults.
  EXPECT_EQ(BlackjackTrainerSettings::Load(), (BlackjackTrainerRules{4, true, true, 2, true}));
  BlackjackTrainerSettings::Save({8, false, false, 1, false});
  // Saving normalises as well, so the 8 decks passed in are stored as 4.
  EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::BlackjackTrainerDecksSetting), 4);
  EXPECT_EQ(BlackjackTrainerSettings::Load(), (BlackjackTrainerRules{4, false, false, 1, false}));
}

TEST(TrainerHouseEdge, TheCalculatorSumsFixedSteps) {
  struct Case {
    HouseEdgeRules rules;
    const char* text;
  };
  // Fields left out keep their defaults. A negative figure means that the edge is the player's,
  // and the text drops a trailing zero, as in 0.3%.
  const std::vector<Case> cases = {
      {{}, "0.66%"},
      {{.deck = 6, .hitSoft17 = false, .surrenderKind = 1, .canResplitAce = true}, "0.26%"},
      {{.deck = 1, .blackjackPayOutRule = 3, .splitTime = 0, .doubleRule = 4}, "4.48%"},
      {{.deck = 2, .dealerPeek = false, .blackjackPayOutRule = 1}, "1.95%"},
      {{.deck = 1, .allowDoubleAfterSplit = false}, "0.3%"},
      {{.deck = 1, .hitSoft17 = false}, "-0.06%"},
      // No split leaves out the resplit of aces.
      {{.canResplitAce = true, .splitTime = 0}, "1.23%"},
  };
  for (const Case& c : cases) EXPECT_EQ(HouseEdgeText(CalculateHouseEdge(c.rules)), c.text) << c.text;
}

// The side panel's accuracy is cut down in whole numbers: 29 of 50 is 58%, not the 57% a
// fraction in floating point gives.
TEST(TrainerAccuracy, IsCutDownInWholePerCent) {
  struct Case {
    int64_t correct, answered, percent;
  };
  // Two of three gives 66, not the rounded 67, and no answers at all gives 0 instead of dividing
  // by zero.
  for (const Case& c : {Case{29, 50, 58}, Case{57, 100, 57}, Case{2, 3, 66}, Case{0, 0, 0}, Case{13, 13, 100}}) {
    EXPECT_EQ(AccuracyPercent(c.correct, c.answered), c.percent) << c.correct << "/" << c.answered;
  }
}

}  // namespace
}  // namespace baize
