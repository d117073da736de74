/*
 * Deals, turns and rearranges the cards of both sides, and turns the player's drags into swaps. A
 * side's seven cards are one indexed list, so a swap first trades two entries through SwapCards
 * and then SlideHome moves the cards to the spots of their new indices. House way swaps arrive
 * through AnimMoves and the player's own through OnBeginDrag, OnDrag and OnEndDrag, which ends in
 * SwapPlayer. dragging_, lit_ and greyed_ tie dragging and colouring together; the first two are
 * places in the player's row, not cards, so they must be cleared before the row changes.
 */
#include "games/pai_gow/pai_gow_card_view.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "cards/card.h"
#include "cards/sprite_card.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

// Divides a side's list: indices 0 and 1 lie in the two-card row, 2 to 6 in the five-card row.
constexpr int kTwoCardRow = 2;
constexpr int kHandSize = 7;

float ScaleOf(HouseRowCardView::Row row) {
  return row == HouseRowCardView::Row::Player ? PaiGowCardView::kPlayerScale : PaiGowCardView::kDealerScale;
}

}  // namespace

// Makes 2 hands x 2 sides x 7 cards = 28 cards with their drag handlers, then switches every
// pooled node off.
void PaiGowCardView::Start() {
  HouseRowCardView::Start();
  // Enough cards for two hands, one leaving while the next is dealt, made before play.
  for (int i = 0; i < 2 * 2 * kHandSize; ++i) Arm(GetCard());
  for (SpriteCard* card : Pool()) card->GetNode().SetActive(false);
}

// Safe to repeat on a pooled card: one that already has a Draggable is left alone, so TakeHand can
// arm cards again without doubling the handlers. The handlers hold the card itself and not an
// index, because its place changes with each swap; they look the index up when an event comes.
void PaiGowCardView::Arm(SpriteCard& card) {
  engine::Node& node = card.GetNode();
  if (node.GetComponent<engine::Draggable>() != nullptr) return;
  auto& drag = node.AddComponent<engine::Draggable>();
  drag.onBeginDrag = [this, &card](engine::Vec2 at) { OnBeginDrag(card, at); };
  drag.onDrag = [this, &card](engine::Vec2 at) { OnDrag(card, at); };
  drag.onEndDrag = [this, &card](engine::Vec2 /*at*/) { OnEndDrag(card); };
}

void PaiGowCardView::TakeHand(const std::vector<int>& player, const std::vector<int>& dealer) {
  TakeCards(player, dealer);
  // Reset directly and not through Light(-1), since the old indices would now point at cards of
  // the new hand. With dragging_ already -1, the SetInteraction(false) below slides nothing.
  dragging_ = lit_ = -1;
  greyed_ = false;
  for (const Row row : {Row::Player, Row::Dealer}) {
    for (SpriteCard* card : Cards(row)) {
      Arm(*card);
      card->GetNode().SetLocalScale(ScaleOf(row));
      card->DoNormalEffect(false);
    }
  }
  NameCards();
  SetInteraction(false);
}

// Each card is named by its place ("player0" .. "player6", "dealer0" ..), so a name says where
// it lies.
void PaiGowCardView::NameCards() {
  // The whole pool gets neutral names first, so a card that has left the rows doesn't keep a name
  // such as "player3" beside the card that now lies there.
  for (size_t i = 0; i < Pool().size(); ++i) Pool()[i]->GetNode().SetName("card" + std::to_string(i));
  for (const Row row : {Row::Player, Row::Dealer}) {
    const std::vector<SpriteCard*>& cards = Cards(row);
    for (size_t i = 0; i < cards.size(); ++i) {
      cards[i]->GetNode().SetName((row == Row::Player ? "player" : "dealer") + std::to_string(i));
    }
  }
}

