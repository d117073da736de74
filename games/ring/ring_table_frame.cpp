#include "games/ring/ring_table_frame.h"

#include <string>

#include "engine/world.h"
#include "tablekit/bars_to_safe_area.h"

namespace baize {

namespace {

using engine::Layer;
using engine::Node;

// Where the action bar stands, in canvas units: under the right thumb, on the dock.
constexpr float kButtonBarRight = 960 - 48;
constexpr float kButtonBarWidth = 660;
constexpr float kButtonBarY = -452;
// The print stands in the open cloth at the foot of the table, right of the user's seat, under
// the right-hand seat's name; only the raise panel, asked for, opens over it.
constexpr engine::Vec3 kFeltPrintAt{610, -250, 0};
constexpr float kFeltPrintWidth = 660;

}  // namespace

RingTableFrame RingTableFrame::Build(Node& root, std::string_view title, bool speedSetting, float settingsY) {
  engine::World& world = root.GetWorld();
  Node& ui = world.LayerRoot(Layer::GameUi);
  RingTableFrame frame;

  frame.cloth = &Node::Instantiate(world.LayerRoot(Layer::Table), "kit/Felt", "felt");
  Node& print = Node::Instantiate(*frame.cloth, "kit/FeltPrint", "feltPrint");
  print.SetLocalPosition(kFeltPrintAt);
  print.SetSize({kFeltPrintWidth, 0});
  // Before the frame's rules page, which opens over it.
  frame.settings = &Node::Instantiate(world.LayerRoot(Layer::TopUi), "ring/SettingPanel", "settings");
  frame.settings->SetLocalPosition({0, settingsY, 0});
  static_cast<TableFrame&>(frame) =
      BuildTableFrame(world, {.title = std::string(title), .speedIcon = speedSetting, .settingsIcon = false});

  frame.table = &Node::Create(ui, "ringTable");
  // The raise panel and the action bar stand on the dock under the right thumb, at every shape.
  Node& thumb = frame.bars->CornerHolder(ui, BarsToSafeArea::Corner::BottomRight, "rightOfDock");
  Node& raiseNode = Node::Instantiate(thumb, "ring/RaisePanel", "raisePanel");
  frame.raise = &raiseNode.AddComponent<RingRaisePanel>();
  Node& barNode = Node::Instantiate(thumb, "ring/ButtonBar", "buttons");
  barNode.SetLocalPosition({kButtonBarRight - kButtonBarWidth, kButtonBarY, 0});
  frame.buttons = &barNode.AddComponent<RingButtonBar>(*frame.raise);

  return frame;
}

void RingTableFrame::Connect(RingGameScene& scene, RingSettingPanel& panel) const {
  scene.SetUserMoneyPanel(money);
  buttons->onAction = [&scene](RingAction action) { scene.OnClickAction(action); };
  buttons->onConfirm = [&scene](const Money& amount) { scene.OnClickConfirmBet(amount); };
  buttons->onRestart = [&scene] { scene.OnClickRestart(); };
  raise->onCancel = [&scene] { scene.OnClickCancelRaise(); };
  panel.onPlay = [&scene] { scene.OnStartGameClick(); };
  panel.onFreeChips = [&scene](int targetStake) { scene.OnFreeChipsTaken(targetStake); };
}

}  // namespace baize
