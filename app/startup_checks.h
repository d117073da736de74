// What must hold before the app opens a window; each answers empty, or one line saying why not.
#pragma once

#include <filesystem>
#include <string>

namespace baize::app {

// A display to draw on, or the headless platform chosen on purpose.
std::string CheckDisplay();
// Creates the folder if need be and proves that it takes a file.
std::string PrepareDataFolder(const std::filesystem::path& folder);
// The assets: BAIZE_ASSETS, else beside the program (../assets, ../share/baize/assets), else the
// source tree it was built from.
std::filesystem::path FindAssets(const std::filesystem::path& programDir);

}  // namespace baize::app
