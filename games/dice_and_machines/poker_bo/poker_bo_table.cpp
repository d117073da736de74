// The PokerBo table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/dice_and_machines/board_game_tables.h"
#include "games/dice_and_machines/poker_bo/poker_bo_client.h"
#include "shell/money_run_animation.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_view.h"
#include "tablekit/felt_print.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;
using Server = PokerBoServer;

// The pays printed on the spots and the straight-up table, as the server pays them.
void PrintPays(Node& felt) {
  // Built from the server's own table so that the felt cannot disagree with the payout: counts
  // with a zero pay are skipped, leaving "2·3·4·5 pay 1·2·5·50".
  std::string counts;
  std::string pays;
  for (size_t count = 0; count < Server::kSuitPays.size(); ++count) {
    if (Server::kSuitPays[count] == 0) continue;
    const char* dot = counts.empty() ? "" : "\u00b7";
    counts += dot + std::to_string(count);
    pays += dot + std::to_string(Server::kSuitPays[count]);
  }
  // Suit spots come first in the name table, so the suit number indexes it directly.
  for (int suit = 0; suit < kPokerBoSuitSpots; ++suit) {
    felt.Require(kPokerBoSpotNames[static_cast<size_t>(suit)]).SetProperty("pays", counts + " pay " + pays);
  }
  const auto spot = [&felt](PokerBoBetSlot slot, const std::string& text) {
    felt.Require(kPokerBoSpotNames[static_cast<size_t>(SpotIndex(slot))]).SetProperty("pays", text);
  };
  for (const Server::ClassPay& row : Server::kClassPays) spot(row.slot, PaysText(row.pays));
  std::string rows;
  // One line a row, with name and pay split by a bar, as in "Five of a kind|300:1"; the newline
  // goes before each row but the first, so none trails.
  for (const Server::StraightUpPay& row : Server::kStraightUpPays)
    rows += std::string(rows.empty() ? "" : "\n") + row.name + "|" + std::to_string(row.pays) + ":1";
  // The rows are not in order of pay (300 comes first, then 500), so the ends of the range are
  // searched for: 25 and 500.
  const auto [least, most] = std::ranges::minmax(Server::kStraightUpPays, {}, &Server::StraightUpPay::pays);
  spot(PokerBoBetSlot::StraightUp, std::to_string(least.pays) + " to " + PaysText(most.pays));
  felt.Require("payTable").SetProperty("rows", rows);
}

// The speed marks under the bar's right end, over the pay table.
constexpr engine::Vec3 kSpeedMarks{800, 380, 0};

}  // namespace

// Builds the felt, then the cards, chips and labels on it, and last the frame and buttons that are
// tied to them. PlayAnswer uses the pointers in widgets_ without checking them, so each must be
// set here before a deal can be played. Nodes are found by name, which means the felt template has
// to carry every name required below.
void PokerBoClient::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "pokerBo");
  Node& felt = laid.felt;
  PrintPays(felt);

  auto& cards = Node::Create(felt, "cards").AddComponent<HouseRowCardView>(GameType::POKER_Bo);
  // The places are filled from card0 to card4, the same indexes PlayAnswer gives its deal steps,
  // so the draw order is the order on the felt.
  HouseRowCardView::Spots places;
  for (int i = 0; i < PokerBoServer::kDealtCards; ++i)
    places.player.push_back(&felt.Require("card" + std::to_string(i)));
  cards.SetSpots(std::move(places));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  // One round shows five cards at most, which is all the view has to have ready.
  cards.Prewarm(PokerBoServer::kDealtCards);
  widgets_.cards = &cards;

  // Every chip goes back to the pool as the board opens again.
  auto& chips = LayBoard<BaseChipController>(
      felt, [](int spot) { return std::string(kPokerBoSpotNames[static_cast<size_t>(spot)]); });
  // 9 spots x 2 stacks x 6 chips makes 108, the busiest round, prepared ahead of play.
  chips.Prewarm(kBusiestRound);

  widgets_.handLabel = &AddSlidingHandLabel(felt.Require("handLabel"));
  // The running amount sits on its own node and is handed to the win panel's controller, which
  // PlayAnswer calls only when the round won something.
  auto& winAmount = felt.Require("winAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc = &felt.AddComponent<BaseMiscController>(
      BaseMiscController::Parts{.moneyWinPanel = &felt.Require("winPanel"), .moneyWinText = &winAmount}, kWinPanelFade);

  const TableFrame frame =
      BuildTableFrame(GetWorld(), {.title = "Roulette Poker",
                                   .trayChips = std::vector<int64_t>(kTrayChips.begin(), kTrayChips.end()),
                                   .jackpot = PokerJackpot(GameType::POKER_Bo),
                                   .speedIcon = false,
                                   .settingsIcon = false});
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), kSpeedMarks, SpeedIconTap::None, true));
  // Comes after LayBoard and the widgets, and hands the base the server together with the four
  // buttons it drives: deal, clear, double and rebet.
  FinishBoard(frame, server_.get(),
              {.start = frame.AddActionButton("deal", "Deal", true),
               .deleteMode = frame.AddActionButton("clear", "Clear"),
               .doubleAll = frame.AddActionButton("double", "Double"),
               .lastBet = frame.AddActionButton("rebet", "Rebet", true)});
  // Card, chip, label and panel timing all follow the table's speed; a new animated widget has to
  // be added here to keep step with them.
  FollowSpeed(&cards, &chips, widgets_.handLabel, widgets_.misc);
  // The cards are not in this list: PlayAnswer sends them to the pile, and ResetRoundWidgets
  // clears their highlight.
  ResetEachHand(widgets_.handLabel, widgets_.misc);
}

}  // namespace baize

namespace baize::games {

void BuildPokerBoTable(engine::Node& root) { engine::Node::Create(root, "pokerBoTable").AddComponent<PokerBoClient>(); }

}  // namespace baize::games
