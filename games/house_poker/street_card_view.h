// StreetCardView: the card view of the street tables (Let It Ride, Mississippi Stud): the
// player's five in one row, the own cards then the community cards, the three-card bonus lit among
// three of them, and the six-card bonus's extra card dealt beside the five, which slide left for it.
#pragma once

#include <cstddef>
#include <vector>

#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class StreetCardView : public HouseRowCardView {
 public:
  // The three-card bonus's three start at `threeCardFrom` among the five; the bonus card flies in
  // `sixCardFlight` seconds at speed 1.
  StreetCardView(GameType game, size_t threeCardFrom, float sixCardFlight)
      : HouseRowCardView(game), threeCardFrom_(threeCardFrom), sixCardFlight_(sixCardFlight) {}

  // The felt's anchors <name>0 .. <name>count-1, in one row, then the community cards' at
  // <board>0 .. <board>boardCount-1 when the felt names them apart.
  static Spots RowSpots(const engine::Node& felt, const char* name, int count, const char* board = nullptr,
                        int boardCount = 0);

  // Greys the five and lights the three-card bonus's hand among its three.
  engine::Routine LightThreeCard(CardHand hand, bool isWin);
  // The five slide left, the bonus card is dealt beside them and turned.
  engine::Routine AnimSixCard(int cardId);
  // The best five of the six light.
  engine::Routine LightSixCard(CardHand hand, bool isWin);

 protected:
  // The five, own cards first.
  std::vector<SpriteCard*> Five() const;

 private:
  size_t threeCardFrom_;
  float sixCardFlight_;
  std::vector<SpriteCard*> sixCards_;
};

}  // namespace baize
