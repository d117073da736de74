#include "stats/stat_controller.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>

#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/shell_hooks.h"

namespace baize {

namespace {

using enum GameType;
using StatReporter::BaseStatReporter;

struct Entry {
  GameType type;
  std::string_view property;  // the name the charts list it by
  BaseStatReporter& (*get)();
  bool inAllRounds;  // counted in the rounds of the whole collection
  bool ownRounds;    // answers the rounds of its own type
  bool resetData;
};

template <auto Accessor>
BaseStatReporter& Erase() {
  return Accessor();
}

// clang-format off
const Entry kEntries[] = {
    {BAN_LUCK, "BanLuck", &Erase<&StatController::BanLuck>, true, false, true},
    {WAR, "CasinoWar", &Erase<&StatController::CasinoWar>, true, true, false},
    {POKER_WAR, "PokerWar", &Erase<&StatController::PokerWar>, true, true, false},
    {SICBO, "Sicbo", &Erase<&StatController::Sicbo>, false, false, false},
    {BLACKJACK, "Blackjack", &Erase<&StatController::Blackjack>, true, true, true},
    {SPANISH21, "Spanish21", &Erase<&StatController::Spanish21>, true, true, false},
    {CARIBBEAN_BLACKJACK, "CaribbeanBlackjack", &Erase<&StatController::CaribbeanBlackjack>, true, true, false},
    {THREE_CARD_BLACKJACK, "ThreeCardBlackjack", &Erase<&StatController::ThreeCardBlackjack>, true, true, false},
    {LUCKY_LADY_BLACKJACK, "LuckyLadyBlackjack", &Erase<&StatController::LuckyLadyBlackjack>, true, true, false},
    {PAI_GOW_POKER, "PaiGowPoker", &Erase<&StatController::PaiGowPoker>, false, false, false},
    {THREE_CARD_POKER, "ThreeCardPoker", &Erase<&StatController::ThreeCardPoker>, true, true, false},
    {BONUS_SIX, "BonusSix", &Erase<&StatController::BonusSix>, true, true, false},
    {RED_DOG, "RedDog", &Erase<&StatController::RedDog>, true, true, false},
    {THREE_CARD_HOLDEM, "ThreeCardHoldem", &Erase<&StatController::ThreeCardHoldem>, true, true, false},
    {CRAZY_FOUR, "CrazyFour", &Erase<&StatController::CrazyFour>, true, true, false},
    {HIGH_LOW, "HighLow", &Erase<&StatController::HighLow>, true, false, false},
    {JUBILEE_DRAW, "PokerDJ", &Erase<&StatController::PokerDJ>, true, false, true},
    {POKER_Bo, "PokerBo", &Erase<&StatController::PokerBo>, false, false, false},
    {ULTIMATE_TEXAS_HOLDEM, "UltimateTexasHoldem", &Erase<&StatController::UltimateTexasHoldem>, true, true, false},
    {HIGH_CARD_FLUSH, "HighCardFlush", &Erase<&StatController::HighCardFlush>, true, true, false},
    {CARIBEAN_POKER, "CaribeanStud", &Erase<&StatController::CaribeanStud>, true, true, true},
    {BACCARAT, "Baccarat", &Erase<&StatController::Baccarat>, true, false, true},
    {VIDEO_POKER, "VideoPoker", &Erase<&StatController::VideoPoker>, true, true, false},
    {LET_IT_RIDE, "LetItRide", &Erase<&StatController::LetItRide>, true, false, true},
    {STUD5, "Stud5", &Erase<&StatController::Stud5>, true, false, true},
    {TEXAS_HOLDEM, "TexasHoldem", &Erase<&StatController::TexasHoldem>, true, true, true},
    {OMAHA_POKER, "OmahaPoker", &Erase<&StatController::OmahaPoker>, false, true, false},
    {MIS_STUD, "MisStud", &Erase<&StatController::MisStud>, true, true, true},
    {HORSE_RACE, "HorseRace", &Erase<&StatController::HorseRace>, true, false, false},
};
// clang-format on

const Entry* FindEntry(GameType type) {
  const auto* found =
      std::find_if(std::begin(kEntries), std::end(kEntries), [type](const Entry& e) { return e.type == type; });
  return found == std::end(kEntries) ? nullptr : found;
}

struct Registry final : StatSaver {
  std::map<GameType, std::unique_ptr<BaseStatReporter>> reporters;
  void SaveStat() override { StatController::SaveStat(); }
};

Registry& TheRegistry() { return engine::World::Current().Singleton<Registry>(); }

// Counters are stored values a damaged or edited store can make huge; a sum stops at the int
// range rather than wrap.
int Clamped(int64_t sum) { return static_cast<int>(std::min<int64_t>(sum, INT_MAX)); }

template <class Counter>
int SumListed(Counter counter) {
  int64_t sum = 0;
  for (BaseStatReporter* reporter : Utility::GetListReporter()) sum += counter(*reporter);
  return Clamped(sum);
}

}  // namespace

std::unique_ptr<BaseStatReporter>& StatController::Slot(GameType type) { return TheRegistry().reporters[type]; }

BaseStatReporter* StatController::GetReporter(GameType type) {
  const Entry* entry = FindEntry(type);
  return entry ? &entry->get() : nullptr;
}

void StatController::SaveStat() {
  for (const auto& [type, reporter] : TheRegistry().reporters) {
    if (reporter) reporter->Save();
  }
}

int StatController::GetTotalRound(GameType type) {
  if (type == ALL_IN_ONE) {
    int64_t sum = 0;
    for (const Entry& entry : kEntries) sum += entry.inAllRounds ? entry.get().GetRound() : 0;
    return Clamped(sum);
  }
  const Entry* entry = FindEntry(type);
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
  BanLuck().Reset();
  Blackjack().Reset();
  for (GameType type : {JUBILEE_DRAW, STUD5, CARIBEAN_POKER, TEXAS_HOLDEM, LET_IT_RIDE, BACCARAT, MIS_STUD}) {
    GetReporter(type)->Reset();
  }
}

void StatController::ConnectSaver(engine::World& world) {
  world.Singleton<ShellHooks>().stats = &world.Singleton<Registry>();
}

}  // namespace baize

namespace baize::Utility {

std::vector<StatReporter::BaseStatReporter*> GetListReporter() {
  std::vector<StatReporter::BaseStatReporter*> list;
  for (std::string_view name : kReporterNames) {
    const auto* found =
        std::find_if(std::begin(kEntries), std::end(kEntries), [name](const Entry& e) { return e.property == name; });
    if (found != std::end(kEntries)) list.push_back(&found->get());
  }
  return list;
}

}  // namespace baize::Utility
