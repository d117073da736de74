// The Sic Bo table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include "games/dice_and_machines/sicbo/sicbo_table.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "games/dice_and_machines/sicbo/sicbo_dice_shaker.h"
#include "games/dice_and_machines/sicbo/sicbo_game_controller.h"
#include "shell/popup_animation.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_view.h"
#include "tablekit/part_tap.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

// Board chips are small and stand in a spot's upper right corner, clear of its print.
constexpr float kChipScale = 0.36F;
constexpr float kChipInset = 26;
constexpr float kWinBeside = 44;
constexpr engine::Vec3 kSpeedMarks{660, -290, 0};

}  // namespace

void SicboGameController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "sicbo");
  Node& felt = laid.felt;
  Node& top = laid.top;

  auto& chips = Node::Create(felt, "chips").AddComponent<BaseChipController>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetChipScale(kChipScale);
  std::vector<Node*> spots;
  std::vector<Node*> places;
  for (int spot = 0; spot < kSicboSpotCount; ++spot) {
    Node& node = felt.Require("spot" + std::to_string(spot));
    spots.push_back(&node);
    const engine::Vec3 centre = node.LocalPosition();
    const engine::Vec2 size = node.Size();
    Node& place = Node::Create(felt, "chipPlace" + std::to_string(spot));
    place.SetLocalPosition({centre.x + size.x / 2 - kChipInset, centre.y + size.y / 2 - kChipInset, 0});
    places.push_back(&place);
  }
  SetSpots(chips, spots, places);
  // A win stands beside its stake, inside the spot.
  for (int spot = 0; spot < kSicboSpotCount; ++spot) Spot(spot).winBeside = engine::Vec3{-kWinBeside, 0, 0};

  // The shaker over the board; the chips on it dim with its mask (AnimResult).
  Node& shaker = felt.Require("shaker");
  widgets_.shaker = &shaker.AddComponent<SicboDiceShaker>();
  widgets_.winLabel = &felt.Require("winLabel");
  widgets_.winText = &widgets_.winLabel->Require("winText");
  winRest_ = widgets_.winLabel->LocalPosition();
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  const TableFrame frame =
      BuildTableFrame(world, {.title = "Sic Bo", .trayChips = {1, 5, 25, 100, 500, 1000}, .trayWindow = 6});
  Node& bar = *frame.bar;
  Node& sound = Node::Instantiate(top, "prefab/SoundSettingPanel", "sound");
  auto& soundPanel = sound.AddComponent<SoundSettingPanel>();
  sound.SetActive(false);
  OnPartTap(bar.Require("settings"), [&sound, &soundPanel] {
    Utility::AnimShow(sound);
    soundPanel.OnClickShow();
  });

  // The speed selector in the band under the board, where the modes stand while betting: on the
  // canvas, not under the bar's corner, so that no window shape lifts it onto the board.
  SpeedPanelController& speed = frame.AddSpeedMarks(Game(), kSpeedMarks, SpeedIconTap::Shows, true);
  speed.GetNode().SetParent(laid.ui, false);
  speed.GetNode().SetLocalPosition(kSpeedMarks);
  SetSpeedPanelController(&speed);

  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBoardButtons({.start = button("start", "Roll", true),
                   .clear = button("clear", "Clear", false),
                   .deleteMode = &ButtonOf(felt.Require("deleteButton")),
                   .doubleMode = &ButtonOf(felt.Require("doubleButton")),
                   .doubleAll = &ButtonOf(felt.Require("doubleAllButton")),
                   .lastBet = button("lastBet", "Last bet", true)});

  SetController(server_.get(), &chips, nullptr);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildSicboTable(engine::Node& root) {
  engine::Node::Create(root, "sicboTable").AddComponent<SicboGameController>();
}

}  // namespace baize::games
