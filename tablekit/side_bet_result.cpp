#include "tablekit/side_bet_result.h"

#include <utility>

#include "tablekit/base_game_scene.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/misc_controller.h"

namespace baize {

namespace {

engine::WaitAwaiter Pause(const SideBetStage& stage, double seconds) {
  return stage.table != nullptr ? stage.table->Wait(seconds) : engine::Seconds(seconds);
}

engine::Routine PlayPush(SideBetStage stage, SideBetPauses pauses) {
  if (stage.misc != nullptr) stage.misc->ShowPushObject(stage.pushText, true);
  co_await Pause(stage, pauses.pushNamed);
  if (stage.chips != nullptr) stage.chips->Spot(stage.spot).SweepToPlayer(false);
  if (stage.chipsLeft) stage.chipsLeft();
  co_await Pause(stage, pauses.pushBack);
  if (stage.misc != nullptr) stage.misc->ShowPushObject(stage.pushText, false);
  if (stage.reveal) stage.reveal(0);
}

// The win's stacks over the win places: worth the spot's stake each, or the stage's unit for a win
// no stake bought.
engine::Routine PayStacks(const SideBetStage& stage, const Money& win) {
  if (stage.chips == nullptr) return {};
  if (stage.unstakedUnit > 0) return stage.chips->PayUnstaked(win, stage.unstakedUnit);
  return stage.chips->PaySideBet(stage.spot, win);
}

// The won chips to the player: the spot's, told once they have left, or the unstaked stacks.
void SendWinHome(const SideBetStage& stage) {
  if (stage.unstakedUnit > 0) {
    if (stage.chips != nullptr) stage.chips->MoveUnstakedToPlayer(stage.unstakedHome);
    return;
  }
  if (stage.chips != nullptr) stage.chips->MoveSpotTo(stage.spot, true);
  if (stage.chipsLeft) stage.chipsLeft();
}

// The pay table's row, after the hand's name has stood its pause when the table asks for one.
engine::Routine LightRow(const SideBetStage& stage, const SideBetPauses& pauses, bool won) {
  if (pauses.rowAfterName > 0) co_await Pause(stage, pauses.rowAfterName);
  if (stage.lightRow) stage.lightRow(won);
}

// The win text, with the amount the panel will show when the stage counts it.
void NameWin(const SideBetStage& stage, const Money& shown) {
  if (stage.misc == nullptr) return;
  if (stage.winTextCounts) {
    stage.misc->ShowTextWinCounting(stage.winText, shown);
  } else {
    stage.misc->ShowTextWin(stage.winText);
  }
}

// The panel, the win text gone, counting the amount it shows.
void ShowPanel(const SideBetStage& stage, const Money& shown, const Money& win) {
  if (stage.misc != nullptr) {
    stage.misc->HideTextWin();
    stage.misc->ShowWinPanel();
    stage.misc->UpdateWinPanelMoney(shown);
  }
  if (stage.onPanel) stage.onPanel(win);
}

// The win text goes and the amount the panel will show flies up from the spot.
engine::Routine FlyAmount(const SideBetStage& stage, const SideBetPauses& pauses, const Money& shown) {
  if (stage.misc != nullptr) stage.misc->HideTextWin();
  if (pauses.textGone > 0) co_await Pause(stage, pauses.textGone);
  if (stage.misc != nullptr) stage.misc->ShowTempWinObject(shown);
  if (pauses.flown > 0) co_await Pause(stage, pauses.flown);
}

// The panel counts stake and win before the stacks fly, and stays until the balance shows them.
engine::Routine PlayWinWithStake(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses) {
  NameWin(stage, outcome.stake + outcome.win);
  co_await LightRow(stage, pauses, true);
  co_await Pause(stage, pauses.named);
  ShowPanel(stage, outcome.stake + outcome.win, outcome.win);
  co_await Pause(stage, pauses.panel);
  co_await PayStacks(stage, outcome.win);
  if (pauses.afterStacks > 0) co_await Pause(stage, pauses.afterStacks);
  SendWinHome(stage);
  co_await Pause(stage, pauses.toPlayer);
  if (stage.reveal) stage.reveal(outcome.win);
  if (pauses.afterReveal > 0) co_await Pause(stage, pauses.afterReveal);
  if (stage.misc != nullptr) stage.misc->HideWinPanel();
  if (pauses.panelGone > 0) co_await Pause(stage, pauses.panelGone);
}

// No panel: the net win flies up alone once its stacks have landed, and the chips go home.
engine::Routine PlayWinAlone(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses) {
  NameWin(stage, outcome.win);
  co_await LightRow(stage, pauses, true);
  if (pauses.named > 0) co_await Pause(stage, pauses.named);
  co_await PayStacks(stage, outcome.win);
  if (pauses.afterStacks > 0) co_await Pause(stage, pauses.afterStacks);
  co_await FlyAmount(stage, pauses, outcome.win);
  SendWinHome(stage);
  co_await Pause(stage, pauses.toPlayer);
  if (stage.reveal) stage.reveal(outcome.win);
}

// The sign stands while the row lights, and goes before the stake leaves.
engine::Routine PlayLossSignFirst(SideBetStage stage, SideBetPauses pauses) {
  if (stage.misc != nullptr) stage.misc->ShowNoWinObject(stage.noWinText, true);
  co_await LightRow(stage, pauses, false);
  if (stage.misc != nullptr) stage.misc->ShowNoWinObject(stage.noWinText, false);
  co_await Pause(stage, pauses.lossNamed);
  if (stage.chips != nullptr) stage.chips->MoveSpotTo(stage.spot, false);
  if (stage.chipsLeft) stage.chipsLeft();
  if (pauses.toDealer > 0) co_await Pause(stage, pauses.toDealer);
}

}  // namespace

engine::Routine PlaySideBetResult(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses) {
  const bool unstakedWin = stage.unstakedUnit > 0 && outcome.win > 0;
  if (outcome.stake < 1 && !unstakedWin) co_return;
  if (outcome.pushed) {
    co_await PlayPush(std::move(stage), pauses);
    co_return;
  }
  if (pauses.beforeText > 0) co_await Pause(stage, pauses.beforeText);
  const bool won = outcome.win > 0;
  if (won && stage.winPanel == SideBetWinPanel::None) {
    co_await PlayWinAlone(std::move(stage), outcome, pauses);
    co_return;
  }
  if (!won && stage.signGoesFirst) {
    co_await PlayLossSignFirst(std::move(stage), pauses);
    co_return;
  }
  if (won && stage.winPanel == SideBetWinPanel::WithStake) {
    co_await PlayWinWithStake(std::move(stage), outcome, pauses);
    co_return;
  }
  if (won) {
    const bool withStake = stage.winPanel == SideBetWinPanel::WithStakeAfterStacks;
    const Money shown = withStake ? outcome.stake + outcome.win : outcome.win;
    NameWin(stage, shown);
    co_await LightRow(stage, pauses, true);
    co_await Pause(stage, pauses.named);
    co_await PayStacks(stage, outcome.win);
    if (pauses.afterStacks > 0) co_await Pause(stage, pauses.afterStacks);
    if (stage.flyingAmount) co_await FlyAmount(stage, pauses, shown);
    ShowPanel(stage, shown, outcome.win);
    co_await Pause(stage, pauses.panel);
    SendWinHome(stage);
    if (stage.misc != nullptr && !withStake) stage.misc->HideWinPanel();
    co_await Pause(stage, pauses.toPlayer);
    if (stage.reveal) stage.reveal(outcome.win);
    co_return;
  }
  if (!stage.lossName.empty()) {
    if (stage.misc != nullptr) stage.misc->ShowTextLose(stage.lossName);
    co_await LightRow(stage, pauses, false);
    co_await Pause(stage, pauses.named);
  }
  if (stage.misc != nullptr) stage.misc->ShowNoWinObject(stage.noWinText, true);
  if (stage.lightRow && stage.lossName.empty()) stage.lightRow(false);
  co_await Pause(stage, pauses.lossNamed);
  if (stage.chips != nullptr) stage.chips->MoveSpotTo(stage.spot, false);
  if (stage.chipsLeft) stage.chipsLeft();
  if (pauses.toDealer > 0) co_await Pause(stage, pauses.toDealer);
  if (stage.misc != nullptr) stage.misc->ShowNoWinObject(stage.noWinText, false);
  if (pauses.noWinOut > 0) co_await Pause(stage, pauses.noWinOut);
}

}  // namespace baize
