/*
 * Turns a speed level into a factor and multiplies the table's waits by it, so a larger factor
 * means a slower table. BoardTimings::At builds on ScaleTimes and adds the one duration that only
 * board tables have.
 */
#include "games/ring/ring_speed.h"

namespace baize {

namespace {
constexpr int kDefaultLevel = 2;
constexpr float kSlowStep = 0.5F;
constexpr float kFastStep = 0.25F;
}  // namespace

// Levels are not clamped: level 0 gives 1 + 0.5 * 2 = 2 and level 4 gives 0.5, but level 6 would
// give 0, so callers must stay within 0 to 4.
float RingSpeedFactor(int level) {
  const float step = level <= 1 ? kSlowStep : kFastStep;
  return 1 - step * static_cast<float>(level - kDefaultLevel);
}

RingTimings ScaleTimes(RingTimings t, float factor) {
  // The pointers lead into the by-value copy, leaving the caller's timings alone. A duration
  // missing from this list keeps its unscaled length, so a new one must be added here.
  for (float* time : {&t.timeShowChipPot,
                      &t.timeMoneyRun,
                      &t.maxDelayBetweenChipShowPot,
                      &t.timeWaitShowChooseCardPanelAfterDealCard,
                      &t.timeDelayBetweenPotWin,
                      &t.timeDelayConcludeRoundForLastPlayerActionUpdated,
                      &t.timeAnimReturnStack,
                      &t.timeCardMove,
                      &t.timeWaitShowdownEachPlayer,
                      &t.emoticonLifeTime,
                      &t.timeCardShowUp,
                      &t.timeWaitBetweenEachCardDeal,
                      &t.timeShowRaisePanel,
                      &t.timeHideRaisePanel,
                      &t.timeShowListActionButtons,
                      &t.timeHideListActionButtons,
                      &t.SelectCardDuration,
                      &t.timePotMoneyItemMoveFromPotToSeat,
                      &t.timePotMoneyItemMoveFromSeatToPot,
                      &t.timeFadeInShowActionItem,
                      &t.timeFadeOutShowActionItem,
                      &t.timeWaitEndGameAfterShowdown}) {
    *time *= factor;
  }
  return t;
}

BoardTimings BoardTimings::At(float speedFactor) {
  BoardTimings times;
  // Assigns the base part only; the board's own duration is scaled separately below, 0.25 becoming
  // 0.5 at factor 2. Starting from fresh defaults keeps factors from compounding over repeated
  // calls.
  static_cast<RingTimings&>(times) = ScaleTimes(times, speedFactor);
  times.timeMoveCardGroupToMiddleAvatar *= speedFactor;
  return times;
}

}  // namespace baize