// The player's cards are turned only after all seven are dealt, and the dealer's get no turn step,
// so they stay as dealt.
engine::Routine PaiGowCardView::AnimDeal() {
  std::vector<DealStep> steps;
  for (int i = 0; i < kHandSize; ++i) steps.push_back({.row = Row::Player, .index = i, .pause = kDealPause});
  for (int i = 0; i < kHandSize; ++i) steps.push_back({.row = Row::Player, .index = i, .turn = true});
  for (int i = 0; i < kHandSize; ++i) steps.push_back({.row = Row::Dealer, .index = i, .pause = kDealPause});
  co_await Deal(std::move(steps));
  // Waits one card-move time after the deal steps. speed_ multiplies durations here, so a larger
  // value plays slower.
  co_await engine::Seconds(timeCardMove * speed_);
}

// At speed 1 the five cards take 5 x 0.1 = 0.5 seconds before the two-card row begins.
engine::Routine PaiGowCardView::AnimTurnDealer() {
  // The five-card row first, then the two-card row.
  for (int i = kTwoCardRow; i < kHandSize; ++i) {
    Turn(Row::Dealer, i);
    co_await engine::Seconds(kTurnPause * speed_);
  }
  co_await TurnCards(Row::Dealer, 0, kTwoCardRow, kTurnPause, true);
}

std::vector<int> PaiGowCardView::RowIds(Row row) const {
  std::vector<int> ids;
  for (const SpriteCard* card : Cards(row)) ids.push_back(card->ID());
  return ids;
}

// Applies the move to a copy of the row's ids and compares before with after, so the view needs no
// swap rules of its own. If the cards at 1 and 4 trade, after.two[1] and after.five[2] differ,
// which gives origin 1 and destination 4. This relies on untouched cards keeping their positions
// in the result. A side without exactly seven cards, or a move that doesn't change both rows,
// gives nullopt.
std::optional<std::pair<int, int>> PaiGowCardView::MovedIndices(Row row, const PaiGowMove& move,
                                                                int jokerPlayAs) const {
  const std::vector<int> ids = RowIds(row);
  if (ids.size() != static_cast<size_t>(kHandSize)) return std::nullopt;
  const std::span<const int> all(ids);
  const PaiGowRows after = ApplyMoves(all.first(kTwoCardRow), all.subspan(kTwoCardRow), {&move, 1}, jokerPlayAs);
  int origin = -1;
  int destination = -1;
  for (int i = 0; i < kHandSize; ++i) {
    const int now = i < kTwoCardRow ? after.two[i] : after.five[i - kTwoCardRow];
    if (now != ids[i]) (i < kTwoCardRow ? origin : destination) = i;
  }
  if (origin < 0 || destination < 0) return std::nullopt;
  return std::pair{origin, destination};
}

// The moves are resolved one at a time against the rows as they lie, so their order matters: each
// sees the swaps before it. A move that resolves to nothing is skipped without a sound or a wait.
// onSwapped isn't called here; it reports only swaps made through SwapPlayer.
engine::Routine PaiGowCardView::AnimMoves(Row row, std::vector<PaiGowMove> moves, int jokerPlayAs,
                                          std::function<float()> pause) {
  for (const PaiGowMove& move : moves) {
    const auto indices = MovedIndices(row, move, jokerPlayAs);
    if (!indices) continue;
    const auto [origin, destination] = *indices;
    SwapCards(row, origin, destination);
    NameCards();
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
    SlideHome(row, origin, kSwapTime * speed_);
    SlideHome(row, destination, kSwapTime * speed_);
    // pause is asked anew for each swap, and an empty one counts as 0. With a pause of 0.5 at
    // speed 1 the wait is 0.35 + 0.5 = 0.85 seconds.
    co_await engine::Seconds((kSwapTime + (pause ? pause() : 0.0F)) * speed_);
  }
}

// Moves whichever card now holds the index to that index's spot, so after a swap it must run for
// both places. It also restores the row's scale, which undoes the lift of a drag. seconds is used
// as given; callers apply speed_ where they want it.
void PaiGowCardView::SlideHome(Row row, int index, float seconds) {
  SpriteCard* card = CardAt(row, index);
  const engine::Node* spot = SpotOf(row, index);
  if (card == nullptr || spot == nullptr) return;
  engine::Node& node = card->GetNode();
  engine::tween::MoveTo(node, spot->LocalPosition(), seconds);
  engine::tween::ScaleTo(node, ScaleOf(row), seconds);
}

