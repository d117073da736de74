// CentredRowCardView: the card view of the simple house card games, whose hands are rows that stay
// centred on their anchor as cards join them. A dealt card lands half a step right of its place in
// the grown row, then the whole row slides half a step left and the card turns face up: a row of n
// cards lies a step apart, centred half a step right of the anchor (two cards at the anchor and one
// step right of it; three from half a step left of it).
//
// How to use it: set the base's holePos, trapPos, startRotation and cardScale, add the rows
// (AddRow, each with its anchor in this view's node space and its step), then deal card after card
// (StartDeal or await DealCard). The base sweeps every card to the pile (AnimMoveAllCardToPot);
// ClearRows, also run as a hand widget's reset, forgets the rows' cards for the next hand. Every
// duration follows the speed.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/table_widgets.h"

namespace baize {

class CentredRowCardView : public HouseRowCardView, public HandWidget {
 public:
  // A row: where it is centred from, the step between its cards, how long its half-step slide takes
  // at speed 1 (the slide may outlast the pause before the turn), and its cards' angles and scale.
  struct RowLayout {
    engine::Vec3 anchor;
    float padding = 0;
    float slideTime = kSlideTime;
    engine::Vec3 euler{};
    engine::Vec3 scale = engine::Vec3::One();
  };

  static constexpr float kSlideTime = 0.1F;  // the half-step slide at speed 1
  static constexpr float kTurnPause = 0.1F;  // from the slide's start to the turn, at speed 1

  explicit CentredRowCardView(GameType game) : HouseRowCardView(game) {}

  // Adds a row and returns its index.
  int AddRow(RowLayout layout);
  // Where the card of that index rests in a row of count cards.
  static float RestX(float anchorX, float padding, int index, int count) {
    return anchorX + padding * (static_cast<float>(index + 1) - static_cast<float>(count) * 0.5F);
  }

  // Deals the id to the row: a card from the pool flies from the shoe, the row closes up and the
  // card turns face up; ends as the turn begins. An unknown row deals nothing.
  engine::Routine DealCard(int row, int id);
  // The same, run by this view, so that several deals may overlap.
  void StartDeal(int row, int id);

  // The row's cards in dealing order; a card counts from the moment its deal begins.
  const std::vector<SpriteCard*>& RowCards(int row) const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Every row empty again; the cards themselves stay where they lie until swept.
  void ClearRows();
  void ResetForNextHand() override { ClearRows(); }

 private:
  struct CardRow {
    RowLayout layout;
    std::vector<SpriteCard*> cards;
  };

  std::vector<CardRow> rows_;
};

}  // namespace baize
