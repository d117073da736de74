/*
 * Deals the cards as a list of timed steps and shows the play bet as up to four stacks of one ante
 * each. The pauses are fixed once in the layout given to the base view, and AnimDeal reads them
 * back from there. The play spots fill from the first on, and a spot that holds chips counts as
 * one multiple of the ante, which is what both the count and the wins rest on.
 */
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"

#include <utility>

namespace baize {

namespace {

// A card's flight is 0.35 s; each card waits half of it before the next leaves.
constexpr float kAfterCard = 0.175F;
constexpr float kBeforeFlips = 0.5F;
constexpr float kAfterFlip = 0.3F;

// The dealer's second card waits 0.175 + 0.5 = 0.675 s, so the deal comes to rest before the
// player's cards turn.
HouseCardLayout DealLayout() {
  return {.boardCards = 5,
          .pauses = {.afterUser0 = kAfterCard,
                     .afterUser1 = kAfterCard,
                     .afterBoardCard = kAfterCard,
                     .afterDealer0 = kAfterCard,
                     .afterDealer1 = kAfterCard + kBeforeFlips,
                     .betweenUserFlips = kAfterFlip},
          .boardTakesSpotScale = true,
          .bestHandGame = GameType::ULTIMATE_TEXAS_HOLDEM};
}

}  // namespace

UltimateHoldemCardView::UltimateHoldemCardView() : HouseCardView(DealLayout()) {}

engine::Routine UltimateHoldemCardView::AnimDeal(PokerDJStartGameModel deal) {
  // The cards are handed over before any step is built, because a step names its card only by row
  // and index.
  TakeCards({deal.userCard0, deal.userCard1}, {deal.dealeerCard0, deal.dealerCard1}, deal.listCommunityCard);
  const HouseDealPauses& p = Layout().pauses;
  std::vector<DealStep> steps = {{.row = Row::Player, .index = 0, .pause = p.afterUser0},
                                 {.row = Row::Player, .index = 1, .pause = p.afterUser1}};
  for (int i = 0; i < 5; ++i) {
    steps.push_back({.row = Row::Board, .index = i, .pause = p.afterBoardCard, .takeScale = true});
  }
  steps.push_back({.row = Row::Dealer, .index = 0, .pause = p.afterDealer0});
  steps.push_back({.row = Row::Dealer, .index = 1, .pause = p.afterDealer1});
  steps.push_back({.row = Row::Player, .index = 0, .turn = true, .pause = p.betweenUserFlips});
  steps.push_back({.row = Row::Player, .index = 1, .turn = true, .pause = p.betweenUserFlips});
  // Eleven steps in all: nine cards dealt, then the player's two turned.
  co_await Deal(std::move(steps));
}

engine::Routine UltimateHoldemCardView::AnimSixCard(CardHand hand, bool won) {
  // The player's two and the board grey; the hand's, among the player's and the first four of the
  // board, light. The dealer's cards are no part of the bet and stay as they are.
  sixCardCards_ = {UserCard(0), UserCard(1)};
  for (int i = 0; i < 5; ++i) sixCardCards_.push_back(CardAt(Row::Board, i));
  // Places without a card give null and must not reach the greying.
  std::erase(sixCardCards_, nullptr);
  co_await ShowHighestCardSixCard(std::move(hand), won, &sixCardCards_);
}

void UltimateHoldemChipView::AddPlay(const Money& ante, int stacks) {
  // A count above four lays four stacks, and zero or less lays none.
  for (int i = 0; i < stacks && i < static_cast<int>(kPlay.size()); ++i) Add(kPlay[static_cast<size_t>(i)], ante);
}

int UltimateHoldemChipView::PlayStacks() const {
  int stacks = 0;
  for (const char* spot : kPlay) stacks += Spot(spot).Total() > 0 ? 1 : 0;
  return stacks;
}

void UltimateHoldemChipView::AddAnteWin(const Money& anteWin) { AddChipWin({{kAnte, anteWin}}); }

// One ante beside each staked stack pays the whole play bet even money: a 3x bet has three stacks
// and gets three wins of one ante, with the empty fourth spot skipped.
void UltimateHoldemChipView::AddPlayWin(const Money& ante) {
  std::vector<Win> wins;
  for (const char* spot : kPlay) {
    if (Spot(spot).Total() > 0) wins.push_back({spot, ante});
  }
  AddChipWin(std::move(wins));
}

void UltimateHoldemChipView::MovePlayTo(bool toPlayer) {
  for (const char* spot : kPlay) MoveSpotTo(spot, toPlayer);
}

}  // namespace baize
