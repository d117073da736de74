/*
 * Reads and writes typed values through the current world's preference store and tracks whether a
 * flush is due. Writes other than SetBool end in MarkChanged, which raises the flag and calls the
 * one listener; Save lowers the flag and flushes. Longs and money travel as text through SetString
 * and are parsed again on reading.
 */
#include "shell/my_player_data_saver.h"

#include <charconv>

#include "engine/world.h"

namespace baize {

namespace {

struct SaverState {
  bool didChange = false;
  std::function<void()> onChange;
};

// What a text read gives for an absent key or one of another type: those read as the default
// without a word, as the store's own typed reads do.
constexpr std::string_view kNoText("\0no text", 8);

SaverState& State() { return engine::World::Current().Singleton<SaverState>(); }
engine::PreferenceStore& Prefs() { return engine::World::Current().Prefs(); }

void LogUnreadable(std::string_view key, std::string_view text, std::string_view fallback) {
  engine::World::Current().GetLog().Warning("Stored value of " + std::string(key) + " is not a number (\"" +
                                            std::string(text) + "\"); reading " + std::string(fallback));
}

std::optional<int64_t> ParseWhole(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so 12x yields 12 with text left
  // over; requiring the end to match rejects it. A leading plus or blank, or a value beyond 64
  // bits, fails too.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void MyPlayerDataSaver::MarkChanged() {
  SaverState& state = State();
  // Set before the listener runs, so one that checks DidChange sees the change, and one that calls
  // Save at once leaves the flag clear.
  state.didChange = true;
  if (state.onChange) state.onChange();
}

void MyPlayerDataSaver::SetString(std::string_view key, std::string_view value) {
  Prefs().SetString(key, value);
  MarkChanged();
}

void MyPlayerDataSaver::SetInt(std::string_view key, int value) {
  Prefs().SetInt(key, value);
  MarkChanged();
}

void MyPlayerDataSaver::SetFloat(std::string_view key, float value) {
  Prefs().SetFloat(key, value);
  MarkChanged();
}

void MyPlayerDataSaver::SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

void MyPlayerDataSaver::SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }

void MyPlayerDataSaver::SetDecimal(std::string_view key, const Money& value) { SetString(key, value.ToString()); }

std::string MyPlayerDataSaver::GetString(std::string_view key, std::string_view fallback) {
  return Prefs().GetString(key, fallback);
}

int MyPlayerDataSaver::GetInt(std::string_view key, int fallback) { return Prefs().GetInt(key, fallback); }

float MyPlayerDataSaver::GetFloat(std::string_view key, float fallback) { return Prefs().GetFloat(key, fallback); }

bool MyPlayerDataSaver::GetBool(std::string_view key, bool fallback) {
  // The fallback takes the same 1 or 0 form as a stored bool, so an absent key gives true just
  // when the fallback is true.
  return Prefs().GetInt(key, fallback ? 1 : 0) == 1;
}

int64_t MyPlayerDataSaver::GetLong(std::string_view key, int64_t fallback) {
  const std::string text = Prefs().GetString(key, kNoText);
  if (text == kNoText) return fallback;
  if (const auto value = ParseWhole(text)) return *value;
  LogUnreadable(key, text, std::to_string(fallback));
  return fallback;
}

Money MyPlayerDataSaver::GetDecimal(std::string_view key, const Money& fallback) {
  const std::string text = Prefs().GetString(key, kNoText);
  if (text == kNoText) return fallback;
  // Money::Parse accepts digit groups, so a stored 1,500 reads as 1500 here, while GetLong would
  // log it and give its fallback.
  if (const auto value = Money::Parse(text)) return *value;
  LogUnreadable(key, text, fallback.ToString());
  return fallback;
}

bool MyPlayerDataSaver::DidChange() { return State().didChange; }

void MyPlayerDataSaver::Save() {
  State().didChange = false;
  Prefs().Flush();
}

// Replaces the earlier listener; an empty function turns the calls off.
void MyPlayerDataSaver::SetOnChange(std::function<void()> listener) { State().onChange = std::move(listener); }

}  // namespace baize
