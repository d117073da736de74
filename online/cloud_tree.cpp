/*
 * Holds a tree of values in one normal form and translates between that form and what callers pass
 * in or read. The constructor and Set send values through Kept, which turns lists into
 * dictionaries and drops empty nodes; Get sends them back through Shown. The root is a dictionary
 * at all times, and Set prunes the dictionaries that it leaves empty, so a node that exists below
 * the root has something in it.
 */
#include "online/cloud_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace baize {

namespace {

// The index that a child name stands for in a list, or nothing.
std::optional<size_t> IndexName(const std::string& name) {
  // Only the form that std::to_string gives is an index: "0" and "12" pass, "007" does not. The
  // limit of nine digits keeps std::stoul from overflowing, since 999999999 fits in 32 bits.
  if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0')) return std::nullopt;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return static_cast<size_t>(std::stoul(name));
}

bool Empty(const AnyValue& value) {
  if (value.IsNull()) return true;
  if (const auto* dict = std::get_if<AnyDict>(&value)) return dict->Empty();
  if (const auto* list = std::get_if<AnyList>(&value)) return list->empty();
  return false;
}

}  // namespace

CloudTree::CloudTree(AnyValue root) : root_(Kept(root)) {
  // Null or a single value cannot be the root, so the tree starts empty instead.
  if (!std::holds_alternative<AnyDict>(root_)) root_ = AnyDict();
}

bool CloudTree::ValidPath(const CloudPath& path) {
  return std::none_of(path.begin(), path.end(), [](const std::string& name) { return name.empty(); });
}

AnyValue CloudTree::Kept(const AnyValue& value) {
  if (const auto* list = std::get_if<AnyList>(&value)) {
    AnyDict kept;
    for (size_t i = 0; i < list->size(); ++i) {
      AnyValue child = Kept((*list)[i]);
      // The other items keep their numbers when one is dropped: [null, 5] becomes {"1": 5}, which
      // Shown then returns as a dictionary.
      if (!Empty(child)) kept.Set(std::to_string(i), std::move(child));
    }
    if (kept.Empty()) return {};
    return kept;
  }
  if (const auto* dict = std::get_if<AnyDict>(&value)) {
    AnyDict kept;
    for (const auto& [key, child] : dict->Entries()) {
      AnyValue keptChild = Kept(child);
      if (!key.empty() && !Empty(keptChild)) kept.Set(key, std::move(keptChild));
    }
    if (kept.Empty()) return {};
    return kept;
  }
  // JSON has no infinity or NaN, so such a number counts as no value.
  if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) return {};
  return value;
}

AnyValue CloudTree::Shown(const AnyValue& kept) {
  const auto* dict = std::get_if<AnyDict>(&kept);
  if (dict == nullptr) return kept;
  // One slot for each entry. If every key is an index below the size and none comes twice, all
  // slots are filled: the names 0, 1 and 2 make a list, while 0 and 2 do not, as 2 is not below
  // the size 2.
  std::vector<const AnyValue*> byIndex(dict->Size(), nullptr);
  bool isList = true;
  for (const auto& [key, child] : dict->Entries()) {
    const std::optional<size_t> index = IndexName(key);
    if (!index || *index >= byIndex.size() || byIndex[*index] != nullptr) {
      isList = false;
      break;
    }
    byIndex[*index] = &child;
  }
  if (isList) {
    AnyList list;
    for (const AnyValue* child : byIndex) list.push_back(Shown(*child));
    return list;
  }
  AnyDict shown;
  for (const auto& [key, child] : dict->Entries()) shown.Set(key, Shown(child));
  return shown;
}

const AnyValue* CloudTree::Find(const CloudPath& path) const {
  const AnyValue* node = &root_;
  for (const std::string& name : path) {
    const auto* dict = std::get_if<AnyDict>(node);
    if (dict == nullptr) return nullptr;
    node = dict->Find(name);
    if (node == nullptr) return nullptr;
  }
  return node;
}

AnyValue CloudTree::Get(const CloudPath& path) const {
  const AnyValue* node = Find(path);
  return node == nullptr ? AnyValue() : Shown(*node);
}

void CloudTree::Set(const CloudPath& path, const AnyValue& value) {
  AnyValue kept = Kept(value);
  if (path.empty()) {
    root_ = std::holds_alternative<AnyDict>(kept) ? std::move(kept) : AnyValue(AnyDict());
    return;
  }
  // Walk down, making dictionaries where needed, and remember the way for pruning.
  std::vector<AnyDict*> way;
  AnyValue* node = &root_;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    auto* dict = std::get_if<AnyDict>(node);
    if (dict == nullptr) {
      // Removing something below a single value or a missing node changes nothing, so this stops
      // before it makes dictionaries.
      if (kept.IsNull()) return;
      *node = AnyDict();
      dict = std::get_if<AnyDict>(node);
    }
    way.push_back(dict);
    AnyValue* child = dict->Find(path[i]);
    if (child == nullptr) {
      if (kept.IsNull()) return;
      dict->Set(path[i], AnyDict());
      child = dict->Find(path[i]);
    }
    node = child;
  }
  auto* parent = std::get_if<AnyDict>(node);
  if (parent == nullptr) {
    if (kept.IsNull()) return;
    *node = AnyDict();
    parent = std::get_if<AnyDict>(node);
  }
  if (kept.IsNull()) {
    parent->Erase(path.back());
  } else {
    parent->Set(path.back(), std::move(kept));
  }
  // A dictionary left empty is no node: take it out of its parent, upwards.
  way.push_back(parent);
  // way[i] sits in way[i - 1] under the name path[i - 1]. Removing a/b/c where each dictionary has
  // just that child erases b from a, then a from the root; the root itself stays.
  for (size_t i = way.size(); i-- > 1;) {
    if (!way[i]->Empty()) break;
    way[i - 1]->Erase(path[i - 1]);
  }
}

std::optional<int64_t> CloudTree::Add(const CloudPath& path, int64_t amount) {
  const AnyValue* node = Find(path);
  const auto* number = node == nullptr ? nullptr : std::get_if<int64_t>(node);
  if (number == nullptr) return std::nullopt;
  // Wraps as the 64-bit number that a server would store, never undefined.
  const int64_t sum = static_cast<int64_t>(static_cast<uint64_t>(*number) + static_cast<uint64_t>(amount));
  Set(path, sum);
  return sum;
}

std::optional<size_t> CloudTree::FirstFailing(const std::vector<CloudTransaction::Condition>& conditions) const {
  for (size_t i = 0; i < conditions.size(); ++i) {
    // Both sides are brought into the same form, so a condition may give a list, and null matches
    // a missing node.
    if (!(Get(conditions[i].path) == Shown(Kept(conditions[i].equals)))) return i;
  }
  return std::nullopt;
}

}  // namespace baize
