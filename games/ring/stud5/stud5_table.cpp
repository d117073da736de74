// The five-card stud table under a scene's root: the felt and bars, the ring widgets on stud's
// layout, the card chooser and settings panel, the rules page, and the controller over them.
#include <memory>

#include "engine/world.h"
#include "games/ring/ring_table_parts.h"
#include "games/ring/ring_tables.h"
#include "games/ring/ring_widgets.h"
#include "games/ring/stud5/stud5_card_controller.h"
#include "games/ring/stud5/stud5_choose_card.h"
#include "games/ring/stud5/stud5_game_controller.h"

namespace baize::games {

namespace {

// The stud table's view on those widgets.
class Stud5Widgets final : public RingWidgets<Stud5TableView, Stud5GameSettingPanel> {
 public:
  Stud5Widgets(const RingTableParts<Stud5Cards, Stud5GameSettingPanel>& parts, Stud5ChooseCardController& chooser)
      : RingWidgets(parts), cards_(*parts.cards), chooser_(chooser) {}

  void DarkenHoleCard(int seat, int cardId) override { cards_.DoBlackoutCardAtSeat(seat, cardId); }
  void RevealCard(int chosenCardId, int seat) override { cards_.RevealPlayerCard(chosenCardId, seat); }
  void ShowChooser(int card0, int card1, float seconds) override { chooser_.Show(card0, card1, seconds); }
  void HideChooser() override { chooser_.Dismiss(); }

 private:
  Stud5Cards& cards_;
  Stud5ChooseCardController& chooser_;
};

}  // namespace

void BuildStud5Table(engine::Node& root) {
  constexpr float kChooserY = 60;  // the chooser's centre, a little above the table's
  const RingTableSpec spec{.game = GameType::STUD5, .five = Stud5TableLayout(), .speedSetting = false};
  const auto parts = RingTableParts<Stud5Cards, Stud5GameSettingPanel>::Build(root, spec);
  engine::Node& chooserNode =
      engine::Node::Instantiate(root.GetWorld().LayerRoot(engine::Layer::TopUi), "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, kChooserY, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();
  auto& controller = parts.Finish<Stud5GameController>(root, std::make_unique<Stud5Widgets>(parts, chooser));
  chooser.onChoose = [&controller](int cardId) { controller.OnClickChooseCardOpen(cardId); };
}

}  // namespace baize::games
