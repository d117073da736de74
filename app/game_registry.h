// The one list of games. Adding a game is its folder under games/ and one line in
// game_registry.cpp: its GameType and the function that builds its table. The identity table
// gives the game its name and its scene; app/ registers that scene and puts the menus, the
// change logs and the daily tickets on it. The game menu, --edition and the driver all read
// this list, so nothing offers a game that cannot open.
//
// Beyond this line a game is described by tables keyed by its GameType, one row a game, which
// already hold every game (a game missing from one takes that table's default):
//   shell/game_identity.cpp                names: shown, scene, analytics, cloud node; ad pacing
//   online/ad_identifiers.cpp              ad units and edition ids
//   stats/stat_reporters.h, .cpp           reporter class; stored name and own counters
//   stats/stat_controller.h, .cpp          accessor; charts, round totals, ResetData
//   stats/collection_pages.cpp, isolate_pages.cpp   statistics pages
//   stats/stat_panel_controller.cpp        its toggle on the statistics strip; whether the page
//                                          offers "Play now"
//   tablekit/game_result_panel.cpp         what a shown win, loss or push counts
//   tablekit/hand_rank_item.cpp            what a hand label counts
//   tablekit/jackpot_panel_controller.cpp  poker jackpot rule and pot
//   app/menu_layout.cpp                    menu tab and caption
//   app/entry_scene.cpp                    how its edition opens (by default its scene)
//   app/change_log_panel_isolate.cpp       its edition's change-log version
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shell/game_type.h"

namespace baize::engine {
class Node;
}

namespace baize::app {

// What one round adds to the game's statistics where the table and the result panel are
// done with it: the rounds, and the outcomes (wins, losses, pushes and folds together). A game
// whose reporter counts otherwise says so on its line.
struct RoundStats {
  int rounds = 1;
  int outcomes = 1;
  // What a folded round adds when that differs (a fold that also counts as a loss: 2).
  int foldedOutcomes = -1;
  // Whether a round that pays more than it took is always counted a win; not where side bets or
  // a jackpot pay on a lost or folded hand.
  bool gainIsWin = true;
  // The counts follow the hands a round settles: at least one round, and an outcome a round but
  // for a round whose one hand was given up.
  bool perHand = false;
  // A push counts no round and no outcome: nothing is counted, and the stake comes back.
  bool pushCountsNothing = false;
  // An outcome for each stake the round took (a bet on each of several horses), not `outcomes`.
  bool outcomesPerStake = false;
  // A round and an outcome for each hand the round settles, none when it ends before any (a
  // banker's table that settles seat by seat and may give up the rest).
  bool perSettledHand = false;
  // A round given up by a surrender counts no round and no outcome, only the surrender itself
  // (the reporter's "_totalSurrender").
  bool surrenderCountsNothing = false;
};

struct GameEntry {
  GameType type;
  // Builds the table under the root of its scene.
  std::function<void(engine::Node& root)> buildTable;
  RoundStats stats = {};
  // How many random taps the every-game audit plays: a game whose round asks many decisions and
  // plays long shows needs more to reach several rounds.
  int auditTaps = 240;
};

// The games of the build, in the order the menu shows them.
std::span<const GameEntry> BuiltInGames();

// The games of the current world: the built-in ones unless the world was given others.
std::span<const GameEntry> Games();
void SetGames(std::span<const GameEntry> games);

// What --edition and the driver call a game: its scene's name ("BlackJack").
std::string GameId(const GameEntry& game);
// By that name, in any case; null when the build has no such game.
const GameEntry* FindGame(std::string_view id);
const GameEntry* FindGame(GameType type);
// One line for a name that is not a game: which games there are, or that there are none.
std::string UnknownGameMessage(std::string_view id);

}  // namespace baize::app
