// The preference store's files on disk: the current copy, the previous one, and what is set aside.
//
// Internal to the store. Saving replaces the current copy atomically after keeping the one it
// replaces, so a crash at any moment leaves at least one whole copy. Loading reads the newest
// whole copy and renames any damaged one out of the way, so that no later save overwrites it.
//
// In the data folder: preferences.json (current), preferences.previous.json (the one before it),
// <name>.damaged-<yyyyMMdd-HHmmss>.json (set aside), and preferences.lock while a store is open.
// A copy is one JSON object: "format" (1), then "ints", "floats", "strings" and "bytes", each
// mapping keys to values. Floats are shortest decimal text ("0.1", "-0", "inf", "nan"); "bytes"
// holds, as base64, the strings that are not UTF-8.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace baize::engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFile {
 public:
  struct Loaded {
    PreferenceMap values;
    std::string notice;  // one line when a damaged copy was set aside, else empty
    std::string error;   // one line when the folder cannot be used, else empty
  };

  explicit PreferenceFile(std::filesystem::path folder);

  // Reads the newest whole copy; an absent file is an empty store, not an error.
  Loaded Load() const;
  // Writes values as the current copy. Empty on success, else why; then the files are as before.
  std::string Save(const PreferenceMap& values) const;

 private:
  std::string KeepPrevious() const;
  std::string SetAside(const std::filesystem::path& damaged, std::filesystem::path& aside) const;

  std::filesystem::path current_;
  std::filesystem::path previous_;
  std::filesystem::path previousNew_;
};

}  // namespace baize::engine
