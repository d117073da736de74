// Text by key, in one chosen language.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace baize::engine {

class Resources;

class Localization {
 public:
  // Reads "texts/<language>" (a JSON object of key to text) from the resources.
  Localization(const Resources& resources, std::string language);
  // The text of the key, or the key itself when there is none.
  std::string Get(std::string_view key) const;
  const std::string& Language() const { return language_; }

 private:
  std::string language_;
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace baize::engine
