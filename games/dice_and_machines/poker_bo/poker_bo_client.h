// PokerBoClient: the PokerBo table. On the board table base, which takes the stakes on the nine
// spots (a last bet replaced by each deal, the delete mode behind the clear button, double-all,
// the lock while chips land, the deal refused when the bankroll no longer covers the board, the
// jackpot's fee after the deal), it asks its server to deal and plays the answer back: the
// five cards dealt, each turned as it lands, the hand greyed and lit card by card and named, the
// jackpot, the winning spots blinking, the lost stakes to the dealer, each win paid in stacks over
// its spot's win places with its pay, every chip to the player and the win panel fading in, then
// the cards to the pile, the board open again, and a moment later the rate prompt.
//
// Every win, and the jackpot, is booked when the answer arrives: the play-back only shows them,
// and the money panel leaves them out until the chips reach the player. Each staked spot counts
// as a round in the statistics; the rate prompt counts each deal twice.
#pragma once

#include <array>

#include "games/dice_and_machines/board_family_table.h"
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class BaseMiscController;
class HandRankItem;

struct PokerBoWidgets {
  HouseRowCardView* cards = nullptr;
  HandRankItem* handLabel = nullptr;
  BaseMiscController* misc = nullptr;  // the win panel
};

class PokerBoClient final : public BoardSceneTable<PokerBoClient, PokerBoServer, PokerBoWidgets, PokerBoDealResponse> {
 public:
  static constexpr const char* kTemplate = "tables/PokerBo";
  static constexpr const char* kLastBetKey = "PokerBoLasBet";  // + the spot's value
  static constexpr std::array<int64_t, 9> kTrayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000};
  // The most chips a round lays: a stake and a win stack on each of the nine spots.
  static constexpr size_t kBusiestRound = 9 * 2 * 6;

  // The round's pauses, seconds at speed 1.
  static constexpr double kDealt = 2;
  static constexpr double kBeforeName = 0.5;
  static constexpr double kNamed = 1;
  static constexpr double kSpotStep = 0.2;
  static constexpr double kAfterCount = 0.65;
  static constexpr double kAfterLight = 1.25;
  static constexpr double kAfterLoss = 0.75;
  static constexpr double kHoldManyWins = 2.185;  // three spots or more
  static constexpr double kHoldStraightUp = 1.5;
  static constexpr double kBlinkStep = 0.2;  // a winning spot's light on or off, five times
  static constexpr double kRestPause = 0.5;  // unscaled, once the board is open again
  static constexpr float kWinPanelFade = 0.5F;
  // Each card turns a moment after it lands, the next dealt half a flight after it; the hand is
  // greyed card by card, then after a breath its deciding cards are lit one by one.
  static constexpr float kFlipAfterLanding = 0.1F;
  static constexpr HouseRowCardView::InTurnPauses kHandShown = {.grey = 0.1F, .beforeLight = 0.2F, .light = 0.2F};
  // Where a spot's win stacks stand, from its centre, in the order they are paid: fanned right of
  // the stake and a little above it, within the spot and clear of the win label beneath.
  static constexpr std::array<engine::Vec3, 4> kWinPlaces = {{{78, 4, 0}, {86, 4, 0}, {94, 4, 0}, {102, 4, 0}}};

  PokerBoClient();

  HouseRowCardView* Cards() const { return widgets_.cards; }
  // The size of a win's label by its pay: the richer, the larger.
  static double WinScale(int factor);

 protected:
  void BuildWidgets() override;
  engine::Routine PlayAnswer(PokerBoDealResponse response) override;
  void ResetRoundWidgets() override;

 private:
  engine::Routine AnimBlinkWinSpot(int spot);
};

}  // namespace baize
