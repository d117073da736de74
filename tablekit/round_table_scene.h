// RoundTableScene: the base of the tables that play rounds against the house, with or without the
// house betting flow. It holds back from the money panel the wins the server has booked and the
// play-back has not shown yet, so the figure never runs ahead of the chips; it asks the table's
// server for the free chips of the not-enough-money offer and hears the bankroll changed by a
// refill; it gives the table's buttons their tap sound; it wires the speed setting, whose stored
// level holds from the first frame and whose every change reaches the waits and the widgets that
// follow it; and it ends a round: the widgets a hand left behind back at rest, nothing held back
// any more, the ad step, the analytics, the speed selector put away, the rate prompt or the plain
// round-end event, and last, in the collection, the guide to the other games.
//
// A table derives, sets its widgets in Awake (SetSpeedPanelController and BaseGameScene's setters)
// and registers those that follow the speed and those a hand resets (FollowSpeed, ResetEachHand).
// It gives the free-chips request of its server, says what lies on its felt not debited yet
// (StakesOnFelt), and calls EndRound once the round's chips are booked and shown.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messenger.h"
#include "engine/widgets.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "tablekit/base_game_scene.h"

namespace baize {

class SpeedPanelController;

// The end steps a fold runs, which vary by game; a showdown runs all.
struct RoundFoldEndSteps {
  bool adStep;
  bool ratePrompt;
  // The hand's time is logged as the fold begins (LogFoldTime), and the clock starts again once
  // the table is reset; otherwise the round's end logs it.
  bool timedAtFold = false;
};

class RoundTableScene : public BaseGameScene {
 public:
  // What ends a round; a fold ends it before the showdown.
  struct RoundEnd {
    bool won = false;
    bool folded = false;
    // The table ran its next opening to its end and logged the round's end as its clean-up
    // began: the end steps neither log it again nor put the speed selector away.
    bool openedByTable = false;
    // A game without the rate prompt ends its rounds with the plain round-end event.
    bool ratePrompt = true;
  };
  using FoldEndSteps = RoundFoldEndSteps;

  GameType Game() const { return game_; }

 protected:
  explicit RoundTableScene(GameType game, FoldEndSteps foldEnd = {.adStep = false, .ratePrompt = false})
      : game_(game), foldEnd_(foldEnd) {}

  // The stored level is read at once, so the table runs at it from its first frame; each change
  // of the selector is applied (ApplySpeed) as it is made.
  void SetSpeedPanelController(SpeedPanelController* panel);
  SpeedPanelController* SpeedController() const { return speedController_; }
  // The speed selector shown at its level, or put away, at a table that has one.
  void ShowSpeedSelector() const;
  void DismissSpeedSelector() const;

  // Asks the server for the free chips of the not-enough-money offer.
  virtual void RequestFreeChips() = 0;
  // The stakes on the felt that the server has not taken yet; the base adds what it holds back.
  virtual Money StakesOnFelt() const { return 0; }
  // The table's first start, once the stored speed is read: by default at once the widgets at
  // rest, the speed applied and the free chips listened for.
  virtual void FirstStart();
  // The table's own state and widgets after a round, once the registered widgets are at rest.
  virtual void ResetRoundWidgets() {}
  // The next round opens here, before the end steps of the last.
  virtual void OpenNextRound() {}

  // Plays the sound of a tap on a table button.
  static void TapSound();
  // A table button: its tap sounds, then the action runs. Absent buttons are skipped.
  void BindTapped(engine::Button* button, std::function<void()> action);
  // Ends the round: its widgets back at rest and nothing held back, the next round opened, then
  // the ad step, the round-end event and the rate prompt as the game runs them, and last, in the
  // collection, the guide to the other games.
  void EndRound(RoundEnd end);
  // EndRound in two halves, for a table whose ad step must wait for its next opening: the widgets
  // at rest and nothing held back, then, once it has opened, the end steps.
  void PutRoundAtRest();
  void RunEndSteps(RoundEnd end);
  // A fold begins: a game that times a hand to its fold logs the time now.
  void LogFoldTime() const;

  // Wins the server has booked that the play-back has not shown yet: the money panel leaves
  // them out until they are released, so its figure never runs ahead of the chips.
  void HoldBack(const Money& amount) { unshown_ += amount; }
  void Release(const Money& amount) { unshown_ -= amount; }
  void ReleaseAll() { unshown_ = 0; }
  // For a server that answers inside its request: the bankroll expected once the request has
  // taken its stakes, then, with the answer, whatever it credited beyond that is held back.
  void ExpectBankroll(const Money& afterStakes) { expectedBankroll_ = afterStakes; }
  void HoldBackCredited();

  // From now on a watched ad's free chips reach the table's request, and a refill its refresh.
  void AddFreeChipsListeners();
  // A bus listener the table removes when it closes.
  void KeepListener(std::string_view name, engine::Messenger::ListenerId id) { listeners_.emplace_back(name, id); }

  void OnTableStart() override;
  void OnTableEnd() override;
  Money GetPendingStakes() const final { return StakesOnFelt() + unshown_; }

 private:
  GameType game_;
  FoldEndSteps foldEnd_;
  SpeedPanelController* speedController_ = nullptr;
  Money unshown_;
  Money expectedBankroll_;
  std::vector<std::pair<std::string_view, engine::Messenger::ListenerId>> listeners_;
};

}  // namespace baize
