#include "online/event_log_file.h"

#include <fstream>
#include <system_error>

#include "engine/world.h"
#include "online/cloud_json.h"
#include "shell/app_clock.h"

namespace baize {

EventLogFile::EventLogFile(std::filesystem::path file, uintmax_t limitBytes)
    : file_(std::move(file)), limitBytes_(limitBytes) {}

std::filesystem::path EventLogFile::OlderFile() const {
  std::filesystem::path older = file_;
  older += ".1";
  return older;
}

std::string EventLogFile::Line(int64_t ticks, std::string_view event, std::string_view parameter,
                               std::string_view value) {
  AnyDict line;
  line.Set("time", ticks);
  line.Set("event", std::string(event));
  line.Set("parameter", std::string(parameter));
  line.Set("value", std::string(value));
  return CloudJson::Write(line);
}

void EventLogFile::LogEvent(std::string_view event, std::string_view parameter, std::string_view value) {
  const std::string line = Line(Utility::VietnamNowTicks(), event, parameter, value) + '\n';
  engine::Log& log = engine::World::Current().GetLog();
  // No file may pass the limit, not even with a single event.
  if (line.size() > limitBytes_) {
    log.Warning("analytics event too long to keep: " + std::string(event));
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const uintmax_t size = std::filesystem::exists(file_, error) ? std::filesystem::file_size(file_, error) : 0;
  if (!error && size > 0 && size + line.size() > limitBytes_) {
    std::filesystem::rename(file_, OlderFile(), error);
    // Kept within bounds even where the older copy cannot be made: the old events go.
    if (error) std::filesystem::remove(file_, error);
  }
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line;
  // Analytics never stops play: a full disk costs the event and a warning.
  if (!out) log.Warning("analytics event not written: " + file_.string());
}

}  // namespace baize
