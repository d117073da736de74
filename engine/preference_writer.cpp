/*
 * Runs preference saves on a worker thread. Save and Retry leave work under the mutex and wake
 * Run, which replays queued changes onto its own values and has the whole map written. Finish then
 * publishes the result and releases callers of Wait.
 */
#include "engine/preference_writer.h"

#include <utility>

namespace baize::engine {

void PreferenceChanges::ApplyTo(PreferenceMap& values) const {
  if (clearedAll) values.clear();
  for (const auto& [key, value] : keys) {
    if (value) {
      values.insert_or_assign(key, *value);
    } else if (auto it = values.find(key); it != values.end()) {
      values.erase(it);
    }
  }
}

PreferenceWriter::PreferenceWriter(PreferenceFile file, PreferenceMap saved)
    : file_(std::move(file)), values_(std::move(saved)), thread_([this] { Run(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PreferenceWriter::Save(PreferenceChanges changes) {
  {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(changes));
  }
  wake_.notify_one();
}

void PreferenceWriter::Retry() {
  {
    std::lock_guard lock(mutex_);
    retry_ = true;
  }
  wake_.notify_one();
}

void PreferenceWriter::Wait() {
  std::unique_lock lock(mutex_);
  // busy_ is needed because the inbox is already empty while its batch is being written.
  idle_.wait(lock, [this] { return inbox_.empty() && !retry_ && !busy_; });
}

PreferenceWriter::Outcome PreferenceWriter::LastOutcome() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

void PreferenceWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || retry_ || !inbox_.empty(); });
    if (!retry_ && inbox_.empty()) return;  // stopping, and everything handed over is done
    // Taking the whole inbox, in order, lets three waiting hand-overs cost one write.
    std::vector<PreferenceChanges> batch = std::exchange(inbox_, {});
    retry_ = false;
    busy_ = true;
    // Only this thread uses values_ and file_ from here on, so the disk work runs unlocked and
    // Save need not wait for it.
    lock.unlock();
    for (const PreferenceChanges& changes : batch) changes.ApplyTo(values_);
    std::string error = file_.Save(values_);
    lock.lock();
    Finish(std::move(error));
  }
}

void PreferenceWriter::Finish(std::string error) {
  busy_ = false;
  // The same error ten times running counts once; the success after it makes the count 2.
  if (error != outcome_.error) {
    outcome_.error = std::move(error);
    outcome_.changes++;
    failing_.store(!outcome_.error.empty(), std::memory_order_relaxed);
    outcomeChanges_.store(outcome_.changes, std::memory_order_relaxed);
  }
  idle_.notify_all();
}

}  // namespace baize::engine
