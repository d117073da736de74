/*
 * Stores and fetches picture files by name and finds the edges of the drawn area in a pixel grid.
 * Saving, loading and downloading all resolve the name through ImageFile first, so its check
 * stands before each file access; a download waits frame by frame for its answer and then hands
 * the bytes to saveImage. The edge finders touch no files and share one test for background
 * pixels.
 */
#include "shell/image_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/world.h"
#include "shell/ui_hooks.h"

namespace baize::Utility {

namespace {

constexpr double kSaveDelaySeconds = 0.1;
// Far below one step of an 8-bit channel (1/255, about 0.004), so 254/255 already differs from
// white.
constexpr float kColorEpsilon = 1e-5F;

// The empty test refuses leading, doubled and trailing slashes; the leading-dot test refuses "."
// and "..".
bool IsPlainPart(std::string_view part) {
  if (part.empty() || part.front() == '.') return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    // The cast matters because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

std::string Backslashed(std::string_view path) {
  std::string shown(path);
  std::replace(shown.begin(), shown.end(), '/', '\\');
  return shown;
}

engine::Log& Log() { return engine::World::Current().GetLog(); }

bool IsBackground(const PixelImage& image, int x, int y) { return IsPixelTransparent(image.At(x, y)); }

bool RowHasInk(const PixelImage& image, int y) {
  for (int x = 0; x < image.width; ++x) {
    if (!IsBackground(image, x, y)) return true;
  }
  return false;
}

bool ColumnHasInk(const PixelImage& image, int x) {
  for (int y = 0; y < image.height; ++y) {
    if (!IsBackground(image, x, y)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::filesystem::path> ImageFile(std::string_view name) {
  std::filesystem::path file = engine::World::Current().Options().dataDir / "images";
  size_t begin = 0;
  while (true) {
    const size_t end = name.find('/', begin);
    const std::string_view part = name.substr(begin, end == std::string_view::npos ? end : end - begin);
    // Checked before it is appended, since path's /= lets an absolute part replace everything
    // built so far. "icons/a.png" is tested as "icons", then "a.png".
    if (!IsPlainPart(part)) {
      Log().Warning("refused picture name '" + std::string(name) + "'");
      return std::nullopt;
    }
    file /= std::string(part);
    if (end == std::string_view::npos) return file;
    begin = end + 1;
  }
}

void saveImage(std::string_view path, std::string_view bytes) {  // NOLINT(readability-identifier-naming)
  const std::optional<std::filesystem::path> file = ImageFile(path);
  if (!file) return;
  std::error_code error;
  std::filesystem::create_directories(file->parent_path(), error);
  // Written beside and renamed over, so a half-written picture never replaces a whole one.
  std::filesystem::path partial = *file;
  // += extends the file name ("a.png.partial") where /= would add a folder level; staying in the
  // same folder lets the rename replace the target directly.
  partial += ".partial";
  if (!error) {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may fail to reach the disk only at this point.
    out.close();
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(partial, *file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    Log().Warning("Failed To Save Data to: " + Backslashed(path));
    Log().Warning("Error: " + error.message());
  }
}

std::optional<std::string> LoadImage(std::string_view path) {
  const std::optional<std::filesystem::path> file = ImageFile(path);
  if (!file) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_directory(file->parent_path(), error)) {
    Log().Warning("Directory does not exist");
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(*file, error)) {
    Log().Info("File does not exist");
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    Log().Warning("Failed To Load Data from: " + Backslashed(path));
    Log().Warning("Error: the file could not be read");
    return std::nullopt;
  }
  // An empty file yields an empty string, which is distinct from nothing.
  return bytes;
}

// The strings are taken by value because the routine outlives the call that starts it.
engine::Routine DownloadImage(std::string url, std::string savePath) {
  struct Answer {
    bool done = false;
    std::string bytes;
    std::string error;
  };
  // Shared with the callback, so an answer arriving after the routine is gone still has somewhere
  // to be written.
  auto answer = std::make_shared<Answer>();
  if (ImageDownloader* images = UiHooks::Get().images) {
    images->Download(
        url, [answer](std::string bytes, std::string error) { *answer = {true, std::move(bytes), std::move(error)}; });
  } else {
    *answer = {true, {}, "no downloader"};
  }
  while (!answer->done) co_await engine::NextFrame();
  // Leaves without touching a picture saved earlier; having no downloader ends here too.
  if (!answer->error.empty()) co_return;
  co_await engine::Seconds(kSaveDelaySeconds);
  saveImage(savePath, answer->bytes);
}

// Alpha must be near 1 as well, so a pixel with alpha 0 counts as ink.
bool IsPixelTransparent(engine::Color color) {
  auto near = [](float a, float b) { return std::abs(a - b) < kColorEpsilon; };
  return near(color.r, 1) && near(color.g, 1) && near(color.b, 1) && near(color.a, 1);
}

// Row 0 needs no test, as 0 is the result either way. With height 4 and rows 3 and 2 blank, ink in
// row 1 gives 1.
int FindTop(const PixelImage& image) {
  for (int y = image.height - 1; y >= 1; --y) {
    if (RowHasInk(image, y)) return y;
  }
  return 0;
}

int FindBottom(const PixelImage& image) {
  for (int y = 0; y < image.height; ++y) {
    if (RowHasInk(image, y)) return y;
  }
  return 0;
}

int FindLeft(const PixelImage& image) {
  for (int x = 0; x < image.width; ++x) {
    if (ColumnHasInk(image, x)) return x;
  }
  return 0;
}

int FindRight(const PixelImage& image) {
  for (int x = image.width - 1; x >= 1; --x) {
    if (ColumnHasInk(image, x)) return x;
  }
  return 0;
}

}  // namespace baize::Utility
