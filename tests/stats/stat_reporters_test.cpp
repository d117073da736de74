/*
 * Checks the per-game statistics counters: the key names they are stored under, when a report
 * reaches the store, what a reset clears and how totals add up. A test first makes a TestWorld,
 * then drives reporters through the static StatController and reads results back from the reporter
 * or as raw values through MyPlayerDataSaver. Restarting the world between writing and reading
 * leaves only what was already stored. Totals and the player's save are tested last, on top of the
 * same reporters.
 */
#include "stats/stat_reporters.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "shell/build_flavour.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using StatReporter::BaseStatReporter;
using StatReporter::Counter::BiggestWin;

// Takes text so that an amount can have a fraction, as in "250.25". It calls value() unchecked, so
// pass only literals that parse.
Money M(const char* text) { return Money::Parse(text).value(); }

// Every game that has a reporter, and only those.
std::vector<GameType> ReporterGames() {
  // Probes the numbers 0 to 40, so the result is in ascending enum order and the same on each
  // call. A reporter for a type numbered above 40 would be missed here; raise the bound with the
  // enum.
  std::vector<GameType> games;
  for (int t = 0; t <= 40; ++t) {
    if (StatController::GetReporter(static_cast<GameType>(t)) != nullptr) games.push_back(static_cast<GameType>(t));
  }
  return games;
}

TEST(StatReporters, StoredKeysAreTheNamesOlderVersionsWrote) {
  testing::TestWorld world;
  using enum GameType;
  // The prefixes can't be worked out from the enum names: BAN_LUCK stores under BanBan,
  // JUBILEE_DRAW under PokerDJ, and some start with StatReport, others with StatReporter. Changing
  // one would leave a player's saved counts behind under the old key.
  const std::pair<GameType, const char*> prefixes[] = {
      {BACCARAT, "StatReportBaccarat"},
      {BAN_LUCK, "StatReportBanBan"},
      {BLACKJACK, "StatReportBlackjack"},
      {SPANISH21, "StatReportSpanish21"},
      {CARIBBEAN_BLACKJACK, "StatReportCaribbeanBlackjack"},
      {THREE_CARD_BLACKJACK, "StatReportThreeCardBlackjack"},
      {LUCKY_LADY_BLACKJACK, "StatReportLuckyLadyBlackjack"},
      {CARIBEAN_POKER, "StatReportCaribeanStud"},
      {WAR, "StatReportCasinoWar"},
      {CRAZY_FOUR, "StatReportCrazyFour"},
      {HIGH_CARD_FLUSH, "StatReportHighCardFlush"},
      {MIS_STUD, "StatReportMisStud"},
      {OMAHA_POKER, "StatReportOmahaPoker"},
      {PAI_GOW_POKER, "StatReportPaiGowPoker"},
      {JUBILEE_DRAW, "StatReportPokerDJ"},
      {POKER_Bo, "StatReportPokerBo"},
      {POKER_WAR, "StatReportPokerWar"},
      {SICBO, "StatReportSicbo"},
      {STUD5, "StatReportStud5"},
      {TEXAS_HOLDEM, "StatReportTexasHoldem"},
      {THREE_CARD_HOLDEM, "StatReportThreeCardHoldem"},
      {ULTIMATE_TEXAS_HOLDEM, "StatReportUltimateTexasHoldem"},
      {BONUS_SIX, "StatReporterBonusSix"},
      {HIGH_LOW, "StatReporterHighLow"},
      {HORSE_RACE, "StatReporterHorseRace"},
      {LET_IT_RIDE, "StatReporterLetItRide"},
      {RED_DOG, "StatReporterRedDog"},
      {THREE_CARD_POKER, "StatReporterThreeCardPoker"},
      {VIDEO_POKER, "StatReporterVideoPoker"},
  };
  // Equal sizes, together with the lookups below, make the table complete: a new reporter fails
  // here until its prefix is listed.
  ASSERT_EQ(ReporterGames().size(), std::size(prefixes));
  for (const auto& [type, prefix] : prefixes) {
    BaseStatReporter* reporter = StatController::GetReporter(type);
    ASSERT_NE(reporter, nullptr) << prefix;
    EXPECT_EQ(reporter->ReporterName(), prefix);
    EXPECT_EQ(reporter->ReporterType(), type);
  }
  EXPECT_EQ(StatController::GetReporter(BLACKJACK_TRAINER), nullptr);
  EXPECT_EQ(StatController::GetReporter(BOSTON_5), nullptr);

  // A set drops duplicates while count does not, so a key used by two counters leaves the set
  // smaller than the count.
  std::set<std::string> keys;
  size_t count = 0;
  for (GameType type : ReporterGames()) {
    for (const std::string& key : StatController::GetReporter(type)->Keys()) {
      keys.insert(key);
      ++count;
    }
  }
  EXPECT_EQ(keys.size(), count) << "two counters share a key";
  // Samples of full keys, spelled exactly as stored, including uneven ones such as insurranceCount
  // and 3cardMatch.
  for (const char* key :
       {"StatReportBanBan_totalRound", "StatReportHighCardFlush_highFlush3", "StatReporterRedDog_spreadCount4",
        "StatReporterBonusSix_insurranceCount", "StatReportSicbo_biggestBet", "StatReportMisStud_totalRoyalFlush",
        "StatReportUltimateTexasHoldem_totalHighCard", "StatReporterVideoPoker_totalJacksOrBetter",
        "StatReportThreeCardBlackjack_noAce", "StatReportLuckyLadyBlackjack_qHeartDealerBJ",
        "StatReporterRedDog_3cardMatch", "StatReporterHighLow_highestStreak"}) {
    EXPECT_EQ(keys.count(key), 1U) << key;
  }
  // rfind from position 0 returns 0 just when the key starts with the prefix. BAN_LUCK must keep
  // to BanBan and not drift to a key built from its own name.
  for (const std::string& key : keys) EXPECT_NE(key.rfind("StatReportBanLuck", 0), 0U) << key;
}

