// Image files as pixels, for the few tools that read and write pictures themselves (the
// developer scene's trimmer). Rows run from the bottom up, as textures are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace baize::engine {

struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // row by row from the bottom, width per row
};

// PNG, JPEG and the other formats the platform reads; nothing for bytes it cannot read.
std::optional<RasterImage> DecodeImage(std::string_view bytes);
// The image as a PNG file's bytes.
std::string EncodePng(const RasterImage& image);

}  // namespace baize::engine
