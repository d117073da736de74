/*
 * Builds the two convenience calls on the store's own operations: Write is a Commit of one write
 * without conditions, Exists a Read that looks for null.
 */
#include "online/cloud_database.h"

#include <utility>

namespace baize {

void CloudDatabase::Write(const CloudPath& path, AnyValue value, WriteDone done) {
  CloudTransaction transaction;
  transaction.writes.push_back({path, std::move(value)});
  Commit(std::move(transaction), [done = std::move(done)](CommitOutcome outcome) {
    if (done)
      done(outcome.result == CommitOutcome::Committed ? DataTransactionResult::SUCCESS : DataTransactionResult::FAILED);
  });
}

// A failed read also gives false, so check the result before taking false for a missing node.
void CloudDatabase::Exists(const CloudPath& path, std::function<void(DataTransactionResult, bool)> done) {
  Read(path, [done = std::move(done)](DataTransactionResult result, const AnyValue& value) {
    done(result, result == DataTransactionResult::SUCCESS && !value.IsNull());
  });
}

}  // namespace baize
