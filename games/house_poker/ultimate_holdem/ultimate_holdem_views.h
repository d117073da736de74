// The card and chip views of the Ultimate Texas Hold'em table, on the house poker views: two
// cards a side and a board of five, the flop turned at once and the turn with the river, the
// six-card hand lit among the player's cards and the first four of the board; the spots of the
// ante, the blind, up to four play stacks of one ante each, and the three side bets.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "games/house_poker/house_card_view.h"
#include "games/house_poker/house_poker_round.h"
#include "tablekit/house_chip_view.h"

namespace baize {

class UltimateHoldemCardView : public HouseCardView {
 public:
  UltimateHoldemCardView();

  // The deal, to its end: the player's two, the board, the dealer's two face down, then the
  // player's turned.
  engine::Routine AnimDeal(PokerDJStartGameModel deal);
  engine::Routine AnimTurnFlop() { return TurnBoardCards(0, 3, kTurnStep, true); }
  engine::Routine AnimTurnRiver() { return TurnBoardCards(3, 5, kTurnStep, true); }
  // The six-card hand lit, every other card greyed.
  engine::Routine AnimSixCard(CardHand hand, bool won);

  static constexpr float kTurnStep = 0.2F;  // after each card turned

 private:
  std::vector<SpriteCard*> sixCardCards_;
};

class UltimateHoldemChipView : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kBlind = "blind";
  static constexpr const char* kTrips = "trips";
  static constexpr const char* kBadBeat = "badBeat";
  static constexpr const char* kSixCard = "sixCard";
  static constexpr std::array<const char*, 4> kPlay = {"play0", "play1", "play2", "play3"};

  // The play bet, as one stack of an ante per multiple.
  void AddPlay(const Money& ante, int stacks);
  int PlayStacks() const;
  // The ante's win beside the ante; a win of one ante beside each play stack.
  void AddAnteWin(const Money& anteWin);
  void AddPlayWin(const Money& ante);
  void MovePlayTo(bool toPlayer);

  // Enough chips for the busiest hand (every spot, its flights, a win over every win place).
  static constexpr size_t kWarmChips = 160;

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }
};

}  // namespace baize
