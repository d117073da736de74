/*
 * Holds one fixed row per table game and answers questions about a game's names from it. Lookups
 * run two ways, from type to row and from scene name to type, and both are linear searches that
 * fall back to a default instead of failing. The current game is worked out from the current scene
 * at each call and is not cached, so the answer changes with the scene. Whether the app is the
 * all-in-one or a single-game edition comes from BuildFlavour.
 */
#include "shell/game_identity.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/build_flavour.h"

namespace baize::Utility {

namespace {

using enum GameType;

constexpr int kDefaultAdInterval = 135;

// Scene look-up order is this order. Pai gow has a scene of its own, so its table reports type 8.
// The names stand as older versions sent and stored them, misspellings and casing included.
constexpr GameInfo kGames[] = {
    // type, name, scene, analytics, cloud, ad interval[, edition name]
    {JUBILEE_DRAW, "Texas Hold'em Bonus", "JubileeDraw", "JubileeDraw", "JubileeDraw", 155},
    {BACCARAT, "Baccarat", "Baccarat", "Baccarat", "Baccarat", kDefaultAdInterval},
    {CARIBEAN_POKER, "Caribbean Stud", "StudPoker", "CaribbeanStud", "CaribbeanStud", kDefaultAdInterval},
    {BLACKJACK, "Blackjack", "BlackJack", "Blackjack", "Blackjack", kDefaultAdInterval},
    {BAN_LUCK, "Chinese Blackjack", "BanLuck", "BanLuck", "BanLuck", kDefaultAdInterval},
    {STUD5, "Five Card Stud", "Stud5", "Stud5", "", 144},
    {TEXAS_HOLDEM, "Texas Hold'em", "TexasHoldem", "TexasHoldem", "TexasHoldem", 160},
    {SICBO, "Sicbo", "Sicbo", "Sicbo", "", 120},
    {LET_IT_RIDE, "Let'emRide", "LetItRide", "LetItRide", "LetItRide", kDefaultAdInterval},
    {MIS_STUD, "Mississippi Stud", "MisStud", "MississippiStud", "MisStud", kDefaultAdInterval},
    {HIGH_LOW, "Casino Hi-Lo", "HiLo", "HighLow", "HighLow", kDefaultAdInterval},
    {SPANISH21, "Spanish 21", "Spanish21", "Spanish21", "Spanih21", kDefaultAdInterval},
    {THREE_CARD_POKER, "Three Card Poker", "ThreeCardPoker", "ThreeCardPoker", "ThreeCardPoker", kDefaultAdInterval},
    {HORSE_RACE, "Horse Race", "HorseRace", "HorseRace", "", kDefaultAdInterval},
    {VIDEO_POKER, "Video Poker", "VideoPoker", "VideoPoker", "VideoPoker", kDefaultAdInterval},
    {ULTIMATE_TEXAS_HOLDEM, "Ultimate Poker", "UltimateTexasHoldem", "ultimateTexasHoldem", "UltimateTexasHoldem",
     kDefaultAdInterval, "Ultimate Texas Holdem"},
    {CARIBBEAN_BLACKJACK, "Caribbean Blackjack", "CaribbeanBlackjack", "CaribbeanBlackjack", "CaribbeanBlackjack",
     kDefaultAdInterval},
    {HIGH_CARD_FLUSH, "High Card Flush", "HighCardFlush", "highCardFlush", "HighCardFlush", kDefaultAdInterval},
    {OMAHA_POKER, "Omaha Poker", "OmahaPoker", "OmahaPoker", "OmahaPoker", 170},
    {RED_DOG, "Red Dog", "RedDog", "RedDog", "", kDefaultAdInterval},
    {THREE_CARD_HOLDEM, "Three Card Holdem", "ThreeCardHoldem", "ThreeCardHoldem", "", kDefaultAdInterval},
    {LUCKY_LADY_BLACKJACK, "Lucky Lady Blackjack", "LuckyLadyBlackjack", "LuckyLadyBlackjack", "", kDefaultAdInterval},
    {WAR, "Casino War", "CasinoWar", "CasinoWar", "", kDefaultAdInterval},
    {BLACKJACK_TRAINER, "Blackjack Trainer", "BlackjackTrainer", "BlackjackTrainer", "", kDefaultAdInterval},
    {BONUS_SIX, "Bonus Six", "BonusSix", "BonusSix", "", kDefaultAdInterval},
    {THREE_CARD_BLACKJACK, "Three Card Blackjack", "ThreeCardBlackjack", "", "", kDefaultAdInterval},
    {CRAZY_FOUR, "Crazy Four", "CrazyFourPoker", "CrazyFour", "CrazyFour", kDefaultAdInterval},
    {POKER_WAR, "Poker War", "PokerWar", "PokerWar", "", kDefaultAdInterval},
    {POKER_Bo, "Roulette Poker", "PokerBo", "", "PokerBo", kDefaultAdInterval},
    {PAI_GOW_POKER, "Pai Gow Poker", "PaiGow", "PaiGow", "", kDefaultAdInterval},
};

// Stands in for a type that has no row, such as ALL_IN_ONE. Its scene name belongs to TEXAS_HOLDEM
// in the table, so going from type to scene and back does not return ALL_IN_ONE.
constexpr GameInfo kFallback = {ALL_IN_ONE, "TexasHoldem", "TexasHoldem", "", "", kDefaultAdInterval};

}  // namespace

// Covers the rows only, not kFallback, and stays valid for the life of the program.
std::span<const GameInfo> TableGames() { return kGames; }

// The reference points at static data, so a caller may keep it. When the fallback is used, the
// returned row's type can differ from the one asked for.
const GameInfo& GetGameInfo(GameType type) {
  const auto* found =
      std::find_if(std::begin(kGames), std::end(kGames), [type](const GameInfo& g) { return g.type == type; });
  return found == std::end(kGames) ? kFallback : *found;
}

// ULTIMATE_TEXAS_HOLDEM reads "Ultimate Poker" in the all-in-one app and "Ultimate Texas Holdem"
// in an edition; a row without an edition name reads the same in both.
std::string_view GetGameNameFromGameType(GameType type) {
  const GameInfo& game = GetGameInfo(type);
  return !IsAllInOneApp() && !game.editionName.empty() ? game.editionName : game.name;
}

std::string_view GetGameName() { return GetGameNameFromGameType(GetCurrentGameType()); }

std::string_view GetGameSceneNameFromGameType(GameType type) { return GetGameInfo(type).scene; }

// The match is exact, casing included: "BlackJack" gives BLACKJACK, while "Blackjack" matches no
// scene and gives CARIBEAN_POKER, as does any other scene without a row.
GameType GetGameTypeFromSceneName(std::string_view scene) {
  const auto* found =
      std::find_if(std::begin(kGames), std::end(kGames), [scene](const GameInfo& g) { return g.scene == scene; });
  return found == std::end(kGames) ? CARIBEAN_POKER : found->type;
}

GameType GetCurrentGameType() { return GetGameTypeFromSceneName(engine::World::Current().Scenes().CurrentName()); }

bool IsAllInOneApp() { return !BuildFlavour::Get().isIsolate; }

// A scene without a row counts as CARIBEAN_POKER, so this is true only while the Baccarat scene
// itself is current in an edition.
bool IsBaccaratIsolate() { return !IsAllInOneApp() && GetCurrentGameType() == BACCARAT; }

}  // namespace baize::Utility
