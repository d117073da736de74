// The cloud database of the current world: chosen and seeded at Init, below the root "Production"
// (or "Test"). Reads, existence tests, writes, atomic adds and subscriptions by path below that
// root. Before Init every read answers FAILED and every write goes nowhere.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/cloud_database.h"
#include "online/main_thread_queue.h"

namespace baize {

class CloudDataConnector {
 public:
  // Chooses the database from the settings in the data folder (the stored tree without one)
  // and seeds it. A database handed over with Use beforehand is taken instead.
  static void Init(bool isTestServer);
  static void Use(std::unique_ptr<CloudDatabase> database);
  static bool IsInited();
  // Where answers of network threads wait for the main thread.
  static MainThreadQueue& MainThread();
  static CloudDatabase* Database();

  // The root below which every path lies, as a path from the database's top.
  static const CloudPath& RootRef();
  static CloudPath GetRef(const std::vector<std::string>& listChild, const CloudPath& baseRef);

  static void GetData(const std::vector<std::string>& listChild,
                      std::function<void(AnyValue, DataTransactionResult)> callBack);
  static void KeyExist(const std::vector<std::string>& listChild,
                       std::function<void(bool, DataTransactionResult)> callBack);
  // Fire and forget; none deletes the node.
  static void SetData(const std::vector<std::string>& listChild, AnyValue value);
  // Subtracts value from the whole number at the node as one atomic step; a missing node stays
  // missing.
  static void ReduceBy(const std::vector<std::string>& listChild, int64_t value);
  // Paths below the root, as everywhere here.
  static void Commit(CloudTransaction transaction, CloudDatabase::CommitDone done);
  // Reports the node now and at each change for the rest of the run.
  static void RequestSubcribeData(const std::vector<std::string>& listChild, CloudDatabase::Changed callBack);
  // A subscription on a path from the database's top (RootRef plus children) that ends when the
  // handle is destroyed; it reports the current value first. None before Init.
  static std::unique_ptr<CloudSubscription> Subscribe(const CloudPath& fullPath, CloudDatabase::Changed changed);
};

}  // namespace baize
