#include "games/house_poker/three_card_poker/three_card_poker_views.h"

#include "games/house_poker/three_card_poker/three_card_poker_server.h"

namespace baize {

namespace {

// In the order of the server's ante bonus pays.
constexpr const char* kAnteBonusRanks[] = {"Straight flush", "Three of a kind", "Straight"};

}  // namespace

engine::Routine ThreeCardPokerChipController::AnimAddChipWin(Money anteWin, Money playWin, bool isDraw) {
  if (anteWin < 1 && !isDraw) {
    MoveSpotTo(kAnte, false);
    MoveSpotTo(kPlay, false);
  }
  co_await engine::Seconds(Scaled(timeChipMove_ + 0.3F));
  co_await HouseChipView::AnimAddChipWin(MainWins(anteWin, playWin, 1));
}

void ThreeCardPokerPayoutTable::AddMainRows() {
  ante_.Add(*this, "Ante bonus", kAnteBonusRanks, ThreeCardPokerServer::kAnteBonusPays);
}

void ThreeCardPokerPayoutTable::LightDealRows(int threeCardValue, bool willShowPairPlus) {
  ResetHighlight();
  HighlightItem(ante_.RowOf(threeCardValue), true, false);
  // A high card pays no pair plus: only its no-win sign shows.
  if (willShowPairPlus && threeCardValue > ThreeCardHandRank::ONE_PAIR_RANK) HighlightThreeCard(threeCardValue);
}

}  // namespace baize
