// StreetCardView: the card view of the street tables (Let It Ride, Mississippi Stud, Bonus Six):
// the player's cards in one row, the own cards then the community cards, the three-card bonus lit
// among three of the five, and the six-card bonus's extra card dealt beside the five, which slide
// left for it.
#pragma once

#include <cstddef>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class StreetCardView : public HouseRowCardView {
 public:
  // The three-card bonus's three start at `threeCardFrom` among the five; the bonus card flies in
  // `sixCardFlight` seconds at speed 1; `prewarm` cards are made before the first hand.
  StreetCardView(GameType game, size_t threeCardFrom, float sixCardFlight, int prewarm = 0)
      : HouseRowCardView(game), threeCardFrom_(threeCardFrom), sixCardFlight_(sixCardFlight), prewarm_(prewarm) {}

  // The felt's anchors <name>0 .. <name>count-1, in one row, then the community cards' at
  // <board>0 .. <board>boardCount-1 when the felt names them apart.
  static Spots RowSpots(const engine::Node& felt, const char* name, int count, const char* board = nullptr,
                        int boardCount = 0);
  // The felt's anchors card0 .. card<count-1>, in one row.
  template <int count>
  static Spots CardRow(const engine::Node& felt) {
    return RowSpots(felt, "card", count);
  }
  // The row's cards taken face down at the shoe, those not yet drawn (up to `count`) left empty:
  // their faces are the server's until it shows them; then dealt by `steps`.
  engine::Routine DealRow(std::vector<int> cards, int count, std::vector<DealStep> steps);

  // A street's card shown, by its place among the own cards then the community cards: turned, or,
  // when its face comes only now (`face`), given it, dealt and turned with `toTurn` and `turned`
  // seconds at speed 1 after each.
  engine::Routine ShowStreetCard(int index, int face = kEmptyCardSlot, float toTurn = 0, float turned = 0);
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
  size_t threeCardFrom_;
  float sixCardFlight_;
  int prewarm_;
  std::vector<SpriteCard*> sixCards_;
};

}  // namespace baize
