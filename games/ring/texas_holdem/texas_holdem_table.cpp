#include "games/ring/texas_holdem/texas_holdem_table.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/ring_layout.h"
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"
#include "shell/game_identity.h"
#include "tablekit/part_tap.h"
#include "tablekit/rule_panels.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace games {

namespace {

using engine::Layer;
using engine::Node;

// Where the bars and panels stand, in canvas units.
constexpr float kButtonBarRight = 960 - 48;
constexpr float kButtonBarWidth = 660;
constexpr float kButtonBarY = -452;
constexpr float kSettingsY = 20;
constexpr float kMuckY = 300;
// Under the speed icon, shown while the player sets it.
constexpr engine::Vec3 kSpeedMarks{760, 380, 0};
constexpr size_t kMostCards = 7 * 2 + 5;

}  // namespace

void BuildTexasHoldemTable(Node& root) {
  engine::World& world = root.GetWorld();
  Node& tableLayer = world.LayerRoot(Layer::Table);
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& top = world.LayerRoot(Layer::TopUi);
  const RingLayout& layout = HoldemLayout5();

  Node::Instantiate(tableLayer, "kit/Felt", "felt");
  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string(Utility::GetGameNameFromGameType(GameType::TEXAS_HOLDEM)));
  bar.SetProperty("showJackpot", false);
  bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
  // Its settings sit on the felt between hands.
  if (Node* icon = bar.Find("settings")) icon->SetActive(false);
  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
  auto& money = dock.AddComponent<UserMoneyPanel>("bankroll");
  if (Node* tap = dock.Find("bankrollTap")) tap->AddComponent<UserMoneyPanelOnClick>();

  Node& table = Node::Create(ui, "ringTable");
  auto& seats = Node::Create(table, "seats").AddComponent<Stud5SeatController>();
  seats.GetNode().AddComponent<EmoticonHolder>(Stud5SeatController::EmoticonPictures());
  seats.SetLayout(layout);
  Stud5PotController& pot5 = Stud5PotController::Create(table, HoldemLayout5(), seats);
  Stud5PotController& pot7 = Stud5PotController::Create(table, HoldemLayout7(), seats);
  Node& muck = Node::Create(table, "muck");
  muck.SetLocalPosition({0, kMuckY, 0});
  auto& cards = Node::Create(table, "cards").AddComponent<TexasHoldemCardController>(seats, muck);
  cards.SetLayout(layout);
  cards.SetFoldTarget(&pot5.PotMoneyTrans());
  // The busiest hand's cards and pot chips are made once, here, not in the middle of a show.
  cards.Prewarm(kMostCards);
  for (Stud5PotController* pot : {&pot5, &pot7}) {
    pot->Chips().Prewarm(static_cast<size_t>(layout.potAnchors * layout.potMaxChips));
  }

  Node& raiseNode = Node::Instantiate(ui, "ring/RaisePanel", "raisePanel");
  auto& raise = raiseNode.AddComponent<Stud5RaisePanelController>();
  raise.SetOptions({.plusMinus = true, .potButtons = true, .snapToSteps = true});
  raise.SetFoot(layout.raisePanel);
  Node& barNode = Node::Instantiate(ui, "ring/ButtonBar", "buttons");
  barNode.SetLocalPosition({kButtonBarRight - kButtonBarWidth, kButtonBarY, 0});
  auto& buttons = barNode.AddComponent<Stud5ButtonController>(raise);

  Node& settingsNode = Node::Instantiate(top, "ring/SettingPanel", "settings");
  settingsNode.SetLocalPosition({0, kSettingsY, 0});
  auto& settings = settingsNode.AddComponent<TexasHoldemGameSettingPanel>(Utility::IsAllInOneApp());

  Node& speedNode = Node::Instantiate(ui, "kit/SpeedMarks", "speedMarks");
  speedNode.SetLocalPosition(kSpeedMarks);
  auto& speed = speedNode.AddComponent<SpeedPanelController>(GameType::TEXAS_HOLDEM);
  speedNode.SetActive(false);
  if (Node* icon = bar.Find("speed")) {
    OnPartTap(*icon, [&speed] {
      if (speed.GetNode().ActiveSelf()) {
        speed.Dissmiss();
      } else {
        speed.Show(-1);
      }
    });
  }

  Node& rulesNode = Node::Instantiate(top, "prefab/GameRuleIsolate", "rules");
  auto& rules =
      Node::Create(top, "ruleIsolate").AddComponent<GameRuleIsolate>(rulesNode, rulesNode.Require("ruleText"));
  if (Node* icon = bar.Find("help")) OnPartTap(*icon, [&rules] { rules.ShowRule(); });

  auto view = std::make_unique<TexasHoldemWidgets>(
      TexasHoldemWidgets::Parts{&seats, &pot5, &cards, &buttons, &raise, &settings}, cards,
      TexasHoldemWidgets::Layout{&HoldemLayout5(), &pot5}, TexasHoldemWidgets::Layout{&HoldemLayout7(), &pot7});
  auto& controller = root.AddComponent<TexasHoldemGameController>(std::move(view));
  controller.SetUserMoneyPanel(&money);
  controller.SetSpeedControl(&speed);
  buttons.onAction = [&controller](Stud5Action action) { controller.OnClickAction(action); };
  buttons.onConfirm = [&controller](const Money& amount) { controller.OnClickConfirmBet(amount); };
  buttons.onRestart = [&controller] { controller.OnClickRestart(); };
  settings.onPlay = [&controller] { controller.OnStartGameClick(); };
  settings.onFreeChips = [&controller](int targetStake) { controller.OnFreeChipsTaken(targetStake); };
}

}  // namespace games
}  // namespace baize
