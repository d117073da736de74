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
  faceUp_ = nullptr;
  faceDown_ = nullptr;
}

SpriteCard& HiLoCardView::Ready(int id) {
  SpriteCard& card = GetCard();
  MakeCardReady(card, id);
  return card;
}

void HiLoCardView::Discard(SpriteCard& card) { card.MoveToPos(trapPos, Scaled(timeCardMove)); }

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

engine::Routine HiLoCardView::AnimStartGame(std::vector<int> cards) {
  for (size_t i = 0; i + 1 < cards.size(); ++i) co_await ShowAndDiscard(Ready(cards[i]), faceUpPos);
  SpriteCard& up = Ready(cards.back());
  co_await Turn(up, faceUpPos);
  faceUp_ = &up;
  co_await engine::Seconds(Scaled(kTimeSeeCard));
  DealCardFaceDown();
  co_await engine::Seconds(Scaled(timeCardMove));
}

engine::Routine HiLoCardView::AnimDealListCardFaceDown(std::vector<int> cards) {
  if (cards.empty()) co_return;
  AnimShowFaceDownCard(cards.front());
  SpriteCard* first = faceDown_;
  co_await engine::Seconds(Scaled(kTimeSeeCard));
  if (cards.size() == 1) co_return;
  Discard(*first);
  co_await engine::Seconds(Scaled(timeCardMove));
  faceDown_ = nullptr;
  for (size_t i = 1; i + 1 < cards.size(); ++i) co_await ShowAndDiscard(Ready(cards[i]), faceDownPos);
  SpriteCard& last = Ready(cards.back());
  co_await Turn(last, faceDownPos);
  faceDown_ = &last;
}

void HiLoCardView::AnimShowFaceDownCard(int id) {
  SpriteCard* card = faceDown_;
  if (card == nullptr) {
    card = &Ready(id);
    card->GetNode().SetLocalPosition(faceDownPos.position);
  }
  card->SetID(id);
  card->AnimFlipCard();
  faceDown_ = card;
}

void HiLoCardView::MoveFaceDownCardToFaceUp() {
  if (faceDown_ == nullptr) return;
  faceDown_->MoveToPos(faceUpPos, Scaled(timeCardMove));
  faceUp_ = faceDown_;
  faceDown_ = nullptr;
}

void HiLoCardView::MoveFaceUpCardToTrap() {
  if (faceUp_ == nullptr) return;
  Discard(*faceUp_);
  faceUp_ = nullptr;
}

void HiLoCardView::DealCardFaceDown() {
  SpriteCard& card = Ready(kUnknownCard);
  card.MoveToPos(faceDownPos, Scaled(timeCardMove));
  faceDown_ = &card;
}

// Chips.

namespace {

// The kit's denominations, 1 to a trillion; the number of denominations in each range, smallest range first.
constexpr std::array<size_t, 5> kTierSizes = {5, 6, 7, 8, 9};

// The ante is bet with the tray's chips, so its stack holds their values too, beside the kit's.
constexpr std::array<int64_t, 13> kAnteChips = {
    1, 5, 10, 25, 100, 500, 1'000, 5'000, 25'000, 100'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};

bool IsAnteChip(int64_t value) { return std::ranges::find(kAnteChips, value) != kAnteChips.end(); }

}  // namespace

std::string HiLoChipView::GetChipSprite(int64_t money) const {
  return IsAnteChip(money) ? "Chip/chip_" + std::to_string(money) + ".png" : BaseChipController::GetChipSprite(money);
}

std::vector<int64_t> HiLoChipView::StackValues(const Money& money) const {
  return GreedyStack(money.Truncate(), kAnteChips, kMaxChipsPerStack);
}

std::span<const int64_t> HiLoChipView::TierFor(const Money& money, size_t places) {
  for (const size_t size : kTierSizes) {
    const Money reach = Money(kChipDenominations[size - 1]) * Money(static_cast<int64_t>(kChipsPerPlace * places));
    if (reach >= money) return std::span(kChipDenominations).first(size);
  }
  return kChipDenominations;
}

