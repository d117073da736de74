// The analytics events as lines of JSON in a file of the player's data folder, bounded in size:
// when the file would pass its limit it becomes the one older copy, and a new file begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace baize {

// Where analytics events go; one text parameter each.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) = 0;
};

class EventLogFile final : public AnalyticsSink {
 public:
  static constexpr uintmax_t kDefaultLimitBytes = 256 * 1024;

  // limitBytes bounds each of the two files, so the events never take more than twice that.
  explicit EventLogFile(std::filesystem::path file, uintmax_t limitBytes = kDefaultLimitBytes);

  void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) override;

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path OlderFile() const;

  // One event as it is written, without the line's end.
  static std::string Line(int64_t ticks, std::string_view event, std::string_view parameter, std::string_view value);

 private:
  std::filesystem::path file_;
  uintmax_t limitBytes_;
};

}  // namespace baize
