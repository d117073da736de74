/*
 * Caches strategy tables by their rules and fills the cache from a resource or, failing that, from
 * a computed text. CheckInitTable is the step to await before GetTable, which never loads anything
 * itself. Both sources end in CreateFromText, the one place that adds to the list. Rules are
 * normalised on the way in, so that variants with the same normal form share a table and a file
 * name.
 */
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"

#include "engine/world.h"
#include "games/blackjack/trainer/strategy_text_source.h"

namespace baize {

namespace {

// Compares the rules as they stand, so callers pass them normalised, the form the tables were
// stored with.
const BlackjackTrainerCorrectAction* Find(const std::vector<std::unique_ptr<BlackjackTrainerCorrectAction>>& tables,
                                          const BlackjackTrainerRules& rules) {
  for (const auto& table : tables) {
    if (table->IsMatch(rules)) return table.get();
  }
  return nullptr;
}

}  // namespace

bool BlackjackTrainerCorrectActionHolder::ContainThisTable(const BlackjackTrainerRules& rules) const {
  return Find(listActionTable_, rules.Normalised()) != nullptr;
}

// Leaves the cache as it is: the requested text is picked up by a later CheckInitTable.
void BlackjackTrainerCorrectActionHolder::Prepare(const BlackjackTrainerRules& rules) const {
  const std::string path = std::string(kFolder) + GetFileName(rules.Normalised());
  if (!ContainThisTable(rules) && !engine::World::Current().GetResources().Exists(path)) {
    StrategyTextSource::Request(rules);
  }
}

const BlackjackTrainerCorrectAction* BlackjackTrainerCorrectActionHolder::CreateFromFile(
    const BlackjackTrainerRules& given) {
  const BlackjackTrainerRules rules = given.Normalised();
  const std::optional<std::string> text =
      engine::World::Current().GetResources().LoadText(std::string(kFolder) + GetFileName(rules));
  return text ? CreateFromText(rules, *text) : nullptr;
}

engine::Routine BlackjackTrainerCorrectActionHolder::CheckInitTable(BlackjackTrainerRules rules) {
  rules = rules.Normalised();
  // The cache is asked first because CreateFromFile also gives null for a table that is already
  // there.
  if (ContainThisTable(rules) || CreateFromFile(rules) != nullptr) co_return;
  // Without the build's resource the table is computed here, off the main thread.
  const std::shared_ptr<const StrategyText> text = StrategyTextSource::Request(rules);
  while (!text->Ready()) co_await engine::NextFrame();
  // Another routine may have cached the same rules during the wait; CreateFromText then adds
  // nothing, so no duplicate arises.
  CreateFromText(rules, text->Text());
}

const BlackjackTrainerCorrectAction* BlackjackTrainerCorrectActionHolder::CreateFromText(
    const BlackjackTrainerRules& given, std::string_view text) {
  const BlackjackTrainerRules rules = given.Normalised();
  if (Find(listActionTable_, rules) != nullptr) return nullptr;
  std::unique_ptr<BlackjackTrainerCorrectAction> table = BlackjackTrainerCorrectAction::CreateFromText(rules, text);
  if (!table) {
    engine::World::Current().GetLog().Error("strategy table too short: " + GetFileName(rules));
    return nullptr;
  }
  engine::World::Current().GetLog().Debug("fileName: " + GetFileName(rules));
  listActionTable_.push_back(std::move(table));
  // The list owns tables through pointers, so this address stays good when the list grows.
  return listActionTable_.back().get();
}

const BlackjackTrainerCorrectAction* BlackjackTrainerCorrectActionHolder::GetTable(
    const BlackjackTrainerRules& rules) const {
  if (const BlackjackTrainerCorrectAction* table = Find(listActionTable_, rules.Normalised())) return table;
  engine::World::Current().GetLog().Warning("Not found");
  return listActionTable_.empty() ? nullptr : listActionTable_.front().get();
}

}  // namespace baize
