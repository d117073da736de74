#include "tablekit/round_outcome.h"

#include "shell/sound_manager.h"
#include "tablekit/game_result_panel.h"

namespace baize {

void ShowRoundOutcome(GameResultPanel& banner, GameType game, CardHandCompareResult outcome, const Money& win,
                      float winDelay) {
  switch (outcome) {
    case CardHandCompareResult::Win:
      banner.ShowWin(game, win, winDelay);
      SoundManager::PlayWinSoundEffect();
      break;
    case CardHandCompareResult::Draw:
      banner.ShowDraw(game);
      SoundManager::PlayDrawSound();
      break;
    case CardHandCompareResult::Lose:
      banner.ShowLose(game, Money());
      SoundManager::PlayLostSound();
      break;
  }
}

}  // namespace baize
