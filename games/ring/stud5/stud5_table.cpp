#include "games/ring/stud5/stud5_table.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_table_frame.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "shell/game_setting.h"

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

// Where the panels and card points stand, in canvas units.
constexpr float kSettingsY = 32;
constexpr float kChooserY = 60;
constexpr float kDealStartY = 420;
constexpr float kMuckY = 300;

}  // namespace

void BuildStud5Table(Node& root) {
  const RingLayout& layout = Stud5TableLayout();
  const Stud5Constant& k = Stud5Constant::GetInstance();
  // No speed setting at this table.
  const RingTableFrame frame = RingTableFrame::Build(root, "Five Card Stud", false, kSettingsY);

  Node& table = *frame.table;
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

  Stud5RaisePanelController& raise = *frame.raise;
  raise.SetSpeed(k.timeShowRaisePanel, k.timeHideRaisePanel);
  Node& raiseNode = raise.GetNode();
  raiseNode.SetLocalPosition({layout.raisePanel.x, layout.raisePanel.y + raiseNode.ContentSize().y / 2, 0});
  frame.buttons->SetSpeed(k.timeShowListActionButtons, k.timeHideListActionButtons);
  auto& settings = frame.settings->AddComponent<Stud5GameSettingPanel>();
  Node& chooserNode = Node::Instantiate(root.GetWorld().LayerRoot(Layer::TopUi), "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, kChooserY, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();

  auto view = std::make_unique<Stud5Widgets>(
      Stud5Widgets::Parts{&seats, &pot, &cards, frame.buttons, &raise, &settings, frame.cloth}, cards, chooser);
  auto& controller = root.AddComponent<Stud5GameController>(std::move(view));
  frame.Connect(controller, settings);
  chooser.onChoose = [&controller](int cardId) { controller.OnClickChooseCardOpen(cardId); };
}

}  // namespace games
}  // namespace baize