void PaiGowCardView::SetInteraction(bool allow) {
  interactive_ = allow;
  if (!allow) {
    // Must come before dragging_ is cleared, as it names the card to return. Once it is -1, later
    // drag events of that card are ignored by OnDrag and OnEndDrag.
    if (dragging_ >= 0) SlideHome(Row::Player, dragging_, kDropSlide);
    Light(-1);
    dragging_ = -1;
  }
  for (const Row row : {Row::Player, Row::Dealer}) {
    for (SpriteCard* card : Cards(row)) {
      // The dealer's cards carry Draggables too, since both sides share the pool, so theirs are
      // switched off whatever allow says.
      const bool mine = allow && row == Row::Player;
      if (auto* drag = card->GetNode().GetComponent<engine::Draggable>()) drag->enabled = mine;
    }
  }
}

void PaiGowCardView::ShowSplitValid(bool valid) {
  // Remembered for Light, which must give a card back its grey and not its normal look when the
  // highlight leaves it.
  greyed_ = !valid;
  for (SpriteCard* card : Cards(Row::Player)) {
    if (valid) {
      card->DoNormalEffect(true);
    } else {
      card->DoBlackoutEffect();
    }
  }
}

// Covers indices 0 to 1 for the low hand and 2 to 6 for the high one. greyed_ stays as it is.
void PaiGowCardView::ShowHandLit(Row row, bool low, bool lit) {
  for (int i = low ? 0 : kTwoCardRow; i < (low ? kTwoCardRow : kHandSize); ++i) {
    SpriteCard* card = CardAt(row, i);
    if (card == nullptr) continue;
    if (lit) {
      card->DoNormalEffect(true);
    } else {
      card->DoBlackoutEffect();
    }
  }
}

// Targets are worked out from the spots and not from where the cards are now, so repeated calls
// don't add up, and a default place brings the hand home. With centre x 100, a spot at x 150 and
// scale 1.2 without shift, the card goes to 100 + 50 x 1.2 = 160.
void PaiGowCardView::MoveHandTo(Row row, bool low, HandPlace place) {
  const engine::Vec3 centre = HandCentre(row, low);
  for (int i = low ? 0 : kTwoCardRow; i < (low ? kTwoCardRow : kHandSize); ++i) {
    SpriteCard* card = CardAt(row, i);
    const engine::Node* spot = SpotOf(row, i);
    if (card == nullptr || spot == nullptr) continue;
    engine::Node& node = card->GetNode();
    engine::tween::MoveTo(node, place.Of(spot->LocalPosition(), centre), kShowdownMove * speed_);
    engine::tween::ScaleTo(node, ScaleOf(row) * place.scale, kShowdownMove * speed_);
  }
}

engine::Vec3 PaiGowCardView::HandCentre(Row row, bool low) const {
  engine::Vec3 sum{};
  int count = 0;
  for (int i = low ? 0 : kTwoCardRow; i < (low ? kTwoCardRow : kHandSize); ++i) {
    if (const engine::Node* spot = SpotOf(row, i)) {
      sum = sum + spot->LocalPosition();
      ++count;
    }
  }
  // The mean of the spots that exist; without any, the zero vector is returned and no division
  // takes place.
  return count > 0 ? sum * (1.0F / static_cast<float>(count)) : sum;
}

std::vector<int> PaiGowCardView::PlayerRow(bool twoCardRow) const {
  std::vector<int> ids;
  const std::vector<SpriteCard*>& cards = Cards(Row::Player);
  for (size_t i = twoCardRow ? 0 : kTwoCardRow; i < (twoCardRow ? kTwoCardRow : cards.size()); ++i) {
    ids.push_back(cards[i]->ID());
  }
  return ids;
}

// Compares addresses, not ids. A dealer's card, or one no longer in the player's row, gives -1.
int PaiGowCardView::PlayerIndexOf(const SpriteCard& card) const {
  const std::vector<SpriteCard*>& cards = Cards(Row::Player);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i] == &card) return static_cast<int>(i);
  }
  return -1;
}

