// RatePanel: after enough rounds and a win, at most once every two days, asks the player to
// rate the app. The count of rounds is kept in memory and stored only when the prompt shows or
// the player rates; once rated, only ForceShow brings it back.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "shell/online_hooks.h"

namespace baize {

class RatePanel final : public engine::Component {
 public:
  static constexpr int kRoundsBeforeShow = 51;
  static constexpr int64_t kQuietTicks = 2LL * 24 * 3600 * 10'000'000;  // two days
  static constexpr int64_t kDefaultLastTime = 50;

  // The panel, made on first use and again once its scene has gone.
  static RatePanel& GetInstance();
  static void Init();
  static void IncreaseCounter();
  static void RequestShow();
  static void ForceShow() { GetInstance().Show(); }
  static void SaveData();

  void Show();
  void Hide();
  void OnClickLater();
  void OnClickRate();

  struct State {
    bool isInited = false;
    int countRequest = 0;
    int64_t lastTimeRequest = kDefaultLastTime;
    bool didRate = false;
  };
  static const State& GetState();

 protected:
  void Awake() override;
};

// The tables' way to the rate prompt.
class RatePanelPrompt final : public RatePrompt {
 public:
  void IncreaseCounter() override { RatePanel::IncreaseCounter(); }
  void RequestShow() override { RatePanel::RequestShow(); }
};

}  // namespace baize
