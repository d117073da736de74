// PokerBoCardView: the five cards of the PokerBo table, on the house row view. Each card turns
// face up as it lands, a moment after, and the next follows half a flight later; the hand is
// shown in turn: every card greyed one after another, then, after a breath, each deciding card
// lit one after another, the routine ending with the last.
#pragma once

#include <vector>

#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class PokerBoCardView final : public HouseRowCardView {
 public:
  // Seconds at speed 1.
  static constexpr float kFlipAfterLanding = 0.1F;
  static constexpr float kGreyStep = 0.1F;
  static constexpr float kBeforeLight = 0.2F;
  static constexpr float kLightStep = 0.2F;

  PokerBoCardView() : HouseRowCardView(GameType::POKER_Bo) {}

  // Takes the five from the shoe and deals them to their places, each turned as it lands; ends
  // after the last card's half-flight pause, its turn still to come.
  engine::Routine AnimStartGame(std::vector<int> ids);
  // Greys every card in turn, records the best hand, then lights each deciding card in turn (the
  // player's frame when isWin); every card showing a deciding card's face is lit with it.
  engine::Routine AnimShowHighest(CardHand hand, bool isWin);
};

}  // namespace baize
