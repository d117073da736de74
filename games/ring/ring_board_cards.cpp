/*
 * Cards come from the base view's pool and fly to places worked out here, with the board kept
 * under its own key beside the seats. Folds and spreads run as routines that copy the seat's card
 * list first, since the list can change while they wait. SetLayout has to come before a board card
 * is dealt, because both the limit on the board and its places are read from the layout.
 */
#include "games/ring/ring_board_cards.h"

#include "engine/world.h"
#include "games/ring/ring_flight.h"

namespace baize {

using engine::Node;

void RingBoardCards::SetLayout(const RingLayout& layout) { layout_ = layout; }

// Centres the row on the board point: with five places, index 0 gets offset -2 steps, index 2 lies
// on the point and index 4 gets +2.
engine::Vec2 RingBoardCards::BoardPlace(int index) const {
  const float offset = static_cast<float>(index) - static_cast<float>(layout_.boardCards - 1) / 2;
  return {layout_.board.x + offset * layout_.boardStep, layout_.board.y};
}

void RingBoardCards::DealCardToSeat(int seat, int cardID, int cardIndex, int dealerSeat, bool showOnCompleteDeal) {
  DealFrom(seat, cardID, cardIndex, !showOnCompleteDeal, Seats().GetTransOfSeat(dealerSeat));
}

void RingBoardCards::DealCommunityCard(int cardID, int dealerSeat) {
  // A sixth board card has no place: the board is full until the sweep.
  if (BoardCards().size() >= static_cast<size_t>(layout_.boardCards)) return;
  Card2D& card = GetCard(kBoardKey);
  card.SetID(cardID);
  Node& node = card.GetNode();
  node.SetParent(GetNode(), false);
  node.SetLocalScale(layout_.boardScale * 0.6F);
  node.SetWorldPosition(Seats().GetTransOfSeat(dealerSeat).WorldPosition());
  // GetCard has already added this card to the board's list, so its index is the size less one.
  const int index = static_cast<int>(BoardCards().size()) - 1;
  // BoardPlace counts from the canvas, but the card hangs under this view, so the view's own
  // position is taken off.
  const engine::Vec2 place = BoardPlace(index) - GetNode().WorldPosition();
  const float scale = layout_.boardScale;
  engine::NodeRef ref = node.GetRef();
  Card2D* view = &card;
  card.MoveToPos(CardPlace{.position = {place.x, place.y, 0}, .scale = {scale, scale, 1}, .euler = {}}, TimeCardMove(),
                 [ref, view] {
                   if (ref) view->AnimFlipCard(true);
                 });
}

void RingBoardCards::FoldCardAtSeat(int seat) { StartRoutine(AnimFold(seat)); }

engine::Routine RingBoardCards::AnimFold(int seat) {
  const std::vector<Card2D*> cards = GetListCardOfSeat(seat);
  for (Card2D* card : cards) {
    card->DoBlackoutEffect(true, true);
    co_await engine::Seconds(TimeCardShow() / 3);
  }
  if (!FoldsToPot(seat)) co_return;
  // Without a fold target the cards go to the muck. The choice is made once, so the cards of one
  // fold share a destination even if the target is changed meanwhile.
  const Node& target = foldTarget_ != nullptr ? *foldTarget_ : Muck();
  for (Card2D* card : cards) {
    Node& node = card->GetNode();
    engine::NodeRef ref = node.GetRef();
    Fly(node, target.WorldPosition(), kFoldFlight * SpeedFactor(), [ref] {
      if (ref) ref->SetActive(false);
    });
    co_await engine::Seconds(kFoldGap * SpeedFactor());
  }
}

void RingBoardCards::ShowdownFan(int seat, const std::vector<int>& ids) {
  const std::vector<Card2D*>& cards = GetListCardOfSeat(seat);
  for (size_t i = 0; i < cards.size() && i < ids.size(); ++i) {
    Card2D& card = *cards[i];
    if (!card.GetNode().ActiveSelf()) continue;
    if (card.ID() != ids[i]) card.SetID(ids[i]);
    if (card.IsCardBack()) card.AnimFlipCard(true);
  }
  MoveCardGroupToMiddle(seat);
}

void RingBoardCards::MoveCardGroupToMiddle(int seat) {
  if (seat == 0) return;
  StartRoutine(AnimSpread(seat));
}

engine::Routine RingBoardCards::AnimSpread(int seat) {
  const SeatPlace& place = Seats().GetSeat(seat).Place();
  // A scale of zero or less means the seat has no spread, and its cards stay where they lie.
  if (place.showdownScale <= 0) co_return;
  const std::vector<Card2D*> cards = GetListCardOfSeat(seat);
  const float middle = static_cast<float>(cards.size() - 1) / 2;
  // The cards hang under the seat's card group since DealFrom, so the showdown point is taken
  // relative to the seat's cards. Two cards have middle 0.5 and end half a step to each side of
  // it.
  const engine::Vec2 centre = place.showdown - place.cards;
  for (size_t i = 0; i < cards.size(); ++i) {
    const float x = centre.x + (static_cast<float>(i) - middle) * place.showdownStep;
    const float scale = place.showdownScale;
    cards[i]->MoveToPos(CardPlace{.position = {x, centre.y, 0}, .scale = {scale, scale, 1}, .euler = {}},
                        kFanTime * SpeedFactor());
    co_await engine::Seconds(kFanGap * SpeedFactor());
  }
}

std::vector<Card2D*> RingBoardCards::CardsOfHand(int seat) {
  std::vector<Card2D*> cards = GetListCardOfSeat(seat);
  const std::vector<Card2D*>& board = BoardCards();
  // The board is added to a copy, so the seat's own list keeps only its own cards.
  cards.insert(cards.end(), board.begin(), board.end());
  return cards;
}

}  // namespace baize
