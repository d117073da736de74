// The one computer player of the ring games. A game turns a seat's character into a rule row and
// a view of the cards (two hand values), and this decides; what varies between games is data:
// which cards each type sees, the confidence by round, the IQ ranges, sizing shares and think
// times.
//
// A rule is a row: a retreat test on the two values, a gate, ordered positive steps, and a
// fallback entry of the legal list. Every dare is a fresh roll of the world's random source,
// drawn only when the rule reaches it. Nothing here changes game state.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/random.h"
#include "games/ring/ring_records.h"
#include "shell/money.h"
#include "tablekit/emoticons.h"

namespace baize {

namespace ComputerPlayer {

// The dare: true when IQ x factor (single precision) beats a roll of 0..99.
bool WillDoPossitiveAction(int iq, float factor, engine::Random& random);

// When the seat backs off; every form also needs its own value to be a straight or less (<= 500).
// In a high-low game a better low keeps a seat in: its own for the forward forms, the opponent's
// for the types that play backwards.
enum class Retreat {
  Never,
  WhenNotAhead,   // opponent >= own
  WhenBehind,     // opponent > own
  WhenNotBehind,  // opponent <= own: the types that play backwards
};
enum class RetreatMove {
  CheckElseFold,
  DaredCheckElseFold,  // checks only when a full dare succeeds, else folds
};
enum class Dare { None, Confidence, Full };  // no roll; IQ x confidence; IQ x 1
enum class Step {
  RaiseBlock,  // RAISE legal: ALL_IN on a confidence dare (when legal), else RAISE on a full dare
  Call,
  DaredBet,  // BET on a confidence dare
  Bet,
  Check,
  AllIn,
  DaredAllIn,  // ALL_IN on a confidence dare
  Raise,
};

struct Gate {
  Dare dare = Dare::None;  // None: always open
  // With strongHandOpensGate in the situation, a flush or better opens a failed dare.
  bool strongHandOpens = false;
};

struct ComputerRule {
  Retreat retreat = Retreat::Never;
  RetreatMove retreatMove = RetreatMove::CheckElseFold;
  Gate gate;
  std::array<Step, 5> steps{};
  int stepCount = 0;
  int fallback = 0;  // entry of the legal list when no step answers or the gate stays shut
};

struct Situation {
  int opponentValue = 0;
  int ownValue = 0;
  std::span<const RingAction> legal;  // FOLD first, then as the server lists them; two or more
  float confidence = 1;
  int iq = 0;
  bool strongHandOpensGate = true;
  bool ownLowBeats = false;       // the seat's low beats the opponent's (high-low games)
  bool opponentLowBeats = false;  // the opponent's low beats the seat's
};

// The cards a kind values in a betting round (0 .. 3; a later round reads as the last): of a
// seat's cards in deal order, `count[round]` from `first`, cut to what it holds. A kind that
// values none leaves both values at 0.
struct Sight {
  int first = 0;
  std::array<int, 4> count{};
};
// By kind, in the enumeration's order; a kind beyond the table values none.
using Sights = std::array<Sight, 8>;
// The five-card-scale value of those cards, without kickers (0 for none), of a seat's cards: its
// hand, then the board where the game has one. Nothing is allocated.
int SeenValue(const CardHand& hand, std::span<const int> board, const Sights& sights, RingComputerType type, int round);
// A seat's character; a seat without one is of the kind None (it folds).
RingComputerCharacter CharacterOfSeat(const RingPlayer& com);
// A turn's situation: both seats' values as the acting seat's kind sees them in the round, and
// the legal list.
Situation SeenSituation(const RingPlayer& opponent, const RingPlayer& com, std::span<const int> board,
                        const Sights& sights, int round, std::span<const RingAction> legal);

// The rule's answer, always an entry of the legal list. It may be FOLD where CHECK is legal;
// the server turns that into CHECK.
RingAction Decide(const ComputerRule& rule, const Situation& situation, engine::Random& random);
// A kind's row (none folds) deciding at a confidence with the character's IQ, a flush or better
// opening a failed gate where strongHandOpensGate.
RingAction DecideByRow(const ComputerRule* rule, const RingComputerCharacter& character, float confidence,
                       bool strongHandOpensGate, Situation situation, engine::Random& random);
// What a seat plays: a fold checks where a check is legal.
RingAction CheckOverFold(RingAction action, std::span<const RingAction> legal);

// The new round total of a bet: stake + (chips - stake) x share.
Money BetMoney(const Money& moneyLeft, const Money& stake, float share);
// The new round total of a raise: the smallest raise (level + previous level) plus the share of
// the chips above it.
Money RaiseMoney(const Money& moneyLeft, const Money& level, const Money& previousLevel, float share);
// The new round total of a seat's action, unrounded and uncapped: the level for a call, the
// chips for an all-in, none for a check or fold, and a bet or raise sized by the seat's IQ
// (IQ / 200 of its chips above the stake, IQ / 100 above the smallest raise) times the round's
// weight. Nothing for any other action.
std::optional<Money> SizeAction(const RingPlayer& com, RingAction action, const Money& level,
                                const Money& previousLevel, const Money& stake, float weight = 1);

// The rows every ring game starts from, by type (stud plays them as they stand; a game may
// change a row or give a type another's). None has no row: it folds.
const ComputerRule* RowOf(RingComputerType type);

// The rows of the board games (hold'em, Omaha) in a betting round (0 pre-flop .. 3 river): the
// shared ones, except that an extreme hacker that is not ahead checks only on a full dare, a seat
// that sees only face-up cards plays as a normal one (with a board, every seat's own cards are
// all it holds), and the reckless-for-a-round kind is reckless up to the flop and then has no
// row (it folds).
const ComputerRule* BoardRowOf(RingComputerType type, int round);

// A line-up: one character per seat, entry i for seat i, entry 0 (the user's) drawn and never
// read. Tables of two or three seats take pool characters; larger ones first roll for tier
// characters, a god-tier chance then a trash-tier one (a second pair of rolls where the game
// has one at seven seats), each success seated from seat 1 in the order rolled, and fill the
// rest from the pool. Outside 2..maxSeats: the user's entry alone.
enum class Tier { Pool, God, Trash };
struct LineUp {
  int maxSeats = 7;
  int godChance = 40;  // per cent: a roll of 0..99 below it seats a god-tier character
  int trashChance = 20;
  int tierPairsAtSeven = 1;
};
std::vector<RingComputerCharacter> DrawLineUp(int playerCount, const LineUp& lineUp,
                                              const std::function<RingComputerCharacter(Tier)>& draw,
                                              engine::Random& random);
// A uniform pick of a list.
RingComputerType Pick(std::span<const RingComputerType> list, engine::Random& random);

// The kinds a game seats: a pool and two tiers, with each kind's IQ range (a kind beyond the
// ranges has an IQ of 0).
struct IqRange {
  int low;
  int bound;  // excluded
};
struct Cast {
  std::span<const RingComputerType> pool;
  std::span<const RingComputerType> godTier;
  std::span<const RingComputerType> trashTier;
  std::span<const IqRange> iq;  // by kind
};
// A uniform integer of the kind's range.
int IqOf(const Cast& cast, RingComputerType type, engine::Random& random);
// A character of a list, its IQ of the kind's range raised by iqShift.
RingComputerCharacter CharacterOf(const Cast& cast, std::span<const RingComputerType> list, int iqShift,
                                  engine::Random& random);
// A line-up of the cast's tiers (their IQs raised by iqShift), its pool characters drawn by pool.
std::vector<RingComputerCharacter> DrawCastLineUp(int playerCount, const LineUp& lineUp, const Cast& cast, int iqShift,
                                                  const std::function<RingComputerCharacter()>& pool,
                                                  engine::Random& random);
// The same with every pool character drawn plainly from the cast's pool.
std::vector<RingComputerCharacter> DrawPoolLineUp(int playerCount, const LineUp& lineUp, const Cast& cast,
                                                  engine::Random& random);
// What the board games (hold'em, Omaha) share of their computer seats: one cast, the confidence
// by betting round (pre-flop, flop, turn, river and after) and the think times.
const Cast& BoardCast();
float BoardConfidence(int round);
// A board game's decision in a betting round (0 pre-flop): the kind's row decides on the
// situation's values, legal list and lows, at the round's confidence and the character's IQ, a
// flush or better opening a failed gate; then seven pre-flop folds in ten play on, by a call
// where one is legal, else a raise (the roll is drawn at every fold where rollsAtEveryFold, else
// only before the flop); a fold where a check is legal checks.
RingAction DecideOnBoard(const RingComputerCharacter& character, int round, Situation situation, bool rollsAtEveryFold,
                         engine::Random& random);
bool IsLegal(std::span<const RingAction> legal, RingAction action);
// The speed factor enters twice: in the base and over the whole.
float BoardThinkSeconds(RingAction last, RingAction chosen, int round, bool speedUp, float speed,
                        engine::Random& random);

// Seconds of one action's part of a think time: a fixed value, a uniform real, or an integer draw.
struct ThinkPart {
  float min = 0;
  float max = 0;
  bool whole = false;  // an integer from min to max, both included
};
// A game's think times, indexed by RingAction (CHECK..BET; any other action counts 0).
struct ThinkTable {
  std::array<float, 6> afterLast{};  // by the last action at the table this round
  std::array<ThinkPart, 6> own{};    // by the chosen action
  float weight = 1;                  // of (after last + own)
};
// (b + b x roundFactor + 2 x roundFactor x u) x speed, with b = weight x (after + own) and u from
// 0.25 to 0.69; 0.15 s once the user has folded.
float ThinkSeconds(const ThinkTable& table, RingAction last, RingAction chosen, float roundFactor, float speed,
                   bool speedUp, engine::Random& random);

// The reaction of one computer seat to the user's action; NONE for none.
EmoticonType GetEmoTypePostActionComForPlayer(RingAction action, engine::Random& random);
// The reaction to a computer's action; mustPlay always answers when the action has choices.
EmoticonType GetEmoTypePostActionComForOtherCom(RingAction action, bool mustPlay, engine::Random& random);

}  // namespace ComputerPlayer

}  // namespace baize
