// ChangeLogManager: after an update the collection tells the player, once, what is new. The
// run after installing shows nothing at all; each later run whose version code has grown since
// the player last saw the log shows it once and stores the code at once.
#pragma once

namespace baize::app {

class ChangeLogManager {
 public:
  // The collection's check, which each table runs after its configuration check.
  static void CheckAndShow();
  // A new panel without any check.
  static void ForceShow();
};

}  // namespace baize::app
