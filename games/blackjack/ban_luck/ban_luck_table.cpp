// The Ban Luck table's widgets, made from the kit's frame and the table's own felt, the six
// seats and the wager, with every part bound to its handler.
#include <array>
#include <string>

#include "engine/world.h"
#include "games/blackjack/ban_luck/ban_luck_scene_controller.h"
#include "games/blackjack/ban_luck/ban_luck_seats.h"
#include "games/blackjack/ban_luck/ban_luck_views.h"
#include "games/blackjack/blackjack_tables.h"
#include "shell/popup_maker.h"
#include "shell/rich_text_label_item.h"
#include "tablekit/felt_print.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

using engine::Node;
using engine::Vec3;

// A seat's cards: five places fanned at a little over half size, each corner clear.
constexpr float kSeatCardScale = 0.6F;
constexpr float kSeatCardSpacing = 40;
constexpr float kSeatCardTurn = 4;
constexpr float kBankerCardScale = 0.8F;
constexpr float kBankerPadding = 130;
constexpr float kChipScale = 0.5F;
constexpr Vec3 kSpeedAt{760, 380, 0};
constexpr const char* kWaiting = "Waiting";

// Where a node stands in the felt's space, however deep it lies.
Vec3 InFelt(const Node& felt, const Node& node) {
  const engine::Vec2 at = node.WorldPosition();
  const engine::Vec2 origin = felt.WorldPosition();
  return {at.x - origin.x, at.y - origin.y, 0};
}

// What the cloth prints, in its two top corners: the two-card hands' pays, then the five-card
// ones, as the settlement multiplies a stake.
std::pair<FeltPrintText, FeltPrintText> BanLuckPrint() {
  using BanLuckHandRanker::GetMultiplier;
  const auto pays = [](const BanLuckHandValue& hand) { return PaysText(GetMultiplier(hand)); };
  constexpr int k21 = 21;
  constexpr int kUnder21 = 20;
  const std::string dragon = pays({kUnder21, BLHandRank::FiveDragon});
  const std::string dragon21 = pays({k21, BLHandRank::FiveDragon});
  FeltPrintText twoCards{.title = "Ban-Ban pays " + pays({k21, BLHandRank::BanBan}),
                         .lines = {"Ban-Luck pays " + pays({k21, BLHandRank::BanLuck})}};
  FeltPrintText fiveCards{.title = "Five Dragon pays " + dragon, .lines = {}};
  if (dragon21 != dragon) fiveCards.lines.push_back("Five Dragon 21 pays " + dragon21);
  return {std::move(twoCards), std::move(fiveCards)};
}

engine::Button* ButtonPart(Node& root, const char* name) {
  return Utility::TemplatePart(root, name, Utility::PartKind::Button).GetComponent<engine::Button>();
}

}  // namespace

void BanLuckSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "banLuck");
  Node& felt = laid.felt;
  const auto [twoCards, fiveCards] = BanLuckPrint();
  PrintOnFelt(felt, twoCards);
  PrintOnFelt(felt, fiveCards, "feltPrintRight");

  // The cards lie under the seats, so that a seat's reveal button stands over its face-down cards.
  auto& cards = Node::Create(felt, "cards").AddComponent<BanLuckCardController>();
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  cards.cardScale = {kSeatCardScale, kSeatCardScale, 1};
  widgets_.cards = &cards;

  std::array<BanLuckComputerSeat*, BanLuckSceneController::kSeats> seats{};
  std::array<BanLuckChipController::SeatSpots, BanLuckSceneController::kSeats> spots{};
  BanLuckCardController::Places places;
  for (int i = 0; i < BanLuckSceneController::kSeats; ++i) {
    const std::string n = std::to_string(i);
    Node& node = Node::Instantiate(felt, "blackjack/BanLuckSeat", "seat" + n);
    node.SetLocalPosition(felt.Require("seat" + n + "Pos").LocalPosition());
    Node& special = Utility::TemplatePart(node, "special");
    special.AddComponent<RichTextLabelItem>();
    seats[static_cast<size_t>(i)] = &node.AddComponent<BanLuckComputerSeat>(
        BanLuckComputerSeat::Parts{.name = &Utility::TemplatePart(node, "name"),
                                   .info = &Utility::TemplatePart(node, "info"),
                                   .win = &Utility::TemplatePart(node, "win"),
                                   .lose = &Utility::TemplatePart(node, "lose"),
                                   .draw = &Utility::TemplatePart(node, "draw"),
                                   .special = &special,
                                   .reveal = ButtonPart(node, "reveal"),
                                   .shade = &Utility::TemplatePart(node, "shade")});
    Utility::TemplatePart(node, "reveal").SetName("reveal" + n);  // each seat's own, for the driver
    const Vec3 fan = InFelt(felt, Utility::TemplatePart(node, "cards"));
    places.seats[static_cast<size_t>(i)] = BaseCardController::FanOut(
        BanLuckHandRanker::kMostCards, fan, kSeatCardSpacing, kSeatCardTurn, {kSeatCardScale, kSeatCardScale, 1});
    // The seat's chips come from its plate and go home to it.
    Node& home = Node::Create(felt, "home" + n);
    home.SetLocalPosition(InFelt(felt, Utility::TemplatePart(node, "home")));
    spots[static_cast<size_t>(i)] = {.home = &home,
                                     .bet = &felt.Require("bet" + n),
                                     .betTwo = &felt.Require("betTwo" + n),
                                     .betThree = &felt.Require("betThree" + n),
                                     .win = &felt.Require("win" + n)};
  }
  places.banker = {felt.Require("userCardPos").LocalPosition(), {kBankerCardScale, kBankerCardScale, 1}, {}};
  places.bankerPadding = kBankerPadding;
  cards.SetPlaces(std::move(places));
  widgets_.seats = &felt.AddComponent<BanLuckComputerSeatController>(seats);

  auto& chips = Node::Create(felt, "chips").AddComponent<BanLuckChipController>();
  chips.SetPlayerAnchor(&felt.Require("bankerChips"));
  chips.SetDealerAnchor(&felt.Require("bankerChips"));
  chips.SetBanker(&felt.Require("bankerChips"));
  chips.SetChipScale(kChipScale);
  chips.SetSeats(spots);
  widgets_.chips = &chips;

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.notice = &felt.Require("notice").AddComponent<RichTextLabelItem>();
  widgets_.dots = &felt.Require("waiting").AddComponent<BanLuckComTurnTextAnimation>(kWaiting);

  // The frame: no chip tray and no jackpot; the help icon opens the rules.
  const TableFrame frame =
      BuildTableFrame(world, {.title = "Ban Luck", .trayChips = {}, .jackpot = {}, .settingsIcon = false});
  // The wager takes the tray's place in the dock, centred between the bankroll and the buttons.
  Node& wager = Node::Instantiate(frame.dock->Require("tray"), "blackjack/BanLuckWager", "wager");
  auto& caption = Utility::TemplatePart(wager, "caption").AddComponent<RichTextLabelItem>();
  widgets_.freeHand = frame.AddActionButton("freeHand", "Free Hand", false);
  widgets_.hit = frame.AddActionButton("hit", "Hit", false);
  widgets_.revealAll = frame.AddActionButton("revealAll", "Reveal all", true);
  widgets_.ok = frame.AddActionButton("okWager", "Deal", true);
  widgets_.buttons = &wager.AddComponent<BanLuckButtonController>(
      BanLuckButtonController::Parts{.hit = widgets_.hit,
                                     .revealAll = widgets_.revealAll,
                                     .freeHand = widgets_.freeHand,
                                     .ok = widgets_.ok,
                                     .wager = &wager,
                                     .slider = &AddWagerSlider(wager, "slider", "amount"),
                                     .caption = &caption});

  SetController(server_.get(), nullptr, nullptr);
  SetUserMoneyPanel(frame.money);
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), kSpeedAt, SpeedIconTap::Shows, false));
}

}  // namespace baize

namespace baize::games {

void BuildBanLuckTable(engine::Node& root) {
  engine::Node::Create(root, "banLuckTable").AddComponent<BanLuckSceneController>();
}

}  // namespace baize::games
