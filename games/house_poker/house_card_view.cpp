/*
 * Deals a board poker hand as a list of timed steps: the layout gives the board size and pauses,
 * AnimateStartGame turns them into steps for Deal, and the routine plays them. The deal turns no
 * dealer card; ShowDealerCard starts a second routine for that later in the hand.
 */
#include "games/house_poker/house_card_view.h"

#include <utility>

#include "cards/three_card_hand_ranker.h"

namespace baize {

HouseCardLayout HouseCardLayout::JubileeDraw() {
  return {.boardCards = 5,
          .pauses = {.afterUser0 = 0.25F,
                     .afterUser1 = 0.4F,
                     .afterBoardCard = 0.175F,
                     .afterDealer0 = 0.25F,
                     .dealer0PauseFixed = true,
                     .afterDealer1 = 0.25F,
                     .betweenUserFlips = 0.2F},
          .boardTakesSpotScale = true,
          .bestHandGame = GameType::JUBILEE_DRAW};
}

HouseCardLayout HouseCardLayout::ThreeCardHoldem() {
  return {.boardCards = 3,
          .pauses = {.afterUser0 = 0.2F,
                     .afterUser1 = 0.4F,
                     .afterBoardCard = 0.1F,
                     .afterDealer0 = 0.2F,
                     .dealer0PauseFixed = false,
                     .afterDealer1 = 0.2F,
                     .betweenUserFlips = 0.2F},
          .boardTakesSpotScale = false,
          .bestHandGame = GameType::THREE_CARD_HOLDEM,
          .threeCardHands = true};
}

std::vector<Card> HouseCardView::LitCards(const CardHand& hand) const {
  // Three-card layouts pick the lit cards with their own ranker; the row view's choice serves the
  // others.
  if (!layout_.threeCardHands) return HouseRowCardView::LitCards(hand);
  return ThreeCardPokerHandRanker::GetHighestCards(hand.listCard, hand);
}

void HouseCardView::SetSpots(const Spots& spots) {
  HouseRowCardView::SetSpots(
      {.player = {spots.user0, spots.user1}, .dealer = {spots.dealer0, spots.dealer1}, .board = spots.board});
}

void HouseCardView::AnimateStartGame(int user0, int user1, int dealer0, int dealer1, std::vector<int> board,
                                     bool turnFirstBoardCard) {
  // Makes the board fit the layout: a short one is padded with kEmptyCardSlot and a longer one
  // cut, so three cards on a five-card layout leave two empty slots.
  board.resize(static_cast<size_t>(layout_.boardCards), kEmptyCardSlot);
  TakeCards({user0, user1}, {dealer0, dealer1}, board);
  const HouseDealPauses& p = layout_.pauses;
  std::vector<DealStep> steps = {{.row = Row::Player, .index = 0, .pause = p.afterUser0},
                                 {.row = Row::Player, .index = 1, .pause = p.afterUser1}};
  for (int i = 0; i < layout_.boardCards; ++i) {
    steps.push_back(
        {.row = Row::Board, .index = i, .pause = p.afterBoardCard, .takeScale = layout_.boardTakesSpotScale});
  }
  steps.push_back({.row = Row::Dealer, .index = 0, .pause = p.afterDealer0, .pauseFixed = p.dealer0PauseFixed});
  steps.push_back({.row = Row::Dealer, .index = 1, .pause = p.afterDealer1});
  // The player's cards turn only after every row is dealt. On a five-card board that is nine deal
  // steps, then two turns, or three with the first board card.
  steps.push_back({.row = Row::Player, .index = 0, .turn = true, .pause = p.betweenUserFlips});
  // Pauses only when a board card turns next.
  steps.push_back({.row = Row::Player, .index = 1, .turn = true, .pause = turnFirstBoardCard ? p.betweenUserFlips : 0});
  if (turnFirstBoardCard) steps.push_back({.row = Row::Board, .index = 0, .turn = true});
  StartRoutine(Deal(std::move(steps)), "deal");
}

void HouseCardView::ShowDealerCard() { StartRoutine(AnimShowDealerCard(), "dealer"); }

engine::Routine HouseCardView::AnimShowDealerCard() {
  SpriteCard* first = DealerCard(0);
  SpriteCard* second = DealerCard(1);
  // Both cards are checked before the first flip, so a missing one leaves neither turned.
  if (first == nullptr || second == nullptr) co_return;
  first->AnimFlipCard(0);
  co_await engine::Seconds(kDealerTurnGap * speed_);
  second->AnimFlipCard(0);
}

}  // namespace baize
