#include "games/ring/stud5/stud5_table.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/ring_layout.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "shell/game_setting.h"
#include "tablekit/part_tap.h"
#include "tablekit/rule_panels.h"
#include "tablekit/user_money_panel.h"

namespace baize {

void Stud5Widgets::HighlightHand(int seat, const CardHand& hand, const std::vector<int>& /*cards*/) {
  cards_.ShowHighestCardPlayer(seat, hand);
}

void Stud5Widgets::DealCard(int seat, int cardId, bool faceDown) {
  cards_.DealCardToSeat(seat, cardId, faceDown, true);
}

void Stud5Widgets::ShowChooser(int card0, int card1, float seconds) {
  chooser_.GetNode().SetActive(true);
  chooser_.Show(card0, card1, seconds);
}

void Stud5Widgets::HideChooser() {
  if (chooser_.IsOpen()) chooser_.Dismiss();
}

namespace games {

namespace {

using engine::Layer;
using engine::Node;

// Where the bars and panels stand, in canvas units.
constexpr float kButtonBarRight = 960 - 48;
constexpr float kButtonBarWidth = 660;
constexpr float kButtonBarY = -452;
constexpr float kSettingsY = 32;
constexpr float kChooserY = 60;
constexpr float kDealStartY = 420;
constexpr float kMuckY = 300;

}  // namespace

void BuildStud5Table(Node& root) {
  engine::World& world = root.GetWorld();
  Node& tableLayer = world.LayerRoot(Layer::Table);
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& top = world.LayerRoot(Layer::TopUi);
  const RingLayout& layout = Stud5TableLayout();
  const Stud5Constant& k = Stud5Constant::GetInstance();

  Node::Instantiate(tableLayer, "kit/Felt", "felt");
  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string("Five Card Stud"));
  bar.SetProperty("showJackpot", false);
  bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
  // No speed setting at this table, and its settings sit on the felt between hands.
  for (const char* icon : {"speed", "settings"}) {
    if (Node* part = bar.Find(icon)) part->SetActive(false);
  }
  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
  auto& money = dock.AddComponent<UserMoneyPanel>("bankroll");
  if (Node* tap = dock.Find("bankrollTap")) tap->AddComponent<UserMoneyPanelOnClick>();

  Node& table = Node::Create(ui, "ringTable");
  auto& seats = Node::Create(table, "seats").AddComponent<Stud5SeatController>();
  seats.GetNode().AddComponent<EmoticonHolder>(Stud5SeatController::EmoticonPictures());
  seats.SetLayout(layout);
  Stud5PotController& pot = Stud5PotController::Create(table, layout, seats);
  Node& deal = Node::Create(table, "dealStart");
  deal.SetLocalPosition({0, kDealStartY, 0});
  Node& muck = Node::Create(table, "muck");
  muck.SetLocalPosition({0, kMuckY, 0});
  auto& cards = Node::Create(table, "cards").AddComponent<Stud5Cards>(seats, deal, muck);
  cards.SetTimeConstant(k.timeCardMove, k.timeCardShowUp, k.timeWaitBetweenEachCardDeal);
  cards.SetSpeed(1);
  // The busiest hand's cards and pot chips are made once, here, not in the middle of a show.
  cards.Prewarm(static_cast<size_t>(layout.seats.size()) * GameSetting::STUD5_MAX_CARD);
  pot.Chips().Prewarm(static_cast<size_t>(layout.potAnchors * layout.potMaxChips));
  seats.SetSpeed(k.timeFadeInShowActionItem, k.timeFadeInShowActionItem, engine::Ease::Linear, engine::Ease::Linear,
                 k.timePotMoneyItemMoveFromSeatToPot, &pot.PotMoneyTrans());
  pot.SetSpeed(k.timeShowChipPot, k.maxDelayBetweenChipShowPot, engine::Ease::InSine);
  pot.SetSpeedPotItem(k.timePotMoneyItemMoveFromPotToSeat, k.timePotMoneyItemMoveFromSeatToPot);

  Node& raiseNode = Node::Instantiate(ui, "ring/RaisePanel", "raisePanel");
  auto& raise = raiseNode.AddComponent<Stud5RaisePanelController>();
  raise.SetSpeed(k.timeShowRaisePanel, k.timeHideRaisePanel);
  raiseNode.SetLocalPosition({layout.raisePanel.x, layout.raisePanel.y + raiseNode.ContentSize().y / 2, 0});
  Node& barNode = Node::Instantiate(ui, "ring/ButtonBar", "buttons");
  barNode.SetLocalPosition({kButtonBarRight - kButtonBarWidth, kButtonBarY, 0});
  auto& buttons = barNode.AddComponent<Stud5ButtonController>(raise);
  buttons.SetSpeed(k.timeShowListActionButtons, k.timeHideListActionButtons);

  Node& settingsNode = Node::Instantiate(top, "ring/SettingPanel", "settings");
  settingsNode.SetLocalPosition({0, kSettingsY, 0});
  auto& settings = settingsNode.AddComponent<Stud5GameSettingPanel>();
  Node& chooserNode = Node::Instantiate(top, "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, kChooserY, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();

  Node& rulesNode = Node::Instantiate(top, "prefab/GameRuleIsolate", "rules");
  auto& rules =
      Node::Create(top, "ruleIsolate").AddComponent<GameRuleIsolate>(rulesNode, rulesNode.Require("ruleText"));
  if (Node* icon = bar.Find("help")) OnPartTap(*icon, [&rules] { rules.ShowRule(); });

  auto view = std::make_unique<Stud5Widgets>(Stud5Widgets::Parts{&seats, &pot, &cards, &buttons, &raise, &settings},
                                             cards, chooser);
  auto& controller = root.AddComponent<Stud5GameController>(std::move(view));
  controller.SetUserMoneyPanel(&money);
  buttons.onAction = [&controller](Stud5Action action) { controller.OnClickAction(action); };
  buttons.onConfirm = [&controller](const Money& amount) { controller.OnClickConfirmBet(amount); };
  settings.onPlay = [&controller] { controller.OnStartGameClick(); };
  settings.onFreeChips = [&controller](int targetStake) { controller.OnFreeChipsTaken(targetStake); };
  chooser.onChoose = [&controller](int cardId) { controller.OnClickChooseCardOpen(cardId); };
}

}  // namespace games
}  // namespace baize
