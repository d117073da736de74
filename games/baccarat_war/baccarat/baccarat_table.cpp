// The baccarat table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <string>

#include "engine/world.h"
#include "games/baccarat_war/baccarat/baccarat_game_controller.h"
#include "games/baccarat_war/centred_row_card_view.h"
#include "games/baccarat_war/felt_places.h"
#include "games/baccarat_war/table_parts.h"
#include "games/baccarat_war/war_tables.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/felt_print.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/option_rows.h"
#include "tablekit/part_tap.h"
#include "tablekit/part_toggle.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kCardStep = 170;  // a card's width and the gap to the next
constexpr float kChipScale = 0.8F;
// The speed marks stand in the dock, right of its middle, where the wager stands between rounds.
constexpr engine::Vec3 kSpeedInDock = {180, 0, 0};
// Right of the tie spot, where the wager's controls stand between rounds.
constexpr engine::Vec3 kResultAt = {520, -70, 0};
constexpr float kResultScale = 0.8F;
// The Player's win stands to the right of its spot, clear of the spot's amount.
constexpr engine::Vec3 kPlayerWinBeside = {150, -20, 0};

}  // namespace

void BaccaratGameController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayPrintedFelt(world, kTemplate, "baccarat",
                                        {.title = "Player pays " + PaysText(BaccaratServer::kPlayerPays),
                                         .lines = {"Tie pays " + PaysText(BaccaratServer::kTiePays)}});
  Node& felt = laid.felt;

  // Cards, then chips over them.
  auto& cards = AddFeltCards<CentredRowCardView>(felt, GameType::BACCARAT);
  widgets_.cards = &cards;
  playerRow_ = cards.AddRow({.anchor = felt.Require("playerRow").LocalPosition(), .padding = kCardStep, .euler = {}});
  bankerRow_ = cards.AddRow({.anchor = felt.Require("bankerRow").LocalPosition(), .padding = kCardStep, .euler = {}});

  auto& chips = Node::Create(felt, "chips").AddComponent<PrewarmedChipView>();
  ClosedHandTableScene::LayChipSpots(chips, felt, {{kPlayerSpot, "playerSpot"}, {kTieSpot, "tieSpot"}});
  chips.Spot(kPlayerSpot).winBeside = kPlayerWinBeside;
  chips.SetChipScale(kChipScale);
  widgets_.chips = &chips;
  widgets_.tieWinPlaces = FeltPlaces(felt.Require("tieWinPlaces"), "tieWin", kTieWinPlaces);

  widgets_.playerTotal = &AddSlidingHandLabel(felt.Require("playerTotal"), 0);
  widgets_.bankerTotal = &AddSlidingHandLabel(felt.Require("bankerTotal"), 0);

  widgets_.tieBlock = &felt.Require("tieBlock");
  widgets_.tieBet = &ToggleOf(widgets_.tieBlock->Require("tieToggle"));
  widgets_.tieBet->AddOnValueChanged([](bool) { TapSound(); });

  widgets_.drawOptionLabel = &felt.Require("drawOptionLabel");
  widgets_.drawOptionText = &widgets_.drawOptionLabel->Require("drawOptionText");
  widgets_.drawOptionCaption = &widgets_.drawOptionLabel->Require("drawOptionCaption");
  OnPartTap(*widgets_.drawOptionLabel, [this] {
    TapSound();
    widgets_.drawOptionList->SetActive(!widgets_.drawOptionList->ActiveSelf());
  });
  widgets_.drawOptionList = &felt.Require("drawOptionList");
  widgets_.drawOptionList->SetParent(laid.ui);
  widgets_.drawOptionItems = BindOptionRows(*widgets_.drawOptionList, "drawOption", kDrawOptions,
                                            [this](int option) { OnClickChangeDrawOption(option); });

  widgets_.result = &AddGameResultPanel(laid.ui, kResultAt, kResultScale);

  // The frame: no chip tray (the wager is set on its slider) and no jackpot.
  const TableFrame frame =
      BuildTableFrame(world, {.title = "Baccarat", .trayChips = {}, .jackpot = {}, .settingsIcon = false});
  Node& wager = Node::Instantiate(frame.dock->Require("tray"), "tables/BaccaratWager", "wager");
  widgets_.wager = &AddWagerSlider(wager, "slider", "amount", true);
  widgets_.deal = frame.AddActionButton("deal", "Deal", true);
  widgets_.draw = frame.AddActionButton("draw", "Draw", true);

  SetFrame(frame, nullptr);
  SpeedPanelController& speed = frame.AddSpeedMarks(Game(), {}, SpeedIconTap::Shows, false);
  // In the dock they keep their place at every shape of window; the dock follows the bottom edge.
  speed.GetNode().SetParent(*frame.dock, false);
  speed.GetNode().SetLocalPosition(kSpeedInDock);
  SetSpeedPanelController(&speed);

  FollowSpeed(&cards, &chips, widgets_.playerTotal, widgets_.bankerTotal, widgets_.result);
  ResetEachHand(&cards, &chips, widgets_.playerTotal, widgets_.bankerTotal);
  BindTapped(widgets_.deal, [this] { OnClickDeal(); });
  BindTapped(widgets_.draw, [this] { OnClickDraw(); });
}

}  // namespace baize

namespace baize::games {

void BuildBaccaratTable(engine::Node& root) { AddTableTo<BaccaratGameController>(root, "baccaratTable"); }

}  // namespace baize::games
