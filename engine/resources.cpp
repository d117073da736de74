/*
 * Scans a folder tree once, in the constructor, and answers later lookups from that index. Keys
 * are relative paths without extension, and both keys and queries go through Normalise, so they
 * meet in one spelling. Files added on disk afterwards are not found, while LoadText reads the
 * contents afresh on each call.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace baize::engine {

// Dropping leading slashes makes rooted and relative spellings equal: "\Sounds\Win" and
// "sounds/win" give the same key. The cast to unsigned char is needed because tolower is undefined
// for other negative values.
std::string Resources::Normalise(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    out.push_back(c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
  return out;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code error;
  // A missing root leaves the index empty, so lookups find nothing instead of the constructor
  // throwing.
  if (!std::filesystem::is_directory(root_, error)) return;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    const auto extension = it->path().extension();
    // Licences and notes beside the art are no resources: a sheet of 52 cards stays 52.
    if (!it->is_regular_file() || extension.empty() || extension == ".md") continue;
    files.push_back(it->path());
  }
  // Sorted, so that when two files share a name the same one wins on every machine.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::filesystem::path relative = std::filesystem::relative(file, root_);
    relative.replace_extension();
    // emplace keeps the entry already there: of "win.ogg" and "win.wav" the first in sorted order
    // stays.
    index_.emplace(Normalise(relative.generic_string()), file);
  }
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) const {
  auto normal = Normalise(path);
  // A dot starts an extension only in the last path part. The full key is tried afterwards, since
  // a name may hold a dot itself: "card.v2.png" is indexed as "card.v2".
  if (auto dot = normal.find_last_of('.'); dot != std::string::npos && normal.find('/', dot) == std::string::npos) {
    if (auto it = index_.find(normal.substr(0, dot)); it != index_.end()) return it->second;
  }
  if (auto it = index_.find(normal); it != index_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto file = Find(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {
// "card2" < "card10": digits compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ie = i;
      size_t je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      const auto na = std::stoull(a.substr(i, ie - i));
      const auto nb = std::stoull(b.substr(j, je - j));
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One text has run out, and the shorter rest sorts first: "card" before "card1".
  return a.size() - i < b.size() - j;
}
}  // namespace

std::vector<std::string> Resources::ListFolder(std::string_view folder) const {
  std::string prefix = Normalise(folder);
  // Without the slash, folder "card" would also pick up a top-level file "card2". An empty folder
  // lists the root's own files.
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  std::vector<std::string> out;
  for (const auto& [key, file] : index_) {
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos) out.push_back(key);
  }
  std::sort(out.begin(), out.end(), NaturalLess);
  return out;
}

}  // namespace baize::engine
