/*
 * Lays out what the house tables share: a bar and a dock under the world's GameUi layer, and the
 * rules page and the jackpot's info panel under TopUi. The builder instantiates the prefabs,
 * attaches their controllers and returns plain pointers to them in a frame. A table then calls
 * AddAction on that frame, which needs the dock the builder has set.
 */
#include "games/house_poker/house_table_frame.h"

#include <vector>

#include "tablekit/bars_to_safe_area.h"
#include "tablekit/chip_tray.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/rule_panels.h"
#include "tablekit/user_money_panel.h"

namespace baize {

using engine::Layer;
using engine::Node;

Node& HouseTableFrame::AddAction(const char* name, const std::string& text, bool gold) const {
  Node& button = Node::Instantiate(dock->Require("actions"), "kit/ActionButton", name);
  button.SetProperty("text", text);
  button.SetProperty("gold", gold);
  button.SetActive(false);
  return button;
}

HouseTableFrame BuildHouseTableFrame(engine::World& world, GameType game, const std::string& title,
                                     std::span<const int64_t> trayChips) {
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& top = world.LayerRoot(Layer::TopUi);
  HouseTableFrame frame;

  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", title);
  frame.bar = &bar;

  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  frame.dock = &dock;
  frame.bars = &bar.AddComponent<BarsToSafeArea>(bar.GetRef(), dock.GetRef());
  frame.money = &dock.AddComponent<UserMoneyPanel>("bankroll");
  // The tap area is optional: Find may give null, and the dock then gets no tap handler. The tray
  // below is fetched with Require instead.
  if (Node* tap = dock.Find("bankrollTap")) tap->AddComponent<UserMoneyPanelOnClick>();
  // On the tray itself: hiding the tray leaves the bankroll and the buttons.
  Node& tray = dock.Require("tray");
  frame.tray = &tray.AddComponent<ChipBetPanelController>();
  frame.tray->SetChips(tray, std::vector<int64_t>(trayChips.begin(), trayChips.end()));

  Node& rules = Node::Instantiate(top, "prefab/GameRuleIsolate", "rules");
  frame.rules = &Node::Create(top, "ruleIsolate").AddComponent<GameRuleIsolate>(rules, rules.Require("ruleText"));
  // The page's pointer is copied into the handler because frame is a local: a reference to it
  // would not outlive this function.
  if (Node* help = bar.Find("help")) OnPartTap(*help, [page = frame.rules] { page->ShowRule(); });
  Node& info = Node::Instantiate(top, "prefab/JackpotInfoPanel", "jackpotInfo");
  Node& pill = bar.Require("jackpot");
  frame.jackpot = &pill.AddComponent<JubileeDrawJackpotController>(game, &pill, &info);
  return frame;
}

}  // namespace baize
