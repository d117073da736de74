/*
 * Reads the argument list from left to right into an AppOptions and words the usage text. Parsing
 * stops at the first argument it cannot use, with the options before it already filled in, so
 * error decides whether the rest counts.
 */
#include "app/app_options.h"

namespace baize::app {

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--edition" || arg == "--data-dir") {
      // Whatever non-empty text follows is taken as the value, and ++i below steps past it.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        options.error = arg + " needs a value";
        return options;
      }
      if (arg == "--edition")
        options.edition = args[++i];
      else
        options.dataDir = args[++i];
    } else {
      options.error = "unknown option '" + arg + "' (try --help)";
      return options;
    }
  }
  return options;
}

std::string AppUsage(const std::string& program) {
  return "usage: " + program +
         " [--edition GAME] [--data-dir DIR]\n"
         "  --edition GAME  play one game only\n"
         "  --data-dir DIR  keep the player's data in DIR (default: the standard app data folder)\n"
         "  --help          show this\n";
}

}  // namespace baize::app
