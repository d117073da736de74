// PlaySideBetResult: how a house table shows a side bet already settled by its server. The
// money was booked when the bet was decided; this only reveals it, so a table closed midway loses
// nothing.
//   win:  the pay table lights the row and the win label names the hand; the win stacks fly
//         from the dealer over the win places; the label goes and the win panel counts the win;
//         stake and win chips fly to the player, the panel goes; last the balance shows the win.
//   loss: the no-win label fades in and the pay table lights the row as a loss; the stake goes
//         to the dealer; the label fades out.
//   push: the push label fades in; the stake goes back to the player, not as a win; the label
//         fades out and the balance shows the stake returned. No row lights.
// Nothing at all without a stake. A table may show the win panel otherwise (SideBetWinPanel):
// with the stake counted in, up before the win stacks fly and kept until the balance has shown
// the win; and a loss may name the hand first (lossName), the no-win sign then coming beside it.
// The win text may count the amount up after its words (winTextCounts). A table may name the hand
// first and light its row a pause later (rowAfterName). With the panel after the stacks, the win
// text may go first and the amount fly up from the spot before the panel comes (flyingAmount).
// A table may wait before the hand is named or the no-win sign comes (beforeText), and show no
// panel at all, the amount flying up alone (SideBetWinPanel::None); a loss may then take its sign
// away before the stake leaves, its row lit after the sign's pause (signGoesFirst). A win that no
// stake bought (an ante bonus) shows as a won bet when the stage names the worth of its stacks
// (unstakedUnit).
//
// How to use it: fill a SideBetStage with the widgets and texts of the bet, then co_await the
// show from the table's routine with the outcome and the game's named pauses (seconds at speed 1,
// scaled by the table's speed):
//   SideBetStage stage;
//   stage.table = this; stage.misc = misc; stage.chips = chips; stage.spot = "bonus";
//   stage.winText = name; stage.noWinText = "No Bonus Win";
//   stage.lightRow = [this](bool won) { ... };
//   stage.reveal = [this](const Money& win) { balance->Inc(win); };
//   co_await PlaySideBetResult(stage, {.stake = stake, .win = win}, kBonusPauses);
#pragma once

#include <functional>
#include <string>

#include "engine/routine.h"
#include "shell/money.h"

namespace baize {

class BaseGameScene;
class BaseMiscController;
class HouseChipView;

struct SideBetOutcome {
  Money stake;
  Money win;            // the net win, 0 on a loss or a push
  bool pushed = false;  // neither won nor lost: the stake was paid back
};

// How the win panel shows a win.
enum class SideBetWinPanel {
  Net,                   // the net win, once the win stacks have landed; gone as the chips leave
  WithStake,             // stake and win, before the win stacks fly; gone once the balance has shown them
  WithStakeAfterStacks,  // stake and win, once the win stacks have landed; kept until the table clears it
  None,                  // no panel: once the win stacks have landed the net win flies up alone
};

struct SideBetPauses {
  double beforeText = 0;    // before the hand is named or the no-win sign comes; 0: at once
  double rowAfterName = 0;  // after the hand is named, before its row lights; 0: both at once
  double named = 1.5;       // after the row lights and the hand is named (a named loss too)
  double afterStacks = 0;   // after the win stacks land
  double textGone = 0;      // flyingAmount: after the win text goes, before the amount flies
  double flown = 0;         // flyingAmount: after the amount has flown, before the panel
  double panel = 2.25;      // after the win panel comes up
  double toPlayer = 2.5;    // after the chips leave for the player, before the balance shows
  double afterReveal = 0;   // WithStake: after the balance shows the win, before the panel goes
  double panelGone = 0;     // WithStake: after the panel goes
  double lossNamed = 1.5;   // after the no-win label comes in (signGoesFirst: after it goes)
  double toDealer = 1;      // after the stake leaves for the dealer
  double noWinOut = 1;      // after the no-win label goes
  double pushNamed = 1.5;   // after the push label comes in
  double pushBack = 1;      // after the stake leaves for the player
};

struct SideBetStage {
  const BaseGameScene* table = nullptr;  // its speed scales every pause
  BaseMiscController* misc = nullptr;    // labels and win panel; none: nothing named
  HouseChipView* chips = nullptr;        // none: no chips move
  std::string spot;
  std::string winText;
  std::string noWinText;
  std::string pushText{};  // the push label; a bet that cannot push leaves it out
  std::string lossName{};  // a loss names the hand first; none: the sign alone
  SideBetWinPanel winPanel = SideBetWinPanel::Net;
  std::function<void(bool won)> lightRow;         // the pay table's row, as a win or a loss
  std::function<void(const Money& win)> onPanel;  // when the win panel shows (a statistic, say)
  std::function<void(const Money& win)> reveal;   // the balance shows the booked win (0: a push)
  std::function<void()> chipsLeft;                // the spot's chips have left, to either side
  // The win text's words are followed by the amount the panel shows, counting up from 0.
  bool winTextCounts = false;
  // Panel after the stacks: the win text goes, then the amount the panel will show flies up.
  bool flyingAmount = false;
  // A loss's row lights rowAfterName after the no-win sign comes, and the sign goes before the
  // stake leaves.
  bool signGoesFirst = false;
  // A win no stake bought: its stacks worth this each, kept apart from every spot (PayUnstaked)
  // and home in `unstakedHome` seconds; no spot's chips leave. 0: the spot's staked bet.
  Money unstakedUnit{};
  float unstakedHome = 1;
};

engine::Routine PlaySideBetResult(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses);

}  // namespace baize
