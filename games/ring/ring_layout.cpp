#include "games/ring/ring_layout.h"

namespace baize {

namespace {

using engine::Vec2;

// The user's seat of every layout: bottom left, cards beside the face, clear of the raise
// panel and the buttons at the bottom right.
SeatPlace UserSeat(int cards, float cardScale, float cardStep, Vec2 bubble, Vec2 label) {
  const float fan = cardStep * static_cast<float>(cards - 1) / 2;
  const float fanX = -700 + 190 + fan + 75 * cardScale;
  return {.face = {-700, -240},
          .cards = {fanX, -250},
          .bubble = bubble,
          .label = label,
          .dealer = {-600, -170},
          .cardScale = cardScale,
          .cardStep = cardStep,
          .cardCount = cards};
}

// A computer seat whose fan lies on the side of its face that points to the middle.
SeatPlace Beside(Vec2 face, float side, Vec2 label, Vec2 bubble, int cards, float cardScale, float cardStep) {
  const float fan = cardStep * static_cast<float>(cards - 1) / 2 + 75 * cardScale;
  const Vec2 fanCentre{face.x + side * (140 + 16 + fan), face.y > 200 ? face.y + 10 : face.y};
  return {.face = face,
          .cards = fanCentre,
          .bubble = bubble,
          .label = label,
          .dealer = {face.x + side * 100, face.y + 70},
          .cardScale = cardScale,
          .cardStep = cardStep,
          .cardCount = cards};
}

RingLayout MakeStud() {
  RingLayout layout;
  layout.name = "stud5";
  constexpr float kScale = 0.62F;
  constexpr float kStep = 50;
  layout.seats.push_back(UserSeat(5, 0.8F, 72, {-50, -130}, {-340, -130}));
  // Hand names and bubbles over the side seats' fans, where the widest bubble stays off the
  // cards, the plates and the pot; the top seats' share a place below their fans. Names show
  // only once the bubbles have gone to the pot.
  layout.seats.push_back(Beside({-790, 60}, 1, {-520, 158}, {-511, 158}, 5, kScale, kStep));
  layout.seats.push_back(Beside({-600, 310}, 1, {-230, 205}, {-230, 205}, 5, kScale, kStep));
  layout.seats.push_back(Beside({600, 310}, -1, {230, 205}, {230, 205}, 5, kScale, kStep));
  layout.seats.push_back(Beside({790, 60}, -1, {520, 158}, {511, 158}, 5, kScale, kStep));
  layout.emoticonsOutside = true;
  layout.pot = {0, 40};
  layout.potLabel = {0, 130};
  layout.sidePots = {0, -60};
  return layout;
}

// Hold'em: two cards a seat, the board across the middle, the pot above it.
RingLayout MakeHoldem(bool seven) {
  RingLayout layout;
  layout.name = seven ? "holdem7" : "holdem5";
  constexpr float kScale = 0.6F;
  constexpr float kStep = 56;
  layout.seats.push_back(UserSeat(2, 0.85F, 92, {-400, -130}, {-144, -250}));
  // Bubbles and hand names run along the board's top edge, clear of the top plates.
  constexpr float kTopRow = 162;
  if (seven) {
    layout.seats.push_back(Beside({-830, 68}, 1, {-560, -26}, {-400, 70}, 2, kScale, kStep));
    layout.seats.push_back(Beside({-830, 310}, 1, {-545, kTopRow}, {-545, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({-370, 310}, 1, {-190, kTopRow}, {-190, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({370, 310}, -1, {190, kTopRow}, {190, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({830, 310}, -1, {545, kTopRow}, {545, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({830, 68}, -1, {560, -26}, {400, 70}, 2, kScale, kStep));
  } else {
    layout.seats.push_back(Beside({-790, 68}, 1, {-520, -26}, {-370, 70}, 2, kScale, kStep));
    layout.seats.push_back(Beside({-520, 310}, 1, {-300, kTopRow}, {-300, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({520, 310}, -1, {300, kTopRow}, {300, kTopRow}, 2, kScale, kStep));
    layout.seats.push_back(Beside({790, 68}, -1, {520, -26}, {370, 70}, 2, kScale, kStep));
  }
  layout.board = {0, 65};
  layout.boardScale = 0.62F;
  layout.boardStep = 100;
  layout.pot = {0, -110};
  layout.potLabel = {0, -35};
  layout.sidePots = layout.potLabel;
  layout.sidePotsReplaceTotal = true;
  layout.potAnchors = 3;
  layout.potMaxChips = 6;
  return layout;
}

}  // namespace

const RingLayout& Stud5TableLayout() {
  static const RingLayout layout = MakeStud();
  return layout;
}

const RingLayout& HoldemLayout5() {
  static const RingLayout layout = MakeHoldem(false);
  return layout;
}

const RingLayout& HoldemLayout7() {
  static const RingLayout layout = MakeHoldem(true);
  return layout;
}

}  // namespace baize
