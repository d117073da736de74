#include "shell/game_identity.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/build_flavour.h"

namespace baize::Utility {

namespace {

using enum GameType;

constexpr int kDefaultAdInterval = 135;

// Scene look-up order is this order. Pai gow has a scene of its own, so its table reports type 8.
constexpr GameInfo kGames[] = {
    {JUBILEE_DRAW, "Texas Hold'em Bonus", "JubileeDraw", 155},
    {BACCARAT, "Baccarat", "Baccarat", kDefaultAdInterval},
    {CARIBEAN_POKER, "Caribbean Stud", "StudPoker", kDefaultAdInterval},
    {BLACKJACK, "Blackjack", "BlackJack", kDefaultAdInterval},
    {BAN_LUCK, "Chinese Blackjack", "BanLuck", kDefaultAdInterval},
    {STUD5, "Five Card Stud", "Stud5", 144},
    {TEXAS_HOLDEM, "Texas Hold'em", "TexasHoldem", 160},
    {SICBO, "Sicbo", "Sicbo", 120},
    {LET_IT_RIDE, "Let'emRide", "LetItRide", kDefaultAdInterval},
    {MIS_STUD, "Mississippi Stud", "MisStud", kDefaultAdInterval},
    {HIGH_LOW, "Casino Hi-Lo", "HiLo", kDefaultAdInterval},
    {SPANISH21, "Spanish 21", "Spanish21", kDefaultAdInterval},
    {THREE_CARD_POKER, "Three Card Poker", "ThreeCardPoker", kDefaultAdInterval},
    {HORSE_RACE, "Horse Race", "HorseRace", kDefaultAdInterval},
    {VIDEO_POKER, "Video Poker", "VideoPoker", kDefaultAdInterval},
    {ULTIMATE_TEXAS_HOLDEM, "Ultimate Poker", "UltimateTexasHoldem", kDefaultAdInterval, "Ultimate Texas Holdem"},
    {CARIBBEAN_BLACKJACK, "Caribbean Blackjack", "CaribbeanBlackjack", kDefaultAdInterval},
    {HIGH_CARD_FLUSH, "High Card Flush", "HighCardFlush", kDefaultAdInterval},
    {OMAHA_POKER, "Omaha Poker", "OmahaPoker", 170},
    {RED_DOG, "Red Dog", "RedDog", kDefaultAdInterval},
    {THREE_CARD_HOLDEM, "Three Card Holdem", "ThreeCardHoldem", kDefaultAdInterval},
    {LUCKY_LADY_BLACKJACK, "Lucky Lady Blackjack", "LuckyLadyBlackjack", kDefaultAdInterval},
    {WAR, "Casino War", "CasinoWar", kDefaultAdInterval},
    {BLACKJACK_TRAINER, "Blackjack Trainer", "BlackjackTrainer", kDefaultAdInterval},
    {BONUS_SIX, "Bonus Six", "BonusSix", kDefaultAdInterval},
    {THREE_CARD_BLACKJACK, "Three Card Blackjack", "ThreeCardBlackjack", kDefaultAdInterval},
    {CRAZY_FOUR, "Crazy Four", "CrazyFourPoker", kDefaultAdInterval},
    {POKER_WAR, "Poker War", "PokerWar", kDefaultAdInterval},
    {POKER_Bo, "Roulette Poker", "PokerBo", kDefaultAdInterval},
    {PAI_GOW_POKER, "Pai Gow Poker", "PaiGow", kDefaultAdInterval},
};

constexpr GameInfo kFallback = {ALL_IN_ONE, "TexasHoldem", "TexasHoldem", kDefaultAdInterval};

}  // namespace

std::span<const GameInfo> TableGames() { return kGames; }

const GameInfo& GetGameInfo(GameType type) {
  const auto* found =
      std::find_if(std::begin(kGames), std::end(kGames), [type](const GameInfo& g) { return g.type == type; });
  return found == std::end(kGames) ? kFallback : *found;
}

std::string_view GetGameNameFromGameType(GameType type) {
  const GameInfo& game = GetGameInfo(type);
  return !IsAllInOneApp() && !game.editionName.empty() ? game.editionName : game.name;
}

std::string_view GetGameName() { return GetGameNameFromGameType(GetCurrentGameType()); }

std::string_view GetGameSceneNameFromGameType(GameType type) { return GetGameInfo(type).scene; }

GameType GetGameTypeFromSceneName(std::string_view scene) {
  const auto* found =
      std::find_if(std::begin(kGames), std::end(kGames), [scene](const GameInfo& g) { return g.scene == scene; });
  return found == std::end(kGames) ? CARIBEAN_POKER : found->type;
}

GameType GetCurrentGameType() { return GetGameTypeFromSceneName(engine::World::Current().Scenes().CurrentName()); }

bool IsAllInOneApp() { return !BuildFlavour::Get().isIsolate; }

bool IsBaccaratIsolate() { return !IsAllInOneApp() && GetCurrentGameType() == BACCARAT; }

}  // namespace baize::Utility
