// Saves the preference store on a thread of its own, so that a save never stalls a frame.
//
// Internal to the store. The caller hands over only what changed; the writer keeps its own copy
// of every value and replays the changes onto it, so a hand-over costs the same for 5 keys or
// 5,000. Changes that arrive while a save runs are saved together by the next one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/preference_file.h"

namespace baize::engine {

// What changed since the last hand-over: cleared first if clearedAll, then each key set or, when
// empty, deleted.
struct PreferenceChanges {
  bool clearedAll = false;
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;

  bool Empty() const { return !clearedAll && keys.empty(); }
  void ApplyTo(PreferenceMap& values) const;
};

class PreferenceWriter {
 public:
  PreferenceWriter(PreferenceFile file, PreferenceMap saved);  // saved: what the file holds now
  ~PreferenceWriter();                                         // finishes what was handed over, then stops
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  void Save(PreferenceChanges changes);
  // Saves again what the last failed save could not.
  void Retry();
  void Wait();

  // True while the newest save has failed; cheap enough to ask on every flush.
  bool Failing() const { return failing_.load(std::memory_order_relaxed); }
  // Counts changes of the outcome (failing, recovered, failing for another reason), so that a
  // caller can report each once.
  uint64_t OutcomeChanges() const { return outcomeChanges_.load(std::memory_order_relaxed); }
  struct Outcome {
    uint64_t changes = 0;
    std::string error;  // of the newest save, or empty
  };
  Outcome LastOutcome() const;

 private:
  void Run();
  void Finish(std::string error);

  PreferenceFile file_;
  PreferenceMap values_;  // the writer thread's own copy of every value

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<PreferenceChanges> inbox_;
  bool retry_ = false;
  bool busy_ = false;
  bool stop_ = false;
  Outcome outcome_;
  std::atomic<bool> failing_ = false;
  std::atomic<uint64_t> outcomeChanges_ = 0;
  std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace baize::engine
