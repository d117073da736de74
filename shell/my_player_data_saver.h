// MyPlayerDataSaver: typed reads and writes of the player's stored values, and the flag that
// tells the autosave the store has changed since its last flush.
//
// Bools are stored as 1 or 0; 64-bit integers and money as decimal text. A stored text that
// does not parse reads as the default, with a line in the log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/money.h"

namespace baize {

class MyPlayerDataSaver {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  // Leaves the changed flag as it is: a bool alone waits for the next other write or the exit.
  static void SetBool(std::string_view key, bool value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetDecimal(std::string_view key, const Money& value);

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);  // true only for a stored 1
  static int64_t GetLong(std::string_view key, int64_t fallback = 0);
  static Money GetDecimal(std::string_view key, const Money& fallback = {});

  static bool DidChange();
  // Clears the flag and writes the whole store to disk in the background.
  static void Save();
  // Called after every write that sets the flag; the autosave schedules its flush from it.
  static void SetOnChange(std::function<void()> listener);

 private:
  static void MarkChanged();
};

}  // namespace baize
