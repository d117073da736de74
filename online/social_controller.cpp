/*
 * Holds the one social back-end of the current world and lets it be swapped, while the platform
 * back-end logs its answers and calls back before Login returns.
 */
#include "online/social_controller.h"

#include "engine/world.h"

namespace baize {

SocialController& SocialController::GetInstance() { return engine::World::Current().Singleton<SocialController>(); }

void SocialController::SetSocial(std::unique_ptr<SocialTemplate> social) {
  // Null selects the do-nothing base, so social_ is never null and the forwarding methods need no
  // check.
  social_ = social ? std::move(social) : std::make_unique<SocialTemplate>();
}

void SocialPlatformService::Login(std::function<void(bool)> callback) {
  if (signedIn_) {
    if (callback) callback(true);
    return;
  }
  // No platform service here to ask: the answer is a refusal.
  const bool success = false;
  engine::World::Current().GetLog().Info(success ? "Authentication successful" : "Authentication failed");
  if (callback) callback(success);
}

void SocialPlatformService::ShowLeaderboard() {
  engine::World::Current().GetLog().Info("no leaderboard service on this device");
}

}  // namespace baize
