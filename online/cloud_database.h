// The cloud database as the online layer sees it: a tree of values below a root, addressed by a
// path of child names. Two stores answer it: the tree kept in the data folder (the default, which
// always answers) and a shared server chosen by the settings.
//
// Every answer runs on the main thread. A store whose work finishes on another thread hands the
// answer over through its MainThreadQueue; the stored tree answers before the call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/value_parsers.h"

namespace baize {

// Child names below the root, in order. No name may be empty; any other text is one name.
using CloudPath = std::vector<std::string>;

enum class DataTransactionResult { SUCCESS = 0, FAILED = 1 };

// One all-or-nothing change: when every condition holds, every write applies; else none does.
struct CloudTransaction {
  struct Condition {
    CloudPath path;
    AnyValue equals;  // the node must hold this single value (no list or dictionary); none: be missing
  };
  struct Write {
    CloudPath path;
    AnyValue value;  // replaces the node whole; none deletes it
  };
  std::vector<Condition> conditions;
  std::vector<Write> writes;  // paths may not lie inside one another
};

struct CommitOutcome {
  enum Result { Committed, ConditionFailed, Failed };
  Result result = Failed;
  size_t failedCondition = 0;  // with ConditionFailed: the first condition that did not hold
};

// Ends its subscription when destroyed; no report follows.
class CloudSubscription {
 public:
  virtual ~CloudSubscription() = default;
};

class CloudDatabase {
 public:
  using ReadDone = std::function<void(DataTransactionResult, AnyValue)>;
  using WriteDone = std::function<void(DataTransactionResult)>;
  using CommitDone = std::function<void(CommitOutcome)>;
  using Changed = std::function<void(const AnyValue&)>;

  virtual ~CloudDatabase() = default;

  // The node's value once: none for a missing node with SUCCESS, none with FAILED when the
  // store could not be asked. A node whose children are named 0..n-1 reads as a list.
  virtual void Read(const CloudPath& path, ReadDone done) = 0;
  virtual void Commit(CloudTransaction transaction, CommitDone done) = 0;
  // Adds amount to the whole number at the node as one atomic step; a missing node or one that
  // holds no whole number is left as it is, with SUCCESS.
  virtual void Add(const CloudPath& path, int64_t amount, WriteDone done) = 0;
  // Reports the node's value now and after every change, until the subscription is destroyed.
  // A store that loses its server reports again once it is back.
  virtual std::unique_ptr<CloudSubscription> Subscribe(const CloudPath& path, Changed changed) = 0;

  // Replaces the node whole; none deletes it.
  void Write(const CloudPath& path, AnyValue value, WriteDone done);
  // Whether the node holds any value, false or 0 included.
  void Exists(const CloudPath& path, std::function<void(DataTransactionResult, bool)> done);
};

}  // namespace baize
