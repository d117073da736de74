/*
 * Turns a picture link into bytes, going to the network last. Download refuses links of other
 * kinds, then asks GetImage for a bundled or cached file and, if it can be read, answers before
 * returning. Otherwise a web link goes to HttpFetch, and its body must decode as a picture before
 * Store caches it and the caller receives it. GetImage never fetches, so a web picture shows up
 * there only once a Download has stored it.
 */
#include "online/image_downloader.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/image_codec.h"
#include "engine/world.h"
#include "online/http_fetch.h"

namespace baize {

namespace {

// An empty file gives an empty string; nullopt means that it could not be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool IsBundled(std::string_view url) { return url.starts_with(WebImageDownloader::kBundlePrefix); }

struct SharedDownloader {
  std::unique_ptr<WebImageDownloader> downloader;
};

}  // namespace

WebImageDownloader& WebImageDownloader::GetInstance() {
  engine::World& world = engine::World::Current();
  std::unique_ptr<WebImageDownloader>& made = world.Singleton<SharedDownloader>().downloader;
  if (!made) made = std::make_unique<WebImageDownloader>(world.Options().dataDir / "image-cache");
  return *made;
}

WebImageDownloader::WebImageDownloader(std::filesystem::path cacheDir, double timeOutSeconds)
    : cacheDir_(std::move(cacheDir)), timeOutSeconds_(timeOutSeconds) {}

std::filesystem::path WebImageDownloader::CacheFile(const std::string& url) const {
  return cacheDir_ / (UrlDigest(url) + ".img");
}

std::optional<std::filesystem::path> WebImageDownloader::GetImage(const std::string& url) const {
  if (IsBundled(url)) {
    // The resources look up by their own index, so "../" leads nowhere outside the assets.
    return engine::World::Current().GetResources().Find(std::string_view(url).substr(kBundlePrefix.size()));
  }
  if (!IsWebLink(url)) return std::nullopt;
  std::error_code error;
  std::filesystem::path file = CacheFile(url);
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

void WebImageDownloader::Download(const std::string& url,
                                  std::function<void(std::string bytes, std::string error)> done) {
  if (!IsBundled(url) && !IsWebLink(url)) {
    done({}, "not a web link or bundled picture: " + url);
    return;
  }
  // A cached file that cannot be read is no failure yet: a web link falls through to a fresh
  // fetch, a bundled one ends just below.
  if (std::optional<std::filesystem::path> file = GetImage(url)) {
    if (std::optional<std::string> bytes = ReadFile(*file)) {
      done(std::move(*bytes), {});
      return;
    }
  }
  if (IsBundled(url)) {
    done({}, "no bundled picture " + url);
    return;
  }
  HttpRequest request;
  request.url = url;
  request.timeOutSeconds = timeOutSeconds_;
  // Held weakly, so a pending request does not count as a living downloader. Once the downloader
  // is gone, done is not called at all.
  std::weak_ptr<const WebImageDownloader*> self = self_;
  HttpFetch(request, [self, url, done = std::move(done)](HttpAnswer answer) {
    auto alive = self.lock();
    if (!alive) return;
    // Checked before Store, because GetImage later asks only whether the file exists: an error
    // page sent with status 200 would otherwise be served from the cache from then on.
    if (answer.error.empty() && !engine::DecodeImage(answer.body)) answer.error = "not a picture";
    if (!answer.error.empty()) {
      done({}, std::move(answer.error));
      return;
    }
    (*alive)->Store(url, answer.body);
    // Moved only after Store has used the bytes. A failed store just logs, so the caller still
    // gets the picture.
    done(std::move(answer.body), {});
  });
}

void WebImageDownloader::Store(const std::string& url, const std::string& bytes) const {
  std::error_code error;
  std::filesystem::create_directories(cacheDir_, error);
  const std::filesystem::path file = CacheFile(url);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The inner block closes the stream before the rename, which Windows may refuse for an open
    // file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  // Renamed over, so a cut-off write never stands as a picture.
  if (!error) std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    engine::World::Current().GetLog().Warning("picture not cached: " + url);
  }
}

}  // namespace baize
