/*
 * Writes a settings file with chosen text and permissions into a fresh data folder for each case,
 * loads it with CloudSettings::Load, and compares the address, the password and whether an error
 * was reported.
 */
#include "online/cloud_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_world.h"

namespace baize {
namespace {

TEST(CloudSettings, ReadsTheServerAndTrustsAPasswordOnlyToAFileOfItsOwner) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    std::filesystem::perms perms;
    const char* address;
    const char* password;
    bool error;
  };
  using P = std::filesystem::perms;
  const P ownerOnly = P::owner_read | P::owner_write;
  const P shared = ownerOnly | P::group_read | P::others_read;
  // Wide permissions are accepted as long as the file holds no password. With one, the password is
  // dropped and an error reported, but the address is still taken. A missing file is no error, and
  // a trailing slash is cut from the address.
  const Case cases[] = {
      {"no file", nullptr, ownerOnly, "", "", false},
      {"not an object", "[1, 2]", ownerOnly, "", "", true},
      {"no scheme", R"({"address": "127.0.0.1:2379"})", ownerOnly, "", "", true},
      {"trailing slash", R"({"address": "http://127.0.0.1:2379/"})", shared, "http://127.0.0.1:2379", "", false},
      {"private password", R"({"address": "https://db", "user": "u", "password": "s3"})", ownerOnly, "https://db", "s3",
       false},
      {"readable password", R"({"address": "https://db", "user": "u", "password": "s3"})", shared, "https://db", "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    const auto file = world.DataDir() / CloudSettings::kFileName;
    if (c.text != nullptr) {
      // The temporary stream closes at the end of this statement, so the text is on disk before
      // the permissions change and Load reads it.
      std::ofstream(file) << c.text;
      std::filesystem::permissions(file, c.perms);
    }
    const CloudSettings settings = CloudSettings::Load(world.DataDir());
    EXPECT_EQ(settings.server.address, c.address);
    EXPECT_EQ(settings.server.password, c.password);
    EXPECT_EQ(!settings.error.empty(), c.error) << settings.error;
  }
}

}  // namespace
}  // namespace baize
