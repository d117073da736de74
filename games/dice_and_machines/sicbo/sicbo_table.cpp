// The Sic Bo table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/dice_and_machines/board_game_tables.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_slot_type.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_spot.h"
#include "games/dice_and_machines/sicbo/sicbo_chip_controller.h"
#include "games/dice_and_machines/sicbo/sicbo_dice_shaker.h"
#include "games/dice_and_machines/sicbo/sicbo_game_controller.h"
#include "shell/popup_animation.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_view.h"
#include "tablekit/felt_print.h"
#include "tablekit/part_tap.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

// Board chips are small and fall over the spot above the band its stake is printed in.
constexpr float kChipScale = 0.36F;
constexpr float kAmountBand = 44;
constexpr engine::Vec3 kSpeedMarks{660, -290, 0};

// Whether a spot prints a title (big, small, odd, even, any triple, the totals) over its centre.
bool HasTitle(SicboBetSlotType type) {
  const int spot = SpotIndex(type);
  return spot <= SpotIndex(SicboBetSlotType::EVEN) || type == SicboBetSlotType::TRIPLE_ANY ||
         (spot >= SpotIndex(SicboBetSlotType::TOTAL_4) && spot <= SpotIndex(SicboBetSlotType::TOTAL_17));
}

}  // namespace

// Whole chips stay off a spot's amount. A titled spot keeps them clear of its title, in a row along
// its top when it is tall, else in a column at its right edge (big's a little further in, at the
// board's edge); the others' fall over the spot and may reach a little over its sides.
std::unique_ptr<BetSpot> SicboGameController::MakeSpot(BaseChipController& chips, Node& place, int spot) {
  constexpr float kBand = 2 * ChipScatter::kMargin;
  const float chip = BaseChipController::kChipSize * kChipScale;
  const engine::Vec3 centre = place.LocalPosition();
  const engine::Vec2 size = place.Size();
  const float height = size.y - chip - kAmountBand;
  const float y = centre.y + kAmountBand / 2;
  const bool big = SpotType(spot) == SicboBetSlotType::BIG;
  ChipScatter scatter({centre.x, y, centre.z}, {size.x - chip, height}, false);
  if (HasTitle(SpotType(spot)) && size.y > size.x) {
    scatter = ChipScatter({centre.x, centre.y + (size.y - chip) / 2 - kBand, centre.z}, {size.x - chip, kBand}, false);
  } else if (HasTitle(SpotType(spot))) {
    scatter = ChipScatter({centre.x + (size.x - chip) / 2 - (big ? kBand : 0), y, centre.z}, {kBand, height}, big);
  }
  return std::make_unique<SicboBetSpot>(static_cast<SicboChipController&>(chips), place, spot, scatter);
}

// The chips on the board dim with the shaker's mask (PlayAnswer).
SicboDiceShaker& SicboGameController::Shaker() {
  if (widgets_.shaker == nullptr) {
    Node::Instantiate(*shakerPlace_, kShakerTemplate, "parts");
    shakerPlace_->SetActive(true);  // its parts are found as it wakes
    widgets_.shaker = &shakerPlace_->AddComponent<SicboDiceShaker>();
  }
  return *widgets_.shaker;
}

void SicboGameController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "sicbo");
  Node& felt = laid.felt;
  // Whether a triple takes big and small, as on many boards, or pays them as any other total.
  const std::vector<SicboBetSlotType> onTriple = WinningSpots({2, 2, 2});
  const bool tripleWinsSmall = std::find(onTriple.begin(), onTriple.end(), SicboBetSlotType::SMALL) != onTriple.end();
  PrintOnFelt(felt, {.title = "Big and small pay " + PaysText(WinFactor(SicboBetSlotType::BIG, {1, 1, 1})),
                     .lines = {tripleWinsSmall ? "A triple wins them too" : "Both lose to any triple"}});
  Node& top = laid.top;

  chips_ = &LayBoard<SicboChipController>(felt, [](int spot) { return "spot" + std::to_string(spot); });
  chips_->SetChipScale(kChipScale);

  // The shaker's place over the board; its parts are made at the first roll (Shaker).
  shakerPlace_ = &felt.Require("shaker");
  widgets_.winLabel = &felt.Require("winLabel");
  widgets_.winText = &widgets_.winLabel->Require("winText");
  winRest_ = widgets_.winLabel->LocalPosition();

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

  FinishBoard(frame, server_.get(),
              {.start = frame.AddActionButton("start", "Roll", true),
               .clear = frame.AddActionButton("clear", "Clear"),
               .deleteMode = &ButtonOf(felt.Require("deleteButton")),
               .doubleMode = &ButtonOf(felt.Require("doubleButton")),
               .doubleAll = &ButtonOf(felt.Require("doubleAllButton")),
               .lastBet = frame.AddActionButton("lastBet", "Last bet", true)});
  FollowSpeed(chips_);
}

}  // namespace baize

namespace baize::games {

void BuildSicboTable(engine::Node& root) {
  engine::Node::Create(root, "sicboTable").AddComponent<SicboGameController>();
}

}  // namespace baize::games