TEST(StatReporters, EveryCounterIsBackAfterARestartWithoutTheFinalSave) {
  for (bool edition : {false, true}) {
    testing::TestWorld world;
    BuildFlavour::Get().isIsolate = edition;
    // The value goes up by one for each key, so no two counters hold the same number and a pair of
    // swapped keys would show.
    int value = 1;
    for (GameType type : ReporterGames()) {
      BaseStatReporter& reporter = *StatController::GetReporter(type);
      for (const std::string& key : reporter.Keys()) {
        // Cutting off the reporter's name leaves the part Seed expects:
        // "StatReportBanBan_totalRound" becomes "_totalRound".
        const std::string suffix = key.substr(reporter.ReporterName().size());
        // Seeded both as a count and as an amount, because the loop doesn't know which kind the
        // key is. Just one may take hold: if both did, the sum read back below would be twice the
        // value.
        reporter.Seed(suffix, value);
        reporter.Seed(suffix, Money(value));
        ++value;
      }
    }
    world.Restart();  // the player's save does not run
    // Set again so that the reading half runs in the same edition as the writing half, whatever
    // the restart did to the flag.
    BuildFlavour::Get().isIsolate = edition;
    // The numbering starts over, which relies on games and keys coming in the same order as when
    // they were seeded.
    value = 1;
    for (GameType type : ReporterGames()) {
      const BaseStatReporter& reporter = *StatController::GetReporter(type);
      for (const std::string& key : reporter.Keys()) {
        const std::string suffix = key.substr(reporter.ReporterName().size());
        // Each key holds either a count or an amount; the other reads 0.
        const int64_t got = reporter.Count(suffix) + reporter.Amount(suffix).ToInt64();
        EXPECT_EQ(got, value) << key << (edition ? " in an edition" : "");
        ++value;
      }
    }
  }
}

