// The per-game switches and pay-table choices of the house poker tables, as data that a server
// reads without a view. A game names the switches its settings panel holds; a switch it does not
// hold reads false, whatever is stored. The pay-table indexes have keys of their own, so choosing
// a table never touches a switch.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/game_type.h"
#include "tablekit/side_bet_pay_tables.h"

namespace baize {

// The last four are one game's own side bets, each under a fixed key of its own.
enum class TableSwitch {
  SixCardBet,
  ShowHandRank,
  ShowCardAfterFold,
  ThreeCardBet,
  ShowHint,
  QueenUpBet,
  FlushBet,
  StraightFlushBet,
  PowerPlayBet,
};

struct SwitchKey {
  std::string key;
  bool defaultOn = true;
};
// The stored key of a switch in a game (the game's display name joined to a fixed word).
SwitchKey KeyOf(TableSwitch setting, GameType game);
std::string SixCardTableKey(GameType game);

// The six-card tables a game offers: the first `count` of the shared ones, `defaultTable` until
// the player chooses.
struct SixCardChoice {
  int defaultTable = kDefaultPayTable;
  int count = kSixCardTableCount;
};
SixCardChoice SixCardChoiceOf(GameType game);
std::string ThreeCardTableKey(GameType game);

// What a table's settings say, loaded from the store.
struct TableSettings {
  bool sixCardBet = false;
  bool showHandRank = false;
  bool showCardAfterFold = false;
  bool threeCardBet = false;
  bool showHint = false;
  bool queenUpBet = false;
  bool flushBet = false;
  bool straightFlushBet = false;
  bool powerPlayBet = false;
  int sixCardTable = kDefaultPayTable;
  int threeCardTable = kDefaultPayTable;

  static TableSettings Load(GameType game, std::span<const TableSwitch> switches);
  bool& Flag(TableSwitch setting);
  bool Flag(TableSwitch setting) const { return const_cast<TableSettings&>(*this).Flag(setting); }
  PayTable SixCardTable() const { return SixCardPayTable(sixCardTable); }
  PayTable ThreeCardTable() const { return ThreeCardPayTable(threeCardTable); }
};

// One switch as stored, its default where it never was: for what reads a single rule.
bool SwitchOn(TableSwitch setting, GameType game);
void StoreSwitch(TableSwitch setting, GameType game, bool on);
void StoreSixCardTable(GameType game, int index);
void StoreThreeCardTable(GameType game, int index);

}  // namespace baize
