/*
 * Builds the bars, the dock and the tray first, then puts the speed marks and the ante's betting
 * buttons on that frame, and returns them together for the table to complete.
 */
#include "tablekit/house_table_frame.h"

#include "tablekit/speed_panel_controller.h"

namespace baize {

HouseTableFrame BuildHouseTableFrame(engine::World& world, GameType game, const HouseTableFrameOptions& options) {
  HouseTableFrame built;
  built.frame = BuildTableFrame(world, {.title = options.title,
                                        .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                        .jackpot = options.jackpot,
                                        .speedIcon = false,
                                        .settingsIcon = options.settingsIcon});
  const TableFrame& frame = built.frame;
  built.speed = &frame.AddSpeedMarks(game, {800, 380, 0}, SpeedIconTap::None, true);
  HouseTableScene::BetButtons& buttons = built.buttons;
  buttons.clear = frame.AddActionButton("clear", "Clear", false);
  buttons.lastBet = frame.AddActionButton("lastBet", "Last bet", false);
  // Without repeats both rebet and deal stay null, which the scene skips when it shows or hides
  // buttons.
  if (options.repeats) {
    if (options.rebet) buttons.rebet = frame.AddActionButton("rebet", "Rebet", true);
    buttons.deal = frame.AddActionButton("deal", "Deal", true);
  }
  // The list is indexed by spot and this entry is the ante's, index 0, so side bets' confirmations
  // must be appended in spot order.
  buttons.ok = {frame.AddActionButton(options.okName, options.okText, true)};
  return built;
}

}  // namespace baize
