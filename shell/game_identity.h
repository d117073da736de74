// Which game is which: display names, scenes and ad pacing of every GameType, the game of the
// open scene, the build-flavour tests and the statistics reporters' names, all from one table.
//
// Display names are also parts of stored keys and cloud paths, so they never change.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/game_type.h"

namespace baize {

struct GameInfo {
  GameType type;
  std::string_view name;
  std::string_view scene;
  int adInterval;                     // base seconds between two interstitials
  std::string_view editionName = {};  // the name in a single-game edition, when it differs
};

}  // namespace baize

namespace baize::Utility {

// The 30 games a scene plays, in the order the menu and the scene look-up know them.
std::span<const GameInfo> TableGames();
// The row of a type; a type without a table ("TexasHoldem" for both) gets the fallback row.
const GameInfo& GetGameInfo(GameType type);

std::string_view GetGameNameFromGameType(GameType type);
std::string_view GetGameName();
std::string_view GetGameSceneNameFromGameType(GameType type);
// A scene that plays no game (a start scene, the test scene) counts as CARIBEAN_POKER.
GameType GetGameTypeFromSceneName(std::string_view scene);
GameType GetCurrentGameType();

bool IsAllInOneApp();
bool IsBaccaratIsolate();

// The statistics reporters, in the order of the charts; each keeps its counters under its name.
// clang-format off
inline constexpr std::array<std::string_view, 26> kReporterNames = {
    "Baccarat", "BanLuck", "Blackjack", "CaribeanStud", "HighLow", "LetItRide", "MisStud", "PokerDJ", "Sicbo",
    "Spanish21", "Stud5", "TexasHoldem", "ThreeCardPoker", "HorseRace", "VideoPoker", "UltimateTexasHoldem",
    "HighCardFlush", "CaribbeanBlackjack", "RedDog", "ThreeCardHoldem", "LuckyLadyBlackjack", "CasinoWar", "BonusSix",
    "ThreeCardBlackjack", "CrazyFour", "PokerWar"};
// clang-format on

}  // namespace baize::Utility
