/*
 * Moves the cards and the horses of a race on the felt. The card half deals the start cards, keeps
 * pointers to them so that they can be greyed and sent off later, and turns each race card on one
 * shared place. The track half counts each horse's squares and turns the count into a position;
 * SetLanes must come first, since the other track animations use the nodes it stores. Horse moves
 * and lane fades are kept in separate lists, so a hand's reset can stop the first without touching
 * the second. Durations are multiplied by speed_, so a smaller value plays faster.
 */
#include "games/dice_and_machines/horse_race/horse_race_views.h"

#include <string>
#include <utility>

#include "engine/tween.h"
#include "engine/visual.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

// Takes only the position: a card lands at full scale and unturned, whatever the place node's own
// scale or angles.
CardPlace PlaceOf(const engine::Node& node) {
  return {.position = node.LocalPosition(), .scale = engine::Vec3::One(), .euler = {}};
}

}  // namespace

void HorseRaceCards::SetPlaces(std::vector<engine::Node*> startPlaces, engine::Node& racePlace) {
  startPlaces_ = std::move(startPlaces);
  racePlace_ = &racePlace;
}

// Every card a round can need, and those of the last round still on their way out, made once:
// a long race dealt at once after another makes none.
void HorseRaceCards::Start() {
  BaseCard2DController::Start();
  std::vector<Card2D*> made;
  // With kMostCards at 7 + 21 + 8 = 36, this makes 72 cards, two full rounds' worth.
  for (size_t i = 0; i < 2 * kMostCards; ++i) made.push_back(&GetCard());
  for (Card2D* card : made) card->GetNode().SetActive(false);
}

void HorseRaceCards::SetSpeed(float speed) {
  speed_ = speed;
  BaseCard2DController::SetSpeed(speed);
}

void HorseRaceCards::ResetForNextHand() {
  // Only the pointers are dropped here. Until the next deal Blackout then ignores every index and
  // Greyed answers false.
  start_.clear();
  greyed_.clear();
  raced_ = 0;
}

// The ids are taken by value because the routine still reads them after each pause, when a
// caller's list might be gone.
engine::Routine HorseRaceCards::AnimDealStart(std::vector<int> cards) {
  start_.clear();
  greyed_.assign(cards.size(), false);
  for (size_t i = 0; i < cards.size() && i < startPlaces_.size(); ++i) {
    Card2D& card = GetCard();
    MakeCardReady(card, cards[i]);
    card.GetNode().SetAsLastSibling();
    card.MoveToPosAndFlip(PlaceOf(*startPlaces_[i]), Move());
    start_.push_back(&card);
    co_await engine::Seconds(kDealStep * speed_);
  }
}

void HorseRaceCards::Blackout(size_t index) {
  // start_ is never longer than greyed_, as dealing stops when the places run out, so this one
  // test covers both lists.
  if (index >= start_.size()) return;
  start_[index]->DoBlackoutEffect(true, true);
  greyed_[index] = true;
}

engine::Routine HorseRaceCards::AnimStartToTrap() {
  for (Card2D* card : start_) {
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
    card->MoveToPos(trapPos, Move());
    co_await engine::Seconds(kToTrapStep * speed_);
  }
  // The loop only spaces the departures; this wait gives the last card time to finish its own
  // flight.
  co_await engine::Seconds(Move());
}

engine::Routine HorseRaceCards::AnimRaceCard(int card) {
  Card2D& view = GetCard();
  MakeCardReady(view, card);
  view.GetNode().SetAsLastSibling();  // over the race card before it
  ++raced_;
  view.MoveToPosAndFlip(PlaceOf(*racePlace_), Move());
  co_await engine::Seconds(Move());
}

void HorseRaceTrack::SetLanes(std::array<Lane, 4> lanes, engine::Node* finishLine) {
  lanes_ = lanes;
  finishLine_ = finishLine;
  for (size_t suit = 0; suit < lanes_.size(); ++suit) {
    // The horse hangs under the start place's parent, so the lane's local positions can be used
    // for it as they are. The first square and the finish must share that parent too.
    engine::Node& horse =
        engine::Node::Create(*lanes_[suit].start->Parent(), "horse" + std::to_string(suit),
                             engine::SpriteVisual{.path = "misc/horse_" + std::to_string(suit) + ".png"});
    horse.SetSize({kHorseWidth, kHorseHeight});
    horses_[suit] = &horse;
  }
  // Puts the new horses on their start places, which needs lanes_ and horses_ already filled.
  ResetForNextHand();
}

engine::Vec3 HorseRaceTrack::SquarePlace(size_t suit, int square) const {
  const Lane& lane = lanes_[suit];
  if (square <= 0) return lane.start->LocalPosition();
  if (square >= kSquares) return lane.finish->LocalPosition();
  const engine::Vec3 first = lane.firstSquare->LocalPosition();
  // Eight squares have seven gaps. With the first square at x 100 and the finish at x 800 the
  // spacing is 100, so square 3 lies at 300.
  const float spacing = (lane.finish->LocalPosition().x - first.x) / static_cast<float>(kSquares - 1);
  return {first.x + spacing * static_cast<float>(square - 1), first.y, 0};
}

void HorseRaceTrack::Keep(engine::TweenRef tween) {
  // Finished tweens are dropped at each addition, so the list holds little more than what is still
  // moving.
  std::erase_if(flights_, [](const engine::TweenRef& flight) { return !flight.IsActive(); });
  flights_.push_back(std::move(tween));
}

