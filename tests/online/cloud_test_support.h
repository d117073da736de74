// Driving a cloud database from a test: each call waits (running what the network threads hand to
// the main thread) until its answer has come, or fails the test after a bound.
#pragma once

#include <gtest/gtest.h>

#include <QThread>
#include <chrono>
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

}  // namespace baize::testing
