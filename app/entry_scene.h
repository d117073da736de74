// The two start scenes. Which one a run opens first is the only thing that makes it the
// collection or a single-game edition.
//
// EntryScene (the collection) waits 0.1 s and opens the first game's table. Until that table is
// in the build it opens the game menu instead, which lists whatever tables there are.
// EntrySceneIsolate (an edition) marks the run as an edition before any table exists, waits
// 0.3 s, picks its game's ad identifiers and opens its one table.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "shell/game_type.h"

namespace baize::engine {
class World;
}

namespace baize::app {

inline constexpr const char* kEntryScene = "Entry";
inline constexpr const char* kEntrySceneIsolate = "EntryIsolate";

class EntryScene : public engine::Component {
 public:
  static constexpr double kWaitSeconds = 0.1;

 protected:
  void Start() override;

 private:
  static engine::Routine OpenFirstTable();
};

class EntrySceneIsolate : public engine::Component {
 public:
  static constexpr double kWaitSeconds = 0.3;

  explicit EntrySceneIsolate(GameType myGameType) : myGameType_(myGameType) {}

  // The start component of this run's edition, once its scene has started.
  static EntrySceneIsolate* Instance();
  static bool IsIsolate();
  GameType MyGameType() const { return myGameType_; }

 protected:
  void Start() override;

 private:
  static engine::Routine OpenTable(GameType gameType);

  GameType myGameType_;
};

void RegisterEntryScene(engine::World& world);
// The start scene of the edition of one game; returns its name.
std::string RegisterEntrySceneIsolate(engine::World& world, GameType gameType);

}  // namespace baize::app
