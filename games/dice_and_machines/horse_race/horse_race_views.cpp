#include "games/dice_and_machines/horse_race/horse_race_views.h"

#include <string>
#include <utility>

#include "engine/tween.h"
#include "engine/visual.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"

namespace baize {

namespace {

CardPlace PlaceOf(const engine::Node& node) {
  return {.position = node.LocalPosition(), .scale = engine::Vec3::One(), .euler = {}};
}

}  // namespace

void HorseRaceCards::SetPlaces(std::vector<engine::Node*> startPlaces, engine::Node& racePlace) {
  startPlaces_ = std::move(startPlaces);
  racePlace_ = &racePlace;
}

// Every card a round can need, made once: a long race later makes none.
void HorseRaceCards::Start() {
  BaseCard2DController::Start();
  std::vector<Card2D*> made;
  for (size_t i = 0; i < kMostCards; ++i) made.push_back(&GetCard());
  for (Card2D* card : made) card->GetNode().SetActive(false);
}

void HorseRaceCards::SetSpeed(float speed) {
  speed_ = speed;
  BaseCard2DController::SetSpeed(speed);
}

void HorseRaceCards::ResetForNextHand() {
  start_.clear();
  raced_ = 0;
}

engine::Routine HorseRaceCards::AnimDealStart(std::vector<int> cards) {
  start_.clear();
  for (size_t i = 0; i < cards.size() && i < startPlaces_.size(); ++i) {
    Card2D& card = GetCard();
    MakeCardReady(card, cards[i]);
    card.GetNode().SetAsLastSibling();
    card.MoveToPosAndFlip(PlaceOf(*startPlaces_[i]), Move());
    start_.push_back(&card);
    co_await engine::Seconds(kDealStep * speed_);
  }
  co_await engine::Seconds(Move());
}

void HorseRaceCards::Blackout(size_t index) {
  if (index < start_.size()) start_[index]->DoBlackoutEffect(true, true);
}

void HorseRaceCards::BlackoutAll() {
  for (Card2D* card : start_) card->DoBlackoutEffect(false, true);
}

engine::Routine HorseRaceCards::AnimStartToTrap() {
  for (Card2D* card : start_) {
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
    card->MoveToPos(trapPos, Move());
    co_await engine::Seconds(kToTrapStep * speed_);
  }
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

void HorseRaceTrack::SetLanes(std::array<Lane, 4> lanes) {
  lanes_ = lanes;
  for (size_t suit = 0; suit < lanes_.size(); ++suit) {
    engine::Node& horse =
        engine::Node::Create(*lanes_[suit].start->Parent(), "horse" + std::to_string(suit),
                             engine::SpriteVisual{.path = "misc/horse_" + std::to_string(suit) + ".png"});
    horse.SetSize({kHorseWidth, kHorseHeight});
    horses_[suit] = &horse;
  }
  ResetForNextHand();
}

engine::Vec3 HorseRaceTrack::SquarePlace(size_t suit, int square) const {
  const Lane& lane = lanes_[suit];
  if (square <= 0) return lane.start->LocalPosition();
  if (square >= kSquares) return lane.finish->LocalPosition();
  const engine::Vec3 first = lane.firstSquare->LocalPosition();
  const float spacing = (lane.finish->LocalPosition().x - first.x) / static_cast<float>(kSquares - 1);
  return {first.x + spacing * static_cast<float>(square - 1), first.y, 0};
}

void HorseRaceTrack::Keep(engine::TweenRef tween) {
  std::erase_if(flights_, [](const engine::TweenRef& flight) { return !flight.IsActive(); });
  flights_.push_back(std::move(tween));
}

void HorseRaceTrack::ResetForNextHand() {
  for (engine::TweenRef& flight : flights_) flight.Kill();
  flights_.clear();
  for (size_t suit = 0; suit < horses_.size(); ++suit) {
    if (horses_[suit] == nullptr) continue;
    squares_[suit] = 0;
    engine::Node& horse = *horses_[suit];
    horse.SetLocalPosition(SquarePlace(suit, 0));
    horse.SetLocalEulerAngles({});
    for (engine::Node* overlay : {lanes_[suit].glow, lanes_[suit].blackout}) {
      if (overlay == nullptr) continue;
      Fade::Stop(*overlay);
      overlay->SetGroupAlpha(0);
    }
  }
}

engine::Routine HorseRaceTrack::AnimStride(CardSuit suit) {
  const size_t s = static_cast<size_t>(suit);
  engine::Node& horse = *horses_[s];
  const int to = ++squares_[s];
  // The leader draws over the others, and the stride is two bounds of the gallop.
  horse.SetAsLastSibling();
  const engine::Vec3 from = horse.LocalPosition();
  const engine::Vec3 target = SquarePlace(s, to);
  const engine::Vec3 middle{(from.x + target.x) / 2, (from.y + target.y) / 2, 0};
  const float bound = kStride * speed_ / 2;
  Keep(engine::tween::JumpTo(horse, middle, kHopHeight, bound));
  Keep(engine::tween::RotateTo(horse, {0, 0, 4}, bound / 2));
  co_await engine::Seconds(bound);
  Keep(engine::tween::JumpTo(horse, target, kHopHeight, bound));
  Keep(engine::tween::RotateTo(horse, {0, 0, 0}, bound / 2));
  co_await engine::Seconds(bound);
}

void HorseRaceTrack::ShowWinner(CardSuit suit) {
  for (size_t s = 0; s < lanes_.size(); ++s) {
    engine::Node* overlay = s == static_cast<size_t>(suit) ? lanes_[s].glow : lanes_[s].blackout;
    if (overlay != nullptr) Fade::To(*overlay, 1, kLaneFade * speed_);
  }
}

void HorseRaceTrack::AnimHome() {
  for (size_t s = 0; s < horses_.size(); ++s) {
    squares_[s] = 0;
    Keep(engine::tween::MoveTo(*horses_[s], SquarePlace(s, 0), kHomeTime * speed_));
    for (engine::Node* overlay : {lanes_[s].glow, lanes_[s].blackout}) {
      if (overlay != nullptr) Fade::To(*overlay, 0, kLaneFade * speed_);
    }
  }
}

}  // namespace baize
