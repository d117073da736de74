/*
 * Picks the ad networks' identifiers for the running build and game from constant tables. The app
 * identifier depends on the edition: the collection has its own, and a single-game build looks up
 * its current game. The interstitial unit depends on the game passed in, whatever the edition.
 * Both searches share one helper that takes the answer for a missing row. No state is kept, and
 * the identifiers are string literals, so the returned views stay valid for the whole run.
 */
#include "online/ad_identifiers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/game_identity.h"

namespace baize::AdIdentifiers {

namespace {

using G = GameType;
using Row = std::pair<GameType, std::string_view>;

constexpr std::string_view kCollectionAppId = "baize-mobile-app-collection";

// The declared size must equal the number of rows: a larger one still compiles and adds rows of
// GameType value 0 with an empty identifier, which a search could find.
constexpr std::array<Row, 18> kEditionAppIds = {{
    {G::JUBILEE_DRAW, "baize-mobile-app-1"},
    {G::CARIBEAN_POKER, "baize-mobile-app-2"},
    {G::BLACKJACK, "baize-mobile-app-3"},
    {G::BAN_LUCK, "baize-mobile-app-4"},
    {G::TEXAS_HOLDEM, "baize-mobile-app-5"},
    {G::BACCARAT, "baize-mobile-app-7"},
    {G::THREE_CARD_POKER, "baize-mobile-app-9"},
    {G::HIGH_LOW, "baize-mobile-app-11"},
    {G::LET_IT_RIDE, "baize-mobile-app-13"},
    {G::MIS_STUD, "baize-mobile-app-15"},
    {G::SPANISH21, "baize-mobile-app-16"},
    {G::OMAHA_POKER, "baize-mobile-app-20"},
    {G::VIDEO_POKER, "baize-mobile-app-24"},
    {G::ULTIMATE_TEXAS_HOLDEM, "baize-mobile-app-25"},
    {G::HIGH_CARD_FLUSH, "baize-mobile-app-26"},
    {G::BLACKJACK_TRAINER, "baize-mobile-app-28"},
    {G::CRAZY_FOUR, "baize-mobile-app-30"},
    {G::POKER_Bo, "baize-mobile-app-32"},
}};

constexpr std::string_view kDefaultInterstitialUnit = "baize-interstitial-default";

// CARIBBEAN_BLACKJACK and RED_DOG have a unit here but no row in kEditionAppIds.
constexpr std::array<Row, 21> kInterstitialUnits = {{
    {G::ALL_IN_ONE, "baize-interstitial-0"},
    {G::JUBILEE_DRAW, "baize-interstitial-1"},
    {G::CARIBEAN_POKER, "baize-interstitial-2"},
    {G::BLACKJACK, "baize-interstitial-3"},
    {G::BAN_LUCK, "baize-interstitial-4"},
    {G::TEXAS_HOLDEM, "baize-interstitial-5"},
    {G::BACCARAT, "baize-interstitial-7"},
    {G::THREE_CARD_POKER, "baize-interstitial-9"},
    {G::HIGH_LOW, "baize-interstitial-11"},
    {G::LET_IT_RIDE, "baize-interstitial-13"},
    {G::MIS_STUD, "baize-interstitial-15"},
    {G::SPANISH21, "baize-interstitial-16"},
    {G::CARIBBEAN_BLACKJACK, "baize-interstitial-17"},
    {G::OMAHA_POKER, "baize-interstitial-20"},
    {G::RED_DOG, "baize-interstitial-21"},
    {G::VIDEO_POKER, "baize-interstitial-24"},
    {G::ULTIMATE_TEXAS_HOLDEM, "baize-interstitial-25"},
    {G::HIGH_CARD_FLUSH, "baize-interstitial-26"},
    {G::BLACKJACK_TRAINER, "baize-interstitial-28"},
    {G::CRAZY_FOUR, "baize-interstitial-30"},
    {G::POKER_Bo, "baize-interstitial-32"},
}};

template <size_t N>
std::string_view Lookup(const std::array<Row, N>& rows, GameType type, std::string_view otherwise) {
  // The first matching row wins, so a second row for the same game would never be reached. RED_DOG
  // gives baize-interstitial-21 here; a type without a row gives the caller's fallback.
  const auto* found = std::find_if(rows.begin(), rows.end(), [type](const Row& row) { return row.first == type; });
  return found == rows.end() ? otherwise : found->second;
}

}  // namespace

std::string_view MobileAppId() {
  if (Utility::IsAllInOneApp()) return kCollectionAppId;
  return Lookup(kEditionAppIds, Utility::GetCurrentGameType(), {});
}

std::string_view MobileInterstitialUnit(GameType type) {
  return Lookup(kInterstitialUnits, type, kDefaultInterstitialUnit);
}
std::string_view MobileBannerUnit() { return "baize-banner"; }
std::string_view VideoGameId() { return "baize-video-game"; }
std::string_view VideoRewardedPlacement() { return "rewardedVideo"; }

}  // namespace baize::AdIdentifiers
