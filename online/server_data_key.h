// The names of the cloud tree's nodes; each text is its constant's name ("Spanih21" as it is
// spelled in the tree).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/game_type.h"

namespace baize {

// NOLINTBEGIN(readability-identifier-naming): the names are the tree's.
struct ServerDataKey {
  // Jackpot and configuration words
  static constexpr const char* Jackpot = "Jackpot";
  // Each constant is one segment of a path, not a whole path. Callers hand the segments over in
  // order as a list, so a pot is reached through Jackpot, then Current, then the pot's own node.
  static constexpr const char* Overall = "Overall";
  static constexpr const char* Config = "Config";
  // Compare a segment through std::string or std::string_view: == between two of these pointers
  // compares addresses, not texts.
  static constexpr const char* Current = "Current";
  static constexpr const char* Price = "Price";
  static constexpr const char* Min = "Min";
  static constexpr const char* Max = "Max";
  static constexpr const char* EnableLiveJackpot = "EnableLiveJackpot";
  // This node sits below Config and has one child for each name in TriggerRateGames, so a full
  // path has three segments, for example Config, TriggerRate, HighLow.
  static constexpr const char* TriggerRate = "TriggerRate";
  // Game segments
  static constexpr const char* JubileeDraw = "JubileeDraw";
  // The two arrays at the end of the struct copy these pointers, so a game must be declared above
  // them. Their sizes are written out: one name more than the size does not compile, while one
  // name fewer leaves a null pointer in the last slot, which must not be turned into a
  // std::string.
  static constexpr const char* ThreeCardPoker = "ThreeCardPoker";
  static constexpr const char* LetItRide = "LetItRide";
  static constexpr const char* OmahaPoker = "OmahaPoker";
  static constexpr const char* MisStud = "MisStud";
  static constexpr const char* VideoPoker = "VideoPoker";
  static constexpr const char* CaribbeanStud = "CaribbeanStud";
  static constexpr const char* UltimateTexasHoldem = "UltimateTexasHoldem";
  // Listed in JackpotGames but not in TriggerRateGames, as are LuckyLadyBlackjack and BonusSix.
  static constexpr const char* ThreeCardHoldem = "ThreeCardHoldem";
  // Listed in TriggerRateGames but not in JackpotGames. The two arrays share ten names, so neither
  // can be used in place of the other.
  static constexpr const char* BanLuck = "BanLuck";
  static constexpr const char* HighCardFlush = "HighCardFlush";
  static constexpr const char* HighLow = "HighLow";
  static constexpr const char* CrazyFour = "CrazyFour";
  static constexpr const char* Blackjack = "Blackjack";
  static constexpr const char* TexasHoldem = "TexasHoldem";
  // The text is part of the stored path. With another spelling, reads would look at a different
  // node and writes would fill it, while the existing data stayed under the old name. Both arrays
  // carry this name, so pot and trigger rate would move together.
  static constexpr const char* Spanih21 = "Spanih21";
  static constexpr const char* CaribbeanBlackjack = "CaribbeanBlackjack";
  static constexpr const char* LuckyLadyBlackjack = "LuckyLadyBlackjack";
  static constexpr const char* BonusSix = "BonusSix";
  static constexpr const char* PokerBo = "PokerBo";
  static constexpr const char* Baccarat = "Baccarat";
  // Configuration
  static constexpr const char* IsolateNewGameVersion = "IsolateNewGameVersion";
  static constexpr const char* IsolateCurrentNewGame = "IsolateCurrentNewGame";
  static constexpr const char* IsolateNewGame = "IsolateNewGame";
  static constexpr const char* AdConfig = "AdConfig";
  static constexpr const char* AdReward = "AdReward";
  static constexpr const char* AdRewardWinInterval = "AdRewardWinInterval";
  static constexpr const char* AdRewardTypeConfig = "AdRewardTypeConfig";
  static constexpr const char* ConfigVersion = "ConfigVersion";
  static constexpr const char* AioShowUlti = "AioShowUlti";
  static constexpr const char* PaigowPokerConfig = "PaigowPokerConfig";
  static constexpr const char* HousewayName = "HousewayName";
  static constexpr const char* UseOnlineConfig = "UseOnlineConfig";
  // Users
  static constexpr const char* User = "User";
  static constexpr const char* Count = "Count";
  static constexpr const char* Info = "Info";
  static constexpr const char* Basic = "Basic";
  static constexpr const char* Security = "Security";
  static constexpr const char* Mapper = "Mapper";
  static constexpr const char* UserID = "UserID";
  static constexpr const char* UserName = "UserName";
  static constexpr const char* PassWord = "PassWord";
  static constexpr const char* Email = "Email";
  static constexpr const char* PhotoID = "PhotoID";
  static constexpr const char* UserPhoto = "UserPhoto";
  static constexpr const char* Version = "Version";
  static constexpr const char* NickName = "NickName";
  static constexpr const char* Money = "Money";
  static constexpr const char* HighestMoney = "HighestMoney";
  static constexpr const char* LastSeen = "LastSeen";
  static constexpr const char* JoinDate = "JoinDate";
  // Roots
  static constexpr const char* Test = "Test";
  static constexpr const char* Production = "Production";

  // The nodes below Config/TriggerRate: one per single-game edition's menu.
  static constexpr std::array<const char*, 18> TriggerRateGames = {
      JubileeDraw,   CaribbeanStud, BanLuck,  TexasHoldem,        Baccarat,   ThreeCardPoker, HighLow,
      LetItRide,     MisStud,       Spanih21, CaribbeanBlackjack, OmahaPoker, VideoPoker,     UltimateTexasHoldem,
      HighCardFlush, CrazyFour,     PokerBo,  Blackjack};
  // The tables whose own pot sits beside the shared one below Jackpot/Current.
  static constexpr std::array<const char*, 13> JackpotGames = {
      JubileeDraw,         CaribbeanStud, ThreeCardHoldem, LetItRide, MisStud,  CaribbeanBlackjack, BonusSix,
      UltimateTexasHoldem, CrazyFour,     PokerBo,         Blackjack, Spanih21, LuckyLadyBlackjack};
};
// NOLINTEND(readability-identifier-naming)

// How long the account service waits for one cloud answer, in seconds.
struct NetworkSetting {
  // Nothing applies this limit by itself: ServerDataManager::RequestGet, for one, polls until the
  // answer comes. A caller that needs the limit has to count the time in its own waiting loop.
  static constexpr float TimeOutRequest = 10;  // NOLINT(readability-identifier-naming)
};

}  // namespace baize