std::vector<int64_t> HiLoChipView::GreedyStack(Money money, std::span<const int64_t> amounts, size_t limit) {
  std::vector<int64_t> chips;
  while (money > 0 && chips.size() < limit) {
    const auto fits = std::find_if(amounts.rbegin(), amounts.rend(), [&money](int64_t a) { return Money(a) <= money; });
    if (fits == amounts.rend()) break;
    money -= *fits;
    chips.push_back(*fits);
  }
  return chips;
}

HiLoChipView::Laid HiLoChipView::Lay(const Money& money, const std::vector<engine::Node*>& places) {
  Laid laid;
  if (places.empty() || money < 1) return laid;
  const std::vector<int64_t> values = GreedyStack(money, TierFor(money, places.size()), kChipsPerPlace * places.size());
  // Places fill from the last chip of the list; within a place a chip rises by its own index,
  // and later chips are drawn over earlier ones, so the largest stand at the bottom as on the ante.
  for (size_t index = 0; index < values.size(); ++index) {
    const size_t t = values.size() - 1 - index;
    const size_t place = std::min(t / kChipsPerPlace, places.size() - 1);
    const Vec3 base = places[place]->LocalPosition();
    laid.chips.push_back(GetChip(values[index]));
    if (engine::Node* chip = laid.chips.back().Node()) chip->SetAsLastSibling();
    laid.at.push_back({base.x, base.y + chipHeight_ * static_cast<float>(index % kChipsPerPlace), base.z});
  }
  return laid;
}

engine::Routine HiLoChipView::Reveal(Laid laid) {
  if (laid.chips.size() <= kChipsShownAtOnce) {
    PlayChipMoveSound();
    for (size_t i = 0; i < laid.chips.size(); ++i) {
      if (engine::Node* chip = laid.chips[i].Node()) chip->SetLocalPosition(laid.at[i]);
    }
    co_return;
  }
  const float step = Scaled(kTimeShowChips) / static_cast<float>(laid.chips.size());
  float sinceSound = kSoundInterval;
  for (size_t i = 0; i < laid.chips.size(); ++i) {
    if (sinceSound >= kSoundInterval) {
      PlayChipMoveSound();
      sinceSound = 0;
    }
    if (engine::Node* chip = laid.chips[i].Node()) chip->SetLocalPosition(laid.at[i]);
    co_await engine::Seconds(step);
    sinceSound += step;
  }
}

engine::Routine HiLoChipView::AnimAddChipWin(Money winMoney, Money roundWinnings) {
  Laid dealer = Lay(winMoney, dealerPlaces_);
  const ChipStack arriving = dealer.chips;
  const std::vector<Vec3> laidAt = dealer.at;
  co_await Reveal(std::move(dealer));
  // The dealer's stacks slide across together, as laid, onto the player's side.
  Vec3 shift{};
  if (!dealerPlaces_.empty() && !playerPlaces_.empty()) {
    const Vec3 from = dealerPlaces_.front()->LocalPosition();
    const Vec3 to = playerPlaces_.front()->LocalPosition();
    shift = {to.x - from.x, to.y - from.y, to.z - from.z};
  }
  for (size_t i = 0; i < arriving.size(); ++i) {
    engine::Node* chip = arriving[i].Node();
    if (chip == nullptr) continue;
    const Vec3 at = laidAt[i];
    engine::tween::MoveTo(*chip, {at.x + shift.x, at.y + shift.y, at.z + shift.z}, Scaled(kTimeToPlayer));
  }
  co_await engine::Seconds(Scaled(kTimeToPlayer));
  Release(arriving);
  Release(playerWin_);
  Laid player = Lay(roundWinnings, playerPlaces_);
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
  playerWin_.clear();
  Reset();
}

}  // namespace baize
