/*
 * Holds the constant tables that tie each game to its stored reporter name and its extra counters,
 * and the few functions that turn a value into a counter's suffix. The fronts in the header look
 * up their row through FindReporterDesc when they are constructed, then address counters by
 * suffix. A suffix therefore has to be spelled the same in the table and in the method that uses
 * it, and the compiler checks neither against the other.
 */
#include "stats/stat_reporters.h"

#include <algorithm>
#include <string>

namespace baize::StatReporter {

namespace {

using enum GameType;
// One-letter aliases keep the tables below narrow; every counter states its reset rule explicitly.
constexpr ResetBy F = ResetBy::Full;
constexpr ResetBy N = ResetBy::Never;

// Three rows use this table: BLACKJACK, SPANISH21 and CARIBBEAN_BLACKJACK. The two longer
// blackjack tables below begin with the same three suffixes because their fronts inherit the
// methods that use them.
constexpr CounterDesc kBlackjack[] = {{"_totalBlackjack", F}, {"_totalBusted", F}, {"_totalSurrender", F}};
constexpr CounterDesc kThreeCardBlackjack[] = {{"_totalBlackjack", F},
                                               {"_totalBusted", F},
                                               {"_totalSurrender", F},
                                               {"_aaa", N},
                                               {"_aat", N},
                                               {"_aax", N},
                                               {"_att", N},
                                               {"_atx", N},
                                               {"_axx", N},
                                               {"_noAce", N}};
constexpr CounterDesc kLuckyLady[] = {{"_totalBlackjack", F}, {"_totalBusted", F},    {"_totalSurrender", F},
                                      {"_qHeart", N},         {"_qHeartDealerBJ", N}, {"_match20", N},
                                      {"_suit20", N},         {"_unsuit20", N}};
constexpr CounterDesc kBanLuck[] = {
    {"_totalBanLuck", F}, {"_totalBanBan", F}, {"_totalBusted", F}, {"_totalFiveDragon", F}};
// The surrender counter is marked N here, while the blackjack tables mark the same suffix F.
constexpr CounterDesc kCasinoWar[] = {{"_totalSurrender", N}, {"_totalTie", N}};
constexpr CounterDesc kHighCardFlush[] = {{"_highFlush2", F}, {"_highFlush3", F}, {"_highFlush4", F},
                                          {"_highFlush5", F}, {"_highFlush6", F}, {"_highFlush7", F}};
constexpr CounterDesc kOmaha[] = {{"_totalLowHand", F}};
// The one entry with the third field set: its front reads this counter through Amount as Money,
// not through Count as an int.
constexpr CounterDesc kSicbo[] = {{"_biggestBet", N, true}};
constexpr CounterDesc kPokerTable[] = {{"_totalStraightFlush", N}, {"_totalFullHouse", N}, {"_totalFourOfKind", N},
                                       {"_totalFlush", N},         {"_totalStraight", N},  {"_totalThreeOfKind", N},
                                       {"_totalTwoPair", N},       {"_totalOnePair", N},   {"_totalHighCard", N}};
// Differs from kPokerTable only at the low end: one jacks-or-better counter stands in place of one
// pair and high card.
constexpr CounterDesc kVideoPoker[] = {{"_totalStraightFlush", N}, {"_totalFullHouse", N},    {"_totalFourOfKind", N},
                                       {"_totalFlush", N},         {"_totalStraight", N},     {"_totalThreeOfKind", N},
                                       {"_totalTwoPair", N},       {"_totalJacksOrBetter", N}};
constexpr CounterDesc kBonusSix[] = {{"_insurranceCount", N}};
constexpr CounterDesc kHighLow[] = {{"_highestStreak", N}};
constexpr CounterDesc kRedDog[] = {
    {"_spreadCount1", F}, {"_spreadCount2", F}, {"_spreadCount3", F}, {"_spreadCount4", F}, {"_3cardMatch", F}};

// The stored names stand as older versions wrote them, misspellings and mixed prefixes included.
constexpr ReporterDesc kDescs[] = {
    {BACCARAT, "StatReportBaccarat", true, {}},
    {BAN_LUCK, "StatReportBanBan", false, kBanLuck},
    {BLACKJACK, "StatReportBlackjack", false, kBlackjack},
    {SPANISH21, "StatReportSpanish21", false, kBlackjack},
    {CARIBBEAN_BLACKJACK, "StatReportCaribbeanBlackjack", false, kBlackjack},
    {THREE_CARD_BLACKJACK, "StatReportThreeCardBlackjack", false, kThreeCardBlackjack},
    {LUCKY_LADY_BLACKJACK, "StatReportLuckyLadyBlackjack", false, kLuckyLady},
    {CARIBEAN_POKER, "StatReportCaribeanStud", true, {}},
    {WAR, "StatReportCasinoWar", true, kCasinoWar},
    {CRAZY_FOUR, "StatReportCrazyFour", true, {}},
    {HIGH_CARD_FLUSH, "StatReportHighCardFlush", false, kHighCardFlush},
    {MIS_STUD, "StatReportMisStud", true, {}},
    {OMAHA_POKER, "StatReportOmahaPoker", true, kOmaha},
    {PAI_GOW_POKER, "StatReportPaiGowPoker", true, {}},
    {JUBILEE_DRAW, "StatReportPokerDJ", true, {}},
    {POKER_Bo, "StatReportPokerBo", true, {}},
    {POKER_WAR, "StatReportPokerWar", false, {}},
    {SICBO, "StatReportSicbo", false, kSicbo},
    {STUD5, "StatReportStud5", true, {}},
    {TEXAS_HOLDEM, "StatReportTexasHoldem", true, {}},
    {THREE_CARD_HOLDEM, "StatReportThreeCardHoldem", true, {}},
    {ULTIMATE_TEXAS_HOLDEM, "StatReportUltimateTexasHoldem", true, kPokerTable},
    {BONUS_SIX, "StatReporterBonusSix", true, kBonusSix},
    {HIGH_LOW, "StatReporterHighLow", false, kHighLow},
    {HORSE_RACE, "StatReporterHorseRace", false, {}},
    {LET_IT_RIDE, "StatReporterLetItRide", true, {}},
    {RED_DOG, "StatReporterRedDog", false, kRedDog},
    {THREE_CARD_POKER, "StatReporterThreeCardPoker", true, {}},
    {VIDEO_POKER, "StatReporterVideoPoker", true, kVideoPoker},
};

}  // namespace

// In each row the bool is true exactly when the game's front derives from PokerReporter; keep the
// two in step when adding a game.
std::span<const ReporterDesc> ReporterDescs() { return kDescs; }

// A linear search by game. The result points into the constant table, so it stays valid for the
// whole run; a game without a row gives null.
const ReporterDesc* FindReporterDesc(GameType type) {
  const auto* found =
      std::find_if(std::begin(kDescs), std::end(kDescs), [type](const auto& s) { return s.type == type; });
  return found == std::end(kDescs) ? nullptr : found;
}

std::string_view StatReportThreeCardBlackjack::AcePlusSuffix(AcePlus outcome) {
  // Indexed by the enum's value, so the order must follow AcePlus: ATx is 4 and picks "_atx".
  // Inserting an outcome in one list alone would shift the later ones onto wrong counters.
  constexpr std::string_view kSuffixes[] = {"_aaa", "_aat", "_aax", "_att", "_atx", "_axx", "_noAce"};
  return kSuffixes[static_cast<int>(outcome)];
}

namespace {
// Joins a suffix stem and a number: "_spreadCount" and 2 give "_spreadCount2", which must be an
// entry of the game's table.
std::string Numbered(std::string_view suffix, int n) { return std::string(suffix) + std::to_string(n); }
}  // namespace

void StatReportHighCardFlush::ReportHighFlush(int length) {
  // Lengths above 7 have no counter and are dropped, whereas short ones are raised: 1 or 2 adds to
  // "_highFlush3", 5 to "_highFlush5".
  if (length > 7) return;
  Add(Numbered("_highFlush", std::max(length, 3)));
}

int StatReportHighCardFlush::GetFlushCount(int length) const { return Count(Numbered("_highFlush", length)); }

void StatReporterRedDog::ReportSpreadCount(int spread) {
  // Without this check a spread of 0 would build "_spreadCount0", which is not in kRedDog. At the
  // other end 6 is lowered to 4.
  if (spread < 1) return;
  Add(Numbered("_spreadCount", std::min(spread, 4)));
}

int StatReporterRedDog::GetSpreadCount(int spread) const {
  // Clamps just as the report does, so asking for 6 reads the counter that a spread of 6 was added
  // to; below 1 the answer is 0.
  return spread < 1 ? 0 : Count(Numbered("_spreadCount", std::min(spread, 4)));
}

// Maps a hand to its counter for code that has the category as a value and not as a method name.
// The game matters only for the two lowest categories.
std::string_view HandCategorySuffix(PokerHandType type, GameType game) {
  const bool video = game == VIDEO_POKER;
  switch (type) {
    // This suffix comes from the Counter names, not from the tables above, which list no royal
    // flush.
    case PokerHandType::RoyalFlush: return Counter::RoyalFlush;
    case PokerHandType::StraightFlush: return "_totalStraightFlush";
    case PokerHandType::FourOfKind: return "_totalFourOfKind";
    case PokerHandType::FullHouse: return "_totalFullHouse";
    case PokerHandType::Flush: return "_totalFlush";
    case PokerHandType::Straight: return "_totalStraight";
    case PokerHandType::ThreeOfKind: return "_totalThreeOfKind";
    case PokerHandType::TwoPair: return "_totalTwoPair";
    // Video poker has no "_totalOnePair", so a pair goes to its jacks-or-better counter; this
    // function cannot see the pair's rank.
    case PokerHandType::OnePair: return video ? "_totalJacksOrBetter" : "_totalOnePair";
    // Video poker counts no high-card hands. The empty result means there is no counter, so test
    // for it before using the suffix.
    case PokerHandType::Highcard: return video ? "" : "_totalHighCard";
    default: return "";
  }
}

}  // namespace baize::StatReporter
