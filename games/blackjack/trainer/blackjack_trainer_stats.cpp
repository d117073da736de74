/*
 * Counts a drill's answers under the name of its rules and adds them to session and all-time
 * records. After Init, SetDrillReporter opens the drill's counters and the two report methods fill
 * them. SaveCurrentStat writes a running drill to the store without touching the groups, while
 * SaveStats merges it into both and closes it. A stored record is one number per counter, and a
 * separate index of names is what lets Init find the records again.
 */
#include "games/blackjack/trainer/blackjack_trainer_stats.h"

#include <algorithm>
#include <climits>

#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

using R = BlackjackTrainerStatReporter;

std::optional<R::Counter> TotalOf(BlackjackAction play) {
  switch (play) {
    case BlackjackAction::Split: return R::totalSplit;
    case BlackjackAction::Hit: return R::totalHit;
    case BlackjackAction::Stand: return R::totalStand;
    case BlackjackAction::Double: return R::totalDouble;
    case BlackjackAction::Surrender: return R::totalSurrender;
    case BlackjackAction::None: break;
  }
  return std::nullopt;
}

std::optional<R::Counter> CorrectOf(BlackjackAction play) {
  switch (play) {
    case BlackjackAction::Split: return R::SplitCorrect;
    case BlackjackAction::Hit: return R::hitCorrect;
    case BlackjackAction::Stand: return R::standCorrect;
    case BlackjackAction::Double: return R::doubleCorrect;
    case BlackjackAction::Surrender: return R::surrenderCorrect;
    case BlackjackAction::None: break;
  }
  return std::nullopt;
}

R::Counter TotalOf(BlackjackTrainerPlayerHandKind kind) {
  switch (kind) {
    case BlackjackTrainerPlayerHandKind::Soft: return R::totalSoft;
    case BlackjackTrainerPlayerHandKind::Pair: return R::totalPair;
    case BlackjackTrainerPlayerHandKind::Hard: break;
  }
  return R::totalHard;
}

R::Counter CorrectOf(BlackjackTrainerPlayerHandKind kind) {
  switch (kind) {
    case BlackjackTrainerPlayerHandKind::Soft: return R::softCorrect;
    case BlackjackTrainerPlayerHandKind::Pair: return R::pairCorrect;
    case BlackjackTrainerPlayerHandKind::Hard: break;
  }
  return R::hardCorrect;
}

// Every name ends in a semicolon, the last one too, because Init reads only names closed by one.
std::string Index(const BlackjackTrainerStatGroup& group) {
  std::string index;
  for (const R& reporter : group.List()) index += reporter.ReporterName() + ";";
  return index;
}

}  // namespace

BlackjackTrainerStatReporter BlackjackTrainerStatReporter::Create(const BlackjackTrainerRules& rules, bool load) {
  return CreateFromName(GetReporterName(rules), load);
}

BlackjackTrainerStatReporter BlackjackTrainerStatReporter::CreateFromName(std::string name, bool load) {
  BlackjackTrainerStatReporter reporter;
  reporter.name_ = std::move(name);
  if (load) {
    for (int c = 0; c < kCount; ++c) {
      const std::string key = reporter.name_ + std::string(kSuffixes[static_cast<size_t>(c)]);
      // Loaded numbers pass through Add, so a damaged one is held to the same range as the rest.
      reporter.Add(static_cast<Counter>(c), MyPlayerDataSaver::GetLong(key, 0));
    }
  }
  return reporter;
}

void BlackjackTrainerStatReporter::Add(Counter counter, int64_t amount) {
  int64_t& value = counters_[counter];
  // The amount is cut to the int range first, so the 64-bit sum cannot overflow. The result stays
  // within 0 and INT_MAX: 3 plus -5 gives 0, and a full counter stays full.
  value = std::clamp<int64_t>(value + std::clamp<int64_t>(amount, INT_MIN, INT_MAX), 0, INT_MAX);
}

// Names are not compared, which lets Summed add records of different rules together.
void BlackjackTrainerStatReporter::AddData(const BlackjackTrainerStatReporter& other) {
  for (int c = 0; c < kCount; ++c) Add(static_cast<Counter>(c), other.counters_[static_cast<size_t>(c)]);
}

// Writes the counters only; the caller must also see that the name is in the index.
void BlackjackTrainerStatReporter::Save() const {
  for (int c = 0; c < kCount; ++c) {
    MyPlayerDataSaver::SetLong(name_ + std::string(kSuffixes[static_cast<size_t>(c)]),
                               counters_[static_cast<size_t>(c)]);
  }
}

int64_t BlackjackTrainerStatReporter::GetTotalCorrect() const {
  // Each right answer raises just one hand-kind counter, so this sum counts it once. The per-play
  // counters hold the same answers again and must not be added.
  return Get(pairCorrect) + Get(hardCorrect) + Get(softCorrect);
}

// A right double on a soft hand raises totalHand, totalDouble, doubleCorrect, totalSoft and
// softCorrect.
void BlackjackTrainerStatReporter::ReportCorrect(BlackjackAction right, BlackjackTrainerPlayerHandKind kind) {
  Add(totalHand);
  if (auto total = TotalOf(right)) Add(*total);
  if (auto correct = CorrectOf(right)) Add(*correct);
  Add(TotalOf(kind));
  Add(CorrectOf(kind));
}

