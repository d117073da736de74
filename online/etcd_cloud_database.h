// The cloud database on a shared server, spoken to over its HTTP/JSON gateway, so that many
// players share one configuration and one jackpot. Every request runs on a network thread of its
// own and its answer is handed to the main thread; a request that gets no answer within the
// time-out ends FAILED, and a subscription keeps trying to reconnect until it is ended.
//
// Each leaf of the tree is one key: the path's names, each with '%' and '/' escaped, joined by '/'.
// Its value is the leaf as JSON text. A dictionary is the keys below its path.
#pragma once

#include <memory>
#include <string>

#include "online/cloud_database.h"
#include "online/main_thread_queue.h"

namespace baize {

struct EtcdSettings {
  std::string address;   // http://host:port or https://host:port
  std::string user;      // empty: no sign-in
  std::string password;  // never logged
  std::string caFile;    // an extra certificate authority for https, or empty for the system's
  double timeoutSeconds = 10;
  double reconnectSeconds = 1;
};

class EtcdCloudDatabase final : public CloudDatabase {
 public:
  EtcdCloudDatabase(EtcdSettings settings, MainThreadQueue& mainThread);
  ~EtcdCloudDatabase() override;

  void Read(const CloudPath& path, ReadDone done) override;
  void Commit(CloudTransaction transaction, CommitDone done) override;
  void Add(const CloudPath& path, int64_t amount, WriteDone done) override;
  std::unique_ptr<CloudSubscription> Subscribe(const CloudPath& path, Changed changed) override;

  // The key that a path is kept under; names are escaped so that each stays one name.
  static std::string KeyOf(const CloudPath& path);

  class Worker;  // the network thread; internal

 private:
  std::shared_ptr<Worker> worker_;
  MainThreadQueue& mainThread_;
};

}  // namespace baize
