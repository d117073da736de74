#include "games/ring/stud5/stud5_table.h"

#include <memory>

#include "engine/world.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "shell/game_setting.h"

namespace baize {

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

constexpr float kChooserY = 60;

}  // namespace

// No speed setting at this table: its widgets take the fixed timings once.
void BuildStud5Table(engine::Node& root) {
  const Stud5Constant& k = Stud5Constant::GetInstance();
  const RingTableSpec spec{
      .game = GameType::STUD5,
      .five = Stud5TableLayout(),
      .mostCards = Stud5TableLayout().seats.size() * static_cast<size_t>(GameSetting::STUD5_MAX_CARD),
      .raise = {},
      .speedSetting = false};
  const auto parts = RingTableParts<Stud5Cards, Stud5GameSettingPanel>::Build(root, spec);
  parts.cards->SetTimeConstant(k.timeCardMove, k.timeCardShowUp, k.timeWaitBetweenEachCardDeal);
  parts.cards->SetSpeed(1);
  parts.seats->SetSpeed(k.timeFadeInShowActionItem, k.timeFadeInShowActionItem, engine::Ease::Linear,
                        engine::Ease::Linear, k.timePotMoneyItemMoveFromSeatToPot, &parts.five->PotMoneyTrans());
  parts.five->SetSpeed(k.timeShowChipPot, k.maxDelayBetweenChipShowPot, engine::Ease::InSine);
  parts.five->SetSpeedPotItem(k.timePotMoneyItemMoveFromPotToSeat, k.timePotMoneyItemMoveFromSeatToPot);
  parts.frame.raise->SetSpeed(k.timeShowRaisePanel, k.timeHideRaisePanel);
  parts.frame.buttons->SetSpeed(k.timeShowListActionButtons, k.timeHideListActionButtons);
  engine::Node& chooserNode =
      engine::Node::Instantiate(root.GetWorld().LayerRoot(engine::Layer::TopUi), "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, kChooserY, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();
  auto& controller = parts.Finish<Stud5GameController>(root, std::make_unique<Stud5Widgets>(parts, chooser));
  chooser.onChoose = [&controller](int cardId) { controller.OnClickChooseCardOpen(cardId); };
}

}  // namespace games
}  // namespace baize
