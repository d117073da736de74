/*
 * Holds one game's counters in memory and mirrors them in MyPlayerDataSaver. The constructor fills
 * held_ from the descriptor, and its set of counters stays fixed from then on; readers look a
 * counter up there by suffix and do not go back to the store. Add, Raise, Seed and Clear change
 * the held value first and then pass it to Write, which picks the decimal or integer call by the
 * money flag.
 */
#include "stats/base_stat_reporter.h"

#include <algorithm>
#include <climits>

#include "shell/my_player_data_saver.h"

namespace baize::StatReporter {

namespace {

// Stored in this order, as older versions wrote them.
constexpr CounterDesc kBase[] = {
    {Counter::BiggestWin, ResetBy::Base, true},
    {Counter::Round, ResetBy::Base},
    {Counter::Win, ResetBy::Base},
    {Counter::Lose, ResetBy::Base},
    {Counter::Fold, ResetBy::Base},
    {Counter::Draw, ResetBy::Base},
};
constexpr CounterDesc kRoyalFlush = {Counter::RoyalFlush, ResetBy::Full};

// Amount returns a reference, so its answer for an unknown suffix has to be an object that
// outlives the call.
const Money kZero;

}  // namespace

// The descriptor is kept by reference and must outlive the reporter, as must the text behind its
// suffixes, since a copied CounterDesc still holds a view.
BaseStatReporter::BaseStatReporter(const ReporterDesc& desc) : desc_(desc) {
  auto load = [this](const CounterDesc& counter) {
    Held held{counter, 0, Money()};
    const std::string key = Key(counter.suffix);
    if (counter.money) {
      held.amount = MyPlayerDataSaver::GetDecimal(key);
    } else {
      held.count = MyPlayerDataSaver::GetInt(key);
    }
    held_.push_back(held);
  };
  for (const CounterDesc& counter : kBase) load(counter);
  if (desc.poker) load(kRoyalFlush);
  // Own counters load last and Find returns the first match, so an own suffix that repeated a
  // basic one would be hidden by it.
  for (const CounterDesc& counter : desc.own) load(counter);
}

BaseStatReporter::Held* BaseStatReporter::Find(std::string_view suffix) {
  auto found = std::find_if(held_.begin(), held_.end(), [suffix](const Held& h) { return h.desc.suffix == suffix; });
  return found == held_.end() ? nullptr : &*found;
}

const BaseStatReporter::Held* BaseStatReporter::Find(std::string_view suffix) const {
  return const_cast<BaseStatReporter*>(this)->Find(suffix);
}

int BaseStatReporter::Count(std::string_view suffix) const {
  const Held* held = Find(suffix);
  return held ? held->count : 0;
}

const Money& BaseStatReporter::Amount(std::string_view suffix) const {
  const Held* held = Find(suffix);
  return held ? held->amount : kZero;
}

bool BaseStatReporter::Has(std::string_view suffix) const { return Find(suffix) != nullptr; }

std::string BaseStatReporter::Key(std::string_view suffix) const {
  return std::string(desc_.name) + std::string(suffix);
}

std::vector<std::string> BaseStatReporter::Keys() const {
  std::vector<std::string> keys;
  for (const Held& held : held_) keys.push_back(Key(held.desc.suffix));
  return keys;
}

void BaseStatReporter::Write(const Held& held) const {
  if (held.desc.money) {
    MyPlayerDataSaver::SetDecimal(Key(held.desc.suffix), held.amount);
  } else {
    MyPlayerDataSaver::SetInt(Key(held.desc.suffix), held.count);
  }
}

void BaseStatReporter::Add(std::string_view suffix) {
  Held* held = Find(suffix);
  if (held == nullptr) return;
  // At INT_MAX the count stays put, since one more would overflow a signed int.
  if (held->count < INT_MAX) ++held->count;
  Write(*held);
}

void BaseStatReporter::Raise(std::string_view suffix, int value) {
  Held* held = Find(suffix);
  if (held == nullptr || held->count >= value) return;
  held->count = value;
  Write(*held);
}

void BaseStatReporter::Raise(std::string_view suffix, const Money& amount) {
  Held* held = Find(suffix);
  // An equal amount causes no write: with 50 held, 50 returns here and 51 is stored.
  if (held == nullptr || !(held->amount < amount)) return;
  held->amount = amount;
  Write(*held);
}

void BaseStatReporter::Seed(std::string_view suffix, int count) {
  if (Held* held = Find(suffix); held != nullptr && !held->desc.money) {
    held->count = count;
    Write(*held);
  }
}

void BaseStatReporter::Seed(std::string_view suffix, const Money& amount) {
  if (Held* held = Find(suffix); held != nullptr && held->desc.money) {
    held->amount = amount;
    Write(*held);
  }
}

void BaseStatReporter::Save() const {
  for (const Held& held : held_) Write(held);
}

void BaseStatReporter::Clear(ResetBy scope) {
  for (Held& held : held_) {
    // ResetBy::Never counters survive both scopes, and ResetBase also leaves the royal flushes
    // that Reset sets to 0.
    const bool covered =
        held.desc.reset == ResetBy::Base || (scope == ResetBy::Full && held.desc.reset == ResetBy::Full);
    if (!covered) continue;
    held.count = 0;
    held.amount = Money();
    Write(held);
  }
}

}  // namespace baize::StatReporter
