/*
 * Counts warnings and errors, then hands the message to the sink or else to standard error. A sink
 * also receives Debug messages, which the default drops.
 */
#include "engine/log.h"

#include <cstdio>

namespace baize::engine {

namespace {
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // Relies on LogLevel being declared in rising severity.
  if (level >= LogLevel::Warning) {
    ++warnings_;
    lastWarning_ = message;
  }
  if (sink_) {
    sink_(level, message);
  } else if (level >= LogLevel::Info) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "baize %s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
}

}  // namespace baize::engine
