// Where the cloud database is: read from cloud-settings.json in the data folder, a JSON object
// with "address" and, optionally, "user", "password" and "caFile". Without an address the app
// keeps its own tree in the data folder.
#pragma once

#include <filesystem>
#include <string>

#include "online/etcd_cloud_database.h"

namespace baize {

struct CloudSettings {
  static constexpr const char* kFileName = "cloud-settings.json";

  EtcdSettings server;
  std::string error;  // one line when the file exists but cannot be used

  bool Shared() const { return !server.address.empty(); }
  static CloudSettings Load(const std::filesystem::path& dataDir);
};

}  // namespace baize
