// Game time, real time and the app's calendar clock of one world.
#pragma once

#include <cstdint>
#include <functional>

namespace baize::engine {

// The logic clock: advanced one fixed step at a time, never by the display.
class Clock {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  double GameTime() const { return gameTime_; }
  double RealTime() const { return realTime_; }
  // The game-time length of the current step (0 while the time scale is 0).
  float FrameTime() const { return static_cast<float>(kStep * timeScale_); }
  uint64_t FrameCount() const { return frame_; }
  float TimeScale() const { return static_cast<float>(timeScale_); }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  void Advance() {
    ++frame_;
    realTime_ = static_cast<double>(frame_) * kStep;
    gameTime_ += kStep * timeScale_;
  }

 private:
  uint64_t frame_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  double timeScale_ = 1;
};

// Calendar fields of the app clock.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 0;  // 0 Sunday
  int dayOfYear = 1;
};

// Wall time as the app reads it: UTC + 7 h, as fields or as 100 ns ticks since 0001-01-01.
class AppClock {
 public:
  using UtcMillisSource = std::function<int64_t()>;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kOffsetTicks = 7LL * 3600 * kTicksPerSecond;

  explicit AppClock(UtcMillisSource source = {});

  int64_t UtcMillis() const;
  int64_t Ticks() const;  // 1970-01-01 00:00 UTC reads 621356220000000000
  DateTime Now() const { return FromTicks(Ticks()); }

  static DateTime FromTicks(int64_t ticks);
  static int64_t ToTicks(const DateTime& date);

 private:
  UtcMillisSource source_;
};

}  // namespace baize::engine
