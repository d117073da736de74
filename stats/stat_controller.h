// StatController: the registry that hands each game its reporter, made on first use in the
// current world, and the totals the charts and the ad pacing read.
#pragma once

#include <memory>
#include <vector>

#include "stats/stat_reporters.h"

namespace baize::engine {
class World;
}

namespace baize {

class StatController {
 public:
  using BaseStatReporter = StatReporter::BaseStatReporter;

  static StatReporter::StatReportBanLuck& BanLuck() { return Get<StatReporter::StatReportBanLuck>(); }
  static StatReporter::StatReportCasinoWar& CasinoWar() { return Get<StatReporter::StatReportCasinoWar>(); }
  static StatReporter::StatReportPokerWar& PokerWar() { return Get<StatReporter::StatReportPokerWar>(); }
  static StatReporter::StatReportSicbo& Sicbo() { return Get<StatReporter::StatReportSicbo>(); }
  static StatReporter::StatReportBlackjack& Blackjack() { return Get<StatReporter::StatReportBlackjack>(); }
  static StatReporter::StatReportSpanish21& Spanish21() { return Get<StatReporter::StatReportSpanish21>(); }
  static StatReporter::StatReportCaribbeanBlackjack& CaribbeanBlackjack() {
    return Get<StatReporter::StatReportCaribbeanBlackjack>();
  }
  static StatReporter::StatReportThreeCardBlackjack& ThreeCardBlackjack() {
    return Get<StatReporter::StatReportThreeCardBlackjack>();
  }
  static StatReporter::StatReportLuckyLadyBlackjack& LuckyLadyBlackjack() {
    return Get<StatReporter::StatReportLuckyLadyBlackjack>();
  }
  static StatReporter::StatReportPaiGowPoker& PaiGowPoker() { return Get<StatReporter::StatReportPaiGowPoker>(); }
  static StatReporter::StatReporterThreeCardPoker& ThreeCardPoker() {
    return Get<StatReporter::StatReporterThreeCardPoker>();
  }
  static StatReporter::StatReporterBonusSix& BonusSix() { return Get<StatReporter::StatReporterBonusSix>(); }
  static StatReporter::StatReporterRedDog& RedDog() { return Get<StatReporter::StatReporterRedDog>(); }
  static StatReporter::StatReportThreeCardHoldem& ThreeCardHoldem() {
    return Get<StatReporter::StatReportThreeCardHoldem>();
  }
  static StatReporter::StatReportCrazyFour& CrazyFour() { return Get<StatReporter::StatReportCrazyFour>(); }
  static StatReporter::StatReporterHighLow& HighLow() { return Get<StatReporter::StatReporterHighLow>(); }
  static StatReporter::StatReportPokerDJ& PokerDJ() { return Get<StatReporter::StatReportPokerDJ>(); }
  static StatReporter::StatReportPokerBo& PokerBo() { return Get<StatReporter::StatReportPokerBo>(); }
  static StatReporter::StatReportUltimateTexasHoldem& UltimateTexasHoldem() {
    return Get<StatReporter::StatReportUltimateTexasHoldem>();
  }
  static StatReporter::StatReportHighCardFlush& HighCardFlush() { return Get<StatReporter::StatReportHighCardFlush>(); }
  static StatReporter::StatReportCaribeanStud& CaribeanStud() { return Get<StatReporter::StatReportCaribeanStud>(); }
  static StatReporter::StatReportBaccarat& Baccarat() { return Get<StatReporter::StatReportBaccarat>(); }
  static StatReporter::StatReporterVideoPoker& VideoPoker() { return Get<StatReporter::StatReporterVideoPoker>(); }
  static StatReporter::StatReporterLetItRide& LetItRide() { return Get<StatReporter::StatReporterLetItRide>(); }
  static StatReporter::StatReportStud5& Stud5() { return Get<StatReporter::StatReportStud5>(); }
  static StatReporter::StatReportTexasHoldem& TexasHoldem() { return Get<StatReporter::StatReportTexasHoldem>(); }
  static StatReporter::StatReportOmahaPoker& OmahaPoker() { return Get<StatReporter::StatReportOmahaPoker>(); }
  static StatReporter::StatReportMisStud& MisStud() { return Get<StatReporter::StatReportMisStud>(); }
  static StatReporter::StatReporterHorseRace& HorseRace() { return Get<StatReporter::StatReporterHorseRace>(); }

  // The reporter of a game; none for the trainer, Boston 5 and the non-games.
  static BaseStatReporter* GetReporter(GameType type);

  // Writes every reporter made so far. The counters are in the store already; this is for
  // the player's save at the end of the app.
  static void SaveStat();
  // Rounds played: with ALL_IN_ONE the sum over the games the ad pacing counts, else the game's
  // own count for the games that answer with one, else 0.
  static int GetTotalRound(GameType type);
  // Sums over the listed reporters, so that every pie slice is a share of its caption's total.
  static int GetTotalWin();
  static int GetTotalLose();
  static int GetTotalDraw();
  static int GetTotalHands();
  // Clears nine games: Ban Luck and blackjack with their own counters, seven poker games.
  static void ResetData();
  // Lets the player's save write the statistics too.
  static void ConnectSaver(engine::World& world);

 private:
  static std::unique_ptr<BaseStatReporter>& Slot(GameType type);
  template <class T>
  static T& Get() {
    std::unique_ptr<BaseStatReporter>& slot = Slot(T::kType);
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
};

}  // namespace baize

namespace baize::Utility {

// The reporters of the charts, one per charted game, in the order of the charts.
std::vector<StatReporter::BaseStatReporter*> GetListReporter();

}  // namespace baize::Utility
