// The engine's diagnostic log. Warnings and errors are counted so that a driver can fail on them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baize::engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void Write(LogLevel level, std::string_view message);
  void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Replaces the default sink (standard error, Info and above).
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  uint64_t WarningCount() const { return warnings_; }
  const std::string& LastWarning() const { return lastWarning_; }

 private:
  Sink sink_;
  uint64_t warnings_ = 0;
  std::string lastWarning_;
};

}  // namespace baize::engine
