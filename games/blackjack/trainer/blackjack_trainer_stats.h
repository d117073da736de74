// The trainer's own accuracy statistics, per rule set: answers given, by hand kind and by play
// chosen, and how many were right. Three views: the running drill, the session since the scene
// opened, and all time, stored under the rule set's name and listed in BlackjackTrainerStatIndex.
// Counters saturate at the int range, as the game reporters' do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/blackjack/blackjack_records.h"
#include "games/blackjack/trainer/blackjack_trainer_action.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize {

class BlackjackTrainerStatReporter {
 public:
  // In stored order; each is kept under the name followed by its suffix.
  enum Counter {
    totalHand,
    totalSoft,
    totalHard,
    totalPair,
    totalDouble,
    totalHit,
    totalStand,
    totalSplit,
    totalSurrender,
    softCorrect,
    pairCorrect,
    hardCorrect,
    doubleCorrect,
    hitCorrect,
    standCorrect,
    SplitCorrect,
    surrenderCorrect,
    kCount
  };
  static constexpr std::array<std::string_view, kCount> kSuffixes = {
      "_totalHand",     "_totalSoft",  "_totalHard",      "_totalPair",    "_totalDouble",     "_totalHit",
      "_totalStand",    "_totalSplit", "_totalSurrender", "_softCorrect",  "_pairCorrect",     "_hardCorrect",
      "_doubleCorrect", "_hitCorrect", "_standCorrect",   "_SplitCorrect", "_surrenderCorrect"};

  BlackjackTrainerStatReporter() = default;
  static BlackjackTrainerStatReporter Create(const BlackjackTrainerRules& rules, bool load);
  static BlackjackTrainerStatReporter CreateFromName(std::string name, bool load);
  static std::string GetReporterName(const BlackjackTrainerRules& rules) { return GetFileName(rules.Normalised()); }

  int64_t Get(Counter counter) const { return counters_[counter]; }
  void Add(Counter counter, int64_t amount = 1);
  void AddData(const BlackjackTrainerStatReporter& other);
  void ClearData() { counters_ = {}; }
  void Save() const;

  int64_t GetTotalCorrect() const;
  int64_t GetTotalWrong() const { return Get(totalHand) - GetTotalCorrect(); }
  const std::string& ReporterName() const { return name_; }

  void ReportCorrect(BlackjackAction right, BlackjackTrainerPlayerHandKind kind);
  void ReportWrong(BlackjackAction chosen, BlackjackTrainerPlayerHandKind kind);

 private:
  std::string name_;
  std::array<int64_t, kCount> counters_{};
};

class BlackjackTrainerStatGroup {
 public:
  // All time reads every reporter the index lists; a name after the last ";" is lost.
  void Init(bool load);
  // The group's reporter of that name gets the counters, or a new one holds them.
  void AddData(const BlackjackTrainerStatReporter& reporter, bool save);
  // Writes the index: every name followed by ";", or the current reporter's alone when empty.
  void SaveData() const;
  const BlackjackTrainerStatReporter* Find(std::string_view name) const;
  const std::vector<BlackjackTrainerStatReporter>& List() const { return listStat_; }
  void SetCurrent(std::string name) { current_ = std::move(name); }
  const std::string& Current() const { return current_; }

 private:
  std::vector<BlackjackTrainerStatReporter> listStat_;
  std::string current_;
};

// What the trainer table reports to.
class BlackjackTrainerStatsController {
 public:
  void Init();
  // A drill on the same rules starts from zero; new rules get a new reporter.
  void SetDrillReporter(const BlackjackTrainerRules& rules);
  void ReportCorrect(BlackjackAction right, BlackjackTrainerPlayerHandKind kind);
  void ReportWrong(BlackjackAction chosen, BlackjackAction right, BlackjackTrainerPlayerHandKind kind);
  // After a hand with hands left: the drill so far plus the stored rule set, written; the drill's
  // name joins the index when missing, so a killed app keeps them.
  void SaveCurrentStat();
  // At a drill's end, a new drill's start and the scene's end: the drill merged and stored.
  void SaveStats();

  const std::optional<BlackjackTrainerStatReporter>& DrillReporter() const { return drill_; }
  const BlackjackTrainerStatGroup& SessionGroup() const { return session_; }
  const BlackjackTrainerStatGroup& AllTimeGroup() const { return allTime_; }
  // A nameless sum of a group and the running drill, as the statistics panel shows it.
  BlackjackTrainerStatReporter Summed(const BlackjackTrainerStatGroup& group) const;

 private:
  std::optional<BlackjackTrainerStatReporter> drill_;
  BlackjackTrainerStatGroup session_;
  BlackjackTrainerStatGroup allTime_;
};

}  // namespace baize
