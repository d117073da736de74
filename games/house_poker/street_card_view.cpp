/*
 * Plays a street hand on the card row: the deal takes the cards and runs the row's steps, then
 * each street shows one more card by its place in the hand. The bonus animations gather the cards
 * of both rows into one list, own cards first. AnimSixCard has to run before LightSixCard, which
 * lights the list it filled.
 */
#include "games/house_poker/street_card_view.h"

#include <string>
#include <utility>

#include "cards/card.h"
#include "cards/sprite_card.h"
#include "engine/node.h"

namespace baize {

HouseRowCardView::Spots StreetCardView::RowSpots(const engine::Node& felt, const char* name, int count,
                                                 const char* board, int boardCount) {
  Spots spots;
  for (int i = 0; i < count; ++i) spots.player.push_back(&felt.Require(name + std::to_string(i)));
  // With the default boardCount of 0 the null board name is never read.
  for (int i = 0; i < boardCount; ++i) spots.board.push_back(&felt.Require(board + std::to_string(i)));
  return spots;
}

engine::Routine StreetCardView::DealRow(std::vector<int> cards) {
  // Three cards known in a row of five are padded with two empty slots, so every step of the deal
  // finds its index.
  cards.resize(static_cast<size_t>(row_.cards), kEmptyCardSlot);
  TakeCards(cards, {});
  co_await Deal({row_.deal.begin(), row_.deal.end()});
}

void StreetCardView::Start() {
  HouseRowCardView::Start();
  if (row_.prewarm > 0) Prewarm(static_cast<size_t>(row_.prewarm));
}

engine::Routine StreetCardView::ShowStreetCard(int index, int face) {
  // With two own cards and three on the board, index 3 becomes board card 1; without a board row,
  // indexes stay in the player row.
  const int own = static_cast<int>(Cards(Row::Player).size());
  const Row row = index < own ? Row::Player : Row::Board;
  const int at = index < own ? index : index - own;
  if (face == kEmptyCardSlot) {
    Turn(row, at);
    co_return;
  }
  SpriteCard* card = CardAt(row, at);
  if (card == nullptr) co_return;
  // The face is set before the steps run, because the second one turns the card up.
  card->SetID(face);
  co_await Deal(
      {{.row = row, .index = at, .pause = row_.toTurn}, {.row = row, .index = at, .turn = true, .pause = row_.turned}});
}

std::vector<SpriteCard*> StreetCardView::Five() const {
  std::vector<SpriteCard*> five = Cards(Row::Player);
  for (SpriteCard* card : Cards(Row::Board)) five.push_back(card);
  return five;
}

engine::Routine StreetCardView::LightThreeCard(CardHand hand, bool isWin) {
  const std::vector<SpriteCard*> five = Five();
  // A threeCardFrom of 2 picks cards 2, 3 and 4; the row must hold three cards from there on.
  const auto from = five.begin() + static_cast<std::ptrdiff_t>(row_.threeCardFrom);
  std::vector<SpriteCard*> three(from, from + 3);
  co_await AnimShowHighestThreeCard(std::move(hand), isWin, five, std::move(three));
}

engine::Routine StreetCardView::AnimSixCard(int cardId) {
  // Held in a member, since the base works on it through a pointer and LightSixCard needs it after
  // this routine ends.
  sixCards_ = Five();
  co_await BaseCardControllerPoker::AnimSixCard({}, &sixCards_, cardId, row_.sixCardFlight);
}

engine::Routine StreetCardView::LightSixCard(CardHand hand, bool isWin) {
  // The five and the extra card already dealt beside them: six views, so the base adds none.
  co_await ShowHighestCardSixCard(std::move(hand), isWin, &sixCards_);
}

}  // namespace baize
