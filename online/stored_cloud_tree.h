// The default cloud database: one tree kept in a file of the data folder. It answers every call
// before returning, so no table ever waits on it. Saving runs on a thread of its own and replaces
// the file atomically; a file that cannot be read is set aside and the tree starts empty.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "online/cloud_database.h"

namespace baize {

class StoredCloudTree final : public CloudDatabase {
 public:
  // The file's name in the data folder.
  static constexpr const char* kFileName = "cloud-tree.json";

  explicit StoredCloudTree(std::filesystem::path dataDir);
  ~StoredCloudTree() override;  // finishes the last save

  // One line when the file was damaged and set aside at opening, else empty.
  const std::string& Notice() const;
  // Waits until every change so far is on disk.
  void Flush();

  void Read(const CloudPath& path, ReadDone done) override;
  void Commit(CloudTransaction transaction, CommitDone done) override;
  void Add(const CloudPath& path, int64_t amount, WriteDone done) override;
  std::unique_ptr<CloudSubscription> Subscribe(const CloudPath& path, Changed changed) override;

 private:
  struct State;
  void Publish();
  std::shared_ptr<State> state_;
};

}  // namespace baize
