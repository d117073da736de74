/*
 * Animates the cards and chips of a Ban Luck round with coroutines that start one move, wait on a
 * timer and start the next. The seat and banker lists point at cards of the pool and decide where
 * the next card goes, so Reset or the closing sweep has to empty them before a new deal. Chips
 * work alike: a seat's stack is recorded when its flight starts and handed over whole when it
 * leaves. speed_ multiplies durations, so a larger value slows the cards down.
 */
#include "games/blackjack/ban_luck/ban_luck_views.h"

#include <algorithm>
#include <utility>

#include "cards/sprite_card.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace baize {

void BanLuckCardController::Reset() {
  StopAllRoutines();
  for (SpriteCard* card : Pool()) {
    card->GetNode().SetActive(false);
  }
  listUserCard.clear();
  for (auto& seat : seatCards_) seat.clear();
}

// The banker's place is the centre of the row: with a padding of 130, three cards stand at -130, 0
// and +130 from it, and two at -65 and +65. count must be at least 1, because count - 1 is
// unsigned.
engine::Vec3 BanLuckCardController::BankerPlace(size_t index, size_t count) const {
  const float middle = static_cast<float>(count - 1) / 2;
  const engine::Vec3 at = places_.banker.position;
  return {at.x + (static_cast<float>(index) - middle) * places_.bankerPadding, at.y, 0};
}

// Worked out from the list and not from the nodes, so it holds while cards are still moving. A
// card from DealUserCard counts only once it has landed, and an empty row is measured as one card.
float BanLuckCardController::BankerRowRight() const {
  const size_t count = std::max<size_t>(listUserCard.size(), 1);
  return BankerPlace(count - 1, count).x + CardView::kWidth * places_.banker.scale.x / 2;
}

// The ids are taken by value because the coroutine lives on across its waits, after the caller's
// vectors may be gone.
engine::Routine BanLuckCardController::AnimateStartGame(std::vector<int> banker,
                                                        std::array<std::vector<int>, kSeats> seats) {
  const float move = timeCardMove * speed_;
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto& cards = seats[static_cast<size_t>(seat)];
    for (size_t i = 0; i < 2 && i < cards.size(); ++i) {
      DealCardToComputer(seat, cards[i]);
      co_await engine::Seconds(move * kDealGapSeat);
    }
  }
  for (size_t i = 0; i < banker.size(); ++i) {
    SpriteCard& card = ReadyCard(banker[i]);
    listUserCard.push_back(&card);
    // The final row size is used from the first card on, so these cards need no re-centring
    // afterwards.
    card.MoveToPos({BankerPlace(i, banker.size()), places_.banker.scale, {}}, move);
    co_await engine::Seconds(move * kDealGapBanker);
  }
}

// Calls must not overlap: the card joins listUserCard only after its flight, so a second call
// started meanwhile would work with the same count.
engine::Routine BanLuckCardController::DealUserCard(int id) {
  SpriteCard& card = ReadyCard(id);
  const size_t count = listUserCard.size() + 1;
  // The new card lands where the row will end, then the row closes up around the middle.
  const float move = timeCardMove * speed_;
  const engine::Vec3 last = BankerPlace(count - 1, count);
  // Half a padding past the last place is where the old row would simply continue. Two cards at
  // -65 and +65 get the third at 195, then all three shift left by 65 to -130, 0 and +130.
  card.MoveToPos({{last.x + places_.bankerPadding * 0.5F, last.y, 0}, places_.banker.scale, {}}, move);
  card.GetNode().SetAsLastSibling();
  co_await engine::Seconds(move);
  listUserCard.push_back(&card);
  for (size_t i = 0; i < count; ++i) {
    engine::tween::MoveTo(listUserCard[i]->GetNode(), BankerPlace(i, count), kShift * speed_);
  }
  co_await engine::Seconds(kShift * speed_);
}

engine::Routine BanLuckCardController::AnimShowUserCard() {
  co_await engine::NextFrame();
  for (SpriteCard* card : listUserCard) {
    // Cards already open are passed over without a wait. The list must not change while this runs,
    // since its iterator is held across the waits.
    if (!card->IsCardBack()) continue;
    card->AnimFlipCard(0);
    co_await engine::Seconds(kTurnGap * speed_);
  }
}

engine::Routine BanLuckCardController::AnimShowComputerCard(int seat) {
  for (SpriteCard* card : seatCards_[static_cast<size_t>(seat)]) {
    card->AnimFlipCard(0);
    co_await engine::Seconds(kTurnGap * speed_);
  }
}

void BanLuckCardController::DealCardToComputer(int seat, int id) {
  auto& cards = seatCards_[static_cast<size_t>(seat)];
  const auto& places = places_.seats[static_cast<size_t>(seat)];
  // A seat whose places are all taken ignores the card, before ReadyCard is asked for one.
  if (cards.size() >= places.size()) return;
  SpriteCard& card = ReadyCard(id);
  card.GetNode().SetAsLastSibling();
  card.MoveToPos(places[cards.size()], timeCardMove * speed_);
  cards.push_back(&card);
}

