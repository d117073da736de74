// Driving a cloud database from a test: each call waits (running what the network threads hand to
// the main thread) until its answer has come, or fails the test after a bound.
#pragma once

#include <gtest/gtest.h>

#include <QThread>
#include <chrono>
#include <memory>
#include <optional>

#include "online/cloud_database.h"
#include "online/main_thread_queue.h"

namespace baize::testing {

// Runs the queue until done() holds or the seconds pass; false then.
template <class Done>
bool DrainUntil(MainThreadQueue& queue, Done done, double seconds = 20) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    if (queue.Drain() == 0) QThread::usleep(200);
  }
  return true;
}

struct Answered {
  DataTransactionResult result = DataTransactionResult::FAILED;
  AnyValue value;
};

inline Answered ReadNow(CloudDatabase& database, MainThreadQueue& queue, const CloudPath& path) {
  std::optional<Answered> answer;
  database.Read(
      path, [&answer](DataTransactionResult result, AnyValue value) { answer = Answered{result, std::move(value)}; });
  EXPECT_TRUE(DrainUntil(queue, [&] { return answer.has_value(); })) << "no answer to a read";
  return answer.value_or(Answered{});
}

inline DataTransactionResult WriteNow(CloudDatabase& database, MainThreadQueue& queue, const CloudPath& path,
                                      AnyValue value) {
  std::optional<DataTransactionResult> answer;
  database.Write(path, std::move(value), [&answer](DataTransactionResult result) { answer = result; });
  EXPECT_TRUE(DrainUntil(queue, [&] { return answer.has_value(); })) << "no answer to a write";
  return answer.value_or(DataTransactionResult::FAILED);
}

inline CommitOutcome CommitNow(CloudDatabase& database, MainThreadQueue& queue, CloudTransaction transaction) {
  std::optional<CommitOutcome> answer;
  database.Commit(std::move(transaction), [&answer](CommitOutcome outcome) { answer = outcome; });
  EXPECT_TRUE(DrainUntil(queue, [&] { return answer.has_value(); })) << "no answer to a commit";
  return answer.value_or(CommitOutcome{});
}

inline std::optional<bool> ExistsNow(CloudDatabase& database, MainThreadQueue& queue, const CloudPath& path) {
  std::optional<std::optional<bool>> answer;
  database.Exists(path, [&answer](DataTransactionResult result, bool exists) {
    answer = result == DataTransactionResult::SUCCESS ? std::optional<bool>(exists) : std::nullopt;
  });
  EXPECT_TRUE(DrainUntil(queue, [&] { return answer.has_value(); })) << "no answer to an existence test";
  return answer.value_or(std::nullopt);
}

// A store in front of another that can fail or never answer: the n-th call fails (counting reads,
// commits and adds together, from 1), every call fails, or nothing answers at all.
class FlakyDatabase final : public CloudDatabase {
 public:
  explicit FlakyDatabase(std::shared_ptr<CloudDatabase> inner) : inner_(std::move(inner)) {}

  int calls = 0;
  int failCall = 0;  // 0: none
  bool failAll = false;
  bool silent = false;

  void Read(const CloudPath& path, ReadDone done) override {
    if (Skip()) return silent ? void() : done(DataTransactionResult::FAILED, {});
    inner_->Read(path, std::move(done));
  }
  void Commit(CloudTransaction transaction, CommitDone done) override {
    if (Skip()) return silent || !done ? void() : done({CommitOutcome::Failed, 0});
    inner_->Commit(std::move(transaction), std::move(done));
  }
  void Add(const CloudPath& path, int64_t amount, WriteDone done) override {
    if (Skip()) return silent || !done ? void() : done(DataTransactionResult::FAILED);
    inner_->Add(path, amount, std::move(done));
  }
  std::unique_ptr<CloudSubscription> Subscribe(const CloudPath& path, Changed changed) override {
    return inner_->Subscribe(path, std::move(changed));
  }

 private:
  bool Skip() {
    ++calls;
    return silent || failAll || calls == failCall;
  }
  std::shared_ptr<CloudDatabase> inner_;
};

}  // namespace baize::testing
