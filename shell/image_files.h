// Pictures kept on the device (the promoted games' icons, avatars), and the border finders of
// the image trimmer.
//
// A picture is named by a relative path inside the "images" folder of the player's data. Each
// part of the name is letters, digits, '.', '_' or '-', and does not start with '.'; any other
// name (absolute, "..", a drive, a backslash) is refused with a warning, so a name made from
// outside text can never reach a file elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"

namespace baize::Utility {

// The file a picture's name stands for, or nothing for a refused name.
std::optional<std::filesystem::path> ImageFile(std::string_view name);

// Writes the bytes, making the folder and replacing the file; failures are logged, not thrown.
void saveImage(std::string_view path, std::string_view bytes);  // NOLINT(readability-identifier-naming)
// The file's bytes, or nothing (logged) when its folder or the file is missing or unreadable.
std::optional<std::string> LoadImage(std::string_view path);
// Fetches url and, if it came without error, saves it at savePath 0.1 s later.
engine::Routine DownloadImage(std::string url, std::string savePath);

// Pixels with row 0 at the bottom, as textures are read.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<engine::Color> pixels;  // row by row, width per row
  engine::Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

// White counts as background.
bool IsPixelTransparent(engine::Color color);
// The first row or column, scanning inwards from that side, that holds a pixel other than
// background; 0 when there is none.
int FindTop(const PixelImage& image);
int FindBottom(const PixelImage& image);
int FindLeft(const PixelImage& image);
int FindRight(const PixelImage& image);

}  // namespace baize::Utility
