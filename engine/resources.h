// Resources found by path without extension, ignoring case and the direction of slashes:
// "cardBack/CardBack", "cardback/cardBack" and "Sounds\win" all find their file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace baize::engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  bool Exists(std::string_view path) const { return Find(path).has_value(); }
  // The whole text of a resource, or nothing.
  std::optional<std::string> LoadText(std::string_view path) const;
  // The resource paths inside a folder, in natural order ("card2" before "card10").
  std::vector<std::string> ListFolder(std::string_view folder) const;

  static std::string Normalise(std::string_view path);

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::filesystem::path> index_;
};

}  // namespace baize::engine
