// HouseCardView: the card view of the house poker tables played against the dealer with a shared
// board. It deals the player's two cards, the board and the dealer's two face down from the shoe,
// turns them at the table's steps, greys the table and lights the cards of a best hand, and sweeps
// every card to the pile at the end: a row view (HouseRowCardView) of two cards a side and a board.
//
// How to use it: a game's view derives and passes its HouseCardLayout (board size, deal pauses,
// whether board cards take their spot's scale and the game the best hand is recorded for), then
// adds only the turning operations its table names, as one-liners over TurnBoard /
// TurnBoardCards; a game of three-card hands says so in its layout. The table sets the places before the first deal:
// SetSpots (anchors whose local positions are read in this view's node space, so put them beside
// the cards, under the view's node), and the base's holePos, trapPos, startRotation, cardScale,
// plus dealRotation. Every pause is multiplied by the speed (SetSpeed) unless the layout marks it
// fixed.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "games/house_poker/house_poker_round.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

// The seconds, at speed 1, after each step of the deal.
struct HouseDealPauses {
  float afterUser0 = 0;
  float afterUser1 = 0;
  float afterBoardCard = 0;
  float afterDealer0 = 0;
  bool dealer0PauseFixed = false;  // that pause ignores the speed
  float afterDealer1 = 0;
  float betweenUserFlips = 0;  // also before the first board card when the deal turns it
};

struct HouseCardLayout {
  int boardCards = 5;
  HouseDealPauses pauses;
  bool boardTakesSpotScale = false;
  GameType bestHandGame = GameType::ALL_IN_ONE;
  bool threeCardHands = false;  // a best hand lit on the three-card scale

  static HouseCardLayout JubileeDraw();
  static HouseCardLayout ThreeCardHoldem();
};

class HouseCardView : public HouseRowCardView {
 public:
  static constexpr float kDealerTurnGap = 0.2F;  // between the dealer's two cards

  struct Spots {
    engine::Node* user0 = nullptr;
    engine::Node* user1 = nullptr;
    engine::Node* dealer0 = nullptr;
    engine::Node* dealer1 = nullptr;
    std::vector<engine::Node*> board;  // the layout's board size, in deal order
  };

  explicit HouseCardView(HouseCardLayout layout) : HouseRowCardView(layout.bestHandGame), layout_(layout) {}

  void SetSpots(const Spots& spots);
  const HouseCardLayout& Layout() const { return layout_; }

  // Takes the cards of a hand from the pool, face down at the shoe, and starts the deal; returns
  // at once. With turnFirstBoardCard the first board card turns after the player's two.
  void AnimateStartGame(int user0, int user1, int dealer0, int dealer1, std::vector<int> board,
                        bool turnFirstBoardCard = false);
  // The same for the server's record of the deal.
  void AnimateStartGame(const PokerDJStartGameModel& deal, bool turnFirstBoardCard = false) {
    AnimateStartGame(deal.userCard0, deal.userCard1, deal.dealeerCard0, deal.dealerCard1, deal.listCommunityCard,
                     turnFirstBoardCard);
  }
  // Turns one board card (a card already face up flips again and stays up).
  void TurnBoard(int index) { Turn(Row::Board, index); }
  // Turns board cards from .. to - 1, pause seconds apart (and after the last when pauseAfterLast).
  engine::Routine TurnBoardCards(int from, int to, float pause, bool pauseAfterLast) {
    return TurnCards(Row::Board, from, to, pause, pauseAfterLast);
  }
  void ShowDealerCard();
  engine::Routine AnimShowDealerCard();

  SpriteCard* UserCard(int i) const { return CardAt(Row::Player, i); }
  SpriteCard* DealerCard(int i) const { return CardAt(Row::Dealer, i); }
  const std::vector<SpriteCard*>& Board() const { return Cards(Row::Board); }

 protected:
  std::vector<Card> LitCards(const CardHand& hand) const override;

 private:
  HouseCardLayout layout_;
};

}  // namespace baize
