/*
 * Turns game happenings into analytics events of three strings: event, parameter and value. The
 * named methods choose the words and pass them to Log, which hands them to a file sink created on
 * first use. Round and session lengths come from two start times kept in the world's single
 * instance, so a start call must come before the end call that measures from it. Game names come
 * from the game information, and enum values become words through tables indexed by value.
 */
#include "online/anal_manager.h"

#include <array>

#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr std::string_view kMiscName = "Misc";
constexpr std::string_view kOpenGame = "OpenGame";
constexpr std::string_view kOpenGameIso = "OpenGameIso";
constexpr std::string_view kSlotMachine = "SlotMachine";
constexpr std::string_view kStartGameEvent = "StartGame";
constexpr std::string_view kSessionGame = "Session";
constexpr std::string_view kRoundTime = "RoundTime";
constexpr std::string_view kStatPanel = "StatPanel";
constexpr std::string_view kRatePanel = "RatePanel";
constexpr std::string_view kFallbackName = "CaribbeanStud";
constexpr std::string_view kEventFile = "analytics.jsonl";

// In the order of StatPage; every page but the overview is named as its game.
constexpr std::array<std::string_view, 16> kPageWords = {
    "OverAll",         "JubileeDraw",    "CaribbeanStud", "Blackjack", "BanLuck",  "Stud5",
    "TexasHoldem",     "highCardFlush",  "Sicbo",         "Spanish21", "Baccarat", "LetItRide",
    "MississippiStud", "ThreeCardPoker", "HorseRace",     "HighLow",
};

// The members' names, in the order of their values.
constexpr std::array<std::string_view, 7> kPokerJackpotNames = {
    "Flush", "FullHouse", "FourOfKind", "StraightFlush", "RoyalFlush", "None", "SuperRoyal"};
constexpr std::array<std::string_view, 7> kBlackjackJackpotNames = {
    "TWO_UNSUITED_A",   "TWO_SUITED_A", "THREE_A_DIFF_SUIT", "FOUR_A_DIFF_SUIT", "THREE_A_SAME_SUIT",
    "FOUR_RED_BLACK_A", "NONE"};

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// An index outside the table gives an empty word: with seven names, 6 is the last that finds one.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : std::string_view();
}

// Whole seconds, cut towards zero.
std::string WholeSeconds(double seconds) { return std::to_string(static_cast<int64_t>(seconds)); }

}  // namespace

AnalManager& AnalManager::GetInstance() { return engine::World::Current().Singleton<AnalManager>(); }

// Games without an analytics name of their own are all logged under kFallbackName, so their events
// cannot be told apart by name.
std::string_view AnalManager::GetNameName(GameType type) {
  const std::string_view name = Utility::GetGameInfo(type).analytics;
  return name.empty() ? kFallbackName : name;
}

std::string_view AnalManager::PageWord(StatPage page) { return NameAt(kPageWords, static_cast<int>(page)); }

std::string_view AnalManager::CurrentGameName() { return GetNameName(Utility::GetCurrentGameType()); }

// Joins edition and game, with AIO for the collection and Isolate for a single-game build. The
// game part comes from GetGameName, not from the analytics name that the other events use.
std::string AnalManager::JackpotParameter() {
  return std::string(Utility::IsAllInOneApp() ? "AIO" : "Isolate") + "-" + std::string(Utility::GetGameName());
}

double AnalManager::Now() { return engine::World::Current().GetClock().GameTime(); }

void AnalManager::Log(std::string_view event, std::string_view parameter, std::string_view value) {
  // The path is read from the options once, at the first event; a data directory changed later has
  // no effect on this sink.
  if (!sink_) sink_ = std::make_unique<EventLogFile>(engine::World::Current().Options().dataDir / kEventFile);
  sink_->LogEvent(event, parameter, value);
}

void AnalManager::LogOpenGame(bool /*isFromStatPanel*/) { Log(kMiscName, kOpenGame, CurrentGameName()); }
void AnalManager::LogOpenIsolateGame() { Log(kMiscName, kOpenGameIso, CurrentGameName()); }
void AnalManager::LogOpenSlotMachine() { Log(kMiscName, kSlotMachine, "Open"); }
void AnalManager::LogWatchAdsReceiveSpinSlotMachine() { Log(kMiscName, kSlotMachine, "Watch ads"); }
void AnalManager::LogChatRequest() { Log(kMiscName, "Chat request", kStartGameEvent); }
// A spin uses SlotMachine as the event, while opening the machine and watching ads for a spin put
// it in the parameter under Misc. Whoever reads the log has to look in both places.
void AnalManager::LogSpinSlotMachine(int winMoney) { Log(kSlotMachine, kStartGameEvent, std::to_string(winMoney)); }

void AnalManager::LogStartGame(std::string_view note) {
  // An empty note is replaced by the event's own word, so the value is not left blank.
  Log(CurrentGameName(), kStartGameEvent, note.empty() ? kStartGameEvent : note);
}

void AnalManager::LogRoundStart() { currentRoundStartTime_ = Now(); }

void AnalManager::LogRoundEnd(GameType /*type*/) {
  const std::string seconds = WholeSeconds(Now() - currentRoundStartTime_);
  Log(CurrentGameName(), kRoundTime, seconds);
  engine::World::Current().GetLog().Debug("Log Round time: " + std::string(CurrentGameName()) + " " + seconds);
  // Restarting the clock lets a round without its own LogRoundStart count from the previous end.
  // Start at 10.0 and end at 52.9 logs 42; another end at 60.0 logs 7.
  currentRoundStartTime_ = Now();
}

void AnalManager::LogSessionStart() { startTimePlay_ = Now(); }

void AnalManager::LogSessionEnd() {
  const std::string bankroll = Utility::ConvertToKM(UserController::GetInstance().BankRoll(), false);
  // The value joins whole seconds and the bankroll text with a dash, so 125.8 seconds begins it
  // with 125-. The start time stays as it was, and a second end without a new start would count
  // from the same moment.
  Log(CurrentGameName(), kSessionGame, WholeSeconds(Now() - startTimePlay_) + "-" + bankroll);
}

void AnalManager::LogJackPotWin(PokerJackpotType type) {
  // The value is found by the enum's number, so a new or moved member needs the same change in the
  // name table, or wins are logged under another name.
  Log("PokerJackPot", JackpotParameter(), NameAt(kPokerJackpotNames, static_cast<int>(type)));
}

void AnalManager::LogJackPotWin(BlackjackJackPot type) {
  Log("BlackjackJackPot", JackpotParameter(), NameAt(kBlackjackJackpotNames, static_cast<int>(type)));
}

// The word goes into the parameter and the value stays empty. The parameter is Open, a game's name
// or a page's word, depending on which method opened the panel.
void AnalManager::LogStatPanel(std::string_view parameter) { Log(kStatPanel, parameter, ""); }
void AnalManager::LogOpenStatPanel() { LogStatPanel("Open"); }
void AnalManager::LogOpenStatPanel(GameType gameType) { LogStatPanel(Utility::GetGameNameFromGameType(gameType)); }
void AnalManager::LogOpenStatPanelPage(StatPage page) { LogStatPanel(PageWord(page)); }
void AnalManager::LogShowRatePanel() { Log(kRatePanel, "Show", ""); }
void AnalManager::LogClickRatePanel() { Log(kRatePanel, "Click", ""); }
void AnalManager::LogClickRefuseRatePanel() { Log(kRatePanel, "Cancel", ""); }

}  // namespace baize
