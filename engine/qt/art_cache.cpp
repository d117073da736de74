#include "engine/qt/art_cache.h"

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

QImage ArtCache::Get(const std::string& path) {
  // Kept by the file found, so that every spelling of a path shares one picture.
  std::optional<std::filesystem::path> file = resources_.Find(path);
  if (!file) return {};
  const std::string key = file->string();
  if (std::optional<QImage> kept = Find(key)) return *kept;
  // Decoded outside the lock: another thread's picture need not wait for this one.
  QImage image(QString::fromStdString(key));
  // Drawn premultiplied: converted once here, not again for every item that shows it.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  {
    std::lock_guard lock(mutex_);
    ++decodes_;
  }
  return Keep(key, std::move(image));
}

QImage ArtCache::Get(const std::string& path, QSize size) {
  QImage full = Get(path);
  if (full.isNull() || size == full.size() || size.isEmpty()) return full;
  const std::string key =
      resources_.Find(path)->string() + "@" + std::to_string(size.width()) + "x" + std::to_string(size.height());
  if (std::optional<QImage> kept = Find(key)) return *kept;
  return Keep(key, full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ArtCache::Trim() {
  // The picture just asked for stays, however big.
  while (bytes_ > budget_ && recent_.size() > 1) {
    bytes_ -= BytesOf(recent_.back().second);
    byPath_.erase(recent_.back().first);
    recent_.pop_back();
  }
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
  QImage image = cache_.Get(path);
  if (size) *size = image.size();
  const int width = requestedSize.width();
  const int height = requestedSize.height();
  if (image.isNull() || (width <= 0 && height <= 0)) return image;
  QSize wanted = image.size();
  if (width > 0 && height > 0) {
    wanted.scale(requestedSize, Qt::KeepAspectRatio);
  } else if (width > 0) {
    wanted = QSize(width, image.height() * width / image.width());
  } else {
    wanted = QSize(image.width() * height / image.height(), height);
  }
  if (wanted.isEmpty() || wanted.width() >= image.width() || wanted.height() >= image.height()) return image;
  // The same card at the same size is scaled once, whichever table shows it.
  return cache_.Get(path, wanted);
}

}  // namespace baize::engine
