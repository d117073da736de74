/*
 * Joins each game type to its reporter and derives the statistics totals from one table. A
 * StatController accessor asks Slot for the map entry of its type in the current world's Registry
 * and fills it when empty; the table stores those accessors behind one common signature. Lookups,
 * sums and resets then walk the table and let its flags decide which games take part. Calling an
 * entry's get therefore creates a missing reporter, while SaveStat walks the map and touches just
 * the reporters that exist.
 */
#include "stats/stat_controller.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "engine/world.h"
#include "shell/shell_hooks.h"

namespace baize {

namespace {

using enum GameType;
using StatReporter::BaseStatReporter;

struct Entry {
  GameType type;
  // Makes the reporter if the current world has none yet, so a call is more than a lookup.
  BaseStatReporter& (*get)();
  bool charted;      // one of the charts' games, which the totals sum over
  bool inAllRounds;  // counted in the rounds of the whole collection
  bool ownRounds;    // answers the rounds of its own type
  bool resetData;    // cleared by ResetData
};

// Each accessor returns its own reporter class, so their function pointers have different types
// and could not share one field. This wrapper is instantiated once per accessor and converts the
// result to the base reference.
template <auto Accessor>
BaseStatReporter& Erase() {
  return Accessor();
}

// The charted games first, in the order of the charts.
// type, reporter, charted, in the collection's rounds, answers its own rounds, cleared by ResetData
// clang-format off
const Entry kEntries[] = {
    {BACCARAT, &Erase<&StatController::Baccarat>, true, true, false, true},
    {BAN_LUCK, &Erase<&StatController::BanLuck>, true, true, false, true},
    {BLACKJACK, &Erase<&StatController::Blackjack>, true, true, true, true},
    {CARIBEAN_POKER, &Erase<&StatController::CaribeanStud>, true, true, true, true},
    {HIGH_LOW, &Erase<&StatController::HighLow>, true, true, false, false},
    {LET_IT_RIDE, &Erase<&StatController::LetItRide>, true, true, false, true},
    {MIS_STUD, &Erase<&StatController::MisStud>, true, true, true, true},
    {JUBILEE_DRAW, &Erase<&StatController::PokerDJ>, true, true, false, true},
    {SICBO, &Erase<&StatController::Sicbo>, true, false, false, false},
    {SPANISH21, &Erase<&StatController::Spanish21>, true, true, true, false},
    {STUD5, &Erase<&StatController::Stud5>, true, true, false, true},
    {TEXAS_HOLDEM, &Erase<&StatController::TexasHoldem>, true, true, true, true},
    {THREE_CARD_POKER, &Erase<&StatController::ThreeCardPoker>, true, true, true, false},
    {HORSE_RACE, &Erase<&StatController::HorseRace>, true, true, false, false},
    {VIDEO_POKER, &Erase<&StatController::VideoPoker>, true, true, true, false},
    {ULTIMATE_TEXAS_HOLDEM, &Erase<&StatController::UltimateTexasHoldem>, true, true, true, false},
    {HIGH_CARD_FLUSH, &Erase<&StatController::HighCardFlush>, true, true, true, false},
    {CARIBBEAN_BLACKJACK, &Erase<&StatController::CaribbeanBlackjack>, true, true, true, false},
    {RED_DOG, &Erase<&StatController::RedDog>, true, true, true, false},
    {THREE_CARD_HOLDEM, &Erase<&StatController::ThreeCardHoldem>, true, true, true, false},
    {LUCKY_LADY_BLACKJACK, &Erase<&StatController::LuckyLadyBlackjack>, true, true, true, false},
    {WAR, &Erase<&StatController::CasinoWar>, true, true, true, false},
    {BONUS_SIX, &Erase<&StatController::BonusSix>, true, true, true, false},
    {THREE_CARD_BLACKJACK, &Erase<&StatController::ThreeCardBlackjack>, true, true, true, false},
    {CRAZY_FOUR, &Erase<&StatController::CrazyFour>, true, true, true, false},
    {POKER_WAR, &Erase<&StatController::PokerWar>, true, true, true, false},
    {PAI_GOW_POKER, &Erase<&StatController::PaiGowPoker>, false, false, false, false},
    {POKER_Bo, &Erase<&StatController::PokerBo>, false, false, false, false},
    {OMAHA_POKER, &Erase<&StatController::OmahaPoker>, false, false, true, false},
};
// clang-format on

const Entry* FindEntry(GameType type) {
  // A linear search; a type without a row yields null, which callers must check before use.
  const auto* found =
      std::find_if(std::begin(kEntries), std::end(kEntries), [type](const Entry& e) { return e.type == type; });
  return found == std::end(kEntries) ? nullptr : found;
}

// Owns the reporters of one world. The saver override forwards to the static SaveStat, which looks
// the registry up again through the current world.
struct Registry final : StatSaver {
  std::map<GameType, std::unique_ptr<BaseStatReporter>> reporters;
  void SaveStat() override { StatController::SaveStat(); }
};

Registry& TheRegistry() { return engine::World::Current().Singleton<Registry>(); }

// Counters are stored values a damaged or edited store can make huge; a sum stops at the int
// range rather than wrap.
int Clamped(int64_t sum) { return static_cast<int>(std::min<int64_t>(sum, INT_MAX)); }

// Adds in 64 bits and narrows once at the end, so partial sums do not wrap. Two counters of
// 2,000,000,000 add up to 4,000,000,000 and are returned as 2,147,483,647.
template <class Counter>
int SumListed(Counter counter) {
  int64_t sum = 0;
  for (BaseStatReporter* reporter : Utility::GetListReporter()) sum += counter(*reporter);
  return Clamped(sum);
}

}  // namespace

// Indexing the map inserts an empty pointer for a type not seen before, which Get then fills. A
// map keeps its elements in place, so the returned reference stays valid while other slots are
// added.
std::unique_ptr<BaseStatReporter>& StatController::Slot(GameType type) { return TheRegistry().reporters[type]; }

BaseStatReporter* StatController::GetReporter(GameType type) {
  const Entry* entry = FindEntry(type);
  // A listed game gets its reporter made here if needed; null means the table has no row for the
  // type.
  return entry ? &entry->get() : nullptr;
}

void StatController::SaveStat() {
  for (const auto& [type, reporter] : TheRegistry().reporters) {
    // A slot exists from the moment Slot is called, before a reporter is put in it, so an empty
    // one has to be skipped.
    if (reporter) reporter->Save();
  }
}

int StatController::GetTotalRound(GameType type) {
  if (type == ALL_IN_ONE) {
    int64_t sum = 0;
    // The flag is tested before get is called, so games outside this sum are not created by it.
    // Sicbo is charted but not counted here, so GetTotalHands exceeds this sum by Sicbo's rounds
    // unless the int limit is reached.
    for (const Entry& entry : kEntries) sum += entry.inAllRounds ? entry.get().GetRound() : 0;
    return Clamped(sum);
  }
  const Entry* entry = FindEntry(type);
  // The two round flags are independent: HIGH_LOW adds to the collection's sum yet answers 0 for
  // itself, while OMAHA_POKER does the reverse.
  return entry && entry->ownRounds ? entry->get().GetRound() : 0;
}

int StatController::GetTotalWin() {
  return SumListed([](const BaseStatReporter& r) { return r.GetWin(); });
}
int StatController::GetTotalLose() {
  return SumListed([](const BaseStatReporter& r) { return r.GetLose(); });
}
int StatController::GetTotalDraw() {
  return SumListed([](const BaseStatReporter& r) { return r.GetDraw(); });
}
int StatController::GetTotalHands() {
  return SumListed([](const BaseStatReporter& r) { return r.GetRound(); });
}

void StatController::ResetData() {
  for (const Entry& entry : kEntries) {
    // Going through get also reaches games whose reporter was not made yet in this world, not just
    // those already in the registry.
    if (entry.resetData) entry.get().Reset();
  }
}

void StatController::ConnectSaver(engine::World& world) {
  // Both singletons come from the world passed in, not from the current one, so the hook points at
  // a registry of the same world.
  world.Singleton<ShellHooks>().stats = &world.Singleton<Registry>();
}

}  // namespace baize

namespace baize::Utility {

std::vector<StatReporter::BaseStatReporter*> GetListReporter() {
  std::vector<StatReporter::BaseStatReporter*> list;
  for (const Entry& entry : kEntries) {
    // The list holds borrowed pointers; the registry keeps ownership, so callers must not delete
    // them or keep them past the world.
    if (entry.charted) list.push_back(&entry.get());
  }
  return list;
}

}  // namespace baize::Utility
