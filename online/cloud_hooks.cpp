/*
 * Implements the hook interfaces with one object per world, passing reads to CloudDataConnector
 * and adds and the start to ServerDataManager. Connecting also gives the main-thread queue its
 * wake: each wake posts a task to Qt's event loop, which drains the queue and then calls woken.
 */
#include "online/cloud_hooks.h"

#include <QCoreApplication>

#include "online/server_data_manager.h"
#include "shell/online_hooks.h"
#include "shell/shell_hooks.h"

namespace baize {

namespace {

class CloudHooks final : public CloudReader, public CloudWriter, public CloudDataStarter {
 public:
  // Drops the result, so a failure looks like a missing node; RequestGetResult tells them apart.
  void RequestGetData(std::vector<std::string> path, std::function<void(AnyValue)> done) override {
    CloudDataConnector::GetData(
        path, [done = std::move(done)](AnyValue value, DataTransactionResult) { done(std::move(value)); });
  }
  void RequestGetResult(std::vector<std::string> path, std::function<void(bool, AnyValue)> done) override {
    CloudDataConnector::GetData(path, [done = std::move(done)](AnyValue value, DataTransactionResult result) {
      done(result == DataTransactionResult::SUCCESS, std::move(value));
    });
  }
  void IncreaseBy(const std::vector<std::string>& path, int64_t amount) override {
    ServerDataManager::IncreaseBy(amount, path);
  }
  void Init(bool isTestServer) override { ServerDataManager::Init(isTestServer); }
};

}  // namespace

void ConnectCloudHooks(engine::World& world, std::function<void()> woken) {
  CloudHooks& hooks = world.Singleton<CloudHooks>();
  OnlineHooks& online = world.Singleton<OnlineHooks>();
  online.cloudReader = &hooks;
  online.cloudWriter = &hooks;
  world.Singleton<ShellHooks>().cloudData = &hooks;
  engine::World* owner = &world;
  // MainThread() is the queue of the current world, so world must be current here.
  CloudDataConnector::MainThread().SetWake([owner, woken = std::move(woken)] {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QMetaObject::invokeMethod(
        app,
        [owner, woken] {
          // The task may run after its world has ended or been replaced, so owner is only
          // compared, not dereferenced.
          if (!engine::World::HasCurrent() || &engine::World::Current() != owner) return;
          CloudDataConnector::MainThread().Drain();
          if (woken) woken();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace baize
