// StreetCardView: the card view of the street tables (Let It Ride, Mississippi Stud, Bonus Six):
// the player's cards in one row, the own cards then the community cards, the three-card bonus lit
// among three of the five, and the six-card bonus's extra card dealt beside the five, which slide
// left for it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

// A street table's row as data: its game and length, the felt's anchors <anchor>0 .. of its cards,
// where the three-card bonus's three start, the bonus card's flight (seconds at speed 1), the
// cards made before the first hand, the deal's steps, and the pauses of a street's card dealt with
// its face (after its flight, after its turn) and between the cards turned after a fold.
struct StreetRow {
  GameType game = GameType::LET_IT_RIDE;
  int cards = 0;
  const char* anchor = "card";
  size_t threeCardFrom = 0;
  float sixCardFlight = BaseCardController::kTimeCardMove;
  int prewarm = 0;
  std::span<const HouseRowCardView::DealStep> deal{};
  float toTurn = 0;
  float turned = 0;
  float turnGap = 0;
};

class StreetCardView : public HouseRowCardView {
 public:
  explicit StreetCardView(const StreetRow& row) : HouseRowCardView(row.game), row_(row) {}

  // The felt's anchors <name>0 .. <name>count-1, in one row, then the community cards' at
  // <board>0 .. <board>boardCount-1 when the felt names them apart.
  static Spots RowSpots(const engine::Node& felt, const char* name, int count, const char* board = nullptr,
                        int boardCount = 0);
  // The row's cards taken face down at the shoe, those not yet drawn left empty: their faces are
  // the server's until it shows them; then dealt by the row's steps.
  engine::Routine DealRow(std::vector<int> cards);

  // A street's card shown, by its place among the own cards then the community cards: turned, or,
  // when its face comes only now (`face`), given it, dealt and turned with the row's pauses.
  engine::Routine ShowStreetCard(int index, int face = kEmptyCardSlot);
  // The cards from `index` on turned one after another, after a fold.
  engine::Routine TurnFrom(int index) { return TurnCards(Row::Player, index, row_.cards, row_.turnGap, true); }
  // Greys the five and lights the three-card bonus's hand among its three.
  engine::Routine LightThreeCard(CardHand hand, bool isWin);
  // The five slide left, the bonus card is dealt beside them and turned.
  engine::Routine AnimSixCard(int cardId);
  // The best five of the six light.
  engine::Routine LightSixCard(CardHand hand, bool isWin);

 protected:
  void Start() override;
  // The five, own cards first.
  std::vector<SpriteCard*> Five() const;

 private:
  StreetRow row_;
  std::vector<SpriteCard*> sixCards_;
};

// The card view of a table whose row is `kRow`, at the felt's anchors it names.
template <const StreetRow& kRow>
class StreetRowView : public StreetCardView {
 public:
  static constexpr int kCards = kRow.cards;
  StreetRowView() : StreetCardView(kRow) {}
  static Spots Anchors(const engine::Node& felt) { return RowSpots(felt, kRow.anchor, kRow.cards); }
};

}  // namespace baize
