// PlayerPrefKey: the names under which every value the player keeps is stored.
//
// Each name equals its field's name, so a value stored by an older version is found again;
// two fields are the exception and keep the names those versions wrote. Misspellings stay for
// the same reason. Composed keys join these with a game's display name, an index or a number.
#pragma once

#include <string_view>

// clang-format off
#define BAIZE_PLAYER_PREF_KEYS(X) \
  /* player state */ \
  X(UserMoney) X(UserBankRoll) X(HighestUserMoney) X(UserLastBet) X(UserLastBet1) X(UserLastBet2) \
  X(UserLastBet3) X(UserRefillMoneyCount) X(CustomCardBackName) X(UserLastBetPaiGow) X(UserID) \
  X(UserChipFromFree) \
  /* best and worst poker hands */ \
  X(PokerHighestHandRank) X(PokerHighestHandCard) X(PokerLowestHandRank) X(PokerLowestHandCard) \
  X(PokerHighestHandRank1) X(PokerHighestHandCard1) X(PokerHighestHandRank2) X(PokerHighestHandCard2) \
  X(PokerHighestHandRank3) X(PokerHighestHandCard3) \
  /* other games and the more-games notice */ \
  X(DidPlayOtherGame) X(LastTimeShowMoreGame) X(DidShowMoreGameGuide) \
  /* sound */ \
  X(IsSoundPlaying) X(IsBackgroundSoundPlaying) X(IsOverallSoundPlaying) X(BackGroundSound) \
  /* language */ \
  X(PlayerLanguage) \
  /* app version, change log and the newest-game award */ \
  X(AppVersionCode) X(PlayNewGame) X(DidPlayNewGame) \
  /* remote configuration and ads */ \
  X(ConfigVersion) X(RewardAdsWatchType) X(WinAdRewardInterval) X(RewardAdsWatchCount) \
  /* rate prompt */ \
  X(CountRequestShowRatePanel) X(LastTimeShowRatePanel) X(DidRate) \
  /* avatars */ \
  X(UserPhotoVersion) X(UserPhotoConfigCount) \
  /* single-game menu and new-game notice */ \
  X(IsolateLastTimeCheckNewGame) X(IsolateNewGameVersionLocal) X(IsolateNewGameVersionServer) \
  X(IsolateNewGameItemID) X(IsolateNewGameItemInfo) X(IsolateNewGameItemInfoName) \
  X(IsolateNewGameItemInfoGameStoreUrl) X(IsolateNewGameItemInfoID) X(IsolateNewGameIconPath) \
  /* table kit */ \
  X(JackpotLocalValue) X(AskBankrollGameStartOption) X(BankrollUserOption) X(BankrollUserFixedAmount) \
  X(SpeedPanelCurrentSpeed) X(SixCardPayTable) X(PairPlusPayTable) X(SixCardOption) X(ShowHandOption) \
  X(ThreeCardSideBetOption) X(ShowCardAfterFoldOption) X(ShowHintOption) X(MisStudThreeCardOption) \
  /* ring games */ \
  X(Stud5Stake) X(Stud5PlayerCount) X(Stud5TimeDuration) X(Stud5Variants) X(OmahaPokerPlayerCount) \
  X(OmahaPokerTimeDuration) X(OmahaPokerStake) X(OmahaPokerMaxRaise) X(OmahaPotLimitMode) X(OmahaHighLowMode) \
  X(TexasHoldemStake) X(TexasHoldemPlayerCount) X(TexasHoldemTimeDuration) X(TexasHoldemAiLevel) \
  X(TexasHoldemMaxRaise) \
  /* Ban Luck and the blackjack trainer */ \
  X(BanLuckComputerSpeed) X(BlackjackTrainerDecksSetting) X(BlackjackTrainerHit17Setting) \
  X(BlackjackTrainerDoubleSetting) X(BlackjackTrainerSurrenderSetting) X(BlackjackTrainerPeekSetting) \
  X(BlackjackTrainerStatIndex) \
  /* blackjack and Spanish 21 */ \
  X(BlackjackDeckCount) X(BlackjackEnableMatchDealer) X(BlackjackAlwayShowDealerCard) X(BlackjackHit17) \
  X(BlackjackShuffleMode) X(Spanish21DeckCount) X(Spanish21EnableMatchDealer) X(Spanish21AlwayShowDealerCard) \
  X(Spanish21Hit17) X(Spanish21ShuffleMode) X(SideBet213) \
  /* Sic Bo and the slot machine */ \
  X(SicboLastBet) X(SlotMachineLastTimeReceiveFreeTicket) X(SlotMachineTicketCount) \
  /* other games */ \
  X(BaccaratDrawOption) X(AutoStartNewGameOption) X(PaigowHouseWay) X(PaigowFortuneSideBet) \
  X(HighCardFlushSettingFlushBet) X(HighCardFlushSettingStraightFlushBet) \
  X(HighCardFlushSettingShowCardAfterFold) X(CrazyFourPokerSixCardOption) X(CrazyFourPokerQueenUpOption) \
  X(CrazyFourPokerShowCardAfterFoldOption) X(VideoPokerHandIndex) X(VideoPokerBetCount) \
  X(UltimateTexasHoldemTripBetOption) X(UltimateTexasHoldemBadBeatBetOption) \
  X(UltimateTexasHoldemTrainModeOption) X(UltimateTexasHoldemShowHandOption) \
  X(UltimateTexasHoldemBadBeatPayTable) X(UltimateTexasHoldemTripPayTable) X(CaribbeanStudPowerPlayOption) \
  X(ThreeCardPokerPairPlusOption) X(ThreeCardPokerSixCardOption) X(JdBonusBetOption) X(JdC5BetOption)
// clang-format on

namespace baize::PlayerPrefKey {

#define BAIZE_KEY_NAMED_AS_ITSELF(name) inline constexpr std::string_view name = #name;
BAIZE_PLAYER_PREF_KEYS(BAIZE_KEY_NAMED_AS_ITSELF)
#undef BAIZE_KEY_NAMED_AS_ITSELF

inline constexpr std::string_view FirstTimeUpdateGame = "FirstTimeOpenGame";
inline constexpr std::string_view IsolateNewGameItemInfoAvatarPath = "IsolateNewGameItemInfoAvatarUrl";

}  // namespace baize::PlayerPrefKey
