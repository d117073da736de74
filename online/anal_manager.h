// AnalManager: turns what happens in the app into analytics events of one text parameter each,
// and keeps the two clocks that time a session at a table and a round. The game's name in an
// event is its analytics name, which differs from its display name for some games.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "online/event_log_file.h"
#include "shell/game_type.h"
#include "shell/jackpot_types.h"
#include "shell/online_hooks.h"

namespace baize {

// The pages of the statistics panel that log their own opening.
enum class StatPage : int {
  OverAll,
  JubileeDraw,
  CaribbeanStud,
  Blackjack,
  BanLuck,
  Stud5,
  TexasHoldem,
  HighCardFlush,
  Sicbo,
  Spanish21,
  Baccarat,
  LetItRide,
  MisStud,
  ThreeCardPoker,
  HorseRace,
  HighLow,
};

class AnalManager final : public AnalyticsLog, public TableAnalytics {
 public:
  // The one of this world.
  static AnalManager& GetInstance();

  // The analytics name of a game; types without one of their own are "CaribbeanStud".
  static std::string_view GetNameName(GameType type);
  static std::string_view PageWord(StatPage page);

  // Where events go; until set, a JSON-lines file in the data folder.
  void SetSink(std::unique_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }

  void LogOpenGame(bool isFromStatPanel) override;
  void LogOpenIsolateGame() override;
  void LogOpenSlotMachine() override;
  void LogWatchAdsReceiveSpinSlotMachine();
  void LogChatRequest();
  void LogSpinSlotMachine(int winMoney);
  void LogStartGame(std::string_view note = {});
  void LogRoundStart();
  void LogRoundEnd(GameType type);
  void LogSessionStart() override;
  void LogSessionEnd() override;
  void LogJackPotWin(PokerJackpotType type) override;
  void LogJackPotWin(BlackjackJackPot type);
  void LogOpenStatPanel();
  void LogOpenStatPanel(GameType gameType);
  void LogOpenStatPanelPage(StatPage page);
  // The statistics panel's event with its parameter: "Open", a page's word or a game's name.
  void LogStatPanel(std::string_view parameter);
  void LogShowRatePanel();
  void LogClickRatePanel();
  void LogClickRefuseRatePanel();
  void LogScreen() {}

 private:
  void Log(std::string_view event, std::string_view parameter, std::string_view value);
  static std::string_view CurrentGameName();
  static std::string JackpotParameter();
  static double Now();

  std::unique_ptr<AnalyticsSink> sink_;
  double startTimePlay_ = 0;
  double currentRoundStartTime_ = 0;
};

}  // namespace baize
