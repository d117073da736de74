// The strategy tables' texts as the program computes them, shared by the whole process: the first
// request for a rule set starts its computation on a thread of its own, and every later request
// gets the same text. The main thread only ever polls, so no frame waits for a table.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize {

class StrategyText {
 public:
  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  // Only once Ready.
  const std::string& Text() const { return text_; }

 private:
  friend class StrategyTextSource;
  std::atomic<bool> ready_ = false;
  std::string text_;
};

class StrategyTextSource {
 public:
  // The text of the rules (normalised first), started if nobody asked for it before.
  static std::shared_ptr<const StrategyText> Request(const BlackjackTrainerRules& rules);
};

}  // namespace baize
