// BlackjackTrainerCorrectActionHolder: the strategy tables of one trainer scene, each read at most
// once, in load order, from the resources the build computed. A table whose resource is missing is
// computed off the main thread while the caller's routine waits frame by frame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"

namespace baize {

class BlackjackTrainerCorrectActionHolder {
 public:
  static constexpr std::string_view kFolder = "blackjackTrainerConfig/";

  bool ContainThisTable(const BlackjackTrainerRules& rules) const;
  // Starts computing a table that will be asked for soon, without waiting for it.
  void Prepare(const BlackjackTrainerRules& rules) const;
  // Ends once the table of the rules is cached (at once when it is).
  engine::Routine CheckInitTable(BlackjackTrainerRules rules);
  // Reads the rules' resource into the cache; none when it is missing, short or cached already.
  const BlackjackTrainerCorrectAction* CreateFromFile(const BlackjackTrainerRules& rules);
  // Reads a text into the cache, unless a table of those rules is there; the new table or none.
  const BlackjackTrainerCorrectAction* CreateFromText(const BlackjackTrainerRules& rules, std::string_view text);
  // The cached table of the rules; failing that the oldest ("Not found" logged), or none.
  const BlackjackTrainerCorrectAction* GetTable(const BlackjackTrainerRules& rules) const;

  size_t Size() const { return listActionTable_.size(); }

 private:
  std::vector<std::unique_ptr<BlackjackTrainerCorrectAction>> listActionTable_;
};

}  // namespace baize
