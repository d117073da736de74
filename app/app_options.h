// The command line of the app: --edition GAME, --data-dir DIR, --help.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baize::app {

struct AppOptions {
  std::string edition;            // one game only; empty: the whole collection
  std::filesystem::path dataDir;  // empty: the platform's standard folder
  bool help = false;
  std::string error;  // one line when the command line cannot be used
};

AppOptions ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage(const std::string& program);

}  // namespace baize::app