// The counters older versions held until the app's end now reach the store as they change.
TEST(StatReporters, ReportsReachTheStoreAtOnce) {
  testing::TestWorld world;
  StatController::PokerDJ().ReportBiggestWin(M("12345.5"));
  // A smaller win after a bigger one must not replace it; the checks below still expect 12345.5.
  StatController::PokerDJ().ReportBiggestWin(100);
  StatController::OmahaPoker().ReportBiggestWin(M("7"));
  StatController::OmahaPoker().ReportLowHand();
  StatController::BanLuck().ReportFiveDragon();
  StatController::LetItRide().ReportRoyalFlush();
  StatController::Blackjack().ReportSurrender();
  StatController::LuckyLadyBlackjack().ReportMatch20();
  StatController::ThreeCardBlackjack().ReportAcePlus(StatReporter::AcePlus::ATx);
  StatController::VideoPoker().ReportJacksOrBetter();
  StatController::UltimateTexasHoldem().ReportHighCard();
  StatController::Sicbo().ReportBiggestBet(M("250.25"));
  // Only the fraction separates 250 from the 250.25 before it, so the comparison must not be made
  // on whole numbers.
  StatController::Sicbo().ReportBiggestBet(M("250"));
  StatController::HighLow().ReportHighestStreak(6);
  StatController::HighLow().ReportHighestStreak(4);
  StatController::CasinoWar().ReportTie();
  StatController::BonusSix().ReportInsurrance();
  world.Restart();
  // Read raw to pin the stored form: an amount is kept as decimal text, a count as an int.
  EXPECT_EQ(MyPlayerDataSaver::GetString("StatReportPokerDJ_biggestWin"), "12345.5");
  EXPECT_EQ(StatController::PokerDJ().GetBiggestWin(), M("12345.5"));
  EXPECT_EQ(StatController::OmahaPoker().GetBiggestWin(), 7);
  EXPECT_EQ(StatController::OmahaPoker().GetLowHandCount(), 1);
  EXPECT_EQ(StatController::BanLuck().GetFiveDragon(), 1);
  EXPECT_EQ(StatController::LetItRide().GetRoyalFlushCount(), 1);
  EXPECT_EQ(StatController::Blackjack().GetSurrenderCount(), 1);
  EXPECT_EQ(StatController::LuckyLadyBlackjack().GetMatch20Count(), 1);
  EXPECT_EQ(StatController::ThreeCardBlackjack().GetAcePlusCount(StatReporter::AcePlus::ATx), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("StatReportThreeCardBlackjack_atx"), 1);
  EXPECT_EQ(StatController::VideoPoker().GetJacksOrBetterCount(), 1);
  EXPECT_EQ(StatController::UltimateTexasHoldem().GetHighCardCount(), 1);
  EXPECT_EQ(StatController::Sicbo().GetBiggestBet(), M("250.25"));
  EXPECT_EQ(StatController::HighLow().GetHighestStreak(), 6);
  EXPECT_EQ(StatController::CasinoWar().GetTieCount(), 1);
  EXPECT_EQ(StatController::BonusSix().GetInsurrance(), 1);
  // A report counts only itself.
  EXPECT_EQ(StatController::PokerDJ().GetRound(), 0);
}

TEST(StatReporters, AStoredAmountThatDoesNotParseReadsZero) {
  testing::TestWorld world;
  MyPlayerDataSaver::SetString("StatReportBlackjack_biggestWin", "lots");
  EXPECT_TRUE(StatController::Blackjack().GetBiggestWin().IsZero());
  // The unreadable text counts as zero, so even a win of 5 beats it and the counter works again.
  StatController::Blackjack().ReportBiggestWin(5);
  EXPECT_EQ(StatController::Blackjack().GetBiggestWin(), 5);
}

TEST(StatReporters, FlushLengthsAndSpreadsClampIntoTheirEntries) {
  testing::TestWorld world;
  auto& flush = StatController::HighCardFlush();
  // Entry 3 ends with one report more than its own, while entry 7 holds a single one, so a length
  // of 8 is not folded into 7. Reading a length outside 3 to 7 gives 0.
  for (int length : {2, 3, 7, 8}) flush.ReportHighFlush(length);
  EXPECT_EQ(flush.GetFlushCount(2), 0);
  EXPECT_EQ(flush.GetFlushCount(3), 2);
  EXPECT_EQ(flush.GetFlushCount(7), 1);
  EXPECT_EQ(flush.GetFlushCount(8), 0);
  auto& dog = StatController::RedDog();
  // Here reading is clamped too: asking for 9 gives the same two as asking for 4. Entry 1 holds a
  // single report, so 0 and 1 do not share it.
  for (int spread : {4, 9, 0, 1}) dog.ReportSpreadCount(spread);
  EXPECT_EQ(dog.GetSpreadCount(4), 2);
  EXPECT_EQ(dog.GetSpreadCount(9), 2);
  EXPECT_EQ(dog.GetSpreadCount(1), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("StatReporterRedDog_spreadCount4"), 2);
}

