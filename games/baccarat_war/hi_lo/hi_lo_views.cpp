/*
 * Plays a round's cards and chips as routines that wait out each move before the next. The card
 * view tracks two cards, the up card and the face-down one: a guess turns the second, after which
 * the old up card goes to the pile and the turned card takes its place. The chip view keeps the
 * round's winnings as one stack, rebuilt after each win, until a sweep or the reset.
 */
#include "games/baccarat_war/hi_lo/hi_lo_views.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "tablekit/chip_stack.h"

namespace baize {

using engine::Vec3;

// Cards.

void HiLoCardView::ResetForNextHand() {
  // Only the pointers are dropped here. A face-down pointer left over would make the next hand
  // turn an old card.
  faceUp_ = nullptr;
  faceDown_ = nullptr;
}

void HiLoCardView::Discard(SpriteCard& card) { card.MoveToPos(trapPos, Scaled(timeCardMove)); }

// Finishes as the flip starts, not when it ends; callers add their own wait for the card to be
// seen. The place is taken by value because it is read after the routine may have been suspended.
engine::Routine HiLoCardView::Turn(SpriteCard& card, CardPlace at) {
  card.MoveToPos(at, Scaled(timeCardMove));
  co_await engine::Seconds(Scaled(timeCardMove));
  card.AnimFlipCard();
}

engine::Routine HiLoCardView::ShowAndDiscard(SpriteCard& card, CardPlace at) {
  co_await Turn(card, at);
  co_await engine::Seconds(Scaled(kTimeSeeCard));
  Discard(card);
  co_await engine::Seconds(Scaled(timeCardMove));
}

// Needs at least one card, the last being the up card: for king, ace, seven, two are shown and
// discarded and the seven stays.
engine::Routine HiLoCardView::AnimStartGame(std::vector<int> cards) {
  for (size_t i = 0; i + 1 < cards.size(); ++i) co_await ShowAndDiscard(ReadyCard(cards[i]), faceUpPos);
  SpriteCard& up = ReadyCard(cards.back());
  co_await Turn(up, faceUpPos);
  faceUp_ = &up;
  co_await engine::Seconds(Scaled(kTimeSeeCard));
  DealCardFaceDown();
  co_await engine::Seconds(Scaled(timeCardMove));
}

// With a seven up and seven, seven, jack drawn, the waiting card turns into the first seven and is
// discarded, the second seven is shown from a card of its own, and the jack stays as the face-down
// spot's card.
engine::Routine HiLoCardView::AnimDealListCardFaceDown(std::vector<int> cards) {
  if (cards.empty()) co_return;
  AnimShowFaceDownCard(cards.front());
  SpriteCard* first = faceDown_;
  co_await engine::Seconds(Scaled(kTimeSeeCard));
  if (cards.size() == 1) co_return;
  Discard(*first);
  co_await engine::Seconds(Scaled(timeCardMove));
  // Cleared so that nothing takes the discarded card for the answer while the rest are shown.
  faceDown_ = nullptr;
  for (size_t i = 1; i + 1 < cards.size(); ++i) co_await ShowAndDiscard(ReadyCard(cards[i]), faceDownPos);
  SpriteCard& last = ReadyCard(cards.back());
  co_await Turn(last, faceDownPos);
  faceDown_ = &last;
}

void HiLoCardView::AnimShowFaceDownCard(int id) {
  SpriteCard* card = faceDown_;
  if (card == nullptr) {
    card = &ReadyCard(id);
    card->GetNode().SetLocalPosition(faceDownPos.position);
  }
  // The waiting card carries a placeholder id, so the real one must be set before the flip shows
  // its face.
  card->SetID(id);
  card->AnimFlipCard();
  faceDown_ = card;
}

void HiLoCardView::MoveFaceDownCardToFaceUp() {
  if (faceDown_ == nullptr) return;
  faceDown_->MoveToPos(faceUpPos, Scaled(timeCardMove));
  // Overwrites the old up card's pointer, so MoveFaceUpCardToTrap has to run first or that card
  // stays on the spot.
  faceUp_ = faceDown_;
  faceDown_ = nullptr;
}

void HiLoCardView::MoveFaceUpCardToTrap() {
  if (faceUp_ == nullptr) return;
  Discard(*faceUp_);
  faceUp_ = nullptr;
}

void HiLoCardView::DealCardFaceDown() {
  SpriteCard& card = ReadyCard(kUnknownCard);
  card.MoveToPos(faceDownPos, Scaled(timeCardMove));
  faceDown_ = &card;
}

// Chips.

namespace {

// The ante is bet with the tray's chips, so its stack holds their values too, beside the kit's.
constexpr std::array<int64_t, 13> kAnteChips = {
    1, 5, 10, 25, 100, 500, 1'000, 5'000, 25'000, 100'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};

bool IsAnteChip(int64_t value) { return std::ranges::find(kAnteChips, value) != kAnteChips.end(); }

}  // namespace

std::string HiLoChipView::GetChipSprite(int64_t money) const {
  return IsAnteChip(money) ? "Chip/chip_" + std::to_string(money) + ".png" : BaseChipController::GetChipSprite(money);
}

std::vector<int64_t> HiLoChipView::StackValues(const Money& money) const {
  return ChipStackValues(money.Truncate(), kAnteChips, kMaxChipsPerStack);
}

engine::Routine HiLoChipView::AnimAddChipWin(Money winMoney, Money roundWinnings) {
  Laid dealer = Lay(winMoney, dealerPlaces_);
  // Copied because the layout is moved into Reveal, while the chips and their places are still
  // needed for the slide.
  const ChipStack arriving = dealer.chips;
  const std::vector<Vec3> laidAt = dealer.at;
  co_await Reveal(std::move(dealer));
  // The dealer's stacks slide across together, as laid, onto the player's side.
  const Vec3 shift = playerPlaces_.front()->LocalPosition() - dealerPlaces_.front()->LocalPosition();
  for (size_t i = 0; i < arriving.size(); ++i) {
    if (engine::Node* chip = arriving[i].Node()) engine::tween::MoveTo(*chip, laidAt[i] + shift, Scaled(kTimeToPlayer));
  }
  co_await engine::Seconds(Scaled(kTimeToPlayer));
  Release(arriving);
  // The old stacks are replaced, not added to: after wins of 10 and 11 the player's side shows one
  // total of 21.
  Release(playerWin_);
  Laid player = Lay(roundWinnings, playerPlaces_);
  // Stored before the wait, so a sweep or reset during the reveal still reaches these chips.
  playerWin_ = player.chips;
  co_await Reveal(std::move(player));
}

void HiLoChipView::MoveAllToPlayer() {
  ante_->SweepToPlayer(true);
  MoveListChipToUser(playerWin_, true, 1, {}, true);
}

void HiLoChipView::MoveAllToDealer() {
  ante_->SweepToDealer();
  MoveListChipToDealer(playerWin_, 1, {}, true);
}

void HiLoChipView::ResetForNextHand() {
  ante_->Forget();
  Release(playerWin_);
  // Emptied as well, or the next hand's first win would release the same chips again.
  playerWin_.clear();
  Reset();
}

}  // namespace baize
