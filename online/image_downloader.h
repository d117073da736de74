// WebImageDownloader: the one fetcher of pictures, for avatars and the promoted games' icons.
// It takes web links (http, https) and bundled pictures ("bundled:" and a path in the assets),
// nothing else. Web pictures are kept in a disk cache in the data folder, each under the digest
// of its link, so no link can name a file; only a whole picture is kept, never a failure.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/cloud_seed.h"
#include "shell/ui_hooks.h"

namespace baize {

class WebImageDownloader final : public ImageDownloader {
 public:
  static constexpr double kTimeOutSeconds = 10;
  static constexpr std::string_view kBundlePrefix = kBundledPicture;

  // The one of this world, caching in the data folder's "image-cache".
  static WebImageDownloader& GetInstance();

  // cacheDir: where fetched pictures are kept.
  explicit WebImageDownloader(std::filesystem::path cacheDir, double timeOutSeconds = kTimeOutSeconds);

  // A cached or bundled picture answers at once; a web link once fetched, or with its failure.
  void Download(const std::string& url, std::function<void(std::string bytes, std::string error)> done) override;

  // The file that shows the picture now: the bundled one, or the cached copy; none before a
  // web picture has been fetched, or for a link of any other kind.
  std::optional<std::filesystem::path> GetImage(const std::string& url) const;
  bool HasImage(const std::string& url) const { return GetImage(url).has_value(); }
  std::filesystem::path CacheFile(const std::string& url) const;

 private:
  void Store(const std::string& url, const std::string& bytes) const;

  std::filesystem::path cacheDir_;
  double timeOutSeconds_;
  // An answer that comes after the downloader has gone is dropped.
  std::shared_ptr<const WebImageDownloader*> self_ = std::make_shared<const WebImageDownloader*>(this);
};

}  // namespace baize
