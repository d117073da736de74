/*
 * Tests the surroundings before the app relies on them. The two checks return an empty string on
 * success or a line for the user, and FindAssets tries its places in order, ending at a path fixed
 * at build time.
 */
#include "app/startup_checks.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace baize::app {

namespace {
// A variable set to nothing counts as unset.
bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}
}  // namespace

std::string CheckDisplay() {
#if defined(__ANDROID__) || defined(__APPLE__)
  return {};
#else
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::string_view chosen = platform ? platform : "";
  // A platform other than the desktop's own windowing needs no display server.
  bool windowing = chosen.empty() || chosen.starts_with("xcb") || chosen.starts_with("wayland");
  // QT_QPA_PLATFORM=offscreen passes with no display at all, while an unset one, or "xcb" with
  // options after it, needs one of the two variables.
  if (!windowing || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return {};
  return "no display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one";
#endif
}

std::string PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the data folder " + folder.string() + ": " + error.message();
  // Making the folder proves little, since it also succeeds on an existing read-only one; so a
  // file is really written.
  std::filesystem::path probe = folder / ".write-test";
  {
    // The inner block closes the file before it is removed, which some systems insist on.
    std::ofstream out(probe, std::ios::trunc);
    // The flush brings a write error out here, where it can still be reported.
    if (!(out << "ok") || !out.flush()) return "cannot write in the data folder " + folder.string();
  }
  std::filesystem::remove(probe, error);
  return {};
}

std::filesystem::path FindAssets(const std::filesystem::path& programDir) {
  if (const char* env = std::getenv("BAIZE_ASSETS"); env && *env) return env;
  std::error_code error;
  for (const char* relative : {"../assets", "../share/baize/assets"}) {
    std::filesystem::path candidate = programDir / relative;
    if (std::filesystem::is_directory(candidate, error)) return std::filesystem::weakly_canonical(candidate, error);
  }
  return BAIZE_SOURCE_ASSETS;
}

}  // namespace baize::app