TEST(StatReporters, EachResetClearsWhatItCoversAndNoMore) {
  testing::TestWorld world;
  UserController& user = UserController::GetInstance();
  user.BankRoll(M("5000"));
  // Gives a reporter one round, one win and a biggest win of 40, so a zero afterwards can only
  // come from a reset.
  auto play = [](BaseStatReporter& r) {
    r.ReportRound();
    r.ReportWin();
    r.ReportBiggestWin(40);
  };
  auto& spanish = StatController::Spanish21();
  auto& classic = StatController::Blackjack();
  play(spanish);
  spanish.ReportBlackjack();
  play(classic);
  classic.ReportBusted();
  auto& three = StatController::ThreeCardBlackjack();
  play(three);
  three.ReportAcePlus(StatReporter::AcePlus::AAA);
  three.ReportSurrender();
  auto& sicbo = StatController::Sicbo();
  play(sicbo);
  sicbo.ReportBiggestBet(9);
  auto& omaha = StatController::OmahaPoker();
  play(omaha);
  omaha.ReportRoyalFlush();
  omaha.ReportLowHand();
  auto& war = StatController::CasinoWar();
  war.ReportRoyalFlush();

  spanish.Reset();
  EXPECT_EQ(spanish.GetRound(), 0);
  EXPECT_EQ(spanish.GetBlackjackCount(), 0);
  EXPECT_TRUE(spanish.GetBiggestWin().IsZero());
  // The default of -1 tells a stored 0 from a missing key: a reset writes zeros and does not
  // delete.
  EXPECT_EQ(MyPlayerDataSaver::GetInt("StatReportSpanish21_totalBlackjack", -1), 0);
  EXPECT_EQ(MyPlayerDataSaver::GetString("StatReportSpanish21_biggestWin"), "0");
  // Resetting one blackjack game leaves the other's counters alone, and the bankroll too.
  EXPECT_EQ(classic.GetRound(), 1);
  EXPECT_EQ(classic.GetBusted(), 1);
  EXPECT_EQ(user.BankRoll(), 5000);

  // These two resets are partial: Ace Plus counts and Sicbo's biggest bet outlive them.
  three.Reset();
  EXPECT_EQ(three.GetSurrenderCount(), 0);
  EXPECT_EQ(three.GetAcePlusCount(StatReporter::AcePlus::AAA), 1);
  sicbo.Reset();
  EXPECT_EQ(sicbo.GetWin(), 0);
  EXPECT_EQ(sicbo.GetBiggestBet(), 9);
  // ResetBase clears the common counters and keeps the game's own hand counts; Reset clears those
  // as well.
  omaha.ResetBase();
  EXPECT_EQ(omaha.GetRound(), 0);
  EXPECT_EQ(omaha.GetRoyalFlushCount(), 1);
  EXPECT_EQ(omaha.GetLowHandCount(), 1);
  omaha.Reset();
  EXPECT_EQ(omaha.GetRoyalFlushCount(), 0);
  EXPECT_EQ(omaha.GetLowHandCount(), 0);
  war.Reset();
  EXPECT_EQ(war.GetRoyalFlushCount(), 0);
}

