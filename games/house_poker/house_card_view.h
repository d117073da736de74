// HouseCardView: the card view of the house poker tables played against the dealer with a shared
// board. It deals the player's two cards, the board and the dealer's two face down from the shoe,
// turns them at the table's steps, greys the table and lights the cards of a best hand, and sweeps
// every card to the pile at the end (the base's pool and sweep).
//
// How to use it: a game's view derives and passes its HouseCardLayout (board size, deal pauses,
// whether board cards take their spot's scale, the ranker that picks the cards to light and the
// game the best hand is recorded for), then adds only the turning operations its table names, as
// one-liners over TurnBoard / TurnBoardCards. The table sets the places before the first deal:
// SetSpots (anchors whose local positions are read in this view's node space, so put them beside
// the cards, under the view's node), and the base's holePos, trapPos, startRotation, cardScale,
// plus dealRotation here. Every pause is multiplied by the speed (SetSpeed) unless the layout
// marks it fixed.
#pragma once

#include <vector>

#include "cards/base_card_controller.h"
#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/table_widgets.h"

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
  enum class Ranker { FiveCard, ThreeCard };
  int boardCards = 5;
  HouseDealPauses pauses;
  bool boardTakesSpotScale = false;
  Ranker ranker = Ranker::FiveCard;
  GameType bestHandGame = GameType::ALL_IN_ONE;

  static HouseCardLayout JubileeDraw();
  static HouseCardLayout ThreeCardHoldem();
};

class HouseCardView : public BaseCardController, public SpeedWidget {
 public:
  static constexpr float kDealerTurnGap = 0.2F;  // between the dealer's two cards

  void SetSpeed(float speed) override { BaseCardController::SetSpeed(speed); }

  struct Spots {
    engine::Node* user0 = nullptr;
    engine::Node* user1 = nullptr;
    engine::Node* dealer0 = nullptr;
    engine::Node* dealer1 = nullptr;
    std::vector<engine::Node*> board;  // the layout's board size, in deal order
  };

  explicit HouseCardView(HouseCardLayout layout) : layout_(layout) {}

  void SetSpots(Spots spots) { spots_ = std::move(spots); }
  const HouseCardLayout& Layout() const { return layout_; }

  // Takes the cards of a hand from the pool, face down at the shoe, and starts the deal; returns
  // at once. With turnFirstBoardCard the first board card turns after the player's two.
  void AnimateStartGame(int user0, int user1, int dealer0, int dealer1, std::vector<int> board,
                        bool turnFirstBoardCard = false);
  // Turns one board card (a card already face up flips again and stays up).
  void TurnBoard(int index);
  // Turns board cards from .. to - 1, pause seconds apart (and after the last when pauseAfterLast).
  engine::Routine TurnBoardCards(int from, int to, float pause, bool pauseAfterLast);
  void ShowDealerCard();
  engine::Routine AnimShowDealerCard();

  // Every card grey, the player's best hand recorded, and its deciding cards lit: the player's
  // frame when isWin, the dealer's otherwise.
  void ShowHighestCardPlayer(const CardHand& playerHand, bool isWin);
  // The same for the dealer's hand, always the dealer's frame; nothing recorded.
  void ShowHighestCardDealer(const CardHand& dealerHand);

  SpriteCard* UserCard(int i) const { return i == 0 ? user0_ : user1_; }
  SpriteCard* DealerCard(int i) const { return i == 0 ? dealer0_ : dealer1_; }
  const std::vector<SpriteCard*>& Board() const { return board_; }

  engine::Vec3 dealRotation;  // a card's angles as its deal move begins

 private:
  engine::Routine AnimDeal(bool turnFirstBoardCard);
  void DealTo(SpriteCard& card, const engine::Node* spot, bool takeScale);
  void Light(const CardHand& hand, bool isWin);

  HouseCardLayout layout_;
  Spots spots_;
  SpriteCard* user0_ = nullptr;
  SpriteCard* user1_ = nullptr;
  SpriteCard* dealer0_ = nullptr;
  SpriteCard* dealer1_ = nullptr;
  std::vector<SpriteCard*> board_;
};

}  // namespace baize
