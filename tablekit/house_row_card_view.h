// HouseRowCardView: the card view of the house poker tables where the player and the dealer each
// hold a row of cards against the other. It takes the hands face down at the shoe, deals them in
// the order the table names, each card to the spot of its index, turns any card by its index,
// greys the table (or only the hand's own row) and lights the deciding cards of either hand's
// best, and sweeps every card to the pile at the end (the base's pool and sweep). A table with a
// shared board puts it in the third row (HouseCardView does); a closed-hand table leaves that row
// empty and has the poker base's six-card bonus card (AnimSixCard, MoveSixCardToPot) beside its
// rows.
//
// How to use it: set the spots (anchors read in this view's node space) and the base's holePos,
// trapPos, startRotation, cardScale and dealRotation; then for each hand
//   TakeCards(player, dealer, board)     the cards, face down at the shoe
//   StartRoutine(Deal(steps), "deal")    each step deals or turns one card, then pauses
//   Turn(row, i) / TurnCards(row, ...)   later turns
//   ShowHighestCardPlayer / ...Dealer    the best hand lit
// The cards lit are those of the five-card scale; a game ranked on another scale overrides
// LitCards. Every pause is multiplied by the speed (SetSpeed) unless its step marks it fixed.
// A closed-hand table (N cards a side, no board) finds its spots by name (ClosedHandSpots) and
// deals them as every such table does (ClosedHandDeal).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "cards/base_card_controller_poker.h"
#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/table_widgets.h"

namespace baize {

class HouseRowCardView : public BaseCardControllerPoker, public SpeedWidget {
 public:
  void SetSpeed(float speed) override { BaseCardController::SetSpeed(speed); }
  enum class Row { Player, Dealer, Board };

  struct Spots {
    std::vector<engine::Node*> player;  // by card index
    std::vector<engine::Node*> dealer;
    std::vector<engine::Node*> board;
  };

  // One step of a deal: a card flies to its spot (or turns face up), then the table pauses.
  struct DealStep {
    Row row = Row::Player;
    int index = 0;
    bool turn = false;
    float pause = 0;  // seconds at speed 1 after the step; 0: none
    bool pauseFixed = false;
    bool takeScale = false;    // the card takes its spot's scale as it lands
    bool moveFixed = false;    // the card flies at the same pace at every speed
    float turnOnLanding = -1;  // the card turns this many seconds at speed 1 after it lands; < 0: not
  };

  // A best hand shown card by card, seconds at speed 1: after each card greyed, before the first
  // deciding card lit, after each one lit.
  struct InTurnPauses {
    float grey = 0;
    float beforeLight = 0;
    float light = 0;
  };

  // The pauses of a closed-hand deal, seconds at speed 1.
  struct ClosedDealPauses {
    float betweenCards = 0;  // after each card dealt, and between two cards turned
    float afterPlayer = 0;   // more after the player's last card
    float afterDealer = 0;   // more after the dealer's last card, before the turns
  };

  // What a hand's light greys before it lights the hand's best: every card on the table (a
  // board's games, whose hands draw on the board), or only the hand's own row, so that a closed
  // hand keeps its light while the other hand is lit.
  enum class GreyScope { Table, OwnRow };

  explicit HouseRowCardView(GameType bestHandGame, GreyScope greyScope = GreyScope::Table)
      : bestHandGame_(bestHandGame), greyScope_(greyScope) {}

  // The spots of N cards a side and no board: the felt's anchors <player>0 .. and <dealer>0 ...
  static Spots ClosedHandSpots(const engine::Node& felt, std::string_view player, std::string_view dealer, int cards);
  // N cards a side: the player's dealt one by one, then the dealer's; then the player's turned one
  // by one, and the dealer's first, which stays up (unless every dealer's card stays down).
  static std::vector<DealStep> ClosedHandDeal(int cards, ClosedDealPauses pauses, bool dealerFirstUp = true);

  void SetSpots(Spots spots) { spots_ = std::move(spots); }

  // Takes the hands from the pool, face down at the shoe; the board's cards first, so that the
  // hands lie over it. Cards of the last hand still on their way to the pile go at once.
  void TakeCards(const std::vector<int>& player, const std::vector<int>& dealer, const std::vector<int>& board = {});
  // Cards that join a row already dealt (a war's, a trade's), face down at the shoe; their indices
  // follow the row's.
  void AddCards(Row row, const std::vector<int>& ids);
  // Plays the steps in order; a step whose card is missing does nothing, its pause included.
  engine::Routine Deal(std::vector<DealStep> steps);
  // Turns one card face up (a card already up flips again and stays up); no card there: nothing.
  void Turn(Row row, int index);
  // Turns cards from .. to - 1 of a row, pause seconds apart (and after the last when pauseAfterLast).
  engine::Routine TurnCards(Row row, int from, int to, float pause, bool pauseAfterLast);

  // The cards grey (by the grey scope), the player's best hand recorded, and its deciding cards
  // lit: the player's frame when isWin, the dealer's otherwise.
  void ShowHighestCardPlayer(const CardHand& playerHand, bool isWin);
  // The same for the dealer's hand, always the dealer's frame; nothing recorded.
  void ShowHighestCardDealer(const CardHand& dealerHand);
  // The player's row greyed card by card, the best hand recorded, then each deciding card lit in
  // turn (with every card showing its face); ends after the last one's pause.
  engine::Routine ShowHighestInTurn(CardHand playerHand, bool isWin, InTurnPauses pauses);

  SpriteCard* CardAt(Row row, int index) const;
  const std::vector<SpriteCard*>& Cards(Row row) const { return rows_[static_cast<size_t>(row)]; }

  engine::Vec3 dealRotation;  // a card's angles as its deal move begins

 protected:
  // The deciding cards of a ranked hand, those lit: by default the five-card scale's.
  virtual std::vector<Card> LitCards(const CardHand& hand) const;
  // The places of a row's cards, by index.
  const engine::Node* SpotOf(Row row, int index) const;
  // Two cards of a row trade indices (each now belongs to the other's spot); the caller moves them.
  void SwapCards(Row row, int a, int b);
  // Greys (by the grey scope) and lights the hand's deciding cards in a row, recording nothing: for
  // a hand on a scale of its own, whose value is no five-card best hand.
  void Light(Row row, const CardHand& hand, bool isWin);
  // A card's deal move to its spot (none: where it lies), at the speed's pace unless fixed, turned
  // that many seconds at speed 1 after it lands when turnOnLanding is 0 or more.
  void DealTo(SpriteCard& card, const engine::Node* spot, bool takeScale, bool fixed = false, float turnOnLanding = -1);

 private:
  GameType bestHandGame_;
  GreyScope greyScope_;
  Spots spots_;
  std::array<std::vector<SpriteCard*>, 3> rows_;
};

}  // namespace baize
