// The horse race's views. HorseRaceCards deals the seven start cards and turns the race cards one
// by one on their place beside the deck, on the kit's canvas cards. HorseRaceTrack holds the four
// lanes and their horses: the lanes are drawn in one after the other once the bets are down (the
// finish line with the first, and it stays), each race card sends its suit's horse a square on at
// the gallop (the eighth to the finish), the winner's lane lights and the others dim, the horses
// trot home after the round and the lanes fade out.
#pragma once

#include <array>
#include <vector>

#include "cards/base_card_2d_controller.h"
#include "cards/card.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "tablekit/table_widgets.h"

namespace baize {

class HorseRaceCards final : public BaseCard2DController, public SpeedWidget, public HandWidget {
 public:
  static constexpr double kDealStep = 0.15;  // between two start cards, at speed 1
  static constexpr double kToTrapStep = 0.1;
  // The most cards a round shows: the start cards and the longest race, 7 cards short of eight
  // for three suits and eight for the winner.
  static constexpr size_t kMostCards = 7 + 3 * 7 + 8;

  // The start cards' places, in deal order, and the race card's.
  void SetPlaces(std::vector<engine::Node*> startPlaces, engine::Node& racePlace);

  void Start() override;
  void SetSpeed(float speed) override;
  void ResetForNextHand() override;

  engine::Routine AnimDealStart(std::vector<int> cards);
  // The start card whose suit icon has flown, greyed.
  void Blackout(size_t index);
  bool Greyed(size_t index) const { return index < greyed_.size() && greyed_[index]; }
  engine::Routine AnimStartToTrap();
  // One race card from the deck, turned on its place over the one before.
  engine::Routine AnimRaceCard(int card);
  // Every card to the discard.
  void Sweep() { MoveAllCardToPot(); }

 private:
  float Move() const { return timeCardMove * speed_; }

  std::vector<engine::Node*> startPlaces_;
  engine::Node* racePlace_ = nullptr;
  std::vector<Card2D*> start_;
  std::vector<bool> greyed_;
  int raced_ = 0;
  float speed_ = 1;
};

class HorseRaceTrack final : public engine::Component, public SpeedWidget, public HandWidget {
 public:
  static constexpr int kSquares = 8;
  static constexpr float kStride = 0.5F;     // one square at the gallop, at speed 1
  static constexpr float kHopHeight = 16;    // how high a stride lifts the horse
  static constexpr float kLaneFade = 0.35F;  // the lanes' light at the result
  static constexpr float kHomeTime = 0.6F;   // the trot back to the start
  static constexpr float kHorseWidth = 160;  // units; the art is 320 x 240 pixels
  static constexpr float kHorseHeight = 120;
  static constexpr float kLaneDrawn = 0.5F;   // a lane's fade and growth, at speed 1
  static constexpr float kLaneStep = 0.25F;   // between two lanes drawn in
  static constexpr float kFinishFade = 2.3F;  // the finish line's first fade in

  // Each lane of the felt, in suit order: its start place, its first square and its finish, its
  // track (grown from its start), the lit and the dimmed overlays.
  struct Lane {
    engine::Node* start = nullptr;
    engine::Node* firstSquare = nullptr;
    engine::Node* finish = nullptr;
    engine::Node* track = nullptr;
    engine::Node* glow = nullptr;
    engine::Node* blackout = nullptr;
  };
  void SetLanes(std::array<Lane, 4> lanes, engine::Node* finishLine);

  void SetSpeed(float speed) override { speed_ = speed; }
  void ResetForNextHand() override;

  // The suit's horse one square on: the eighth card of a suit reaches the finish.
  engine::Routine AnimStride(CardSuit suit);
  // The lanes and the finish line out of sight, as the table opens.
  void ResetFirstStart();
  // The lanes drawn in one after the other, then the finish line.
  void AnimShowLine();
  void ShowWinner(CardSuit suit);
  // The horses back at the start.
  void AnimHome();
  // Every lane fades out.
  void FadeLanes();
  int Squares(CardSuit suit) const { return squares_[static_cast<size_t>(suit)]; }
  engine::Node& Horse(CardSuit suit) const { return *horses_[static_cast<size_t>(suit)]; }

 private:
  engine::Vec3 SquarePlace(size_t suit, int square) const;
  void Keep(engine::TweenRef tween);
  void KeepLane(engine::TweenRef tween);
  std::array<engine::Node*, 3> LaneImages(size_t suit) const;

  std::array<Lane, 4> lanes_{};
  engine::Node* finishLine_ = nullptr;
  std::vector<engine::TweenRef> laneTweens_;  // the lanes' own fades, past a hand's reset
  std::array<engine::Node*, 4> horses_{};
  std::array<int, 4> squares_{};
  std::vector<engine::TweenRef> flights_;  // the horses' moves under way
  float speed_ = 1;
};

}  // namespace baize
