#include "engine/qt/art_cache.h"

#include "engine/resources.h"

namespace baize::engine {

namespace {
size_t BytesOf(const QImage& image) { return static_cast<size_t>(image.sizeInBytes()); }
}  // namespace

QImage ArtCache::Get(const std::string& path) {
  // Kept by the file found, so that every spelling of a path shares one picture.
  std::optional<std::filesystem::path> file = resources_.Find(path);
  if (!file) return {};
  const std::string key = file->string();
  {
    std::lock_guard lock(mutex_);
    if (auto it = byPath_.find(key); it != byPath_.end()) {
      recent_.splice(recent_.begin(), recent_, it->second);
      return it->second->second;
    }
  }
  // Decoded outside the lock: another thread's picture need not wait for this one.
  QImage image(QString::fromStdString(key));
  // Drawn premultiplied: converted once here, not again for every item that shows it.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  std::lock_guard lock(mutex_);
  ++decodes_;
  if (image.isNull()) return image;
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second->second;  // decoded meanwhile
  recent_.emplace_front(key, image);
  byPath_[key] = recent_.begin();
  bytes_ += BytesOf(image);
  Trim();
  return image;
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
  QImage image = cache_.Get(id.toStdString());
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
  return image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace baize::engine
