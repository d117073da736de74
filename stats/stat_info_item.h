// StatInfoItem: one row of a statistics page on a stats/StatRow template: a count out of a total
// with its percentage, a single value, or the five cards of a hand. Its numbers count up when
// it is filled. It knows no reporter and no panel, so any page can use it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "shell/money.h"

namespace baize {

class StatInfoItem final : public engine::Component {
 public:
  static constexpr float kCountSeconds = 1;
  static constexpr const char* kTemplate = "stats/StatRow";

  // The number a counted row shows t seconds into its count: the total runs at twice the
  // count's pace and passes it half-way, then both settle at one second.
  static std::string CountUpText(int64_t count, int64_t total, float t);

  void SetInfo(std::string label, int64_t count, int64_t total, float percent);
  void ShowBasic(std::string label, const Money& value, bool isMoney);
  void ShowCards(std::string label, const std::array<int, 5>& cards);
  void SetShade(bool shade);

 private:
  engine::Routine CountUp(int64_t count, int64_t total, float percent);
  void Begin(std::string label, bool hand, bool showPercent);

  engine::RoutineHandle run_;
};

}  // namespace baize