engine::Routine BanLuckCardController::AnimMoveAllCardToPotBanLuck() {
  const float move = timeCardMove * speed_;
  const engine::Vec3 pile = trapPos.position;
  int i = 0;
  // By index: no iterator of the pool is held across a wait.
  for (size_t at = 0; at < Pool().size(); ++at) {
    SpriteCard* card = Pool()[at];
    if (!card->GetNode().ActiveSelf()) continue;
    card->GetNode().SetAsLastSibling();
    // i counts only the active cards, so hidden ones leave no gap in the pile: the third card
    // swept lies 0.2 above the first.
    const CardPlace to{{pile.x, pile.y + kSweepRise * static_cast<float>(i), 0}, cardScale, startRotation};
    // The move may end after the node is gone, so the raw card pointer may be used only once ref
    // has been tested.
    card->MoveToPos(to, move, [ref = card->GetNode().GetRef(), card] {
      if (!ref) return;
      card->SetCardBack();
      card->DoNormalEffect(true);
    });
    ++i;
    co_await engine::Seconds(move * kSweepGap);
  }
  co_await engine::Seconds(kSweepSettle * speed_);
  for (SpriteCard* card : Pool()) card->GetNode().SetActive(false);
  listUserCard.clear();
  for (auto& seat : seatCards_) seat.clear();
}

void BanLuckChipController::ResetRound() {
  Reset();
  for (ChipStack& chips : seatChips_) chips.clear();
}

// The seat's list is filled at once and not on landing, and later stakes and winnings are appended
// to it, so one MoveSeatChips call takes them all.
void BanLuckChipController::AddChipComputer(int seat, engine::Node& from, engine::Node& to, const Money& money) {
  ChipStack stack = GetListChipFromMoney(money);
  StartRoutine(AnimMoveChipComputer(from.LocalPosition(), to, stack));
  ChipStack& chips = seatChips_[static_cast<size_t>(seat)];
  chips.insert(chips.end(), stack.begin(), stack.end());
}

void BanLuckChipController::AddChipBetComputer(int seat, const Money& money) {
  const SeatSpots& s = seats_[static_cast<size_t>(seat)];
  if (s.home != nullptr && s.bet != nullptr) AddChipComputer(seat, *s.home, *s.bet, money);
}

void BanLuckChipController::AddChipWinComputer(int seat, const Money& money) {
  const SeatSpots& s = seats_[static_cast<size_t>(seat)];
  if (banker_ != nullptr && s.win != nullptr) AddChipComputer(seat, *banker_, *s.win, money);
}

// Each extra spot gets the full money, not a share of it.
void BanLuckChipController::AddChipBetAdditionalComputer(int seat, const Money& money, int factor) {
  const SeatSpots& s = seats_[static_cast<size_t>(seat)];
  if (s.home == nullptr) return;
  if (s.betTwo != nullptr) AddChipComputer(seat, *s.home, *s.betTwo, money);
  if (factor == 3 && s.betThree != nullptr) AddChipComputer(seat, *s.home, *s.betThree, money);
}

engine::Routine BanLuckChipController::AnimMoveChipComputer(engine::Vec3 from, engine::Node& to, ChipStack chips) {
  for (const ChipRef& chip : chips) {
    if (engine::Node* node = chip.Node()) node->SetLocalPosition(from);
  }
  co_await engine::NextFrame();
  for (const ChipRef& chip : chips) {
    if (engine::Node* node = chip.Node()) node->SetAsLastSibling();
  }
  const engine::Vec3 at = to.LocalPosition();
  // A chip whose node is gone still uses up its height and its gap, so the others land where they
  // would have. Node() is asked again after each wait for that reason.
  for (size_t i = 0; i < chips.size(); ++i) {
    if (engine::Node* node = chips[i].Node()) {
      PlayChipMoveSound();
      const engine::Vec3 target{at.x, at.y + chipHeight_ * static_cast<float>(i), 0};
      chips[i].chip->motions.push_back(
          engine::tween::MoveTo(*node, target, timeChipMove_).SetEase(engine::Ease::Linear));
    }
    co_await engine::Seconds(Scaled(kStackGap));
  }
}

engine::Routine BanLuckChipController::AnimMoveChipComToTarget(ChipStack chips, engine::Vec3 to, bool cashSound) {
  for (auto it = chips.rbegin(); it != chips.rend(); ++it) {
    if (!it->Live()) continue;
    PlayChipMoveSound();
    SendChip(*it, to, Scaled(timeChipMove_), cashSound);
    co_await engine::Seconds(Scaled(timeChipMove_ * kLeaveGap));
  }
}

// The routine works on its own copy of the stack, so the list can be emptied at once: a second
// call moves nothing, and chips added later stay put. The destination is read here, so a target
// that moves afterwards is not followed.
void BanLuckChipController::MoveSeatChips(int seat, engine::Node& to, bool cashSound) {
  ChipStack& chips = seatChips_[static_cast<size_t>(seat)];
  StartRoutine(AnimMoveChipComToTarget(chips, to.LocalPosition(), cashSound));
  chips.clear();
}

// Without a banker node the chips stay in the seat's list.
void BanLuckChipController::MoveChipOfSeatToUser(int seat, bool cashSound) {
  if (banker_ != nullptr) MoveSeatChips(seat, *banker_, cashSound);
}

void BanLuckChipController::MoveChipOfSeatToOwner(int seat, bool cashSound) {
  if (engine::Node* home = seats_[static_cast<size_t>(seat)].home) MoveSeatChips(seat, *home, cashSound);
}

}  // namespace baize
