/*
 * Turns a comparison result into one sound and at most one banner call. The sound plays first and
 * needs no banner; win and winDelay are read only for a win, so other outcomes may pass any value.
 */
#include "tablekit/round_outcome.h"

#include "shell/sound_manager.h"
#include "tablekit/game_result_panel.h"

namespace baize {

void ShowRoundOutcome(GameResultPanel* banner, GameType game, CardHandCompareResult outcome, const Money& win,
                      float winDelay) {
  switch (outcome) {
    case CardHandCompareResult::Win:
      SoundManager::PlayWinSoundEffect();
      if (banner != nullptr) banner->ShowWin(game, win, winDelay);
      break;
    case CardHandCompareResult::Draw:
      SoundManager::PlayDrawSound();
      if (banner != nullptr) banner->ShowDraw(game);
      break;
    case CardHandCompareResult::Lose:
      SoundManager::PlayLostSound();
      if (banner != nullptr) banner->ShowLose(game);
      break;
  }
}

}  // namespace baize