void HorseRaceTrack::KeepLane(engine::TweenRef tween) {
  std::erase_if(laneTweens_, [](const engine::TweenRef& fade) { return !fade.IsActive(); });
  laneTweens_.push_back(std::move(tween));
}

std::array<engine::Node*, 3> HorseRaceTrack::LaneImages(size_t suit) const {
  return {lanes_[suit].track, lanes_[suit].glow, lanes_[suit].blackout};
}

// The lanes' light is theirs to fade: a hand's reset only brings the horses home.
void HorseRaceTrack::ResetForNextHand() {
  // Stopped before the horses are placed; a move still running would carry a horse off its start
  // again.
  for (engine::TweenRef& flight : flights_) flight.Kill();
  flights_.clear();
  for (size_t suit = 0; suit < horses_.size(); ++suit) {
    // No horse exists until SetLanes has run, and without lanes SquarePlace would follow a null
    // start.
    if (horses_[suit] == nullptr) continue;
    squares_[suit] = 0;
    engine::Node& horse = *horses_[suit];
    horse.SetLocalPosition(SquarePlace(suit, 0));
    horse.SetLocalEulerAngles({});
  }
}

void HorseRaceTrack::ResetFirstStart() {
  // A fade left running would bring its image back after the alpha is cleared below.
  for (engine::TweenRef& fade : laneTweens_) fade.Kill();
  laneTweens_.clear();
  for (size_t s = 0; s < lanes_.size(); ++s) {
    for (engine::Node* image : LaneImages(s)) image->SetGroupAlpha(0);
  }
  finishLine_->SetGroupAlpha(0);
}

void HorseRaceTrack::AnimShowLine() {
  for (engine::TweenRef& fade : laneTweens_) fade.Kill();
  laneTweens_.clear();
  const float drawn = kLaneDrawn * speed_;
  for (size_t s = 0; s < lanes_.size(); ++s) {
    for (engine::Node* image : LaneImages(s)) image->SetGroupAlpha(0);
    engine::Node* track = lanes_[s].track;
    // At speed 1 the lanes begin at 0, 0.25, 0.5 and 0.75 seconds. Each track starts to grow
    // halfway through its own fade, so the last is fully drawn at 0.75 + 0.25 + 0.5 = 1.5 seconds.
    const float after = static_cast<float>(s) * kLaneStep * speed_;
    track->SetLocalScale({0, 1, 1});
    KeepLane(engine::tween::GroupFadeTo(*track, 1, drawn).SetDelay(after));
    KeepLane(engine::tween::ScaleTo(*track, engine::Vec3::One(), drawn).SetDelay(after + drawn / 2));
  }
  // The finish line's alpha is not cleared here, and FadeLanes leaves it alone, so once shown it
  // stays visible through later rounds.
  KeepLane(engine::tween::GroupFadeTo(*finishLine_, 1, kFinishFade * speed_).SetDelay(kLaneStep * speed_));
}

void HorseRaceTrack::FadeLanes() {
  for (size_t s = 0; s < lanes_.size(); ++s) {
    for (engine::Node* image : LaneImages(s)) KeepLane(engine::tween::GroupFadeTo(*image, 0, kLaneDrawn * speed_));
  }
}

engine::Routine HorseRaceTrack::AnimStride(CardSuit suit) {
  const size_t s = static_cast<size_t>(suit);
  engine::Node& horse = *horses_[s];
  // Counted before the horse moves, so the target comes from the number of strides asked for and
  // not from where the horse happens to be.
  const int to = ++squares_[s];
  // The leader draws over the others, and the stride is two bounds of the gallop.
  horse.SetAsLastSibling();
  const engine::Vec3 from = horse.LocalPosition();
  const engine::Vec3 target = SquarePlace(s, to);
  const engine::Vec3 middle{(from.x + target.x) / 2, (from.y + target.y) / 2, 0};
  // At speed 1 each bound takes 0.25 seconds. The horse tilts 4 degrees in the first half of the
  // first bound and levels out in the first half of the second.
  const float bound = kStride * speed_ / 2;
  Keep(engine::tween::JumpTo(horse, middle, kHopHeight, bound));
  Keep(engine::tween::RotateTo(horse, {0, 0, 4}, bound / 2));
  // The second jump must wait for the first to end, or two tweens would pull the same horse
  // towards different places.
  co_await engine::Seconds(bound);
  Keep(engine::tween::JumpTo(horse, target, kHopHeight, bound));
  Keep(engine::tween::RotateTo(horse, {0, 0, 0}, bound / 2));
  co_await engine::Seconds(bound);
}

void HorseRaceTrack::ShowWinner(CardSuit suit) {
  const float fade = kLaneFade * speed_;
  for (size_t s = 0; s < lanes_.size(); ++s) {
    // Each lane lights one overlay, the glow for the winner and the blackout for the others. The
    // losers' tracks fade out as well, while the winner's stays.
    const bool won = s == static_cast<size_t>(suit);
    engine::Node& overlay = won ? *lanes_[s].glow : *lanes_[s].blackout;
    overlay.SetGroupAlpha(0);
    KeepLane(engine::tween::GroupFadeTo(overlay, 1, fade));
    if (!won) KeepLane(engine::tween::GroupFadeTo(*lanes_[s].track, 0, fade));
  }
}

void HorseRaceTrack::AnimHome() {
  for (size_t s = 0; s < horses_.size(); ++s) {
    // Cleared at once, so the next stride counts from the start even if the trot home is still
    // under way.
    squares_[s] = 0;
    Keep(engine::tween::MoveTo(*horses_[s], SquarePlace(s, 0), kHomeTime * speed_));
  }
}

}  // namespace baize
