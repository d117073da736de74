// BaseStatReporter: the counters of one game, described once as data (ReporterDesc) and kept in
// the store under the reporter's name followed by each counter's suffix.
//
// Every counter is written the moment it changes, so a killed app loses nothing; Save writes
// them all again for callers that want it. Counters saturate at the int range.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_type.h"
#include "shell/money.h"

namespace baize::StatReporter {

// Which reset clears a counter: every reset, only the game's full Reset, or none.
enum class ResetBy { Base, Full, Never };

struct CounterDesc {
  std::string_view suffix;
  ResetBy reset = ResetBy::Never;
  bool money = false;  // an exact amount kept as the largest seen, not a count
};

struct ReporterDesc {
  GameType type;
  std::string_view name;  // prefix of every stored key
  bool poker;             // counts royal flushes
  std::span<const CounterDesc> own;
};

// The basic counters' suffixes, which every page reads.
namespace Counter {
inline constexpr std::string_view Round = "_totalRound";
inline constexpr std::string_view Win = "_totalWin";
inline constexpr std::string_view Lose = "_totalLose";
inline constexpr std::string_view Fold = "_totalFold";
inline constexpr std::string_view Draw = "_totalDraw";
inline constexpr std::string_view BiggestWin = "_biggestWin";
inline constexpr std::string_view RoyalFlush = "_totalRoyalFlush";
}  // namespace Counter

class BaseStatReporter {
 public:
  // Loads every counter of the desc from the store.
  explicit BaseStatReporter(const ReporterDesc& desc);
  virtual ~BaseStatReporter() = default;
  BaseStatReporter(const BaseStatReporter&) = delete;
  BaseStatReporter& operator=(const BaseStatReporter&) = delete;

  GameType ReporterType() const { return desc_.type; }
  std::string_view ReporterName() const { return desc_.name; }

  virtual void ReportWin() { Add(Counter::Win); }
  virtual void ReportLose() { Add(Counter::Lose); }
  virtual void ReportFold() { Add(Counter::Fold); }
  virtual void ReportRound() { Add(Counter::Round); }
  virtual void ReportDraw() { Add(Counter::Draw); }
  void ReportBiggestWin(const Money& amount) { Raise(Counter::BiggestWin, amount); }

  int GetRound() const { return Count(Counter::Round); }
  int GetWin() const { return Count(Counter::Win); }
  int GetLose() const { return Count(Counter::Lose); }
  int GetFold() const { return Count(Counter::Fold); }
  int GetDraw() const { return Count(Counter::Draw); }
  const Money& GetBiggestWin() const { return Amount(Counter::BiggestWin); }

  // Writes every counter again.
  void Save() const;
  // Clears, in memory and in the store, what this game's reset covers.
  void Reset() { Clear(ResetBy::Full); }
  // Clears only the basic counters and the biggest win.
  void ResetBase() { Clear(ResetBy::Base); }

  // A counter by its suffix, for pages that are data; 0 for a suffix the reporter lacks.
  int Count(std::string_view suffix) const;
  const Money& Amount(std::string_view suffix) const;
  bool Has(std::string_view suffix) const;
  std::string Key(std::string_view suffix) const;
  // Every stored key of this reporter.
  std::vector<std::string> Keys() const;
  // Sets a counter outright and writes it: the developer scene's figures, and its way to lower
  // a biggest win. A suffix the reporter lacks changes nothing.
  void Seed(std::string_view suffix, int count);
  void Seed(std::string_view suffix, const Money& amount);

 protected:
  void Add(std::string_view suffix);
  // Keeps the larger of the held value and the one given.
  void Raise(std::string_view suffix, int value);
  void Raise(std::string_view suffix, const Money& amount);

 private:
  struct Held {
    CounterDesc desc;
    int count = 0;
    Money amount;
  };
  Held* Find(std::string_view suffix);
  const Held* Find(std::string_view suffix) const;
  void Write(const Held& held) const;
  void Clear(ResetBy scope);

  const ReporterDesc& desc_;
  std::vector<Held> held_;
};

// The poker games' base: a royal-flush count as well.
class BaseStatReporterPoker : public BaseStatReporter {
 public:
  using BaseStatReporter::BaseStatReporter;
  void ReportRoyalFlush() { Add(Counter::RoyalFlush); }
  int GetRoyalFlushCount() const { return Count(Counter::RoyalFlush); }
};

}  // namespace baize::StatReporter
