// The Hi-Lo table's widgets, made from the kit's templates and its own felt, with every part bound
// to its handler.
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/baccarat_war/felt_places.h"
#include "games/baccarat_war/hi_lo/hi_lo_scene_controller.h"
#include "games/baccarat_war/hi_lo/hi_lo_views.h"
#include "games/baccarat_war/table_parts.h"
#include "games/baccarat_war/war_tables.h"
#include "shell/rich_text_label_item.h"
#include "tablekit/chip_tray.h"
#include "tablekit/felt_print.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/house_table_frame.h"
#include "tablekit/part_tap.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kResultScale = 0.6F;

// Takes only the anchor's position; its own scale and rotation are ignored in favour of the given
// uniform scale and no rotation.
CardPlace PlaceAt(const Node& felt, const char* name, float scale) {
  return {.position = felt.Require(name).LocalPosition(), .scale = engine::Vec3::One() * scale, .euler = {}};
}

}  // namespace

// The order matters: the felt comes first because the anchors are looked up on it, then the views,
// then the frame, which is handed the chip view. In the title, kFactorRows + 1 is 12, the queen's
// point, so the range printed runs from 1.1 to 10.7.
void HiLoSceneController::BuildWidgets() {
  // The least and the most a right guess multiplies by: higher on a two, and higher on a queen.
  const TableFelt laid =
      LayPrintedFelt(GetWorld(), kTemplate, "hiLo",
                     {.title = "Pays \u00d7" + HiLoServer::GetPayOutHigh(2).ToString() + " to \u00d7" +
                               HiLoServer::GetPayOutHigh(Widgets::kFactorRows + 1).ToString(),
                      .lines = {"Aces and kings are passed", "Equal ranks are passed"}});
  Node& felt = laid.felt;

  // The factor table's rows, two to queen, as the server pays them.
  for (int i = 0; i < Widgets::kFactorRows; ++i) {
    Node& row = felt.Require("factorRow" + std::to_string(i));
    // Row 0 is the two and row 10 the queen, so row 1 shows the three's factors, 1.15 for higher
    // and 5.3 for lower. The names below follow the same order.
    const int point = i + 2;
    static constexpr const char* kNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    row.SetProperty("card", std::string(kNames[i]));
    row.SetProperty("high", "x" + HiLoServer::GetPayOutHigh(point).ToString());
    row.SetProperty("low", "x" + HiLoServer::GetPayOutLow(point).ToString());
    widgets_.rows[static_cast<size_t>(i)] = &row;
  }

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<HiLoCardView>();
  cards.holePos = PlaceAt(felt, "holePos", kCardScale);
  cards.trapPos = PlaceAt(felt, "trapPos", kCardScale);
  cards.faceUpPos = PlaceAt(felt, "faceUpPos", kCardScale);
  cards.faceDownPos = PlaceAt(felt, "faceDownPos", kCardScale);
  cards.cardScale = engine::Vec3::One() * kCardScale;
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<HiLoChipView>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  Node& ante = felt.Require("anteSpot");
  // The spot may come without a button, hence the check.
  if (auto* tap = ante.GetComponent<engine::Button>()) tap->SetInteractable(false);
  // This creates the spot that the chip view's sweeps and reset use without a null check, so it
  // has to come before any of them can run.
  chips.SetAnte(ante);
  // Each side needs at least one place, since a win slides by the distance between the two first
  // places. The chip view's pool size counts four places a side, so a change of number here
  // belongs there too.
  chips.SetWinPlaces(FeltPlaces(felt, "dealerWin", 4), FeltPlaces(felt, "playerWin", 4));
  widgets_.chips = &chips;

  widgets_.higherWord = &felt.Require("higherWord").AddComponent<RichTextLabelItem>();
  widgets_.lowerWord = &felt.Require("lowerWord").AddComponent<RichTextLabelItem>();
  widgets_.stake = &felt.Require("stakePanel").AddComponent<UserMoneyPanel>();
  widgets_.streak = &felt.Require("streakPanel");
  widgets_.bestStreak = &felt.Require("bestStreakPanel");
  widgets_.factorHigh = &felt.Require("factorHigh");
  widgets_.factorLow = &felt.Require("factorLow");
  // The names cross here: the ante panel sits on stakeLabel and is the one handed on as the stake
  // label, while the running stake has stakePanel to itself.
  widgets_.ante = &felt.Require("stakeLabel").AddComponent<UserMoneyPanel>();
  SetStakeLabel(widgets_.ante);

  widgets_.result = &AddGameResultPanel(laid.ui, {600, 230, 0}, kResultScale);

  const HouseTableFrame built =
      BuildHouseTableFrame(GetWorld(), Game(), {.title = "Hi-Lo", .okName = "deal", .okText = "Deal"});
  const TableFrame& frame = built.frame;
  SetSpeedPanelController(built.speed);
  SetBetButtons(built.buttons);
  widgets_.lower = frame.AddActionButton("lower", "Lower", false);
  widgets_.higher = frame.AddActionButton("higher", "Higher", false);
  widgets_.collect = frame.AddActionButton("collect", "Collect", true);
  // The handlers capture this, so the buttons must not outlive the controller.
  BindTapped(widgets_.higher, [this] { OnClickHiLo(true); });
  BindTapped(widgets_.lower, [this] { OnClickHiLo(false); });
  BindTapped(widgets_.collect, [this] { OnClickCollect(); });

  SetFrame(frame, &chips);
  SetTray(frame.tray);
  // The card and chip animations scale their times by the speed they are given; a view left out
  // would fall out of step with the others.
  FollowSpeed(&cards, &chips, widgets_.result);
  // Both views hold pointers or chips of the current hand and let go of them in ResetForNextHand,
  // so a new view with such state belongs in this list.
  ResetEachHand(&chips, &cards);
}

}  // namespace baize

namespace baize::games {

void BuildHiLoTable(engine::Node& root) { AddTableTo<HiLoSceneController>(root, "hiLoTable"); }

}  // namespace baize::games
