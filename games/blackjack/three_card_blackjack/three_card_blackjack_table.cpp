// The Three Card Blackjack table's widgets: the family's frame, felt, card and chip views, laid
// out for three cards a side and the ante, play and Ace Plus spots, with every part bound.
#include <array>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_felt.h"
#include "games/blackjack/blackjack_layouts.h"
#include "games/blackjack/blackjack_pay_panels.h"
#include "games/blackjack/blackjack_table_frame.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_scene_controller.h"
#include "shell/rich_text_label_item.h"
#include "tablekit/chip_tray.h"
#include "tablekit/felt_print.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;
using Scene = ThreeCardBlackjackSceneController;

constexpr float kAcePlusX = -380;
constexpr float kPlayX = 300;
constexpr float kCardSpacing = 132;
constexpr float kLabelX = -330;
constexpr float kStripX = 470;
// Between the dealer's cards and the player's.
constexpr engine::Vec3 kQualifiedAt{0, 152, 0};
constexpr float kTrailA = 86;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0.06F;
// The Ace Plus win: a stake beside its ring, toward the ante (the pay table's column is on the
// other side), and a stake more for each further one on a row between the hands.
constexpr engine::Vec3 kAcePlusBeside{kAcePlusX + 135, blackjack_layout::kSpotY - 5, 0};
constexpr int kAcePlusWinRow = 8;
constexpr float kAcePlusWinRowY = 110;  // a stack stands 40 above its place: midway between the hands
constexpr float kAcePlusWinRowX = -375;
constexpr float kAcePlusWinGap = 95;
// The Ace Plus amount flies up to the strip, over the counting win panel.
constexpr engine::Vec3 kFlyFrom{kStripX, -40, 0};
constexpr engine::Vec3 kFlyTo{kStripX, 120, 0};
// The pays stand in the felt's left column, from under the top bar to over the dock, from the
// window's edge to the Ace Plus ring; closed, only their tab shows under the bar.
constexpr engine::Vec3 kPaysAt{-698, 33, 0};
constexpr int kPaysWidth = 496;
constexpr float kPaysOpenY = 33;
constexpr float kPaysClosedY = 690;
constexpr int kPaysMaxHeight = 680;

// Three cards a side; the ante, the play bet beside it and the Ace Plus on the left. The dealer's
// label is the family's; the player's stands level with the hand.
BlackjackTableLayout ThreeCardLayout() {
  namespace L = blackjack_layout;
  BlackjackTableLayout layout = L::Common();
  // Three cards side by side, each corner clear.
  layout.cards.pots = {{.anchor = {0, L::kHandY, 0}, .scale = 0.8F, .spacing = kCardSpacing, .maxWidth = 0}};
  layout.cards.dealer.spacing = kCardSpacing;
  layout.cards.dealer.maxWidth = 0;
  // The hands' labels stand left of the hands, clear of the pay table.
  layout.dealerLabel = {kLabelX, L::kDealerY, 0};
  layout.spots[Scene::kAnteSpot] = L::PotSpot(0);
  layout.spots[Scene::kAnteSpot].label = "Ante";
  layout.spots[Scene::kPlaySpot] = L::PotSpot(kPlayX);
  layout.spots[Scene::kPlaySpot].label = "Play";
  layout.spots[BlackjackChipView::kMatchSpot].bet = {kAcePlusX, L::kSpotY, 0};
  layout.spots[BlackjackChipView::kMatchSpot].label = "Ace Plus";
  layout.spots[BlackjackChipView::k213Spot].present = false;
  layout.matchWinPlaces = {kAcePlusBeside};
  for (int i = 0; i < kAcePlusWinRow; ++i) {
    layout.matchWinPlaces.push_back({kAcePlusWinRowX + kAcePlusWinGap * static_cast<float>(i), kAcePlusWinRowY, 0});
  }
  // The Ace Plus result beside the player's hand, clear of the stakes' caption.
  layout.sideBetText = {kStripX, 120, 0};
  layout.noWinSign = {kStripX, 120, 0};
  layout.winPanel = {kStripX, 50, 0};
  layout.dealtPots = {Scene::kAnteSpot, Scene::kPlaySpot};
  // The print right of the hands, under the result banner and clear of the Ace Plus strip.
  layout.feltPrint = {750, -170, 0};
  layout.feltPrintWidth = 300;
  layout.feltPrintOneLine = false;
  return layout;
}

// What the cloth prints: the dealer's qualifying hand and the Ace Plus top pay, from the server.
FeltPrintText ThreeCardPrint() {
  using Server = ThreeCardBlackjackServer;
  return {.title = "Dealer qualifies with " + std::to_string(Server::kDealerQualifiesAbove + 1) + " or better",
          .lines = {"Ace Plus pays up to " + PaysText(Server::AcePlusPay(ThreeCardBlackjackAcePlusWinType::AAA))}};
}

// The Ace Plus strip: the no-win sign, the amount that flies up and the win panel counting it.
BaseMiscController& AddStrip(Node& table, const BlackjackFelt& felt) {
  BaseMiscController::Parts parts = BlackjackStripParts(felt);
  Node& flying = Node::Instantiate(table, "kit/Pill", "flyingWin");
  flying.SetProperty("textColor", std::string("#E8C36A"));
  flying.SetProperty("fontSize", 34);
  flying.SetActive(false);
  Node& flyFrom = Node::Create(table, "flyFrom");
  flyFrom.SetLocalPosition(kFlyFrom);
  Node& flyTo = Node::Create(table, "flyTo");
  flyTo.SetLocalPosition(kFlyTo);
  parts.moneyWinTmp = &flying;
  parts.dockStart = &flyFrom;
  parts.dockFinish = &flyTo;
  return table.AddComponent<BaseMiscController>(parts, 0.3F);
}