TEST(StatController, TotalsCoverTheirGamesAndEveryPieSliceIsInItsTotal) {
  testing::TestWorld world;
  for (GameType type : ReporterGames()) {
    BaseStatReporter& r = *StatController::GetReporter(type);
    // Seeding each game with its own enum number makes a total the sum of the numbers of the games
    // it covers, so a game added or left out changes it. Losses are doubled to tell them from
    // wins: 2 x 395 = 790.
    r.Seed(StatReporter::Counter::Round, static_cast<int>(type));
    r.Seed(StatReporter::Counter::Win, static_cast<int>(type));
    r.Seed(StatReporter::Counter::Lose, 2 * static_cast<int>(type));
  }
  EXPECT_EQ(StatController::GetTotalRound(GameType::ALL_IN_ONE), 389);
  EXPECT_EQ(StatController::GetTotalRound(GameType::BLACKJACK), 3);
  EXPECT_EQ(StatController::GetTotalRound(GameType::OMAHA_POKER), 20);
  // The first four have reporters with seeded rounds, yet asking for their total by type still
  // gives 0.
  for (GameType none : {GameType::JUBILEE_DRAW, GameType::SICBO, GameType::HIGH_LOW, GameType::POKER_Bo,
                        GameType::BLACKJACK_TRAINER, static_cast<GameType>(33)}) {
    EXPECT_EQ(StatController::GetTotalRound(none), 0) << static_cast<int>(none);
  }
  EXPECT_EQ(StatController::GetTotalHands(), 395);
  EXPECT_EQ(StatController::GetTotalWin(), 395);
  EXPECT_EQ(StatController::GetTotalLose(), 790);
  // Fewer than the 29 reporters: three are not in this list.
  EXPECT_EQ(Utility::GetListReporter().size(), 26U);
  EXPECT_EQ(Utility::GetListReporter().front(), &StatController::Baccarat());
  EXPECT_EQ(&StatController::Blackjack(), StatController::GetReporter(GameType::BLACKJACK));
}

TEST(StatController, TotalsOfHugeStoredCountsStopAtTheIntRange) {
  testing::TestWorld world;
  MyPlayerDataSaver::SetInt("StatReportBlackjack_totalRound", INT_MAX);
  MyPlayerDataSaver::SetInt("StatReportBaccarat_totalRound", INT_MAX);
  // INT_MAX - 1 plus 2 is one past the range, the smallest overflow; the two round counts test the
  // largest. A plain int sum would be undefined behaviour.
  MyPlayerDataSaver::SetInt("StatReportBlackjack_totalWin", INT_MAX - 1);
  MyPlayerDataSaver::SetInt("StatReportBaccarat_totalWin", 2);
  EXPECT_EQ(StatController::GetTotalRound(GameType::ALL_IN_ONE), INT_MAX);
  EXPECT_EQ(StatController::GetTotalHands(), INT_MAX);
  EXPECT_EQ(StatController::GetTotalWin(), INT_MAX);
}

TEST(StatController, ResetDataClearsItsNineGames) {
  testing::TestWorld world;
  // Every game gets one round, so a count of 0 after the reset marks a cleared game. Comparing
  // whole sets catches a game wrongly cleared as well as one missed.
  for (GameType type : ReporterGames()) StatController::GetReporter(type)->ReportRound();
  StatController::ResetData();
  std::set<GameType> cleared;
  for (GameType type : ReporterGames()) {
    if (StatController::GetReporter(type)->GetRound() == 0) cleared.insert(type);
  }
  using enum GameType;
  EXPECT_EQ(cleared, (std::set<GameType>{BAN_LUCK, BLACKJACK, JUBILEE_DRAW, STUD5, CARIBEAN_POKER, TEXAS_HOLDEM,
                                         LET_IT_RIDE, BACCARAT, MIS_STUD}));
}

TEST(StatController, ThePlayersSaveWritesEveryReporterMade) {
  testing::TestWorld world;
  StatController::ConnectSaver(*world);
  BuildFlavour::Get().isIsolate = true;
  StatController::OmahaPoker().ReportLowHand();
  // The report has already stored a 1, which would pass the check without any save. Zeroing it
  // behind the reporter's back means the 1 can only come from the count the reporter holds,
  // written by Save.
  world->Prefs().SetInt("StatReportOmahaPoker_totalLowHand", 0);  // as if the write had been lost
  UserController::GetInstance().Save();
  EXPECT_EQ(MyPlayerDataSaver::GetInt("StatReportOmahaPoker_totalLowHand"), 1);
}

}  // namespace
}  // namespace baize
