/*
 * Deals, turns and lights the cards of the player, dealer and board rows. TakeCards fills the rows
 * from the card pool, and everything after it names a card by row and index, so it has to run
 * first. Deal then plays a list of steps, such as the one ClosedHandDeal builds, flying each card
 * to the spot of the same row and index or flipping it. Lighting greys cards first and then picks
 * out those of the hand by ID.
 */
#include "tablekit/house_row_card_view.h"

#include <functional>
#include <string>
#include <utility>

#include "cards/card_hand_ranker.h"
#include "engine/node.h"
#include "shell/user_controller.h"

namespace baize {

void HouseRowCardView::TakeCards(const std::vector<int>& player, const std::vector<int>& dealer,
                                 const std::vector<int>& board) {
  // The last hand's cards are still on their way to the pile: they go at once, so that the pool
  // serves this hand from them and the sweep's end cannot hide the new cards.
  StopRoutine("sweep");
  for (SpriteCard* card : Pool()) card->GetNode().SetActive(false);
  const auto take = [this](const std::vector<int>& ids, Row row) {
    std::vector<SpriteCard*>& cards = rows_[static_cast<size_t>(row)];
    cards.clear();
    for (const int id : ids) {
      SpriteCard& card = GetCard();
      // Face down at the shoe until its deal move; a taken card stays active, or the pool would
      // hand it out again.
      MakeCardReady(card, id);
      cards.push_back(&card);
    }
  };
  take(board, Row::Board);
  take(player, Row::Player);
  take(dealer, Row::Dealer);
}

// Appends without clearing the row: one id added to a row of two cards gets index 2.
void HouseRowCardView::AddCards(Row row, const std::vector<int>& ids) {
  for (const int id : ids) {
    SpriteCard& card = ReadyCard(id);
    rows_[static_cast<size_t>(row)].push_back(&card);
  }
}

// Node names are the prefix plus an index from 0, so prefix "P" and two cards need P0 and P1.
// Board spots stay empty.
HouseRowCardView::Spots HouseRowCardView::ClosedHandSpots(const engine::Node& felt, std::string_view player,
                                                          std::string_view dealer, int cards) {
  Spots spots;
  for (int i = 0; i < cards; ++i) {
    spots.player.push_back(&felt.Require(std::string(player) + std::to_string(i)));
    spots.dealer.push_back(&felt.Require(std::string(dealer) + std::to_string(i)));
  }
  return spots;
}

std::vector<HouseRowCardView::DealStep> HouseRowCardView::ClosedHandDeal(int cards, ClosedDealPauses pauses,
                                                                         bool dealerFirstUp) {
  std::vector<DealStep> steps;
  for (const Row row : {Row::Player, Row::Dealer}) {
    const float after = row == Row::Player ? pauses.afterPlayer : pauses.afterDealer;
    for (int i = 0; i < cards; ++i) {
      // The last card of a row adds the row's own pause to the usual one: with betweenCards 0.1
      // and afterPlayer 0.3, the player's last card waits 0.4.
      steps.push_back({.row = row, .index = i, .pause = pauses.betweenCards + (i + 1 == cards ? after : 0)});
    }
  }
  for (int i = 0; i < cards; ++i)
    steps.push_back({.row = Row::Player, .index = i, .turn = true, .pause = pauses.betweenCards});
  if (dealerFirstUp) steps.push_back({.row = Row::Dealer, .index = 0, .turn = true});
  return steps;
}

// Null for an index outside the row, which Deal and Turn rely on to skip cards that are not there.
SpriteCard* HouseRowCardView::CardAt(Row row, int index) const {
  const std::vector<SpriteCard*>& cards = Cards(row);
  return index >= 0 && static_cast<size_t>(index) < cards.size() ? cards[static_cast<size_t>(index)] : nullptr;
}

// Only the order in the list changes and no card moves on the felt, so later calls by index reach
// the other card. An index out of range leaves the row as it is.
void HouseRowCardView::SwapCards(Row row, int a, int b) {
  std::vector<SpriteCard*>& cards = rows_[static_cast<size_t>(row)];
  const auto size = static_cast<int>(cards.size());
  if (a < 0 || b < 0 || a >= size || b >= size) return;
  std::swap(cards[static_cast<size_t>(a)], cards[static_cast<size_t>(b)]);
}

const engine::Node* HouseRowCardView::SpotOf(Row row, int index) const {
  const std::vector<engine::Node*>& spots =
      row == Row::Player ? spots_.player : (row == Row::Dealer ? spots_.dealer : spots_.board);
  return index >= 0 && static_cast<size_t>(index) < spots.size() ? spots[static_cast<size_t>(index)] : nullptr;
}

void HouseRowCardView::DealTo(SpriteCard& card, const engine::Node* spot, bool takeScale, bool fixed,
                              float turnOnLanding) {
  engine::Node& node = card.GetNode();
  node.SetLocalEulerAngles(dealRotation);
  // Without a spot the card keeps its own position and scale, but still gets the deal rotation and
  // a move.
  const engine::Vec3 at = spot != nullptr ? spot->LocalPosition() : node.LocalPosition();
  const engine::Vec3 scale = takeScale && spot != nullptr ? spot->LocalScale() : node.LocalScale();
  std::function<void()> landed;
  // A negative turnOnLanding means no flip, while 0 flips on landing with no delay. The delay is
  // fixed with the speed at the start of the flight, and the card is held by reference, so it must
  // outlive the move.
  if (turnOnLanding >= 0) landed = [&card, delay = turnOnLanding * speed_] { card.AnimFlipCard(delay); };
  card.MoveToPos({at, scale, {}}, fixed ? timeCardMove : timeCardMove * speed_, std::move(landed));
}

// The flights are not awaited: only a step's pause holds back the next, so with no pause two cards
// leave together. The steps are taken by value because the routine reads them after it has been
// suspended.
engine::Routine HouseRowCardView::Deal(std::vector<DealStep> steps) {
  for (const DealStep& step : steps) {
    SpriteCard* card = CardAt(step.row, step.index);
    // A step without a card also drops its pause.
    if (card == nullptr) continue;
    if (step.turn) {
      card->AnimFlipCard(0);
    } else {
      DealTo(*card, SpotOf(step.row, step.index), step.takeScale, step.moveFixed, step.turnOnLanding);
    }
    if (step.pause > 0) co_await engine::Seconds(step.pauseFixed ? step.pause : step.pause * speed_);
  }
}

void HouseRowCardView::Turn(Row row, int index) {
  if (SpriteCard* card = CardAt(row, index)) card->AnimFlipCard(0);
}

// The end is exclusive: from 0 to 3 turns cards 0, 1 and 2 with two pauses, or three with
// pauseAfterLast. An index without a card still takes its pause.
engine::Routine HouseRowCardView::TurnCards(Row row, int from, int to, float pause, bool pauseAfterLast) {
  for (int i = from; i < to; ++i) {
    Turn(row, i);
    if (i + 1 < to || pauseAfterLast) co_await engine::Seconds(pause * speed_);
  }
}

void HouseRowCardView::Light(Row row, const CardHand& hand, bool isWin) {
  // The scope sets both what is greyed and what can light up: beyond OwnRow, a card of the hand
  // lying in another row, such as the board, is lit too.
  const std::vector<SpriteCard*>& cards = greyScope_ == GreyScope::OwnRow ? Cards(row) : Pool();
  for (SpriteCard* card : cards) card->DoBlackoutEffect();
  for (const Card& card : LitCards(hand)) {
    for (SpriteCard* shown : cards) {
      if (shown->ID() == card.ID()) shown->DoHighlightEffect(isWin);
    }
  }
}

std::vector<Card> HouseRowCardView::LitCards(const CardHand& hand) const {
  return CardHandRanker::GetHighestCards(hand.listCard, hand);
}

// Logs the hand before lighting it, which the dealer's counterpart does not do.
void HouseRowCardView::ShowHighestCardPlayer(const CardHand& playerHand, bool isWin) {
  UserController::GetInstance().LogHighestHand(playerHand.GetListCardID(), playerHand.handRank, bestHandGame_);
  Light(Row::Player, playerHand, isWin);
}

void HouseRowCardView::ShowHighestCardDealer(const CardHand& dealerHand) { Light(Row::Dealer, dealerHand, false); }

engine::Routine HouseRowCardView::ShowHighestInTurn(CardHand playerHand, bool isWin, InTurnPauses pauses) {
  // A copy of the row, so that a change to the row during the pauses cannot upset these loops.
  const std::vector<SpriteCard*> cards = Cards(Row::Player);
  for (SpriteCard* card : cards) {
    card->DoBlackoutEffect();
    co_await engine::Seconds(pauses.grey * speed_);
  }
  UserController::GetInstance().LogHighestHand(playerHand.GetListCardID(), playerHand.handRank, bestHandGame_);
  co_await engine::Seconds(pauses.beforeLight * speed_);
  for (const Card& lit : LitCards(playerHand)) {
    for (SpriteCard* card : cards) {
      if (card->ID() == lit.ID()) card->DoHighlightEffect(isWin);
    }
    // Runs for each lit card of the hand, even one not found in the player's row, so the length
    // depends on the hand alone: five lit cards at 0.2 take 1 second at speed 1.
    co_await engine::Seconds(pauses.light * speed_);
  }
}

}  // namespace baize
