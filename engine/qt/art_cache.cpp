#include "engine/qt/art_cache.h"

#include <QImageReader>
#include <iterator>

#include "engine/resources.h"

namespace baize::engine {

namespace {
size_t BytesOf(const QImage& image) { return static_cast<size_t>(image.sizeInBytes()); }
}  // namespace

std::optional<QImage> ArtCache::Find(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = byPath_.find(key);
  if (it == byPath_.end()) return std::nullopt;
  recent_.splice(recent_.begin(), recent_, it->second);
  return it->second->second;
}

QImage ArtCache::Keep(const std::string& key, QImage image) {
  std::lock_guard lock(mutex_);
  if (image.isNull()) return image;
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second->second;  // made meanwhile
  recent_.emplace_front(key, image);
  byPath_[key] = recent_.begin();
  bytes_ += BytesOf(image);
  Trim();
  return image;
}

QImage ArtCache::Decode(const std::string& file) {
  QImage image(QString::fromStdString(file));
  // Drawn premultiplied: converted once here, not again for every item that shows it.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  std::lock_guard lock(mutex_);
  ++decodes_;
  return image;
}

QImage ArtCache::Get(const std::string& path) {
  // Kept by the file found, so that every spelling of a path shares one picture.
  std::optional<std::filesystem::path> file = resources_.Find(path);
  if (!file) return {};
  const std::string key = file->string();
  if (std::optional<QImage> kept = Find(key)) return *kept;
  // Decoded outside the lock: another thread's picture need not wait for this one.
  return Keep(key, Decode(key));
}

QImage ArtCache::Get(const std::string& path, QSize size) {
  std::optional<std::filesystem::path> file = resources_.Find(path);
  if (!file || size.isEmpty()) return Get(path);
  const std::string fullKey = file->string();
  const std::string key = fullKey + "@" + std::to_string(size.width()) + "x" + std::to_string(size.height());
  if (std::optional<QImage> kept = Find(key)) return *kept;
  // Only the size shown is kept: the full picture stays only if something draws it whole.
  std::optional<QImage> full = Find(fullKey);
  QImage source = full ? *full : Decode(fullKey);
  if (source.isNull() || source.size() == size) return full ? source : Keep(fullKey, source);
  return Keep(key, source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

size_t ArtCache::LetIdleGo() {
  std::lock_guard lock(mutex_);
  return Trim();
}

size_t ArtCache::Trim() {
  // Only pictures that nothing shows count against the budget: one still on screen stays in
  // memory anyway, and letting it go here would only decode a second copy when it is next asked
  // for (a card turned over, say), in the middle of a frame.
  // Asked between every two frames: while all that is kept fits, nothing idle can pass it.
  if (bytes_ <= budget_) return 0;
  size_t idle = 0;
  for (const Entry& entry : recent_) {
    if (entry.second.isDetached()) idle += BytesOf(entry.second);
  }
  size_t freed = 0;
  // The picture asked for most recently stays, however big.
  for (auto it = recent_.empty() ? recent_.end() : std::prev(recent_.end()); idle > budget_ && it != recent_.begin();) {
    auto older = std::prev(it);
    if (it->second.isDetached()) {
      idle -= BytesOf(it->second);
      bytes_ -= BytesOf(it->second);
      freed += BytesOf(it->second);
      byPath_.erase(it->first);
      recent_.erase(it);
    }
    it = older;
  }
  return freed;
}

QSize ArtCache::SizeOf(const std::string& path) {
  std::optional<std::filesystem::path> file = resources_.Find(path);
  if (!file) return {};
  if (std::optional<QImage> kept = Find(file->string())) return kept->size();
  return QImageReader(QString::fromStdString(file->string())).size();
}

size_t ArtCache::Bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

size_t ArtCache::Count() const {
  std::lock_guard lock(mutex_);
  return recent_.size();
}

size_t ArtCache::Decodes() const {
  std::lock_guard lock(mutex_);
  return decodes_;
}

QImage ArtImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const std::string path = id.toStdString();
  const int width = requestedSize.width();
  const int height = requestedSize.height();
  if (width <= 0 && height <= 0) {
    QImage image = cache_.Get(path);
    if (size) *size = image.size();
    return image;
  }
  // The file's own size, read from its header: the picture is decoded only at the size shown.
  const QSize original = cache_.SizeOf(path);
  if (size) *size = original;
  if (original.isEmpty()) return {};
  QSize wanted = original;
  if (width > 0 && height > 0) {
    wanted.scale(requestedSize, Qt::KeepAspectRatio);
  } else if (width > 0) {
    wanted = QSize(width, original.height() * width / original.width());
  } else {
    wanted = QSize(original.width() * height / original.height(), height);
  }
  if (wanted.isEmpty() || wanted.width() >= original.width() || wanted.height() >= original.height()) {
    return cache_.Get(path);
  }
  // The same card at the same size is scaled once, whichever table shows it.
  return cache_.Get(path, wanted);
}

}  // namespace baize::engine
