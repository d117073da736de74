// The picture fetcher against a loopback server: web links and bundled pictures only, a
// time-out, and a disk cache that keeps only whole pictures under names no link can steer.
#include "online/image_downloader.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/image_codec.h"
#include "tests/online/loopback_http_server.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// What one download reported. An empty error means success, and done separates an answer from none
// at all.
struct Answer {
  bool done = false;
  std::string bytes;
  std::string error;
};

class WebPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RasterImage red{2, 2, std::vector<engine::Color>(4, engine::Color{1, 0, 0, 1})};
    png = engine::EncodePng(red);
    server.On("/a.png", {200, png});
    server.On("/missing.png", {404, "no"});
    server.On("/page.png", {200, "<html>not a picture</html>"});
    server.On("/silent.png", {200, "", true});
    // Never silent for long, so only a deadline on the whole request ends it.
    server.On("/slow.png", {200, std::string(2000, 'x'), false, 50});
  }
  // The callback writes into a local variable, so the wait below has to last until the answer has
  // come.
  Answer Fetch(const std::string& url) {
    Answer answer;
    downloader.Download(
        url, [&answer](std::string bytes, std::string error) { answer = {true, std::move(bytes), std::move(error)}; });
    EXPECT_TRUE(testing::DeliverUntil([&] { return answer.done; })) << url;
    return answer;
  }
  // The folder may not exist before the first picture is stored, and that counts as no files.
  size_t CachedFiles() const {
    std::error_code ignored;
    if (!std::filesystem::exists(cacheDir, ignored)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(cacheDir), {}));
  }

  // The order of these members matters: cacheDir is built from world, and downloader from
  // cacheDir.
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
  testing::LoopbackHttpServer server;
  std::filesystem::path cacheDir = world.DataDir() / "image-cache";
  WebImageDownloader downloader{cacheDir, 0.5};
  std::string png;
};

TEST_F(WebPictures, AFetchedPictureIsKeptAndServedFromTheCacheOnceTheServerHasGone) {
  const std::string url = server.Url("/a.png");
  const Answer first = Fetch(url);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.bytes, png);
  // From here on only the disk can supply the picture. The request count of 1 confirms that the
  // second fetch did not reach the server.
  server.Close();
  const Answer again = Fetch(url);
  EXPECT_EQ(again.error, "");
  EXPECT_EQ(again.bytes, png);
  EXPECT_EQ(server.Requests("/a.png"), 1);
  EXPECT_EQ(downloader.GetImage(url), downloader.CacheFile(url));
}

TEST_F(WebPictures, AFailureIsNeverCached) {
  // Three kinds of failure: an error status, a 200 whose body is no picture, and a path the server
  // was given no answer for.
  for (const char* path : {"/missing.png", "/page.png", "/nowhere.png"}) {
    const Answer answer = Fetch(server.Url(path));
    EXPECT_NE(answer.error, "") << path;
    EXPECT_EQ(answer.bytes, "") << path;
  }
  EXPECT_EQ(CachedFiles(), 0U);
  EXPECT_EQ(Fetch(server.Url("/missing.png")).error.empty(), false);
  // One request from the loop and one from the line above.
  EXPECT_EQ(server.Requests("/missing.png"), 2) << "asked again, not remembered as failed";
}

TEST_F(WebPictures, ASilentOrTricklingServerEndsInATimeOut) {
  for (const char* path : {"/silent.png", "/slow.png"}) {
    QElapsedTimer timer;
    timer.start();
    const Answer answer = Fetch(server.Url(path));
    EXPECT_NE(answer.error, "") << path;
    // The downloader was given 0.5 seconds. The lower bound, set a little under that, shows that
    // the request was really waited for and not refused at once; the upper one shows that
    // trickling bytes do not extend the deadline.
    EXPECT_GE(timer.elapsed(), 400) << path;
    EXPECT_LT(timer.elapsed(), 3000) << path;
  }
  EXPECT_EQ(CachedFiles(), 0U);
}

TEST_F(WebPictures, NoLinkNamesAFileOutsideTheCache) {
  // If the link's text went into the file name, the "../" parts would climb out of the cache
  // folder. The server is given the same path to answer, so the fetch succeeds and a file is
  // really stored.
  const std::string steering = server.Url("/a.png?x=/../../../escaped");
  server.On("/a.png?x=/../../../escaped", {200, png});
  EXPECT_EQ(Fetch(steering).error, "");
  const std::filesystem::path file = downloader.CacheFile(steering);
  EXPECT_EQ(file.parent_path(), cacheDir);
  // 64 characters of digest and 4 of ending, whatever the length of the link.
  EXPECT_EQ(file.filename().string().size(), 64U + 4U) << "a digest and its ending";
  EXPECT_EQ(CachedFiles(), 1U);
}

TEST_F(WebPictures, OnlyWebLinksAndBundledPicturesAreTaken) {
  // Local paths, another scheme, a bundled name that climbs out of its folder, a bundled name
  // without a picture, and an empty link: each must report an error, give no bytes and have no
  // file to show for it.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "/etc/hostname",
                          "bundled:../../etc/hostname", "bundled:avatars/none", ""}) {
    const Answer answer = Fetch(url);
    EXPECT_NE(answer.error, "") << url;
    EXPECT_EQ(answer.bytes, "") << url;
    EXPECT_EQ(downloader.GetImage(url), std::nullopt) << url;
  }
  const Answer bundled = Fetch("bundled:avatars/avatar_0.png");
  EXPECT_EQ(bundled.error, "");
  EXPECT_TRUE(engine::DecodeImage(bundled.bytes).has_value());
  EXPECT_EQ(CachedFiles(), 0U) << "bundled pictures are read where they are";
}

}  // namespace
}  // namespace baize
