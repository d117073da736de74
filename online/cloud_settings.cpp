/*
 * Reads the JSON settings file into the address and sign-in data of the server, checking each part
 * as it goes. A missing file gives default settings and no error. A refused address is cleared,
 * which makes Shared() false, while a refused password leaves the address in use.
 */
#include "online/cloud_settings.h"

#include <fstream>
#include <sstream>

#include "online/cloud_json.h"

namespace baize {

CloudSettings CloudSettings::Load(const std::filesystem::path& dataDir) {
  CloudSettings settings;
  std::ifstream in(dataDir / kFileName, std::ios::binary);
  if (!in) return settings;
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<AnyValue> read = CloudJson::Read(text.str());
  const auto* dict = read ? std::get_if<AnyDict>(&*read) : nullptr;
  if (dict == nullptr) {
    settings.error = std::string(kFileName) + " is not a JSON object; the cloud stays on this device";
    return settings;
  }
  // A missing key and a value of another type both read as an empty string, so a number given as
  // the password counts as none.
  auto text_of = [dict](const char* key) {
    const AnyValue* value = dict->Find(key);
    const auto* found = value ? std::get_if<std::string>(value) : nullptr;
    return found ? *found : std::string();
  };
  // Slashes at the end are taken off below, since endpoints that start with a slash are appended
  // to the address.
  settings.server.address = text_of("address");
  while (!settings.server.address.empty() && settings.server.address.back() == '/') settings.server.address.pop_back();
  settings.server.user = text_of("user");
  settings.server.password = text_of("password");
  // As with other password files, one that others may read is not trusted with the secret.
  const auto others = std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  // If the status cannot be read, the permissions come back as unknown, with all bits set, and the
  // password is dropped too.
  std::error_code ignored;
  const auto perms = std::filesystem::status(dataDir / kFileName, ignored).permissions();
  if (!settings.server.password.empty() && (perms & others) != std::filesystem::perms::none) {
    settings.server.password.clear();
    settings.error =
        std::string(kFileName) + " holds a password but others may read it (chmod 600); signing in without it";
  }
  settings.server.caFile = text_of("caFile");
  const bool known = settings.server.address.empty() || settings.server.address.starts_with("http://") ||
                     settings.server.address.starts_with("https://");
  if (!known) {
    settings.error = std::string(kFileName) + ": the address must start with http:// or https://";
    settings.server.address.clear();
  }
  return settings;
}

}  // namespace baize
