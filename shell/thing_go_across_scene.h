// The one object that lives across every scene: it starts the cloud data layer shortly after
// it is made and writes the player's store to disk, at most every 7.5 s of real time while the
// app runs, on suspend, and last of all at exit.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/delayed_calls.h"

namespace baize {

class ThingGoAcrossScene : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "ThingGoAcrossScenes";
  static constexpr double kCloudStartDelay = 0.075;
  static constexpr double kSaveInterval = 7.5;

  // The persistent object, made now when no object of its name exists yet.
  static ThingGoAcrossScene& CheckInit();
  // The cloud tree it starts: always the production one.
  static bool IsTestServer() { return false; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroyed() override;

 private:
  void ScheduleSave();
  void SaveWhenDue();
  double Now() const;

  double lastTimeSave_ = 0;  // real seconds: a paused game clock must not stop the saves
  engine::DelayHandle cloudStart_;
  engine::DelayHandle pendingSave_;
};

}  // namespace baize
