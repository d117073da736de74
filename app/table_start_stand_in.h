// TableStartStandIn: what a table's start does for the shell, on a scene that has no table's
// base to do it (the game menu's own scene, the driver's stand-in tables): keep the day's free
// tickets when the award comes, ask for the edition's change log, then, as long after as a
// table runs its configuration check, the collection's change log or the maker's list.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace baize::app {

class TableStartStandIn final : public engine::Component {
 public:
  static constexpr double kConfigCheckDelay = 0.3;

 protected:
  void Start() override;

 private:
  static engine::Routine AfterConfigCheck();
};

}  // namespace baize::app
