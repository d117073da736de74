// The records every ring game (five-card stud, hold'em, Omaha) shares: a seat's player, a pot
// split by seat, the betting actions, the stud deal patterns, a computer's character, and the
// table's fixed animation timings.
//
// A seat number is a player's id and its index in the server's player list; the user is seat 0.
// Pots list their entries in the order the seats were added (seat order). Records are plain
// values: copying a player copies its hand, so a computer can rank a copy without touching the
// server's record.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "cards/card_hand.h"
#include "shell/money.h"

namespace baize {

inline constexpr int kRingUser = 0;  // the user's seat

enum class RingAction : int {
  CHECK = 0,
  CALL = 1,
  RAISE = 2,
  ALL_IN = 3,  // reported for an all-in; a seat's recorded last action is then CALL or RAISE
  FOLD = 4,
  BET = 5,
  SMALL_BLIND = 6,
  BIG_BLIND = 7,
  NONE = 8,  // has not acted in this betting round
};

// Which stud cards lie face up: the fifth card down, or up.
enum class Stud5Variants : int {
  ONE_DOWN_THREE_UP_ONE_DOWN = 0,
  ONE_DOWN_FOUR_UP = 1,
};

enum class RingComputerType : int {
  ExtremeHacker = 0,
  Hacker = 1,
  Smart = 2,
  Normal = 3,
  NormalSeeOnlyFaceUp = 4,
  Stupid = 5,
  RecklessOnlyCurrentRound = 6,
  Reckless = 7,
  None = 8,
};

// A computer's character for one hand: the type picks its rule, the IQ its daring and sizes.
struct RingComputerCharacter {
  RingComputerType Type = RingComputerType::ExtremeHacker;  // NOLINT(readability-identifier-naming)
  int IQ = 0;                                               // NOLINT(readability-identifier-naming)
};

struct RingPlayer {
  std::string name;  // empty for the user
  int id = 0;
  Money moneyLeft;  // the chips in front of the seat
  CardHand hand;    // deal order; handRank once ranked
  RingAction lastAction = RingAction::NONE;
  std::optional<RingComputerCharacter> comCharacterInfo;  // none for the user

  bool IsFolded() const { return lastAction == RingAction::FOLD; }
};

// What a computer seat sees when it is to act, as the engine fills it for every ring game.
struct RingComputerTurn {
  const RingPlayer& opponent;                 // the first other seat still in, in seat order; else the user
  const RingPlayer& com;                      // the acting seat: its cards, chips and character
  std::span<const int> board{};               // at a board table all five board cards, from the hand's start
  std::span<const RingAction> legal{};        // as the server lists them; two or more
  int round = 0;                              // the betting round, 0 the first
  Money level{};                              // what a call matches
  Money previousLevel{};                      // the level before the last raise
  Money stake{};                              // the ante, or the small blind
  Money maximum{};                            // the largest round total a bet or raise may reach
  RingAction roundAction = RingAction::NONE;  // the last action taken this round
  bool userFolded = false;
  float speed = 1;  // the table's speed factor
};

// A computer seat's move: an action, the new round total of a bet or raise (before rounding),
// and how long the seat thinks.
struct RingComputerMove {
  RingAction action = RingAction::FOLD;
  Money amount;
  float thinkSeconds = 0;
};

struct RingPotPlayer {
  int id = 0;
  Money stack;  // this seat's chips in the pot; in a paid result, the amount paid
};

struct RingPot {
  std::vector<RingPotPlayer> players;
  int winPlayerID = -1;
  int winLowHandPlayerID = -1;

  // The entry of that seat; the first entry when none matches. Never asked of an empty pot.
  RingPotPlayer& GetPotPlayer(int id);
  const RingPotPlayer* FindPotPlayer(int id) const;
  // The winner's entry; the first entry while none matches (also while unpaid).
  RingPotPlayer& GetWinPlayer() { return GetPotPlayer(winPlayerID); }
  bool HaveLowHandWinPlayer() const { return winLowHandPlayerID != -1; }
  // Whether every entry's seat is a key of the round's bets (values are not read).
  bool ContainAllPlayerInThisPot(const std::unordered_map<int, Money>& listPlayerID) const;
  // Adds the change to every entry of that seat; nothing when it has none.
  void UpdateStackOfPlayer(int id, const Money& stackChange);
  Money Total() const;
};

// The pots merged by winner and side: each winner's first pot of a side (high, or low when the
// record names a low winner), whose winner entry carries the sum paid to that winner on that
// side over all pots. Works on the list it is given.
std::vector<RingPot> MergePotEndGame(std::vector<RingPot> listPot);

// The ring tables' fixed animation timings, in seconds.
struct RingTimings {
  float timeShowChipPot = 1;
  float timeMoneyRun = 0.7F;
  float maxDelayBetweenChipShowPot = 0.2F;
  float timeWaitShowChooseCardPanelAfterDealCard = 0;
  float timeDelayBetweenPotWin = 0.3F;
  float timeDelayConcludeRoundForLastPlayerActionUpdated = 1;
  float timeAnimReturnStack = 1;
  float timeCardMove = 0.29F;
  float timeWaitShowdownEachPlayer = 0.5F;
  float emoticonLifeTime = 2;
  float timeCardShowUp = 0.29F;
  float timeWaitBetweenEachCardDeal = 0.1F;
  float timeShowRaisePanel = 0.25F;
  float timeHideRaisePanel = 0.25F;
  float timeShowListActionButtons = 0.2F;
  float timeHideListActionButtons = 0.2F;
  float SelectCardDuration = 6.5F;  // NOLINT(readability-identifier-naming)
  float timePotMoneyItemMoveFromPotToSeat = 0.36F;
  float timePotMoneyItemMoveFromSeatToPot = 0.36F;
  float timeFadeInShowActionItem = 0.25F;
  float timeFadeOutShowActionItem = 0.25F;
  float timeWaitEndGameAfterShowdown = 1.5F;

  static const RingTimings& GetInstance();
};

}  // namespace baize
