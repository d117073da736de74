// The collection panel's pages: a game's share of all hands, its results and its own rows.
#include <algorithm>
#include <map>

#include "shell/game_identity.h"
#include "stats/page_rows.h"

namespace baize::StatPage {

namespace {

using enum GameType;
using enum PokerHandType;
namespace C = StatReporter::Counter;

// What sets one game's page apart from the common layout. Make resolves the empty and "-" values,
// so the entries below state just what differs.
struct Own {
  std::string_view title = {};  // empty: the game's display name
  std::vector<RowDesc> rows = {};
  std::string_view analytics = {};  // "-": none; empty: the game's display name
  bool bestHand = false;
};

// Games whose page leaves out the row for Counter::Draw. A game that is not listed here gets that
// row by default, SICBO excepted.
constexpr GameType kNoPushRow[] = {BAN_LUCK, TEXAS_HOLDEM,        HIGH_LOW,  HORSE_RACE,  LET_IT_RIDE,
                                   WAR,      CARIBBEAN_BLACKJACK, BONUS_SIX, OMAHA_POKER, VIDEO_POKER};

// Builds a page in a fixed order: the common rows first, then the game's own rows as they are
// listed in its entry. The display name is looked up for each game because both the title and the
// analytics name can fall back to it.
PageDesc Make(GameType type, Own own) {
  const std::string name(Utility::GetGameNameFromGameType(type));
  PageDesc desc{type, own.title.empty() ? name : std::string(own.title)};
  // This page has no win, loss or push rows; its bet and win amounts follow the number of hands
  // directly.
  if (type == SICBO) {
    desc.rows = {Plain("Hands: ", C::Round), Amount("Biggest Bet: ", "_biggestBet"),
                 Amount("Biggest Win: ", C::BiggestWin)};
  } else {
    // The hands row is of kind Share, where the page above uses a plain count.
    desc.rows = {RowDesc{"Hands: ", C::Round, RowKind::Share}, Counted("Wins: ", C::Win), Counted("Losses: ", C::Lose)};
    if (std::find(std::begin(kNoPushRow), std::end(kNoPushRow), type) == std::end(kNoPushRow)) {
      desc.rows.push_back(Counted(type == BACCARAT ? "Tie: " : "Push: ", C::Draw));
    }
    desc.rows.push_back(Amount("Biggest Win: ", C::BiggestWin));
  }
  Append(desc.rows, std::move(own.rows));
  // Three cases: "-" becomes an empty name, an empty entry becomes the display name, and other
  // text is used as it is. WAR ends up with no name, RED_DOG with its display name and BLACKJACK
  // with "Blackjack".
  desc.analytics = own.analytics == "-" ? "" : own.analytics.empty() ? name : std::string(own.analytics);
  desc.bestHand = own.bestHand;
  return desc;
}

// Builds the whole table anew on each call. The rows named at the top are copied into each page
// that lists them, so a changed label or suffix there changes all of those pages together.
std::map<GameType, PageDesc> Pages() {
  std::map<GameType, PageDesc> made;
  // emplace keeps the first entry for a type, so a second add for the same game would change
  // nothing.
  auto add = [&made](GameType type, Own own) { made.emplace(type, Make(type, std::move(own))); };
  const RowDesc folded = Counted("Folded: ", C::Fold);
  const RowDesc blackjack = Counted("Blackjack: ", "_totalBlackjack");
  const RowDesc surrender = Counted("Surrender: ", "_totalSurrender");
  const RowDesc busted = Counted("Busted: ", "_totalBusted");
  const RowDesc royal = Counted("Royal Flush count: ", C::RoyalFlush);
  add(JUBILEE_DRAW, {"Jubilee Draw", {folded}, "JubileeDraw", true});
  add(BLACKJACK, {"Blackjack", {blackjack, surrender, busted}, "Blackjack"});
  add(SPANISH21, {"Spanish 21", {blackjack, surrender, busted}, "Spanish21"});
  add(BAN_LUCK, {"Ban-Luck",
                 {Counted("Ban-Luck: ", "_totalBanLuck"), Counted("Ban-Ban: ", "_totalBanBan"),
                  Counted("Five Dragon: ", "_totalFiveDragon"), busted},
                 "BanLuck"});
  add(CARIBEAN_POKER, {"Carribean Stud", {folded}, "CaribbeanStud", true});
  add(STUD5, {"Five Card Stud (HongKong Poker)", {folded}, "Stud5", true});
  add(TEXAS_HOLDEM, {"Texas Holdem", {folded}, "TexasHoldem", true});
  add(SICBO, {"Sicbo - The Three Dice Game", {}, "Sicbo"});
  add(BACCARAT, {"Baccarat", {}, "Baccarat"});
  add(HIGH_LOW, {"High Low", {Plain("Highest Streak: ", "_highestStreak")}, "HighLow"});
  // Hand categories appear in the order written, here from the weakest to the strongest; the
  // Ultimate Texas Holdem page runs the other way.
  add(VIDEO_POKER, {"Video Poker",
                    CategoryRows(VIDEO_POKER, {OnePair, TwoPair, ThreeOfKind, Straight, Flush, FullHouse, FourOfKind,
                                               StraightFlush, RoyalFlush}),
                    "-"});
  // Assembled apart from its entry because it joins a fixed row with a generated list: the folded
  // row comes first, then ten hand categories down to the high card.
  std::vector<RowDesc> ultimate = {folded};
  Append(ultimate, CategoryRows(ULTIMATE_TEXAS_HOLDEM, {RoyalFlush, StraightFlush, FourOfKind, FullHouse, Flush,
                                                        Straight, ThreeOfKind, TwoPair, OnePair, Highcard}));
  add(ULTIMATE_TEXAS_HOLDEM, {"Ultimate Texas Holdem", std::move(ultimate), "-", true});
  add(LET_IT_RIDE, {"Let'em Ride", {}, "LetItRide"});
  add(MIS_STUD, {"Mississippi Stud", {folded, royal}, "-", true});
  add(THREE_CARD_POKER, {"Three Card Poker", {}, "ThreeCardPoker"});
  add(HORSE_RACE, {"Horse Race", {}, "HorseRace"});
  add(HIGH_CARD_FLUSH, {"High Card Flush", FlushRows(), "highCardFlush"});
  add(CARIBBEAN_BLACKJACK, {"Caribbean Blackjack", {blackjack, busted}});
  // The empty title lets Make use the display name, as in the other entries that begin this way.
  add(RED_DOG, {"",
                {Counted("4+ spread win", "_spreadCount4"), Counted("3 spread win", "_spreadCount3"),
                 Counted("2 spread win", "_spreadCount2"), Counted("1 spread win", "_spreadCount1"),
                 Counted("3 cards match", "_3cardMatch")}});
  add(THREE_CARD_HOLDEM, {"", {folded}});
  add(LUCKY_LADY_BLACKJACK, {"",
                             {blackjack, busted, surrender, Counted("Queen hearts & dealer BJ", "_qHeartDealerBJ"),
                              Counted("Queen hearts", "_qHeart"), Counted("Matched 20", "_match20"),
                              Counted("Suited 20", "_suit20"), Counted("Unsuited 20", "_unsuit20")}});
  // The tie row reads this game's own "_totalTie" counter. WAR is in kNoPushRow, so there is no
  // second row for Counter::Draw beside it.
  add(WAR, {"", {surrender, Counted("Tie: ", "_totalTie")}, "-"});
  add(BONUS_SIX, {"", {folded, Counted("Insurrance: ", "_insurranceCount"), royal}, "-", true});
  add(THREE_CARD_BLACKJACK, {"", {blackjack}});
  add(CRAZY_FOUR, {"", {folded}});
  add(POKER_WAR, {"", {}, "-"});
  return made;
}

}  // namespace

std::optional<Page> CollectionPage(GameType type) { return FillFrom(Pages(), type); }

}  // namespace baize::StatPage

namespace baize::StatPage {

std::string CollectionTitle(GameType type) {
  // Answered before the table is built, since the collection as a whole has no entry in it.
  if (type == GameType::ALL_IN_ONE) return "All Game";
  const std::map<GameType, PageDesc> pages = Pages();
  auto found = pages.find(type);
  // A game without a page still gets a title, its display name. The title is returned as a copy
  // because the table is local to this call.
  return found == pages.end() ? std::string(Utility::GetGameNameFromGameType(type)) : found->second.title;
}

}  // namespace baize::StatPage