void PaiGowCardView::SwapPlayer(int a, int b) {
  if (a == b || CardAt(Row::Player, a) == nullptr || CardAt(Row::Player, b) == nullptr) return;
  SwapCards(Row::Player, a, b);
  NameCards();
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
  SlideHome(Row::Player, a, kDropTime);
  SlideHome(Row::Player, b, kDropTime);
  // True only when the indices lie in different rows: 1 and 4 give true, 3 and 5 give false. The
  // call comes while the cards are still sliding, but the row order is already the new one.
  if (onSwapped) onSwapped((a < kTwoCardRow) != (b < kTwoCardRow));
}

int PaiGowCardView::NearestTouched(int dragged) const {
  const SpriteCard* held = CardAt(Row::Player, dragged);
  if (held == nullptr) return -1;
  const engine::Node& node = held->GetNode();
  const engine::Vec2 at = node.WorldPosition();
  // The size at rest, without the drag lift, so lifting a card doesn't widen its reach.
  const engine::Vec2 size{node.Size().x * kPlayerScale, node.Size().y * kPlayerScale};
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < kHandSize; ++i) {
    const SpriteCard* other = CardAt(Row::Player, i);
    if (i == dragged || other == nullptr) continue;
    const engine::Vec2 there = other->GetNode().WorldPosition();
    const float dx = std::abs(there.x - at.x);
    const float dy = std::abs(there.y - at.y);
    // Two equal upright boxes overlap only while their centres are less than one width and one
    // height apart.
    if (dx >= size.x || dy >= size.y) continue;  // the two do not overlap
    const float distance = std::hypot(dx, dy);
    // Strictly less, so at equal distances the lower index stays.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

// Keeps at most one card lit: the former one gets its look back before the next is highlighted.
// Index -1 just puts the light out, and an unchanged index returns early, which matters because
// OnDrag calls this on each drag event.
void PaiGowCardView::Light(int index) {
  if (index == lit_) return;
  if (SpriteCard* was = CardAt(Row::Player, lit_)) {
    if (greyed_) {
      was->DoBlackoutEffect();
    } else {
      was->DoNormalEffect(true);
    }
  }
  if (SpriteCard* now = CardAt(Row::Player, index)) now->DoHighlightEffect(true);
  lit_ = index;
}

void PaiGowCardView::OnBeginDrag(SpriteCard& card, engine::Vec2 at) {
  const int index = PlayerIndexOf(card);
  if (!interactive_ || index < 0) return;
  Light(-1);
  dragging_ = index;
  engine::Node& node = card.GetNode();
  node.SetAsLastSibling();
  // Stops a slide still under way: the later tween wins, and this one ends at once.
  engine::tween::MoveTo(node, node.LocalPosition(), 0);
  engine::tween::ScaleTo(node, kPlayerScale * kDragLift, kDropSlide);
  const engine::Vec2 centre = node.WorldPosition();
  // Keeps the card from jumping to the finger. With the centre at x 200 and the press at 180 the
  // offset is 20, so a finger at 230 puts the centre at 250.
  grab_ = {centre.x - at.x, centre.y - at.y};
}

void PaiGowCardView::OnDrag(SpriteCard& card, engine::Vec2 at) {
  if (dragging_ < 0 || PlayerIndexOf(card) != dragging_) return;
  card.GetNode().SetWorldPosition({at.x + grab_.x, at.y + grab_.y});
  Light(NearestTouched(dragging_));
}

// The target is read while the card still lies where it was dropped. dragging_ and the light are
// cleared before SwapPlayer, because afterwards those indices hold other cards and onSwapped may
// call back into this view.
void PaiGowCardView::OnEndDrag(SpriteCard& card) {
  if (dragging_ < 0 || PlayerIndexOf(card) != dragging_) return;
  const int dragged = dragging_;
  const int target = NearestTouched(dragged);
  dragging_ = -1;
  Light(-1);
  if (target < 0) {
    SlideHome(Row::Player, dragged, kDropTime);
    return;
  }
  SwapPlayer(dragged, target);
}

}  // namespace baize
