/*
 * Answers where a game stands in the menu, what it is called there and where its icon lies. One
 * constant table holds the tab and the caption, and TabOf and MenuCaption both search it through
 * Place. GameIconPath does not use the table: it derives the path from the scene name.
 */
#include "app/menu_layout.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "shell/game_identity.h"

namespace baize::app {

namespace {

using enum GameType;

struct MenuPlace {
  GameType game;
  MenuTab tab;
  std::string_view caption;  // empty: the display name
};

// Each game has one row, and Place returns the first match, so a second row for a game would have
// no effect. A game without a row has no tab but still gets a caption.
constexpr MenuPlace kPlaces[] = {
    {JUBILEE_DRAW, MenuTab::Poker, "Jubilee Draw"},
    {CARIBEAN_POKER, MenuTab::Poker, ""},
    {TEXAS_HOLDEM, MenuTab::Poker, ""},
    {ULTIMATE_TEXAS_HOLDEM, MenuTab::Poker, "Ultimate Hold'em"},
    {OMAHA_POKER, MenuTab::Poker, "Omaha"},
    {STUD5, MenuTab::Poker, ""},
    {THREE_CARD_POKER, MenuTab::Poker, ""},
    {THREE_CARD_HOLDEM, MenuTab::Poker, "Three Card Hold'em"},
    {LET_IT_RIDE, MenuTab::Poker, "Let It Ride"},
    {MIS_STUD, MenuTab::Poker, ""},
    {HIGH_CARD_FLUSH, MenuTab::Poker, ""},
    {CRAZY_FOUR, MenuTab::Poker, "Crazy Four Poker"},
    {BONUS_SIX, MenuTab::Poker, ""},
    {VIDEO_POKER, MenuTab::Poker, ""},
    {BLACKJACK, MenuTab::Blackjack, ""},
    {SPANISH21, MenuTab::Blackjack, ""},
    {BAN_LUCK, MenuTab::Blackjack, "Ban Luck"},
    {CARIBBEAN_BLACKJACK, MenuTab::Blackjack, ""},
    {LUCKY_LADY_BLACKJACK, MenuTab::Blackjack, "Lucky Lady"},
    {THREE_CARD_BLACKJACK, MenuTab::Blackjack, ""},
    {BLACKJACK_TRAINER, MenuTab::Blackjack, ""},
    {BACCARAT, MenuTab::Other, ""},
    {SICBO, MenuTab::Other, "Sic Bo"},
    {POKER_Bo, MenuTab::Other, ""},
    {HIGH_LOW, MenuTab::Other, "Hi-Lo"},
    {RED_DOG, MenuTab::Other, ""},
    {WAR, MenuTab::Other, ""},
    {POKER_WAR, MenuTab::Other, ""},
    {HORSE_RACE, MenuTab::Other, ""},
};

const MenuPlace* Place(GameType game) {
  const auto* found =
      std::find_if(std::begin(kPlaces), std::end(kPlaces), [game](const MenuPlace& p) { return p.game == game; });
  return found == std::end(kPlaces) ? nullptr : found;
}

}  // namespace

std::optional<MenuTab> TabOf(GameType game) {
  const MenuPlace* place = Place(game);
  return place ? std::optional(place->tab) : std::nullopt;
}

std::string_view MenuCaption(GameType game) {
  const MenuPlace* place = Place(game);
  // The display name serves both a game without a row and a row whose caption is empty.
  return place && !place->caption.empty() ? place->caption : Utility::GetGameNameFromGameType(game);
}

std::string GameIconPath(GameType game) {
  std::string name;
  for (const char c : Utility::GetGameSceneNameFromGameType(game)) {
    // The ctype functions are undefined for negative values other than EOF, which a plain char may
    // hold.
    const auto u = static_cast<unsigned char>(c);
    // Each capital but the first letter gets an underscore before it: "RedDog" becomes red_dog,
    // and neighbouring capitals are split too, "ABc" giving a_bc.
    if (std::isupper(u) != 0 && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(u));
  }
  return "icons/games/" + name + ".png";
}

}  // namespace baize::app