// The Ace Plus rows by outcome, whose pays are the server's, and what the dealer's hand and
// qualification make of ante and play, in rows short enough that the pays' column holds both
// sections whole.
std::vector<BlackjackPaySection> ThreeCardPays() {
  constexpr std::array<const char*, 6> kAcePlusNames = {"Three aces",    "Two aces, ten", "Two aces",
                                                        "Ace, two tens", "Ace, ten",      "One ace"};
  BlackjackPaySection acePlus{.title = "Ace Plus", .lost = BlackjackPayRow{"No ace", "Lose"}};
  for (size_t i = 0; i < kAcePlusNames.size(); ++i) {
    const int pay = ThreeCardBlackjackServer::AcePlusPay(static_cast<ThreeCardBlackjackAcePlusWinType>(i));
    acePlus.rows.push_back({kAcePlusNames[i], PaysText(pay)});
  }
  return {acePlus,
          {.title = "Ante and Play",
           .rows = {{"Beat the dealer", "1 to 1"}, {"Tie, dealer < 17", "Push"}, {"Blackjack push", "Ante wins"}}}};
}

BlackjackPayoutPanel& AddPays(Node& layer) {
  Node& node = Node::Instantiate(layer, "kit/PayoutPanel", "payout");
  node.SetLocalPosition(kPaysAt);
  node.SetProperty("maxHeight", kPaysMaxHeight);
  auto& pays = node.AddComponent<BlackjackPayoutPanel>(kPaysOpenY, kPaysClosedY, ThreeCardPays());
  pays.SetWidth(kPaysWidth);
  return pays;
}

}  // namespace

void ThreeCardBlackjackSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const BlackjackFrame built = BuildBlackjackFrame(world, Game(), {}, false);
  const TableFrame& frame = built.frame;
  const BlackjackTableLayout layout = ThreeCardLayout();
  PlaceFeltPrint(*built.cloth, layout);
  PrintOnFelt(*built.cloth, ThreeCardPrint());

  auto& cardsNode = Node::Create(world.LayerRoot(engine::Layer::Table), "cards");
  widgets_.cards = &cardsNode.AddComponent<BlackjackCardView>();
  widgets_.cards->ConfigureFromShoe(layout.cards);

  Node& table = Node::Create(world.LayerRoot(engine::Layer::GameUi), "table");
  BlackjackFelt felt = BuildBlackjackFelt(table, layout);
  widgets_.chips = AddBlackjackChips(table, felt).view;
  // The rings are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const auto& spot : felt.chipNodes.spots) {
    if (spot.bet == nullptr) continue;
    if (auto* tap = spot.bet->GetComponent<engine::Button>()) tap->SetInteractable(false);
  }

  widgets_.misc = &AddStrip(table, felt);

  widgets_.dealerHand = &AddBlackjackHandLabel(*felt.dealerLabel);
  // Texts of the table's own, in holders as the family's are, each shown by its own item.
  constexpr const char* kText = "#F4EFE2";
  widgets_.userHand =
      &AddBlackjackHandLabel(AddBlackjackPill(table, "userLabel", {kLabelX, blackjack_layout::kHandY, 0}, kText));
  Node& qualified = AddBlackjackPill(table, "qualifiedText", kQualifiedAt, kText);
  qualified.Parent()->SetActive(true);
  widgets_.qualifiedText = &qualified.AddComponent<RichTextLabelItem>();

  widgets_.payTable = &AddPays(world.LayerRoot(engine::Layer::Table));

  widgets_.result = &BuildBlackjackBanner(world, layout);

  Node& trailNode = Node::Instantiate(table, "blackjack/Trail", "trail");
  auto& trail = trailNode.AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  const auto& spots = felt.chipNodes.spots;
  SetTrail(&trail, {spots[kAnteSpot].bet, spots[BlackjackChipView::kMatchSpot].bet});
  widgets_.playTrans = spots[kPlaySpot].bet;

  // The buttons of every phase, in the dock.
  SetBetButtons({.clear = frame.AddActionButton("clear", "Clear", false),
                 .lastBet = frame.AddActionButton("lastBet", "Last bet", false),
                 .deal = frame.AddActionButton("deal", "Deal", true),
                 .ok = {frame.AddActionButton("okAnte", "Confirm ante", true)},
                 .enter = {nullptr, frame.AddActionButton("enterAcePlus", "Ace Plus", false)},
                 .skip = {nullptr, frame.AddActionButton("noAcePlus", "No Ace Plus, deal", true)}});
  widgets_.fold = frame.AddActionButton("fold", "Fold", false);
  widgets_.play = frame.AddActionButton("play", "Play", true);

  SetController(server_.get(), nullptr, nullptr);
  SetUserMoneyPanel(frame.money);
  SetStakeLabel(built.stakes);
  SetTray(frame.tray);
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {760, 380, 0}, SpeedIconTap::Shows, false));
}

}  // namespace baize

namespace baize::games {

void BuildThreeCardBlackjackTable(engine::Node& root) {
  engine::Node::Create(root, "threeCardBlackjackTable").AddComponent<ThreeCardBlackjackSceneController>();
}

}  // namespace baize::games
