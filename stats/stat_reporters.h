// The reporter of every game: thin typed fronts over the counters their desc describes. What a
// front adds is only its counters' names; the clamps and maxima are the only logic here.
#pragma once

#include <span>

#include "shell/poker_hand_type.h"
#include "stats/base_stat_reporter.h"

namespace baize::StatReporter {

// The desc of a game's reporter; the trainer, Boston 5 and the non-games have none.
const ReporterDesc* FindReporterDesc(GameType type);
// Every reporter's desc, in one table.
std::span<const ReporterDesc> ReporterDescs();

// A front over the desc of its own GameType.
template <class Base, GameType T>
class Reporter : public Base {
 public:
  // Gives the front's game at compile time. BlackjackFamily declares its own, since it would
  // otherwise inherit BLACKJACK.
  static constexpr GameType kType = T;
  // The lookup result is dereferenced unchecked, so T must have a row in the desc table; for a
  // game without one FindReporterDesc returns null.
  Reporter() : Base(*FindReporterDesc(T)) {}

 protected:
  // Lets a front for another game reuse this one's methods over its own desc; StatReportBlackjack
  // passes the variants' descs through here.
  explicit Reporter(const ReporterDesc& desc) : Base(desc) {}
};

// For games whose row has its bool false.
template <GameType T>
using PlainReporter = Reporter<BaseStatReporter, T>;
// For games whose row has its bool true; changing a front from one alias to the other means
// changing its row too.
template <GameType T>
using PokerReporter = Reporter<BaseStatReporterPoker, T>;

// Blackjack and the variants that count blackjacks, busts and surrenders.
class StatReportBlackjack : public PlainReporter<GameType::BLACKJACK> {
 public:
  // Must be spelled out, because declaring the desc constructor below suppresses the implicit
  // default one.
  StatReportBlackjack() = default;
  // The literal must match the suffix in the game's table letter for letter, and its getter must
  // use the same one; a slip in either still compiles.
  void ReportBlackjack() { Add("_totalBlackjack"); }
  void ReportBusted() { Add("_totalBusted"); }
  void ReportSurrender() { Add("_totalSurrender"); }
  int GetBlackjackCount() const { return Count("_totalBlackjack"); }
  int GetBusted() const { return Count("_totalBusted"); }
  int GetSurrenderCount() const { return Count("_totalSurrender"); }

