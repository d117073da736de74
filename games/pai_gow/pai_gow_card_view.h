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
#include <optional>
#include <span>
#include <utility>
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
  static constexpr float kDealPause = 0.02F;     // between two dealt cards, at speed 1
  static constexpr float kTurnPause = 0.1F;      // between two of the dealer's cards turned
  static constexpr float kSwapTime = 0.35F;      // one swap's slide, at speed 1
  static constexpr float kDragLift = 1.08F;      // a card in the finger grows this much
  static constexpr float kDropSlide = 0.2F;      // a lift or a locked card's return, not scaled
  static constexpr float kShowdownMove = 0.75F;  // a hand's move to its showdown place and back, at speed 1
  static constexpr float kDropTime = 1.0F;       // a dropped card's slide, the card-move time, not scaled

  // Where a hand stands at the showdown: shifted, and grown about its centre. The default is home.
  struct HandPlace {
    engine::Vec3 shift{};
    float scale = 1;
    // Where a point of the hand at home then stands.
    engine::Vec3 Of(engine::Vec3 home, engine::Vec3 centre) const { return centre + (home - centre) * scale + shift; }
  };

  PaiGowCardView() : HouseRowCardView(GameType::PAI_GOW_POKER) {}

  // The cards of the hand, face down at the shoe, each side's seven in dealt order.
  void TakeHand(const std::vector<int>& player, const std::vector<int>& dealer);
  // The player's seven face up, then the dealer's face down.
  engine::Routine AnimDeal();
  engine::Routine AnimTurnDealer();
  // Plays a house way's swaps on a side's rows, pause() seconds (at speed 1) after each.
  engine::Routine AnimMoves(Row row, std::vector<PaiGowMove> moves, int jokerPlayAs, std::function<float()> pause);

  // Whether the player may move his cards now; locking drops a card in the finger where it was.
  void SetInteraction(bool allow);
  bool Interactive() const { return interactive_; }
  // The player's cards grey while his split is invalid.
  void ShowSplitValid(bool valid);
  // The showdown: a hand's cards (low: the two-card row) lit or greyed, and moved to a place.
  void ShowHandLit(Row row, bool low, bool lit);
  void MoveHandTo(Row row, bool low, HandPlace place);
  // The middle of a hand's places at home.
  engine::Vec3 HandCentre(Row row, bool low) const;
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
  // The indices a move trades on a side's rows, found by the one applier; nullopt when it
  // names no card there.
  std::optional<std::pair<int, int>> MovedIndices(Row row, const PaiGowMove& move, int jokerPlayAs) const;
  std::vector<int> RowIds(Row row) const;
  void SlideHome(Row row, int index, float seconds);
  void Light(int index);
  void OnBeginDrag(SpriteCard& card, engine::Vec2 at);
  void OnDrag(SpriteCard& card, engine::Vec2 at);
  void OnEndDrag(SpriteCard& card);

  bool interactive_ = false;
  int dragging_ = -1;
  int lit_ = -1;
  bool greyed_ = false;  // the player's cards grey: an unlit card returns to grey
  engine::Vec2 grab_;    // the card's centre less the finger's, at the press
};

}  // namespace baize
