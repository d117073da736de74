/*
 * Builds the list of first values for a cloud tree and writes it below a root in one of two ways.
 * CloudSeed makes pairs of path and value relative to that root, and SeedCloud puts the root in
 * front of each path. In the first way each node is looked up and written by itself; in the other
 * the list is cut into transactions, and the first must be committed before the rest are sent. The
 * callbacks hold the database by reference, so it must outlive them.
 */
#include "online/cloud_seed.h"

#include <memory>
#include <string>

#include "online/server_data_key.h"

namespace baize {

namespace {

using K = ServerDataKey;

constexpr int64_t kPotSeed = 5002;
constexpr int64_t kPotCeiling = 5000000;
// Types are numbered from 0, so 33 gives the names 0 to 32 and, with three settings each, 99
// nodes.
constexpr int kGameTypes = 33;
constexpr int64_t kAdOrder = 2;     // the video network first
constexpr int64_t kRewardMode = 0;  // no rewarded offers
constexpr int64_t kRewardInterval = 3;
constexpr int kAvatars = 6;
// With 45 entries, for example, the parts hold 20, 20 and 5 writes.
constexpr size_t kSeedWritesPerRequest = 20;

struct Edition {
  const char* name;
  int64_t id;
  const char* icon;
  const char* store;
};
constexpr Edition kEditions[] = {
    {"Blackjack", 3, "icons/games/black_jack.png", "https://play.google.com/store/apps/details?id=app.baize.blackjack"},
    {"Spanish 21", 16, "icons/games/spanish21.png",
     "https://play.google.com/store/apps/details?id=app.baize.spanish21"},
    {"Baccarat", 7, "icons/games/baccarat.png", "https://play.google.com/store/apps/details?id=app.baize.baccarat"},
};

std::string Bundled(const std::string& path) { return kBundledPicture + path; }

}  // namespace

std::vector<std::pair<CloudPath, AnyValue>> CloudSeed() {
  std::vector<std::pair<CloudPath, AnyValue>> seed;
  auto add = [&seed](CloudPath path, AnyValue value) { seed.emplace_back(std::move(path), std::move(value)); };
  add({K::Config, K::AioShowUlti}, 1);
  add({K::Jackpot, K::Current, K::Overall}, kPotSeed);
  for (const char* game : K::JackpotGames) add({K::Jackpot, K::Current, game}, kPotSeed);
  add({K::Jackpot, K::Config, K::Max}, kPotCeiling);
  add({K::Config, K::ConfigVersion}, 1);
  for (int game = 0; game < kGameTypes; ++game) {
    const std::string type = std::to_string(game);
    add({K::Config, K::AdConfig, type}, kAdOrder);
    add({K::Config, K::AdReward, K::AdRewardTypeConfig, type}, kRewardMode);
    add({K::Config, K::AdReward, K::AdRewardWinInterval, type}, kRewardInterval);
  }
  for (const char* game : K::TriggerRateGames) add({K::Config, K::TriggerRate, game}, 1);
  add({K::Config, K::IsolateNewGame, K::IsolateNewGameVersion}, 2);
  add({K::Config, K::IsolateNewGame, K::IsolateCurrentNewGame}, 0);
  for (size_t i = 0; i < std::size(kEditions); ++i) {
    AnyDict item;
    item.Set("name", kEditions[i].name);
    item.Set("id", kEditions[i].id);
    item.Set("avatarUrl", Bundled(kEditions[i].icon));
    item.Set("storeUrl", kEditions[i].store);
    // The position is the node's name, so the editions sit at 0, 1 and 2 beside the named settings
    // of the same parent.
    add({K::Config, K::IsolateNewGame, std::to_string(i)}, std::move(item));
  }
  add({K::Config, K::PaigowPokerConfig, K::UseOnlineConfig}, 0);
  add({K::User, K::Count}, 0);
  add({K::User, K::Config, K::UserPhoto, K::Version}, 1);
  AnyDict photos;
  for (int i = 0; i < kAvatars; ++i) {
    photos.Set("UserPhotoVersion-" + std::to_string(i), Bundled("avatars/avatar_" + std::to_string(i) + ".png"));
  }
  add({K::User, K::Config, K::UserPhoto, K::Mapper}, std::move(photos));
  return seed;
}

void SeedCloud(CloudDatabase& database, const CloudPath& root, SeedMode mode, std::function<void(bool)> done) {
  auto under = [&root](const CloudPath& path) {
    CloudPath full = root;
    full.insert(full.end(), path.begin(), path.end());
    return full;
  };
  if (mode == SeedMode::WhereAbsent) {
    // Node by node, so that a stored tree keeps every value it has and gains what it lacks.
    for (const auto& [path, value] : CloudSeed()) {
      // The callback may run after the loop has moved on, so it takes its own copies of the full
      // path and the value. A failed lookup writes nothing.
      database.Exists(under(path), [&database, full = under(path), value](DataTransactionResult result, bool exists) {
        if (result == DataTransactionResult::SUCCESS && !exists) database.Write(full, value, {});
      });
    }
    if (done) done(true);
    return;
  }
  // A server takes a bounded number of changes in one request: the first part claims the empty
  // root, the rest follow once it has.
  std::vector<CloudTransaction> parts;
  for (const auto& [path, value] : CloudSeed()) {
    if (parts.empty() || parts.back().writes.size() == kSeedWritesPerRequest) parts.emplace_back();
    parts.back().writes.push_back({under(path), value});
  }
  // An empty value means that no node may exist at the root. Only the first part has this
  // condition, since the root is no longer empty once that part is in. The seed is never empty, so
  // there is a first part.
  parts.front().conditions.push_back({root, {}});
  // Held by shared pointer, because the callback's own captures are const and the parts are moved
  // out when they are sent.
  auto rest = std::make_shared<std::vector<CloudTransaction>>(parts.begin() + 1, parts.end());
  database.Commit(std::move(parts.front()), [&database, rest, done = std::move(done)](CommitOutcome outcome) {
    const bool claimed = outcome.result == CommitOutcome::Committed;
    if (claimed) {
      for (CloudTransaction& part : *rest) database.Commit(std::move(part), {});
    }
    if (done) done(claimed);
  });
}

}  // namespace baize
