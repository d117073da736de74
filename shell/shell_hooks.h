// ShellHooks: what the shell calls in the layers above it. Each is a small interface that
// app/ connects at start-up; a hook left empty does nothing, as in a test of the shell alone.
#pragma once

namespace baize {

// The cloud data layer, started once by the persistent object.
class CloudDataStarter {
 public:
  virtual ~CloudDataStarter() = default;
  virtual void Init(bool isTestServer) = 0;
};

// The statistics reporters, whose slower counters are written only when the player is saved.
class StatSaver {
 public:
  virtual ~StatSaver() = default;
  virtual void SaveStat() = 0;
};

struct ShellHooks {
  CloudDataStarter* cloudData = nullptr;
  StatSaver* stats = nullptr;

  static ShellHooks& Get();
};

}  // namespace baize
