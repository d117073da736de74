// TableMenus: what a table asks of the menus and change logs that app/ puts on its scene, and
// the one remote switch the game menu reads from the table. app/ connects it; left empty (a
// table alone in a test) each call does nothing.
#pragma once

#include "engine/routine.h"

namespace baize {

class TableMenus {
 public:
  virtual ~TableMenus() = default;
  // At the table's start: a single-game edition's own change log, shown a little later when new.
  virtual void CheckIsolateChangeLog() = 0;
  // After the configuration check, in the collection: the change log, once per version.
  virtual void CheckChangeLog() = 0;
  // After the configuration check, in a single-game edition: the maker's other games and the
  // new-game notice. The table runs it to its end.
  virtual engine::Routine InitListGameInfo() = 0;
};

struct TableMenuHooks {
  TableMenus* menus = nullptr;
  // The collection lists Ultimate Poker only when the cloud says so; the table's check sets it
  // and the game menu reads it each time it opens.
  bool showUltimateAio = false;

  // The hooks of the current world.
  static TableMenuHooks& Get();
};

}  // namespace baize
