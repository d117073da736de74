// The shared art: decoded once, the idle pictures kept least-recently-asked-last within its
// budget, and served to the look's Image items scaled as a file would be.
#include "engine/qt/art_cache.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickWindow>
#include <filesystem>
#include <random>
#include <string>

#include "engine/qt/sprite_item.h"
#include "engine/resources.h"
#include "tests/support/qt_stage.h"

namespace baize::engine {
namespace {

class ArtCacheTest : public ::testing::Test {
 protected:
  ArtCacheTest() {
    testing::EnsureQtApp();
    dir_ = std::filesystem::temp_directory_path() / ("baize-art-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dir_ / "art");
    // 100 x 100 ARGB: 40,000 bytes decoded each.
    for (const char* name : {"a", "b", "c"}) Save(std::string("art/") + name + ".png", QSize(100, 100));
    Save("art/wide.png", QSize(200, 100));
    resources_ = std::make_unique<Resources>(dir_);
  }
  ~ArtCacheTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  void Save(const std::string& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40, 128));
    ASSERT_TRUE(image.save(QString::fromStdString((dir_ / path).string())));
  }

  std::filesystem::path dir_;
  std::unique_ptr<Resources> resources_;
};

// Only pictures that nothing shows count against the budget: one still shown is in memory
// anyway, and letting it go would decode a second copy the next time it is asked for.
TEST_F(ArtCacheTest, DecodesOnceAndLetsTheLeastRecentIdlePicturesGoPastItsBudget) {
  ArtCache cache(*resources_, 60'000);  // room for one idle picture beside the latest
  const QImage a = cache.Get("art/a");  // shown throughout
  cache.Get("art/B.png");               // any case, with or without extension
  EXPECT_EQ(cache.Decodes(), 2U);
  EXPECT_EQ(cache.Get("ART/a.png").cacheKey(), a.cacheKey()) << "the same decoded picture, shared";
  EXPECT_EQ(cache.Decodes(), 2U);

  cache.Get("art/c");
  cache.Get("art/wide");  // b and c lie idle past the budget: b was asked for less recently
  EXPECT_EQ(cache.Count(), 3U);
  EXPECT_EQ(cache.Bytes(), 40'000U * 2 + 80'000U);
  cache.Get("art/c");
  EXPECT_EQ(cache.Get("art/a").cacheKey(), a.cacheKey()) << "the oldest, kept while it is shown";
  EXPECT_EQ(cache.Decodes(), 4U) << "a and c were kept";
  EXPECT_FALSE(cache.Get("art/b").isNull());
  EXPECT_EQ(cache.Decodes(), 5U) << "b was let go and is read again";

  EXPECT_TRUE(cache.Get("art/none").isNull());
  EXPECT_EQ(cache.Count(), 3U) << "wide, idle and least recent, made room for b";
}

// A picture turns idle when its last item lets go, long after it was asked for: the look between
// frames lets it go then, rather than at the next decode.
TEST_F(ArtCacheTest, LetsGoOfThePicturesThatTurnedIdleSinceTheyWereAskedFor) {
  ArtCache cache(*resources_, 60'000);  // room for one idle picture
  {
    const QImage shown[] = {cache.Get("art/a"), cache.Get("art/b"), cache.Get("art/c")};
    EXPECT_EQ(cache.LetIdleGo(), 0U) << "all three still shown";
  }
  EXPECT_EQ(cache.LetIdleGo(), 80'000U) << "a and b, the least recently asked for";
  EXPECT_EQ(cache.Count(), 1U);
  cache.Get("art/c");
  EXPECT_EQ(cache.Decodes(), 3U) << "c was kept";
}

TEST_F(ArtCacheTest, KeepsAPictureBiggerThanTheBudgetOnlyWhileItIsTheLatest) {
  ArtCache cache(*resources_, 10'000);
  EXPECT_FALSE(cache.Get("art/a").isNull());
  EXPECT_EQ(cache.Count(), 1U);
  cache.Get("art/b");
  EXPECT_EQ(cache.Count(), 1U);
  cache.Get("art/b");
  EXPECT_EQ(cache.Decodes(), 2U);
}

TEST_F(ArtCacheTest, ServesTheLookFittedInsideItsSourceSizeAndNeverEnlarged) {
  ArtCache cache(*resources_);
  ArtImageProvider provider(cache);
  struct Case {
    const char* id;
    QSize requested;
    QSize expected;
  } cases[] = {
      {"art/wide.png", QSize(), QSize(200, 100)},         {"art/wide.png", QSize(100, 100), QSize(100, 50)},
      {"art/wide.png", QSize(50, 0), QSize(50, 25)},      {"art/wide.png", QSize(0, 20), QSize(40, 20)},
      {"art/wide.png", QSize(400, 400), QSize(200, 100)}, {"art/a.png", QSize(88, 88), QSize(88, 88)},
  };
  for (const Case& c : cases) {
    QSize original;
    QImage image = provider.requestImage(QString::fromLatin1(c.id), &original, c.requested);
    EXPECT_EQ(image.size(), c.expected) << c.id << " at " << c.requested.width() << "x" << c.requested.height();
    EXPECT_EQ(original, QImage(QString::fromStdString((dir_ / c.id).string())).size()) << c.id;
  }
  EXPECT_EQ(cache.Decodes(), 2U) << "one decode a file, whatever the sizes asked";
  QSize original;
  EXPECT_EQ(provider.requestImage("art/a.png", &original, QSize(88, 88)).cacheKey(),
            provider.requestImage("art/A", &original, QSize(88, 88)).cacheKey())
      << "a picture at one size is scaled once and shared";
}

TEST_F(ArtCacheTest, KeepsOnlyTheSizeShown) {
  ArtCache cache(*resources_);
  ArtImageProvider provider(cache);
  QSize original;
  EXPECT_EQ(provider.requestImage("art/a.png", &original, QSize(50, 50)).size(), QSize(50, 50));
  EXPECT_EQ(original, QSize(100, 100));
  EXPECT_EQ(cache.Bytes(), 50U * 50 * 4) << "the full picture is not kept beside the one shown";
}

// A sprite takes its art at the size it draws it and only while it is shown: a card face drawn at
// half the art's size holds a quarter of its bytes, and a hidden card holds none.
TEST_F(ArtCacheTest, ASpriteHoldsItsArtAtTheSizeItDrawsAndNoneWhileHidden) {
  ArtCache cache(*resources_, 0);  // every idle picture but the latest goes
  QQuickWindow window;
  auto* sprite = new SpriteItem(window.contentItem());
  sprite->setSize(QSizeF(50, 50));
  sprite->SetArt(cache, "art/a", QSize(100, 100));
  EXPECT_EQ(cache.Bytes(), 50U * 50 * 4) << "drawn at half size: only the half-size copy is kept";
  cache.Get("art/b");  // the latest, which stays whatever the budget
  EXPECT_EQ(cache.LetIdleGo(), 0U) << "the copy shown is held";
  sprite->setVisible(false);
  EXPECT_EQ(cache.LetIdleGo(), 50U * 50 * 4) << "a hidden sprite holds no art";
  EXPECT_EQ(sprite->NaturalSize(), QSize(100, 100)) << "it still sizes its node by the art";
  sprite->setVisible(true);
  sprite->setSize(QSizeF(200, 200));
  cache.Get("art/c");
  cache.LetIdleGo();
  EXPECT_EQ(cache.Bytes(), 100U * 100 * 4 * 2) << "drawn larger than the art: the art itself is held, beside c";
  delete sprite;
}

}  // namespace
}  // namespace baize::engine
