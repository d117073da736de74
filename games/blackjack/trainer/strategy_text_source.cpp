#include "games/blackjack/trainer/strategy_text_source.h"

#include <map>
#include <mutex>
#include <thread>

#include "games/blackjack/trainer/basic_strategy_generator.h"

namespace baize {

std::shared_ptr<const StrategyText> StrategyTextSource::Request(const BlackjackTrainerRules& given) {
  // Never destroyed: a computation may still be running when the program ends.
  static auto* mutex = new std::mutex;
  static auto* texts = new std::map<std::string, std::shared_ptr<StrategyText>>;
  const BlackjackTrainerRules rules = given.Normalised();
  const std::lock_guard lock(*mutex);
  std::shared_ptr<StrategyText>& slot = (*texts)[GetFileName(rules)];
  if (!slot) {
    slot = std::make_shared<StrategyText>();
    // The thread holds its own share of the result and touches nothing else.
    std::thread([rules, text = slot] {
      text->text_ = GenerateStrategyTableText(rules);
      text->ready_.store(true, std::memory_order_release);
    }).detach();
  }
  return slot;
}

}  // namespace baize