 protected:
  // Skips the BLACKJACK lookup, so a variant counts under its own stored name and not under
  // blackjack's.
  explicit StatReportBlackjack(const ReporterDesc& desc) : PlainReporter<GameType::BLACKJACK>(desc) {}
};

// Blackjack's counting methods over the desc of game T. The table of T must hold the three
// suffixes those methods use, as the tables of all four variants do.
template <GameType T>
class BlackjackFamily : public StatReportBlackjack {
 public:
  // Hides the BLACKJACK value inherited from Reporter: StatReportSpanish21::kType is SPANISH21.
  static constexpr GameType kType = T;
  BlackjackFamily() : StatReportBlackjack(*FindReporterDesc(T)) {}
};

class StatReportSpanish21 final : public BlackjackFamily<GameType::SPANISH21> {};
class StatReportCaribbeanBlackjack final : public BlackjackFamily<GameType::CARIBBEAN_BLACKJACK> {};

// The ace-plus outcomes of three-card blackjack, in the order of their counters.
enum class AcePlus { AAA, AAT, AAx, ATT, ATx, Axx, NoAce };

class StatReportThreeCardBlackjack final : public BlackjackFamily<GameType::THREE_CARD_BLACKJACK> {
 public:
  // One method serves the seven outcomes, since the enum value selects the suffix: AAT adds to
  // "_aat". The getter goes through the same function, so the two cannot drift apart.
  void ReportAcePlus(AcePlus outcome) { Add(AcePlusSuffix(outcome)); }
  int GetAcePlusCount(AcePlus outcome) const { return Count(AcePlusSuffix(outcome)); }
  static std::string_view AcePlusSuffix(AcePlus outcome);
};

class StatReportLuckyLadyBlackjack final : public BlackjackFamily<GameType::LUCKY_LADY_BLACKJACK> {
 public:
  // A counter separate from "_qHeart": neither report touches the other's figure, so a hand that
  // should show in both needs both calls.
  void ReportQheartDealerBJ() { Add("_qHeartDealerBJ"); }
  void ReportQheart() { Add("_qHeart"); }
  void ReportMatch20() { Add("_match20"); }
  void ReportSuit20() { Add("_suit20"); }
  void ReportUnSuit20() { Add("_unsuit20"); }
  int GetQheartDealerBJCount() const { return Count("_qHeartDealerBJ"); }
  int GetQheartCount() const { return Count("_qHeart"); }
  int GetMatch20Count() const { return Count("_match20"); }
  int GetSuit20Count() const { return Count("_suit20"); }
  int GetUnSuit20Count() const { return Count("_unsuit20"); }
};

// Not a BlackjackFamily, although it counts busts too: its table has no blackjack or surrender
// counter for the inherited methods to use.
class StatReportBanLuck final : public PlainReporter<GameType::BAN_LUCK> {
 public:
  void ReportBanLuck() { Add("_totalBanLuck"); }
  void ReportBanBan() { Add("_totalBanBan"); }
  void ReportFiveDragon() { Add("_totalFiveDragon"); }
  void ReportBusted() { Add("_totalBusted"); }
  int GetFiveDragon() const { return Count("_totalFiveDragon"); }
  int GetBusted() const { return Count("_totalBusted"); }
};

class StatReportCasinoWar final : public PokerReporter<GameType::WAR> {
 public:
  void ReportTie() { Add("_totalTie"); }
  // Shares its suffix with blackjack's surrenders but belongs to this game's own desc, so the
  // counts do not mix.
  void ReportSurrender() { Add("_totalSurrender"); }
  int GetTieCount() const { return Count("_totalTie"); }
  int GetSurrenderCount() const { return Count("_totalSurrender"); }
};

class StatReportHighCardFlush final : public PlainReporter<GameType::HIGH_CARD_FLUSH> {
 public:
  // A flush of three cards or fewer counts as three; seven is the longest a hand holds.
  void ReportHighFlush(int length);
  // The length goes into the name unclamped, so keep it within the table's 2 to 7. Reports raise
  // short flushes to 3, so asking for 3 returns those of three cards or fewer together.
  int GetFlushCount(int length) const;
};

class StatReportOmahaPoker final : public PokerReporter<GameType::OMAHA_POKER> {
 public:
  void ReportLowHand() { Add("_totalLowHand"); }
  int GetLowHandCount() const { return Count("_totalLowHand"); }
};

class StatReportSicbo final : public PlainReporter<GameType::SICBO> {
 public:
  // Raise, not Add: the counter keeps a maximum and not a tally, so bets of 50, 200 and 80 leave
  // 200.
  void ReportBiggestBet(const Money& bet) { Raise("_biggestBet", bet); }
  const Money& GetBiggestBet() const { return Amount("_biggestBet"); }
};

// The hand categories video poker and the table-poker game share; the pair class differs.
template <GameType T>
class HandCategoryReporter : public PokerReporter<T> {
 public:
  // The base depends on T, so Add and Count are found only through this->; the non-template fronts
  // can call them plainly.
  void ReportStraightFlush() { this->Add("_totalStraightFlush"); }
  void ReportFourOfKind() { this->Add("_totalFourOfKind"); }
  void ReportFullHouse() { this->Add("_totalFullHouse"); }
  void ReportFlush() { this->Add("_totalFlush"); }
  void ReportStraight() { this->Add("_totalStraight"); }
  void ReportThreeOfKind() { this->Add("_totalThreeOfKind"); }
  void ReportTwoPair() { this->Add("_totalTwoPair"); }
  int GetStraightFlushCount() const { return this->Count("_totalStraightFlush"); }
  int GetFourOfKindCount() const { return this->Count("_totalFourOfKind"); }
  int GetFullHouseCount() const { return this->Count("_totalFullHouse"); }
  int GetFlushCount() const { return this->Count("_totalFlush"); }
  int GetStraightCount() const { return this->Count("_totalStraight"); }
  int GetThreeOfKindCount() const { return this->Count("_totalThreeOfKind"); }
  int GetTwoPairCount() const { return this->Count("_totalTwoPair"); }
};

// The counter of a hand category on these reporters; empty for a category they do not count.
std::string_view HandCategorySuffix(PokerHandType type, GameType game);

// Adds the two lowest classes, which video poker does not have in this form. Their suffixes stand
// in kPokerTable alone, so these methods do not belong in the shared template.
class StatReporterPokerTable : public HandCategoryReporter<GameType::ULTIMATE_TEXAS_HOLDEM> {
 public:
  void ReportOnePair() { Add("_totalOnePair"); }
  void ReportHighCard() { Add("_totalHighCard"); }
  int GetOnePairCount() const { return Count("_totalOnePair"); }
  int GetHighCardCount() const { return Count("_totalHighCard"); }
};
class StatReportUltimateTexasHoldem final : public StatReporterPokerTable {};

class StatReporterVideoPoker final : public HandCategoryReporter<GameType::VIDEO_POKER> {
 public:
  // Video poker's only pair counter; HandCategorySuffix leads to the same one for a pair in that
  // game.
  void ReportJacksOrBetter() { Add("_totalJacksOrBetter"); }
  int GetJacksOrBetterCount() const { return Count("_totalJacksOrBetter"); }
};

class StatReporterBonusSix final : public PokerReporter<GameType::BONUS_SIX> {
 public:
  void ReportInsurrance() { Add("_insurranceCount"); }
  int GetInsurrance() const { return Count("_insurranceCount"); }
};

class StatReporterHighLow final : public PlainReporter<GameType::HIGH_LOW> {
 public:
  // A maximum like Sic Bo's biggest bet, but kept as an int: streaks of 3, 7 and 5 leave 7.
  void ReportHighestStreak(int streak) { Raise("_highestStreak", streak); }
  int GetHighestStreak() const { return Count("_highestStreak"); }
};

class StatReporterRedDog final : public PlainReporter<GameType::RED_DOG> {
 public:
  // A spread of four or more counts as four; below one counts nowhere.
  void ReportSpreadCount(int spread);
  // Applies the same upper limit as the report, so 4 and anything above read one shared counter;
  // below one it returns 0.
  int GetSpreadCount(int spread) const;
  void Report3CardMatch() { Add("_3cardMatch"); }
  int Get3CardMatch() const { return Count("_3cardMatch"); }
};

// The fronts from here on add no counters, and their rows have an empty list. Each is still its
// own type, so it picks its own desc and can gain methods later without touching the others.
class StatReportBaccarat final : public PokerReporter<GameType::BACCARAT> {};
class StatReportCaribeanStud final : public PokerReporter<GameType::CARIBEAN_POKER> {};
class StatReportCrazyFour final : public PokerReporter<GameType::CRAZY_FOUR> {};
class StatReportMisStud final : public PokerReporter<GameType::MIS_STUD> {};
class StatReportPaiGowPoker final : public PokerReporter<GameType::PAI_GOW_POKER> {};
// The stored name follows this class and not the game, so saved JUBILEE_DRAW figures are found
// under "StatReportPokerDJ".
class StatReportPokerDJ final : public PokerReporter<GameType::JUBILEE_DRAW> {};
class StatReportPokerBo final : public PokerReporter<GameType::POKER_Bo> {};
class StatReportStud5 final : public PokerReporter<GameType::STUD5> {};
class StatReportTexasHoldem final : public PokerReporter<GameType::TEXAS_HOLDEM> {};
class StatReportThreeCardHoldem final : public PokerReporter<GameType::THREE_CARD_HOLDEM> {};
class StatReporterLetItRide final : public PokerReporter<GameType::LET_IT_RIDE> {};
class StatReporterThreeCardPoker final : public PokerReporter<GameType::THREE_CARD_POKER> {};
// Plain despite the poker in its name; its row has the bool false to match.
class StatReportPokerWar final : public PlainReporter<GameType::POKER_WAR> {};
class StatReporterHorseRace final : public PlainReporter<GameType::HORSE_RACE> {};

}  // namespace baize::StatReporter
