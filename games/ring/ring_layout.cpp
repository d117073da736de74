#include "games/ring/ring_layout.h"

namespace baize {

namespace {

using engine::Vec2;

// The dealer button sits on the plate beside the face, on the side away from the cards: the
// emoticon has the side of the middle, and the button reads on its own.
constexpr float kDealerBeside = 104;
constexpr float kDealerRise = 36;

// The user's seat of every layout: bottom left, cards beside the face, clear of the raise
// panel and the buttons at the bottom right.
SeatPlace UserSeat(int cards, float cardScale, float cardStep, Vec2 bubble, Vec2 label) {
  const float fan = cardStep * static_cast<float>(cards - 1) / 2;
  const float fanX = -700 + 190 + fan + 75 * cardScale;
  return {.face = {-700, -240},
          .cards = {fanX, -250},
          .bubble = bubble,
          .label = label,
          .dealer = {-700 - kDealerBeside, -240 + kDealerRise},
          .cardScale = cardScale,
          .cardStep = cardStep,
          .cardCount = cards,
          .showdown = {fanX, -250},
          .showdownStep = 0,
          .showdownScale = 0};
}

// A computer seat whose fan lies on the side of its face that points to the middle.
SeatPlace Beside(Vec2 face, float side, Vec2 label, Vec2 bubble, int cards, float cardScale, float cardStep) {
  const float fan = cardStep * static_cast<float>(cards - 1) / 2 + 75 * cardScale;
  const Vec2 fanCentre{face.x + side * (140 + 16 + fan), face.y > 200 ? face.y + 10 : face.y};
  return {.face = face,
          .cards = fanCentre,
          .bubble = bubble,
          .label = label,
          .dealer = {face.x - side * kDealerBeside, face.y + kDealerRise},
          .cardScale = cardScale,
          .cardStep = cardStep,
          .cardCount = cards,
          .showdown = fanCentre,
          .showdownStep = 0,
          .showdownScale = 0};
}

// The same seat at a board table, whose cards spread at showdown: wider and larger, from the
// same edge by the plate, so both cards show whole.
SeatPlace BesideSpread(Vec2 face, float side, Vec2 label, Vec2 bubble, int cards, float cardScale, float cardStep,
                       float spreadScale, float spreadStep) {
  SeatPlace place = Beside(face, side, label, bubble, cards, cardScale, cardStep);
  const float spread = spreadStep * static_cast<float>(cards - 1) / 2 + 75 * spreadScale;
  place.showdown = {face.x + side * (140 + 16 + spread), place.cards.y};
  place.showdownStep = spreadStep;
  place.showdownScale = spreadScale;
  return place;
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
  layout.seats.push_back(Beside({-600, 304}, 1, {-230, 205}, {-230, 205}, 5, kScale, kStep));
  layout.seats.push_back(Beside({600, 304}, -1, {230, 205}, {230, 205}, 5, kScale, kStep));
  layout.seats.push_back(Beside({790, 60}, -1, {520, 158}, {511, 158}, 5, kScale, kStep));
  layout.emoticonsOutside = true;
  // The emoticons took the outer side: the buttons go to the side of the middle.
  for (SeatPlace& seat : layout.seats) seat.dealer.x = 2 * seat.face.x - seat.dealer.x;
  layout.pot = {0, 40};
  layout.potLabel = {0, 130};
  layout.sidePots = {0, -60};
  return layout;
}

// A board table: two or four cards a seat, the board across the middle, the pot below it. The side seats'
// bubbles and hand names sit under their fans, where the widest stays off the board, the pot's
// row and the raise panel; the top seats' under their plates, over the board.
RingLayout MakeBoardTable(bool seven, int cards) {
  RingLayout layout;
  const bool four = cards == 4;
  layout.name = std::string(four ? "omaha" : "holdem") + (seven ? "7" : "5");
  // Four cards are smaller and overlap more, each still showing its corner, so that a fan ends
  // before the next plate and two spreads meet no further than the middle between two plates.
  const float scale = four ? 0.5F : 0.6F;
  const float step = four ? 24 : 56;
  const float spreadScale = four ? 0.55F : 0.58F;  // wider, not larger: a winner's cards grow from here
  const float spreadStep = four ? 36 : 96;
  constexpr float kSideX = 810;  // a side plate's edge stays on the canvas
  // A side seat's grown cards fit between the top seats' row and its own name over the raise
  // panel; the top seats' row sits between the board and their plates.
  constexpr float kSideY = 68;
  constexpr float kSideBubbleY = -30;
  constexpr float kSideLabelY = -35;
  constexpr float kTopRow = 162;
  constexpr float kTopY = 304;        // the top plates' faces clear of the top bar
  constexpr float kTopLabelDrop = 2;  // a name is lower than a bubble: off a grown side seat
  // The user's four cards reach as far as the raise panel: its hand's name, a low beside a high at
  // the widest, stands over its face.
  layout.seats.push_back(four ? UserSeat(4, 0.8F, 62, {-340, -130}, {-715, -92})
                              : UserSeat(2, 0.85F, 92, {-400, -130}, {-130, -290}));
  const auto side = [&](float x, float y, float towards) {
    return BesideSpread({x, y}, towards, {x + towards * 280, kSideLabelY}, {x + towards * 280, kSideBubbleY}, cards,
                        scale, step, spreadScale, spreadStep);
  };
  const auto top = [&](float x, float towards, Vec2 under, bool spreads = true) {
    const Vec2 label{under.x, under.y + kTopLabelDrop};
    if (!spreads) return Beside({x, kTopY}, towards, label, under, cards, scale, step);
    return BesideSpread({x, kTopY}, towards, label, under, cards, scale, step, spreadScale, spreadStep);
  };
  if (seven) {
    layout.seats.push_back(side(-kSideX, kSideY, 1));
    // The corners' cards fill the room up to the next plate: they turn up where they lie.
    layout.seats.push_back(top(-kSideX, 1, {-512, kTopRow}, false));
    layout.seats.push_back(top(-355, 1, {-190, kTopRow}));
    layout.seats.push_back(top(355, -1, {190, kTopRow}));
    layout.seats.push_back(top(kSideX, -1, {512, kTopRow}, false));
    layout.seats.push_back(side(kSideX, kSideY, -1));
  } else {
    layout.seats.push_back(side(-kSideX, kSideY, 1));
    layout.seats.push_back(top(-440, 1, {-210, kTopRow}));
    layout.seats.push_back(top(440, -1, {210, kTopRow}));
    layout.seats.push_back(side(kSideX, kSideY, -1));
  }
  if (four) {
    for (SeatPlace& seat : layout.seats) seat.lowLabel = true;
  }
  layout.boardCards = 5;
  layout.board = {0, 64};
  layout.boardScale = 0.62F;
  layout.boardStep = 100;
  // The chips a little left of the middle, clear of the raise panel when it opens.
  layout.pot = {-52, -112};
  layout.potLabel = {0, -36};
  layout.sidePots = layout.potLabel;
  layout.sidePotsReplaceTotal = true;
  // Seven all-in levels make six pots; between the side seats' bubbles there is room for two
  // pills at their widest: the main pot, and the side pots summed once there are two or more.
  layout.mostPotsNamed = 2;
  // Enough stacks for every denomination of a pot up to a million, so its chips show its size.
  layout.potAnchors = 5;
  layout.potStackStep = 56;
  layout.potMaxChips = 7;
  return layout;
}

}  // namespace

size_t RingLayout::MostCards() const {
  size_t cards = static_cast<size_t>(boardCards);
  for (const SeatPlace& seat : seats) cards += static_cast<size_t>(seat.cardCount);
  return cards;
}

const RingLayout& Stud5TableLayout() {
  static const RingLayout layout = MakeStud();
  return layout;
}

const RingLayout& HoldemLayout5() {
  static const RingLayout layout = MakeBoardTable(false, 2);
  return layout;
}

const RingLayout& HoldemLayout7() {
  static const RingLayout layout = MakeBoardTable(true, 2);
  return layout;
}

const RingLayout& OmahaLayout5() {
  static const RingLayout layout = MakeBoardTable(false, 4);
  return layout;
}

const RingLayout& OmahaLayout7() {
  static const RingLayout layout = MakeBoardTable(true, 4);
  return layout;
}

}  // namespace baize
