#include "games/ring/stud5/stud5_table.h"

#include <memory>

#include "engine/world.h"
#include "games/ring/ring_tables.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "shell/game_setting.h"

namespace baize::games {

void BuildStud5Table(engine::Node& root) {
  constexpr float kChooserY = 60;  // the chooser's centre, a little above the table's
  const RingTableSpec spec{
      .game = GameType::STUD5,
      .five = Stud5TableLayout(),
      .mostCards = Stud5TableLayout().seats.size() * static_cast<size_t>(GameSetting::STUD5_MAX_CARD),
      .raise = {},
      .speedSetting = false};
  const auto parts = RingTableParts<Stud5Cards, Stud5GameSettingPanel>::Build(root, spec);
  engine::Node& chooserNode =
      engine::Node::Instantiate(root.GetWorld().LayerRoot(engine::Layer::TopUi), "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, kChooserY, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();
  auto& controller = parts.Finish<Stud5GameController>(root, std::make_unique<Stud5Widgets>(parts, chooser));
  chooser.onChoose = [&controller](int cardId) { controller.OnClickChooseCardOpen(cardId); };
}

}  // namespace baize::games
