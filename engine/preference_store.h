// The typed key-value store of the player's data.
//
// Used from the main thread only. Keys are any UTF-8 text. A value is an int, a float or a string; a read of an absent
// key or of another type gives the default, and reads never write. Writes go to memory; Flush() saves a snapshot
// atomically off the main thread, keeping the last good copy, and must be cheap. A damaged file is set aside, never
// overwritten, and the last good copy is read instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace baize::engine {

class Log;

class PreferenceStore {
 public:
  // Opens (or creates) the store in folder. A second store on one folder, in this process or
  // another, is refused: Open() returns an error text then.
  PreferenceStore(std::filesystem::path folder, Log& log);
  ~PreferenceStore();  // flushes and waits
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Empty on success; otherwise one line saying why the folder cannot be used.
  std::string Open();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Saves a snapshot in the background; cheap when nothing changed.
  void Flush();
  // Waits for every save started so far. Returns false, with the reason logged, if one failed.
  bool WaitForWrites();
  // What quit, SIGTERM and suspend need: save what changed and wait for it.
  bool FlushAndWait() {
    Flush();
    return WaitForWrites();
  }
  // Called at every flush that hands changes to disk, just before they leave: what a watcher
  // records then is at least as new as anything a crash can leave on disk.
  void OnFlush(std::function<void()> watcher);

  // The last write failure (a full disk, say), or empty. Nothing stored is lost by one.
  std::string LastError() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace baize::engine
