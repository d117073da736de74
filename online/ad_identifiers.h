// The ad networks' identifiers: settings of the build, chosen by edition and game. The video
// network has one game identifier for every game.
#pragma once

#include <string_view>

#include "shell/game_type.h"

namespace baize::AdIdentifiers {

// The mobile network's app identifier of the running build: the collection's, or a single-game
// edition's own; empty for an edition that has none.
std::string_view MobileAppId();
// The mobile network's interstitial unit for a game; games without their own share a default.
std::string_view MobileInterstitialUnit(GameType type);
std::string_view MobileBannerUnit();
std::string_view VideoGameId();
std::string_view VideoRewardedPlacement();

}  // namespace baize::AdIdentifiers
