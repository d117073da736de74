#include "engine/preference_store.h"

#include <QLockFile>
#include <QString>
#include <array>
#include <bit>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/preference_file.h"
#include "engine/preference_writer.h"

namespace baize::engine {

namespace fs = std::filesystem;

namespace {

// Floats compare by their bits, so that setting -0 over 0, or NaN over NaN, is seen for what it is.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  auto* x = std::get_if<float>(&a);
  auto* y = std::get_if<float>(&b);
  if (x && y) return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(*y);
  return a == b;
}

}  // namespace

// All of it is used from one thread; only the writer works elsewhere, on its own copy.
struct PreferenceStore::Impl {
  Impl(fs::path folder, Log& log) : folder(std::move(folder)), log(log) {}

  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }
  void Set(std::string_view key, PreferenceValue value);
  PreferenceMap::iterator FindToSet(std::string_view key);
  void ForgetRecent() { recent = {}; }
  std::string Lock();
  void ReportOutcome();

  fs::path folder;
  Log& log;
  PreferenceMap values;
  PreferenceChanges changes;  // since the last Flush
  std::function<void()> onFlush;
  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<PreferenceWriter> writer;  // after lock: it stops before the folder is let go
  uint64_t reportedOutcomes = 0;
  // The keys set last, found again without a walk down the map: a bankroll write sets the same
  // few keys at every stake and payout. Erasing or replacing values forgets them.
  struct Recent {
    std::string key;
    PreferenceMap::iterator at;
  };
  std::array<std::optional<Recent>, 4> recent;
  size_t nextRecent = 0;
};

PreferenceMap::iterator PreferenceStore::Impl::FindToSet(std::string_view key) {
  for (const std::optional<Recent>& known : recent) {
    if (known && known->key == key) return known->at;
  }
  auto it = values.find(key);
  if (it != values.end()) {
    recent[nextRecent] = Recent{std::string(key), it};
    nextRecent = (nextRecent + 1) % recent.size();
  }
  return it;
}

// Setting a key to what it holds changes nothing, so that a caller may write its state after every
// deal and the flush that follows still costs nothing.
void PreferenceStore::Impl::Set(std::string_view key, PreferenceValue value) {
  auto it = FindToSet(key);
  if (it != values.end() && SameValue(it->second, value)) return;
  if (it == values.end()) {
    values.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  // A key changed again since the last flush is found, not made anew.
  if (auto change = changes.keys.find(key); change != changes.keys.end()) {
    change->second = std::move(value);
  } else {
    changes.keys.emplace(std::string(key), std::move(value));
  }
}

std::string PreferenceStore::Impl::Lock() {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    return "cannot use " + folder.string() + " as the data folder" + (error ? ": " + error.message() : "");
  }
  lock = std::make_unique<QLockFile>(QString::fromStdU16String((folder / "preferences.lock").u16string()));
  // A running copy holds a native lock on the file, which no age overrides. A copy killed while
  // taking the lock leaves it empty, without the process id that would show it dead; age is the
  // only sign then, so it counts after a moment, and the attempt lasts long enough to see it.
  lock->setStaleLockTime(100);
  if (lock->tryLock(150)) return {};
  bool held = lock->error() == QLockFile::LockFailedError;
  lock.reset();
  if (held) return "another copy of Baize is using " + folder.string();
  // Even the lock needs a little room; a full disk is the likely reason on a phone.
  bool full = fs::space(folder, error).available == 0 && !error;
  return "cannot write to " + folder.string() + (full ? ": the disk is full" : "");
}

// Once per change of outcome: a full disk would otherwise log at every deal.
void PreferenceStore::Impl::ReportOutcome() {
  if (writer->OutcomeChanges() == reportedOutcomes) return;
  PreferenceWriter::Outcome outcome = writer->LastOutcome();
  reportedOutcomes = outcome.changes;
  if (outcome.error.empty()) {
    log.Info("preferences saved again");
  } else {
    log.Warning(outcome.error + "; the values stay in memory and the next save tries again");
  }
}

PreferenceStore::PreferenceStore(fs::path folder, Log& log) : impl_(std::make_unique<Impl>(std::move(folder), log)) {}

PreferenceStore::~PreferenceStore() {
  Flush();
  WaitForWrites();
}

std::string PreferenceStore::Open() {
  Impl& d = *impl_;
  if (d.writer) return {};
  if (std::string error = d.Lock(); !error.empty()) return error;
  PreferenceFile file(d.folder);
  PreferenceFile::Loaded loaded = file.Load();
  if (!loaded.error.empty()) {
    d.lock.reset();
    return loaded.error;
  }
  if (!loaded.notice.empty()) d.log.Warning(loaded.notice);
  d.ForgetRecent();
  d.values = loaded.values;
  d.changes.ApplyTo(d.values);  // what was set before Open wins, and is saved by the next Flush
  d.writer = std::make_unique<PreferenceWriter>(std::move(file), std::move(loaded.values));
  return {};
}

bool PreferenceStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto* value = impl_->Find<int>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto* value = impl_->Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto* value = impl_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { impl_->Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->ForgetRecent();
  impl_->values.erase(it);
  impl_->changes.keys.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  impl_->ForgetRecent();
  impl_->values.clear();
  impl_->changes = {.clearedAll = true, .keys = {}};
}

// Hands over only the changes, so the main thread's cost does not grow with the store.
void PreferenceStore::Flush() {
  Impl& d = *impl_;
  if (!d.writer) return;
  if (!d.changes.Empty()) {
    if (d.onFlush) d.onFlush();
    d.writer->Save(std::exchange(d.changes, {}));
  } else if (d.writer->Failing()) {
    d.writer->Retry();
  }
  d.ReportOutcome();
}

void PreferenceStore::OnFlush(std::function<void()> watcher) { impl_->onFlush = std::move(watcher); }

bool PreferenceStore::WaitForWrites() {
  Impl& d = *impl_;
  if (!d.writer) return true;
  d.writer->Wait();
  d.ReportOutcome();
  return !d.writer->Failing();
}

std::string PreferenceStore::LastError() const {
  return impl_->writer ? impl_->writer->LastOutcome().error : std::string();
}

}  // namespace baize::engine
