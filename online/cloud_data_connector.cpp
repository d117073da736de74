/*
 * Keeps the cloud state of an engine world in one CloudWorld: the database, the root path, the
 * main-thread queue and the subscriptions held for the whole run. Init picks the database, sets
 * the root and seeds it; until then Database() answers null, and the operations turn that into a
 * failed answer or do nothing. After Init they put the root before the child names with Full and
 * hand the work to the database. Subscribe differs, as it takes a path that already has the root.
 */
#include "online/cloud_data_connector.h"

#include "engine/world.h"
#include "online/cloud_seed.h"
#include "online/cloud_settings.h"
#include "online/server_data_key.h"
#include "online/stored_cloud_tree.h"

namespace baize {

namespace {

struct CloudWorld {
  MainThreadQueue mainThread;
  std::unique_ptr<CloudDatabase> database;
  CloudPath root;
  bool inited = false;
  std::vector<std::unique_ptr<CloudSubscription>> forever;
  ~CloudWorld() {
    // The handles go first, so each subscription ends while the database that issued it still
    // exists.
    forever.clear();
    database.reset();  // its threads end before the queue they post to
  }
};

CloudWorld& Cloud() { return engine::World::Current().Singleton<CloudWorld>(); }

CloudPath Full(const std::vector<std::string>& listChild) {
  return CloudDataConnector::GetRef(listChild, Cloud().root);
}

}  // namespace

// Has to come before Init, which then skips the settings and seeds this database.
void CloudDataConnector::Use(std::unique_ptr<CloudDatabase> database) { Cloud().database = std::move(database); }

// Only the first call in a world counts; a later one returns at once, even with the other
// isTestServer.
void CloudDataConnector::Init(bool isTestServer) {
  CloudWorld& cloud = Cloud();
  if (cloud.inited) return;
  engine::World& world = engine::World::Current();
  cloud.root = {isTestServer ? ServerDataKey::Test : ServerDataKey::Production};
  // Stays so for the shared database and for a handed-over one that is no stored tree.
  SeedMode seedMode = SeedMode::OnlyIntoEmptyRoot;
  if (!cloud.database) {
    const CloudSettings settings = CloudSettings::Load(world.Options().dataDir);
    if (!settings.error.empty()) world.GetLog().Warning(settings.error);
    if (settings.Shared()) {
      world.GetLog().Info("cloud: the shared database at " + settings.server.address);
      cloud.database = std::make_unique<EtcdCloudDatabase>(settings.server, cloud.mainThread);
    } else {
      auto tree = std::make_unique<StoredCloudTree>(world.Options().dataDir);
      if (!tree->Notice().empty()) world.GetLog().Warning(tree->Notice());
      cloud.database = std::move(tree);
      seedMode = SeedMode::WhereAbsent;
    }
  } else if (dynamic_cast<StoredCloudTree*>(cloud.database.get()) != nullptr) {
    seedMode = SeedMode::WhereAbsent;
  }
  // Set before seeding, so that Database() already answers while SeedCloud runs.
  cloud.inited = true;
  SeedCloud(*cloud.database, cloud.root, seedMode);
}

bool CloudDataConnector::IsInited() { return Cloud().inited; }
MainThreadQueue& CloudDataConnector::MainThread() { return Cloud().mainThread; }
// Null until Init has run, even when Use has already stored a database.
CloudDatabase* CloudDataConnector::Database() { return Cloud().inited ? Cloud().database.get() : nullptr; }
const CloudPath& CloudDataConnector::RootRef() { return Cloud().root; }

CloudPath CloudDataConnector::GetRef(const std::vector<std::string>& listChild, const CloudPath& baseRef) {
  CloudPath path = baseRef;
  path.insert(path.end(), listChild.begin(), listChild.end());
  return path;
}

// Before Init the callback runs inside this call. The lambda below swaps the arguments, since the
// database passes the result first.
void CloudDataConnector::GetData(const std::vector<std::string>& listChild,
                                 std::function<void(AnyValue, DataTransactionResult)> callBack) {
  CloudDatabase* database = Database();
  if (database == nullptr) return callBack({}, DataTransactionResult::FAILED);
  database->Read(Full(listChild), [callBack = std::move(callBack)](DataTransactionResult result, AnyValue value) {
    callBack(std::move(value), result);
  });
}

void CloudDataConnector::KeyExist(const std::vector<std::string>& listChild,
                                  std::function<void(bool, DataTransactionResult)> callBack) {
  CloudDatabase* database = Database();
  if (database == nullptr) return callBack(false, DataTransactionResult::FAILED);
  database->Exists(Full(listChild), [callBack = std::move(callBack)](DataTransactionResult result, bool exists) {
    callBack(exists, result);
  });
}

void CloudDataConnector::SetData(const std::vector<std::string>& listChild, AnyValue value) {
  if (CloudDatabase* database = Database()) database->Write(Full(listChild), std::move(value), {});
}

// A value of 5 is added as -5: 0 - 5 wraps to 2^64 - 5 as unsigned, and the cast gives -5.
void CloudDataConnector::ReduceBy(const std::vector<std::string>& listChild, int64_t value) {
  // Negating the smallest number is undefined; it wraps as the stored number would.
  const int64_t amount = static_cast<int64_t>(0 - static_cast<uint64_t>(value));
  if (CloudDatabase* database = Database()) database->Add(Full(listChild), amount, {});
}

void CloudDataConnector::Commit(CloudTransaction transaction, CloudDatabase::CommitDone done) {
  CloudDatabase* database = Database();
  if (database == nullptr) {
    if (done) done({CommitOutcome::Failed, 0});
    return;
  }
  // The paths must arrive without the root, or it would stand in them twice.
  for (auto& condition : transaction.conditions) condition.path = Full(condition.path);
  for (auto& write : transaction.writes) write.path = Full(write.path);
  database->Commit(std::move(transaction), std::move(done));
}

// Dropping the handle would end the subscription, so it is kept in forever. Before Init there is
// no handle, and the request is not kept for later.
void CloudDataConnector::RequestSubcribeData(const std::vector<std::string>& listChild,
                                             CloudDatabase::Changed callBack) {
  if (auto subscription = Subscribe(Full(listChild), std::move(callBack)))
    Cloud().forever.push_back(std::move(subscription));
}

std::unique_ptr<CloudSubscription> CloudDataConnector::Subscribe(const CloudPath& fullPath,
                                                                 CloudDatabase::Changed changed) {
  CloudDatabase* database = Database();
  if (database == nullptr) return nullptr;
  return database->Subscribe(fullPath, std::move(changed));
}

}  // namespace baize
