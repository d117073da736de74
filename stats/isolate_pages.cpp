// The single-game menu's pages: sixteen games, each with the common rows and its own.
#include <map>

#include "shell/game_identity.h"
#include "stats/page_rows.h"

namespace baize::StatPage {

namespace {

using enum GameType;
using enum PokerHandType;
namespace C = StatReporter::Counter;

// One game's departures from the common rows. The title and analytics name are owned strings, so
// an entry can pass the result of Name directly.
struct Own {
  std::string title = {};
  std::string_view pushLabel = {};  // empty: no push row
  std::vector<RowDesc> rows = {};
  std::string analytics = {};
  bool bestHand = false;
  bool worstHand = false;
};

// Lays out the common rows, then appends the game's own. Empty text is taken as it stands: an
// entry without a title or analytics name gets an empty one, with no fallback to the display name.
PageDesc Make(GameType type, Own own) {
  PageDesc desc{type, std::move(own.title)};
  // The wording changes for one game, but the counter is Counter::Round either way.
  desc.rows.push_back(Plain(type == POKER_Bo ? "Bets: " : "Hands: ", C::Round));
  desc.rows.push_back(Counted("Wins: ", C::Win));
  desc.rows.push_back(Counted("Losses: ", C::Lose));
  // The horse race cannot push; its row stands at 0 as it always has.
  if (!own.pushLabel.empty())
    desc.rows.push_back(Counted(std::string(own.pushLabel), type == HORSE_RACE ? "" : C::Draw));
  desc.rows.push_back(Amount("Biggest win: ", C::BiggestWin));
  Append(desc.rows, std::move(own.rows));
  desc.analytics = std::move(own.analytics);
  desc.bestHand = own.bestHand;
  desc.worstHand = own.worstHand;
  // Set for the longest page of this table: five common rows, the folded row and nine hand
  // categories make fifteen.
  desc.scrollBar = type == ULTIMATE_TEXAS_HOLDEM;
  return desc;
}

// Shared by the Blackjack and Spanish 21 pages. Each call returns a fresh vector, which the page
// can take over by moving.
std::vector<RowDesc> BlackjackRows() {
  return {Counted("Blackjack: ", "_totalBlackjack"), Counted("Surrender: ", "_totalSurrender"),
          Counted("Busted: ", "_totalBusted")};
}

std::string Name(GameType type) { return std::string(Utility::GetGameNameFromGameType(type)); }

// Builds the table on each call, one entry per game. The fields of an entry are positional, in the
// order of Own: title, push label, rows, analytics, best hand, worst hand. An earlier field
// therefore has to be written out, even when empty, before a later one can be set.
std::map<GameType, PageDesc> Pages() {
  std::map<GameType, PageDesc> made;
  {
    auto add = [&made](GameType type, Own own) { made.emplace(type, Make(type, std::move(own))); };
    const RowDesc folded = Counted("Folded: ", C::Fold);
    add(JUBILEE_DRAW, {"Jubilee Draw", "Push: ", {folded}, "JubileeDraw", true});
    add(CARIBEAN_POKER, {"Carribean Stud", "Push: ", {folded}, "", true});
    add(BLACKJACK, {"Blackjack", "Push: ", BlackjackRows()});
    add(SPANISH21, {"Spanish 21", "Push: ", BlackjackRows()});
    // The empty second field drops the push row, so "Busted: " comes right after the biggest win.
    add(BAN_LUCK, {"Ban-Luck",
                   "",
                   {Counted("Busted: ", "_totalBusted"), Counted("Ban-Luck: ", "_totalBanLuck"),
                    Counted("Ban-Ban: ", "_totalBanBan"), Counted("Five Dragon: ", "_totalFiveDragon")}});
    add(TEXAS_HOLDEM, {"Texas Holdem",
                       "",
                       {folded, Counted("Royal Flush: ", C::RoyalFlush), Amount("Biggest Win: ", C::BiggestWin)},
                       "",
                       true});
    // This entry sets both flags at the end, so its page asks for the worst hand as well as the
    // best.
    add(OMAHA_POKER, {"Omaha Poker",
                      "",
                      {folded, Counted("Royal Flush: ", C::RoyalFlush), Counted("Low Hand Count: ", "_totalLowHand"),
                       Amount("Biggest Win: ", C::BiggestWin)},
                      "",
                      true,
                      true});
    add(MIS_STUD, {"Mississippi Stud", "", {folded, Counted("Royal Flush count: ", C::RoyalFlush)}, "", true});
    add(THREE_CARD_POKER, {"Three Card Poker", "Push: ", {}});
    add(VIDEO_POKER, {"Video Poker", "",
                      CategoryRows(VIDEO_POKER, {RoyalFlush, StraightFlush, FourOfKind, FullHouse, Flush, Straight,
                                                 ThreeOfKind, TwoPair, OnePair})});
    // The folded row goes in first so that it stands above the hand categories. These run from the
    // royal flush down to one pair, without a high card row.
    std::vector<RowDesc> ultimate = {folded};
    Append(ultimate, CategoryRows(ULTIMATE_TEXAS_HOLDEM, {RoyalFlush, StraightFlush, FourOfKind, FullHouse, Flush,
                                                          Straight, ThreeOfKind, TwoPair, OnePair}));
    add(ULTIMATE_TEXAS_HOLDEM, {"Ultimate Texas Holdem", "Push: ", std::move(ultimate), "", true});
    // Name supplies the title here, so the page follows the display name instead of a text written
    // in the table.
    add(HIGH_CARD_FLUSH, {Name(HIGH_CARD_FLUSH), "Push: ", FlushRows(), "highCardFlush"});
    add(HIGH_LOW, {"High Low", "", {Plain("Highest Streak: ", "_highestStreak")}});
    add(CRAZY_FOUR, {Name(CRAZY_FOUR), "Push: ", {folded}, Name(CRAZY_FOUR)});
    add(LET_IT_RIDE, {Name(LET_IT_RIDE), "", {}, "LetItRide"});
    add(POKER_Bo, {Name(POKER_Bo), "", {}, Name(POKER_Bo)});
  }
  return made;
}

}  // namespace

// Yields nullopt for a game that has no entry above.
std::optional<Page> IsolatePage(GameType type) { return FillFrom(Pages(), type); }

// Asks the same table that IsolatePage fills from, so the two agree on which games have a page
// without a separate list to maintain.
bool HasIsolatePage(GameType type) { return Pages().contains(type); }

}  // namespace baize::StatPage
