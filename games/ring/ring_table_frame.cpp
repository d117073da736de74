#include "games/ring/ring_table_frame.h"

#include <string>

#include "engine/world.h"
#include "tablekit/part_tap.h"
#include "tablekit/rule_panels.h"

namespace baize {

namespace {

using engine::Layer;
using engine::Node;

// Where the action bar stands, in canvas units: under the right thumb, on the dock.
constexpr float kButtonBarRight = 960 - 48;
constexpr float kButtonBarWidth = 660;
constexpr float kButtonBarY = -452;

}  // namespace

RingTableFrame RingTableFrame::Build(Node& root, std::string_view title, bool speedSetting, float settingsY) {
  engine::World& world = root.GetWorld();
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& top = world.LayerRoot(Layer::TopUi);
  RingTableFrame frame;

  Node::Instantiate(world.LayerRoot(Layer::Table), "kit/Felt", "felt");
  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string(title));
  bar.SetProperty("showJackpot", false);
  if (Node* icon = bar.Find("settings")) icon->SetActive(false);
  if (Node* icon = bar.Find("speed"); icon != nullptr && !speedSetting) icon->SetActive(false);
  frame.bar = &bar;
  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  frame.bars = &bar.AddComponent<BarsToSafeArea>(bar.GetRef(), dock.GetRef());
  frame.money = &dock.AddComponent<UserMoneyPanel>("bankroll");
  if (Node* tap = dock.Find("bankrollTap")) tap->AddComponent<UserMoneyPanelOnClick>();

  frame.table = &Node::Create(ui, "ringTable");
  // The raise panel and the action bar stand on the dock under the right thumb, at every shape.
  Node& thumb = frame.bars->CornerHolder(ui, BarsToSafeArea::Corner::BottomRight, "rightOfDock");
  Node& raiseNode = Node::Instantiate(thumb, "ring/RaisePanel", "raisePanel");
  frame.raise = &raiseNode.AddComponent<Stud5RaisePanelController>();
  Node& barNode = Node::Instantiate(thumb, "ring/ButtonBar", "buttons");
  barNode.SetLocalPosition({kButtonBarRight - kButtonBarWidth, kButtonBarY, 0});
  frame.buttons = &barNode.AddComponent<Stud5ButtonController>(*frame.raise);

  frame.settings = &Node::Instantiate(top, "ring/SettingPanel", "settings");
  frame.settings->SetLocalPosition({0, settingsY, 0});

  Node& rulesNode = Node::Instantiate(top, "prefab/GameRuleIsolate", "rules");
  auto& rules =
      Node::Create(top, "ruleIsolate").AddComponent<GameRuleIsolate>(rulesNode, rulesNode.Require("ruleText"));
  if (Node* icon = bar.Find("help")) OnPartTap(*icon, [&rules] { rules.ShowRule(); });
  return frame;
}

void RingTableFrame::Connect(RingGameScene& scene, RingSettingPanel& panel) const {
  scene.SetUserMoneyPanel(money);
  buttons->onAction = [&scene](Stud5Action action) { scene.OnClickAction(action); };
  buttons->onConfirm = [&scene](const Money& amount) { scene.OnClickConfirmBet(amount); };
  buttons->onRestart = [&scene] { scene.OnClickRestart(); };
  panel.onPlay = [&scene] { scene.OnStartGameClick(); };
  panel.onFreeChips = [&scene](int targetStake) { scene.OnFreeChipsTaken(targetStake); };
}

}  // namespace baize
