// MessengerDefine: the names of the bus events that chip buttons, servers, dialogs and panels
// send to the tables. Each name equals its field's name, misspellings included.
#pragma once

#include <string_view>

// clang-format off
#define BAIZE_BUS_EVENTS(X) \
  /* chips, the house-poker round and blackjack */ \
  X(ChipBetClick) X(StartGameResponse) X(FlopRoundResponse) X(RiverRoundResponse) X(GameResultResponse) \
  X(FoldResponse) X(ShuffleDecks) X(BlackJackInsurranceResponse) X(BlackjackPlayerHaveBjResponse) \
  X(BlackjackHitResponse) X(BlackjackSplitResponse) X(BlackjackDoubleResponse) X(BlackjackSurrenderResponse) \
  X(BlackjackFinishHit0Response) \
  /* what every table hears */ \
  X(HigherHandRankPanelWatchResult) X(OnChangeBankroll) X(WatchAdsReceiveMoney) X(RequestGetMoneyAfterWatchAds) \
  X(OnUserMoneyChange) X(OnSlotMachineFinishCountReceiveTicket) X(OnClickGameRulePanel) \
  X(OnReceiveNewGamePlayed) X(RoundEnded) \
  /* single games */ \
  X(OnSicboSlotBetClick) X(OnPaigowCardChangePosition) \
  /* names nothing sends or hears */ \
  X(TurnRoundResponse) X(BetResponse) X(DealCardResponse) X(UserMoneyPanelWatchAdsReceiveMoney) \
  X(OnClickStatPanel) X(OnPaiGowChangeCard) X(OnThreeCardPokerChangePairPlusPayOut)
// clang-format on

namespace baize::MessengerDefine {

#define BAIZE_EVENT_NAMED_AS_ITSELF(name) inline constexpr std::string_view name = #name;
BAIZE_BUS_EVENTS(BAIZE_EVENT_NAMED_AS_ITSELF)
#undef BAIZE_EVENT_NAMED_AS_ITSELF

}  // namespace baize::MessengerDefine