// The total raised is that of the play chosen: a hit where standing was right raises totalHit and
// leaves totalStand alone.
void BlackjackTrainerStatReporter::ReportWrong(BlackjackAction chosen, BlackjackTrainerPlayerHandKind kind) {
  Add(totalHand);
  if (auto total = TotalOf(chosen)) Add(*total);  // a time-out chose no play
  Add(TotalOf(kind));
}

void BlackjackTrainerStatGroup::Init(bool load) {
  listStat_.clear();
  if (!load) return;
  const std::string index = MyPlayerDataSaver::GetString(PlayerPrefKey::BlackjackTrainerStatIndex, "");
  size_t start = 0;
  for (size_t end = index.find(';'); end != std::string::npos; end = index.find(';', start)) {
    std::string name = index.substr(start, end - start);
    start = end + 1;
    // A repeated name is loaded once, so "A;B;A;" gives two records and A is not summed twice.
    if (Find(name) == nullptr) listStat_.push_back(R::CreateFromName(std::move(name), true));
  }
}

// Merges into the record of the same name or appends a new one. Saving writes just that record, so
// SaveData must follow to put a new name in the index.
void BlackjackTrainerStatGroup::AddData(const BlackjackTrainerStatReporter& reporter, bool save) {
  for (R& mine : listStat_) {
    if (mine.ReporterName() == reporter.ReporterName()) {
      mine.AddData(reporter);
      if (save) mine.Save();
      return;
    }
  }
  R added = R::CreateFromName(reporter.ReporterName(), false);
  added.AddData(reporter);
  if (save) added.Save();
  listStat_.push_back(std::move(added));
}

void BlackjackTrainerStatGroup::SaveData() const {
  std::string index = Index(*this);
  // With no records yet, the index names the current rules alone.
  if (listStat_.empty()) index = current_ + ";";
  MyPlayerDataSaver::SetString(PlayerPrefKey::BlackjackTrainerStatIndex, index);
}

// The pointer leads into listStat_, so do not keep it past an Init or an AddData that appends.
const BlackjackTrainerStatReporter* BlackjackTrainerStatGroup::Find(std::string_view name) const {
  for (const R& reporter : listStat_) {
    if (reporter.ReporterName() == name) return &reporter;
  }
  return nullptr;
}

// The session starts empty and the all-time group comes from the store; a drill still running is
// dropped uncounted.
void BlackjackTrainerStatsController::Init() {
  drill_.reset();
  session_.Init(false);
  allTime_.Init(true);
}

// The drill starts from empty counters either way, so call SaveStats first if the previous drill's
// answers are to be kept.
void BlackjackTrainerStatsController::SetDrillReporter(const BlackjackTrainerRules& rules) {
  const std::string name = R::GetReporterName(rules);
  if (drill_ && drill_->ReporterName() == name) {
    drill_->ClearData();
  } else {
    drill_ = R::CreateFromName(name, false);
  }
  session_.SetCurrent(name);
  allTime_.SetCurrent(name);
}

void BlackjackTrainerStatsController::ReportCorrect(BlackjackAction right, BlackjackTrainerPlayerHandKind kind) {
  if (drill_) drill_->ReportCorrect(right, kind);
}

void BlackjackTrainerStatsController::ReportWrong(BlackjackAction chosen, BlackjackAction /*right*/,
                                                  BlackjackTrainerPlayerHandKind kind) {
  if (drill_) drill_->ReportWrong(chosen, kind);
}

// Writes all-time plus drill while leaving both unchanged in memory, so it can be called
// repeatedly: with 40 hands on record and 5 in the drill it stores 45, and three hands later 48.
void BlackjackTrainerStatsController::SaveCurrentStat() {
  if (!drill_) return;
  R stored = R::CreateFromName(drill_->ReporterName(), false);
  stored.AddData(*drill_);
  if (const R* allTime = allTime_.Find(drill_->ReporterName())) stored.AddData(*allTime);
  stored.Save();
  // The written counters are only found again through the index.
  std::string index = Index(allTime_);
  // Rules drilled for the first time are not in the all-time group until SaveStats, so their name
  // is added by hand.
  if (allTime_.Find(drill_->ReporterName()) == nullptr) index += drill_->ReporterName() + ";";
  MyPlayerDataSaver::SetString(PlayerPrefKey::BlackjackTrainerStatIndex, index);
}

void BlackjackTrainerStatsController::SaveStats() {
  if (!drill_) return;
  // The session group lives in memory only, hence no saving here.
  session_.AddData(*drill_, false);
  allTime_.AddData(*drill_, true);
  allTime_.SaveData();
  // With the drill gone, a second call adds nothing and Summed does not count it twice.
  drill_.reset();
}

BlackjackTrainerStatReporter BlackjackTrainerStatsController::Summed(const BlackjackTrainerStatGroup& group) const {
  R sum;
  // The running drill is in neither group yet, so it is added here to make the totals current.
  if (drill_) sum.AddData(*drill_);
  for (const R& reporter : group.List()) sum.AddData(reporter);
  return sum;
}

}  // namespace baize
