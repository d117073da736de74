// PaiGowCardView: the fourteen cards of a pai gow hand in four rows, the player's two-card and
// five-card rows under the dealer's. Index 0-1 of a side is its two-card row, 2-6 its five-card
// row. It deals the player's cards face up and the dealer's face down, turns the dealer's, plays
// the swaps of a house way on either side, greys the player's cards while his split is invalid,
// and lets the player set his hand: a card dragged onto another of his cards (the one it overlaps
// nearest, lit while he drags) trades places with it; a card dropped on the felt slides home.
// Every swap of the player's ends in onSwapped.
//
// How to use it: SetSpots (the player's and the dealer's seven places, read in this view's node
// space), then for each hand TakeHand, co_await Deal(), SetInteraction(true) while he sets it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "games/pai_gow/pai_gow_move.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class PaiGowCardView : public HouseRowCardView {
 public:
  static constexpr float kPlayerScale = 128.0F / 150;
  static constexpr float kDealerScale = 0.7F;
  static constexpr float kDealPause = 0.05F;  // between two dealt cards, at speed 1
  static constexpr float kTurnPause = 0.1F;   // between two of the dealer's cards turned
  static constexpr float kSwapTime = 0.35F;   // one swap's slide, at speed 1
  static constexpr float kDragLift = 1.08F;   // a card in the finger grows this much
  static constexpr float kDropSlide = 0.2F;   // a drop's slide, not scaled by the speed

  PaiGowCardView() : HouseRowCardView(GameType::PAI_GOW_POKER) {}

  // The cards of the hand, face down at the shoe, each side's seven in dealt order.
  void TakeHand(const std::vector<int>& player, const std::vector<int>& dealer);
  // The player's seven face up, then the dealer's face down.
  engine::Routine AnimDeal();
  engine::Routine AnimTurnDealer();
  // Plays a house way's swaps on a side's rows, pause seconds (at speed 1) after each.
  engine::Routine AnimMoves(Row row, std::vector<PaiGowMove> moves, int jokerPlayAs, float pause);

  // Whether the player may move his cards now; locking drops a card in the finger where it was.
  void SetInteraction(bool allow);
  bool Interactive() const { return interactive_; }
  // The player's cards grey while his split is invalid.
  void ShowSplitValid(bool valid);
  // The ids of the player's two-card and five-card rows as they lie, the joker as 52.
  std::vector<int> PlayerRow(bool twoCardRow) const;
  // Trades the player's cards at two indices, sliding each to the other's place.
  void SwapPlayer(int a, int b);
  // The player's card nearest the dragged one among those it overlaps; -1 for none.
  int NearestTouched(int dragged) const;

  // After every swap of the player's: whether the two-card row changed.
  std::function<void(bool twoCardRowChanged)> onSwapped;

 protected:
  void Start() override;

 private:
  void Arm(SpriteCard& card);
  void NameCards();
  int PlayerIndexOf(const SpriteCard& card) const;
  int FindInRow(Row row, bool twoCardRow, int id, int jokerPlayAs) const;
  void SlideHome(Row row, int index, float seconds);
  void Light(int index);
  void OnBeginDrag(SpriteCard& card, engine::Vec2 at);
  void OnDrag(SpriteCard& card, engine::Vec2 at);
  void OnEndDrag(SpriteCard& card);

  bool interactive_ = false;
  int dragging_ = -1;
  int lit_ = -1;
  engine::Vec2 grab_;  // the card's centre less the finger's, at the press
};

}  // namespace baize
