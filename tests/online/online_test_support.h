// What the online layer's tests share: a sink that records analytics events, a world open on a
// table's scene, and stepping to an engine time.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/world.h"
#include "online/anal_manager.h"
#include "shell/game_identity.h"
#include "tests/support/test_world.h"

namespace baize::testing {

struct RecordedEvents final : AnalyticsSink {
  using Event = std::tuple<std::string, std::string, std::string>;
  void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) override {
    events->emplace_back(event, parameter, value);
  }
  std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();
};

// Sends this world's events to a list the test reads.
inline std::shared_ptr<std::vector<RecordedEvents::Event>> RecordAnalytics() {
  auto sink = std::make_unique<RecordedEvents>();
  auto events = sink->events;
  AnalManager::GetInstance().SetSink(std::move(sink));
  return events;
}

// Opens the scene of that game's table, empty.
inline void OpenTable(TestWorld& world, GameType game) {
  const std::string scene(Utility::GetGameSceneNameFromGameType(game));
  if (!world->Scenes().Has(scene)) world->Scenes().Register(scene, [](engine::Node&) {});
  world->Scenes().Load(scene);
  world.Frames(1);
}

// Steps until the engine time has reached seconds.
inline void RunTo(TestWorld& world, double seconds) {
  while (world->GetClock().GameTime() < seconds) world->Step();
}

}  // namespace baize::testing
