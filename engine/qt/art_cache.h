// The table art, decoded once and shared: sprites and the look's Image items (through the
// "image://art/" provider) take the same decoded picture, so a table opened again, or a second
// table with the same cards and chips, decodes nothing. The pictures nothing shows, least
// recently asked for first, are let go once their decoded bytes pass the budget; one still
// shown is kept whatever its size, as its items hold it anyway; the host looks again between
// frames for the pictures that turned idle since.
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace baize::engine {

class Resources;

class ArtCache {
 public:
  // Room for some of the table before, beside what the table shows.
  static constexpr size_t kDefaultBudgetBytes = size_t{16} << 20;

  explicit ArtCache(const Resources& resources, size_t budgetBytes = kDefaultBudgetBytes)
      : resources_(resources), budget_(budgetBytes) {}

  // The decoded picture by resource path (with or without extension, any case); a missing or
  // unreadable one is null, and is read again next time.
  QImage Get(const std::string& path);
  // The same, scaled smoothly to exactly that size and kept at that size alone.
  QImage Get(const std::string& path, QSize size);
  // The picture's own size, without decoding it; empty when there is none.
  QSize SizeOf(const std::string& path);

  // Lets go of the idle pictures past the budget. A picture turns idle when its last item goes,
  // long after it was asked for: a table that shows every card in turn, or a closed menu's icons,
  // would otherwise stay kept whole until the next decode. Gives the bytes let go.
  size_t LetIdleGo();

  // All that is kept, shown or not.
  size_t Bytes() const;
  size_t Count() const;
  // Files decoded so far: a second request of a kept picture adds nothing.
  size_t Decodes() const;

 private:
  using Entry = std::pair<std::string, QImage>;
  std::optional<QImage> Find(const std::string& key);
  QImage Keep(const std::string& key, QImage image);
  QImage Decode(const std::string& file);
  size_t Trim();

  const Resources& resources_;
  const size_t budget_;
  // The image provider may ask from Qt's loader threads.
  mutable std::mutex mutex_;
  std::list<Entry> recent_;  // most recently asked first
  std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
  size_t bytes_ = 0;
  size_t decodes_ = 0;
};

// Serves "image://art/PATH" from the cache, scaled to an Image's sourceSize as a file would be:
// fitted inside it, never enlarged.
class ArtImageProvider final : public QQuickImageProvider {
 public:
  explicit ArtImageProvider(ArtCache& cache) : QQuickImageProvider(QQuickImageProvider::Image), cache_(cache) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  ArtCache& cache_;
};

}  // namespace baize::engine
