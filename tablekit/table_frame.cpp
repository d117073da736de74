/*
 * Builds the shared surroundings of a table from the kit's templates and returns them as a
 * TableFrame of raw pointers into the node tree. BuildTableFrame creates the bar and the dock
 * first, because the safe-area component, the bankroll, the tray and the jackpot all attach to
 * them. AddAction and AddSpeedMarks work on that filled frame and dereference its bar, bars and
 * dock without a check. LayFelt stands apart and needs only the world's layers.
 */
#include "tablekit/table_frame.h"

#include <utility>

#include "tablekit/bars_to_safe_area.h"
#include "tablekit/chip_tray.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/rule_panels.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

using engine::Layer;
using engine::Node;

// The returned factory holds its own copy of game, so it can sit in the options and run later,
// once BuildTableFrame has the pill and the info panel to pass in.
JackpotFactory PokerJackpot(GameType game) {
  return [game](Node& pill, Node& info) -> BaseJackpotPanelController& {
    return pill.AddComponent<JubileeDrawJackpotController>(game, &pill, &info);
  };
}

Node& TableFrame::AddAction(const std::string& name, const std::string& text, bool gold) const {
  Node& button = Node::Instantiate(dock->Require("actions"), "kit/ActionButton", name);
  button.SetProperty("text", text);
  button.SetProperty("gold", gold);
  button.SetActive(false);
  return button;
}

engine::Button* TableFrame::AddActionButton(const std::string& name, const std::string& text, bool gold) const {
  return &ButtonOf(AddAction(name, text, gold));
}

SpeedPanelController& TableFrame::AddSpeedMarks(GameType game, engine::Vec3 at, SpeedIconTap iconTap,
                                                bool marksStep) const {
  Node& ui = bar->GetWorld().LayerRoot(Layer::GameUi);
  Node& marks = Node::Instantiate(bars->CornerHolder(ui, BarsToSafeArea::Corner::TopRight, "underSpeed"),
                                  "kit/SpeedMarks", "speedMarks");
  marks.SetLocalPosition(at);
  auto& speed = marks.AddComponent<SpeedPanelController>(game);
  // Put away from the start, so the first tap on the icon finds the marks inactive and takes the
  // branch that shows them.
  if (iconTap == SpeedIconTap::Toggles) marks.SetActive(false);
  if (marksStep) OnPartTap(marks, [&speed] { speed.OnClickChangeSpeed(); });
  Node* icon = bar->Find("speed");
  // A bar without the icon still gets its marks; only the icon's handler is left out.
  if (icon == nullptr) return speed;
  // These handlers sit on the bar's icon but hold a reference to a component of the marks node, so
  // the marks must live as long as the icon can be tapped.
  switch (iconTap) {
    case SpeedIconTap::None: break;
    case SpeedIconTap::Steps: OnPartTap(*icon, [&speed] { speed.OnClickChangeSpeed(); }); break;
    case SpeedIconTap::Shows: OnPartTap(*icon, [&speed] { speed.Show(-1); }); break;
    case SpeedIconTap::Toggles:
      OnPartTap(*icon, [&speed] {
        if (speed.GetNode().ActiveSelf()) {
          speed.Dismiss();
        } else {
          speed.Show(-1);
        }
      });
      break;
  }
  return speed;
}

TableFelt LayFelt(engine::World& world, const std::string& feltTemplate, const std::string& name) {
  engine::Node& table = world.LayerRoot(engine::Layer::Table);
  // The plain cloth goes in before the template, which puts the template later among the siblings
  // and so over it.
  engine::Node::Instantiate(table, "kit/Felt", "felt");
  engine::Node& felt = engine::Node::Instantiate(table, feltTemplate, name);
  return {table, world.LayerRoot(engine::Layer::GameUi), world.LayerRoot(engine::Layer::TopUi), felt};
}

TableFrame BuildTableFrame(engine::World& world, TableFrameOptions options) {
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& top = world.LayerRoot(Layer::TopUi);
  TableFrame frame;

  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", options.title);
  if (!options.jackpot) bar.SetProperty("showJackpot", false);
  if (Node* icon = bar.Find("settings"); icon != nullptr && !options.settingsIcon) icon->SetActive(false);
  if (Node* icon = bar.Find("speed"); icon != nullptr && !options.speedIcon) icon->SetActive(false);
  frame.bar = &bar;

  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  frame.dock = &dock;
  frame.bars = &bar.AddComponent<BarsToSafeArea>(bar.GetRef(), dock.GetRef());
  frame.money = &dock.AddComponent<UserMoneyPanel>("bankroll");
  if (Node* tap = dock.Find("bankrollTap"); tap != nullptr && options.freeChipsOnBankroll) {
    tap->AddComponent<UserMoneyPanelOnClick>();
  }
  // Without chips frame.tray stays null, so code that uses the tray has to check it first.
  if (!options.trayChips.empty()) {
    // On the tray itself: hiding the tray leaves the bankroll and the buttons.
    Node& tray = dock.Require("tray");
    frame.tray = &tray.AddComponent<ChipBetPanelController>();
    frame.tray->SetChips(tray, options.trayChips, options.trayWindow);
  }

  frame.rules = &Node::Create(top, "ruleIsolate").AddComponent<GameRuleIsolate>("prefab/GameRuleIsolate");
  // Captures the page pointer rather than the frame, which is a local here and is returned by
  // value.
  if (Node* help = bar.Find("help")) OnPartTap(*help, [page = frame.rules] { page->ShowRule(); });
  if (options.jackpot) {
    Node& info = Node::Instantiate(top, "prefab/JackpotInfoPanel", "jackpotInfo");
    frame.jackpot = &options.jackpot(bar.Require("jackpot"), info);
  }
  return frame;
}

}  // namespace baize
