// What a new cloud tree holds, so that a fresh install with no network has a jackpot, a menu and
// an avatar table. The stored tree gets each node that it lacks; a shared server gets the whole
// seed only while its root is empty, so that nothing a server keeps is overwritten.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "online/cloud_database.h"

namespace baize {

// Pictures shipped with the app are named by this prefix and their path below the assets.
inline constexpr const char* kBundledPicture = "bundled:";

// The seeded nodes below the root, in order.
std::vector<std::pair<CloudPath, AnyValue>> CloudSeed();

enum class SeedMode { WhereAbsent, OnlyIntoEmptyRoot };
// Seeds below root; done (may be empty) runs on the main thread once the seed is written or
// refused.
void SeedCloud(CloudDatabase& database, const CloudPath& root, SeedMode mode, std::function<void(bool)> done = {});

}  // namespace baize
