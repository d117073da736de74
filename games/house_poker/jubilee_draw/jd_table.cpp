#include "games/house_poker/jubilee_draw/jd_table.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/jubilee_draw/jd_scene_controller.h"
#include "shell/money_run_animation.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize::games {

namespace {

using engine::Node;
using engine::Vec3;

constexpr GameType kGame = GameType::JUBILEE_DRAW;

// The trail's ellipse around a spot's ring, and its step a frame.
constexpr float kTrailA = 88;
constexpr float kTrailB = 88;
constexpr float kTrailStep = 0.05F;
constexpr float kMiscFade = 0.3F;
// A main-bet win stack's centre from its spot's centre.
constexpr float kWinBeside = 52;
constexpr float kWinBelow = -10;

engine::Button* Button(Node& node) { return &ButtonOf(node); }

// The dock's action row, as the table names its buttons.
struct Dock {
  const TableFrame& frame;
  Node* Add(const char* name, const char* text, bool gold = false) const { return &frame.AddAction(name, text, gold); }
};

}  // namespace

void BuildJubileeDrawTable(Node& root) {
  engine::World& world = root.GetWorld();
  const TableFelt laid = LayFelt(world, "house_poker/JubileeDraw", "jubileeDraw");
  Node& tableLayer = laid.table;
  Node& ui = laid.ui;
  Node& top = laid.top;
  Node& felt = laid.felt;

  Node& payNode = Node::Instantiate(tableLayer, "kit/PayoutPanel", "payout");
  payNode.SetProperty("maxHeight", 480);
  payNode.SetLocalPosition({-700, 85, 0});  // clear of the screen's left edge
  auto& payout = payNode.AddComponent<PokerJDPayoutTable>(110.0F, 700.0F);
  payout.SetWidth(PayoutPanelController::kWidth);

  // Cards, then chips over them, in the felt's own space.
  Node& cardsNode = Node::Create(tableLayer, "cards");
  auto& cards = cardsNode.AddComponent<CardViewController>();
  cards.holePos.position = felt.Require("shoe").LocalPosition();
  cards.trapPos.position = felt.Require("pile").LocalPosition();
  cards.dealRotation = {0, 0, 40};
  HouseCardView::Spots spots;
  spots.user0 = &felt.Require("user0");
  spots.user1 = &felt.Require("user1");
  spots.dealer0 = &felt.Require("dealer0");
  spots.dealer1 = &felt.Require("dealer1");
  for (int i = 0; i < 5; ++i) spots.board.push_back(&felt.Require("board" + std::to_string(i)));
  cards.SetSpots(spots);

  Node& chipsNode = Node::Create(tableLayer, "chips");
  auto& chips = chipsNode.AddComponent<ChipController>();
  chips.Prewarm(ChipController::kBusiestHand);
  chips.SetPlayerAnchor(&felt.Require("chipsFromPlayer"));
  chips.SetDealerAnchor(&felt.Require("chipsFromDealer"));
  chips.SetJackpotAnchors(&felt.Require("winPlaces"), &felt.Require("chipsFromDealer"));
  chips.AddSpot(ChipController::kAnte, felt.Require("ante"));
  chips.AddSpot(ChipController::kFlop0, felt.Require("flop0"));
  chips.AddSpot(ChipController::kFlop1, felt.Require("flop1"));
  chips.AddSpot(ChipController::kTurn, felt.Require("turn"));
  chips.AddSpot(ChipController::kRiver, felt.Require("river"));
  chips.AddSpot(ChipController::kBonus, felt.Require("bonus"), true);
  chips.AddSpot(ChipController::kC5, felt.Require("c5"), true);
  // Main-bet wins stand low beside their bets, clear of the amounts over the spots and of the
  // next spot's chips: the ante's and the first flop stack's to the left, the others' to the right.
  for (const char* spot : {ChipController::kAnte, ChipController::kFlop0}) {
    chips.Spot(spot).winBeside = Vec3{-kWinBeside, kWinBelow, 0};
  }
  for (const char* spot : {ChipController::kFlop1, ChipController::kTurn, ChipController::kRiver}) {
    chips.Spot(spot).winBeside = Vec3{kWinBeside, kWinBelow, 0};
  }

  // The spots are print on the felt: chips come from the tray, not from a tap on a spot.
  for (const char* spot : {"bonus", "ante", "flop", "turn", "river", "c5"}) {
    if (auto* button = felt.Require(spot).GetComponent<engine::Button>()) button->SetInteractable(false);
  }

  Node& trailNode = felt.Require("trail");
  auto& trail = trailNode.AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);

  // The settings panel, under the rules page and the jackpot's rules of the frame.
  Node& settingsNode = Node::Instantiate(top, "house_poker/JubileeDrawSettings", "settings");
  auto& settings = settingsNode.AddComponent<PokerJDSettingPanel>();

  // The bars.
  const TableFrame frame = BuildTableFrame(world, {.title = "Jubilee Draw",
                                                   .trayChips = {1, 5, 10, 25, 100, 1'000, 1'000'000, 1'000'000'000},
                                                   .jackpot = PokerJackpot(kGame)});
  Node& bar = *frame.bar;
  Node& dockNode = *frame.dock;
  auto& money = *frame.money;
  auto& tray = *frame.tray;
  auto& stake = felt.Require("stakeLabel").AddComponent<UserMoneyPanel>();

  const Dock dock{frame};
  HouseTableScene::BetButtons bets;
  bets.clear = Button(*dock.Add("clearBet", "Clear"));
  bets.lastBet = Button(*dock.Add("lastBet", "Last bet"));
  bets.rebet = Button(*dock.Add("rebet", "Rebet", true));
  Node* okAnte = dock.Add("okAnte", "Confirm", true);
  Node* noBonus = dock.Add("noBetBonus", "No bonus");
  Node* enterBonus = dock.Add("enterBonusBet", "Bonus bet", true);
  Node* okBonus = dock.Add("okBonus", "Confirm", true);
  Node* noC5 = dock.Add("noBetC5", "No C5");
  Node* enterC5 = dock.Add("enterC5Bet", "C5 bet", true);
  bets.deal = Button(*dock.Add("deal", "Deal", true));
  bets.ok = {Button(*okAnte), Button(*okBonus), nullptr};
  bets.enter = {nullptr, Button(*enterBonus), Button(*enterC5)};
  bets.skip = {nullptr, Button(*noBonus), Button(*noC5)};
  Node* fold = dock.Add("fold", "Fold");
  Node* check = dock.Add("check", "Check");
  Node* bet = dock.Add("bet", "Bet", true);
  auto& buttons = dockNode.AddComponent<ButtonManager>(ButtonManager::Buttons{
      .fold = fold, .bet = bet, .check = check, .hintFold = &AddDockHint(*fold), .hintRaise = &AddDockHint(*bet)});

  // Under the bar's speed icon, as at the other tables, clear of the pay table.
  auto& speed = frame.AddSpeedMarks(kGame, {800, 380, 0}, SpeedIconTap::Steps, false);

  // Banners and labels over the felt.
  Node& resultNode = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  // High enough that the amount under the banner stays clear of the amounts over the spots.
  resultNode.SetLocalPosition({0, 135, 0});
  auto& result = resultNode.AddComponent<GameResultPanel>(GameResultPanel::Parts{
      &resultNode.Require("win"), &resultNode.Require("lose"), &resultNode.Require("draw"),
      &resultNode.Require("winParticle"), &resultNode.Require("winText"), &resultNode.Require("lostText")});
  Node& userLabel = Node::Instantiate(ui, "kit/Pill", "userHandRank");
  userLabel.SetProperty("textColor", std::string("#E8C36A"));
  auto& userRank = userLabel.AddComponent<HandRankItem>(Vec3{900, -50, 0}, Vec3{720, -50, 0});
  Node& dealerLabel = Node::Instantiate(ui, "kit/Pill", "dealerHandRank");
  auto& dealerRank = dealerLabel.AddComponent<HandRankItem>(Vec3{450, 296, 0}, Vec3{300, 296, 0});

  // The side-bet words change length: their pills keep sizing themselves to the text.
  for (const char* part : {"winLabel", "winText", "noWin", "noWinText", "winPanel", "winAmount", "stakeLabel"}) {
    felt.Require(part).SetSize({0, 0});
  }
  Node& winAmount = felt.Require("winAmount");
  auto& counter = winAmount.AddComponent<MoneyRunAnimation>();
  auto& misc =
      felt.AddComponent<BaseMiscController>(BaseMiscController::Parts{.moneyWinPanel = &felt.Require("winPanel"),
                                                                      .moneyWinText = &counter,
                                                                      .noWinObject = &felt.Require("noWin"),
                                                                      .winText = &felt.Require("winText"),
                                                                      .loseText = &felt.Require("noWinText")},
                                            kMiscFade);

  if (Node* icon = bar.Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });
  auto& jackpot = *frame.jackpot;

  JdSceneController::Widgets widgets;
  widgets.money = &money;
  widgets.stake = &stake;
  widgets.tray = &tray;
  widgets.speed = &speed;
  widgets.jackpot = &jackpot;
  widgets.betButtons = bets;
  widgets.betTrail = {&felt.Require("ante"), &felt.Require("bonus"), &felt.Require("c5")};
  widgets.cards = &cards;
  widgets.chips = &chips;
  widgets.buttons = &buttons;
  widgets.fold = Button(*fold);
  widgets.bet = Button(*bet);
  widgets.check = Button(*check);
  widgets.userHandRank = &userRank;
  widgets.dealerHandRank = &dealerRank;
  widgets.result = &result;
  widgets.settings = &settings;
  widgets.trail = &trail;
  widgets.misc = &misc;
  widgets.payout = &payout;
  widgets.felt = &felt;
  widgets.flopSpot = &felt.Require("flop");
  widgets.turnSpot = &felt.Require("turn");
  widgets.riverSpot = &felt.Require("river");
  HouseFeltPrint(felt, nullptr, [] { return JdSceneController::FeltPrint(); });
  root.AddComponent<JdSceneController>(std::move(widgets));
}

}  // namespace baize::games
