#include "shell/thing_go_across_scene.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "shell/my_player_data_saver.h"
#include "shell/shell_hooks.h"
#include "shell/user_controller.h"

namespace baize {

ThingGoAcrossScene& ThingGoAcrossScene::CheckInit() {
  engine::World& world = engine::World::Current();
  if (engine::Node* existing = world.FindNode(kObjectName)) {
    if (auto* thing = existing->GetComponent<ThingGoAcrossScene>()) return *thing;
  }
  engine::Node& node = engine::Node::Create(world.PersistentRoot(), std::string(kObjectName));
  return node.AddComponent<ThingGoAcrossScene>();
}

double ThingGoAcrossScene::Now() const { return GetWorld().GetClock().RealTime(); }

void ThingGoAcrossScene::Awake() {
  MyPlayerDataSaver::SetOnChange([this] { ScheduleSave(); });
  if (MyPlayerDataSaver::DidChange()) ScheduleSave();
}

void ThingGoAcrossScene::Start() {
  engine::Node& root = GetWorld().PersistentRoot();
  if (!GetNode().IsDescendantOf(root)) GetNode().SetParent(root);
  cloudStart_ = GetWorld().Delays().After(
      kCloudStartDelay,
      [] {
        if (CloudDataStarter* cloud = ShellHooks::Get().cloudData) cloud->Init(IsTestServer());
      },
      true);
}

// A flush is due on the first frame more than kSaveInterval after the last one; a delayed call
// rather than a per-frame check, so that an idle app does not spin.
void ThingGoAcrossScene::ScheduleSave() {
  if (pendingSave_.Pending()) return;
  const double wait = std::max(0.0, lastTimeSave_ + kSaveInterval - Now());
  pendingSave_ = GetWorld().Delays().After(wait, [this] { SaveWhenDue(); }, true);
}

void ThingGoAcrossScene::SaveWhenDue() {
  if (!MyPlayerDataSaver::DidChange()) return;  // someone saved in the meantime
  // Frame times are sums of 1/60 s, not exact in binary: within a hair of the interval is on it.
  constexpr double kHair = 1e-9;
  if (Now() - lastTimeSave_ <= kSaveInterval + kHair) {
    ScheduleSave();
    return;
  }
  MyPlayerDataSaver::Save();
  lastTimeSave_ = Now();
}

// The system may end a suspended app without a word, so everything is written before.
void ThingGoAcrossScene::OnApplicationPause(bool paused) {
  if (!paused) return;
  UserController::GetInstance().Save();
  GetWorld().Prefs().FlushAndWait();
}

// The scene has gone first, so the tables' last writes are in the store by now.
void ThingGoAcrossScene::OnDestroyed() {
  MyPlayerDataSaver::SetOnChange(nullptr);
  cloudStart_.Cancel();
  pendingSave_.Cancel();
  UserController::GetInstance().Save();
}

}  // namespace baize
