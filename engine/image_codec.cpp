/*
 * Converts between image file bytes and float pixels by way of QImage. Both directions use
 * RGBA8888, whose bytes run red, green, blue, alpha, and both turn the rows over, because QImage
 * counts them from the top and RasterImage from the bottom.
 */
#include "engine/image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cmath>
#include <cstddef>

namespace baize::engine {

namespace {
constexpr float kChannel = 255.F;
}

std::optional<RasterImage> DecodeImage(std::string_view bytes) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
    return std::nullopt;
  }
  // Files decode to various layouts; the loop below relies on exactly 4 bytes per pixel.
  image = image.convertToFormat(QImage::Format_RGBA8888);
  RasterImage out;
  out.width = image.width();
  out.height = image.height();
  out.pixels.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  // An image 3 rows high is read in the order 2, 1, 0.
  for (int y = out.height - 1; y >= 0; --y) {
    const uchar* row = image.constScanLine(y);
    for (ptrdiff_t x = 0; x < out.width; ++x) {
      const uchar* p = row + 4 * x;
      out.pixels.push_back({static_cast<float>(p[0]) / kChannel, static_cast<float>(p[1]) / kChannel,
                            static_cast<float>(p[2]) / kChannel, static_cast<float>(p[3]) / kChannel});
    }
  }
  return out;
}

// Needs at least width * height pixels, with channels from 0 to 1: a larger one would not fit its
// byte.
std::string EncodePng(const RasterImage& image) {
  QImage qimage(image.width, image.height, QImage::Format_RGBA8888);
  for (int y = 0; y < image.height; ++y) {
    uchar* row = qimage.scanLine(image.height - 1 - y);
    for (int x = 0; x < image.width; ++x) {
      const Color& c = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + x];
      const float channels[4] = {c.r, c.g, c.b, c.a};
      // Rounding gives a decoded byte back unchanged, where truncation could lose one to float
      // error.
      for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<uchar>(std::lround(channels[k] * kChannel));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  qimage.save(&buffer, "PNG");
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace baize::engine
