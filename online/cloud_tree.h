// The cloud tree held in memory: what the stored tree keeps and what the shared server's keys
// are read back into. Lists are kept as dictionaries named 0..n-1 and read back as lists; a
// missing value, an empty list and an empty dictionary are all no node.
#pragma once

#include <cstdint>
#include <optional>

#include "online/cloud_database.h"

namespace baize {

class CloudTree {
 public:
  CloudTree() = default;
  explicit CloudTree(AnyValue root);

  // False for a path with an empty name.
  static bool ValidPath(const CloudPath& path);
  // The value in the form the tree keeps: lists as dictionaries, no empty nodes.
  static AnyValue Kept(const AnyValue& value);
  // The value as readers see it: dictionaries named exactly 0..n-1 as lists.
  static AnyValue Shown(const AnyValue& kept);

  AnyValue Get(const CloudPath& path) const;
  void Set(const CloudPath& path, const AnyValue& value);
  // The new whole number, or nothing when the node holds none (then nothing changes).
  std::optional<int64_t> Add(const CloudPath& path, int64_t amount);
  // The first condition that does not hold, or nothing when all do.
  std::optional<size_t> FirstFailing(const std::vector<CloudTransaction::Condition>& conditions) const;

  // The whole tree in kept form, for saving.
  const AnyValue& Root() const { return root_; }

 private:
  const AnyValue* Find(const CloudPath& path) const;
  AnyValue root_{AnyDict()};
};

}  // namespace baize
