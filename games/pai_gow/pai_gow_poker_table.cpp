// The Pai Gow Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/pai_gow/pai_gow_poker_table.h"

#include <string>

#include "engine/world.h"
#include "games/pai_gow/fortune_bet.h"
#include "games/pai_gow/pai_gow_card_view.h"
#include "games/pai_gow/pai_gow_chip_view.h"
#include "games/pai_gow/pai_gow_house_way_panel.h"
#include "games/pai_gow/pai_gow_poker_scene_controller.h"
#include "games/pai_gow/pai_gow_setting_panel.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kTrailA = 86;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0.06F;

const char* FortuneLineName(PokerHandType type) {
  switch (type) {
    case PokerHandType::FiveAce: return "Five aces";
    case PokerHandType::RoyalFlush: return "Royal flush";
    case PokerHandType::StraightFlush: return "Straight flush";
    case PokerHandType::FourOfKind: return "Four of a kind";
    case PokerHandType::FullHouse: return "Full house";
    case PokerHandType::Flush: return "Flush";
    case PokerHandType::ThreeOfKind: return "Three of a kind";
    case PokerHandType::Straight: return "Straight";
    default: return "";
  }
}

// The fortune pay table as the server pays it, a "name|pays" line a row.
std::string FortuneRows() {
  std::string rows;
  for (const FortunePayLine& line : FortunePayTable()) {
    rows += std::string(FortuneLineName(line.category)) + "|" + std::to_string(line.payFactor) + " to 1\n";
  }
  return rows;
}

std::vector<Node*> Slots(const Node& felt, const std::string& side) {
  std::vector<Node*> slots;
  for (int i = 0; i < 2; ++i) slots.push_back(&felt.Require(side + "Low" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) slots.push_back(&felt.Require(side + "High" + std::to_string(i)));
  return slots;
}

}  // namespace

void PaiGowPokerSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "paiGowPoker");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Chips under the cards, in the felt's own space so its anchors are their places.
  auto& chips = Node::Create(felt, "chips").AddComponent<PaiGowChipView>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const char* spot : {"anteSpot", "fortuneSpot"}) {
    if (auto* tap = felt.Require(spot).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  chips.AddSpot(PaiGowChipView::kAnte, felt.Require("anteSpot"));
  chips.AddSpot(PaiGowChipView::kFortune, felt.Require("fortuneSpot"), true);
  widgets_.chips = &chips;

  auto& cards = Node::Create(felt, "cards").AddComponent<PaiGowCardView>();
  cards.SetSpots({.player = Slots(felt, "user"), .dealer = Slots(felt, "dealer"), .board = {}});
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  cards.cardScale = {PaiGowCardView::kDealerScale, PaiGowCardView::kDealerScale, 1};
  widgets_.cards = &cards;

  PaiGowHandLabels::Parts labels;
  const char* names[] = {"userLow", "userHigh", "dealerLow", "dealerHigh"};
  for (size_t i = 0; i < 4; ++i) {
    labels.labels[i] = &felt.Require(std::string(names[i]) + "Label");
    labels.badges[i] = &felt.Require(std::string(names[i]) + "Badge");
  }
  widgets_.labels = std::make_unique<PaiGowHandLabels>(labels);
  widgets_.houseWay = &felt.Require("houseWayPanel").AddComponent<PaiGowHouseWayPanel>();
  widgets_.fortunePays = &felt.Require("fortunePays");
  widgets_.fortunePays->SetProperty("rows", FortuneRows());
  widgets_.fortuneSpot = &felt.Require("fortuneSpot");
  widgets_.setHint = &felt.Require("setHint");
  widgets_.showdownMask = &felt.Require("showdownMask");
  widgets_.felt = &felt;

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("anteSpot"), &felt.Require("fortuneSpot")});

  // Over the open felt between the dealer's rows and the player's.
  widgets_.result = &AddGameResultPanel(ui, {48, 40, 0});

  // The frame: the top bar with the rules, no jackpot; the dock with the bankroll and tray. The
  // bar's settings icon opens the table's settings.
  const TableFrame frame = BuildTableFrame(world, {.title = "Pai Gow Poker",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = {},
                                                   .speedIcon = true});
  Node& settingsNode = Node::Instantiate(top, "pai_gow/PaiGowSettings", "settings");
  widgets_.settings = &settingsNode.AddComponent<PaiGowSettingPanel>();
  widgets_.settings->onChange = [this](const PaiGowSettings& settings) { ApplySettings(settings); };
  OnPartTap(frame.bar->Require("settings"), [this] { OpenSettings(); });

  // The speed selector over the house-way panel while a hand is played.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {676, 376, 0}, SpeedIconTap::Shows, false));

  // Slate buttons first, so the gold one of each set stands under the right thumb.
  engine::Button* clear = frame.AddActionButton("clear", "Clear", false);
  engine::Button* lastBet = frame.AddActionButton("lastBet", "Last bet", false);
  engine::Button* enterFortune = frame.AddActionButton("enterFortune", "Fortune bet", false);
  widgets_.help = frame.AddActionButton("houseWay", "House way", false);
  engine::Button* rebet = frame.AddActionButton("rebet", "Rebet", true);
  widgets_.okAnte = frame.AddActionButton("okAnte", "Deal", true);
  engine::Button* deal = frame.AddActionButton("deal", "Deal", true);
  engine::Button* skipFortune = frame.AddActionButton("skipFortune", "No fortune, deal", true);
  widgets_.finish = frame.AddActionButton("finish", "Finish", true);
  SetBetButtons({.clear = clear,
                 .lastBet = lastBet,
                 .rebet = rebet,
                 .deal = deal,
                 .ok = {widgets_.okAnte},
                 .enter = {nullptr, enterFortune},
                 .skip = {nullptr, skipFortune}});

  SetController(server_.get(), &chips, nullptr);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildPaiGowPokerTable(engine::Node& root) {
  engine::Node::Create(root, "paiGowPokerTable").AddComponent<PaiGowPokerSceneController>();
}

}  // namespace baize::games
