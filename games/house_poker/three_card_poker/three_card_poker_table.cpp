// The Three Card Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/three_card_poker/three_card_poker_table.h"

#include "engine/world.h"
#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"
#include "games/house_poker/three_card_poker/three_card_poker_views.h"
#include "shell/money_run_animation.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/trail_controller.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;
using Chips = ThreeCardPokerChipController;

constexpr float kTrailA = 86;  // the trail's orbit around a spot's ring
constexpr float kTrailB = 86;
constexpr float kTrailStep = 0.06F;
constexpr float kPayTableClosedRise = 340;
constexpr float kMiscFade = 0.5F;
constexpr float kResultScale = 0.6F;

}  // namespace

void ThreeCardPokerSceneController::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "threeCardPoker");
  Node& felt = laid.felt;
  Node& ui = laid.ui;
  Node& top = laid.top;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<ThreeCardPokerCardView>();
  cards.SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", ThreeCardPokerCardView::kCards));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetJackpotAnchors(&felt.Require("winSlots"), &felt.Require("dealerChips"));
  // The spots are print on the felt: chips reach them from the tray, never by a tap on them.
  for (const char* spot : {"anteSpot", "playSpot", "pairPlusSpot", "sixCardSpot"}) {
    if (auto* tap = felt.Require(spot).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  chips.AddSpot(Chips::kAnte, felt.Require("anteSpot"));
  chips.AddSpot(Chips::kPlay, felt.Require("playSpot"));
  chips.AddSpot(Chips::kPairPlus, felt.Require("pairPlusSpot"), true);
  chips.AddSpot(Chips::kSixCard, felt.Require("sixCardSpot"), true);
  widgets_.chips = &chips;

  Node& panel = felt.Require("sideWinPanel");
  auto& counter = panel.Require("sideWinAmount").AddComponent<MoneyRunAnimation>();
  widgets_.misc = &felt.AddComponent<BaseMiscController>(
      BaseMiscController::Parts{.moneyWinPanel = &panel,
                                .moneyWinText = &counter,
                                .moneyWinTmp = &felt.Require("flyingWin"),
                                .dockStart = &felt.Require("flyFrom"),
                                .dockFinish = &felt.Require("flyTo"),
                                .noWinObject = &felt.Require("noWinObject"),
                                .noWinText = &felt.Require("noWinObject").Require("noWinText"),
                                .winText = &felt.Require("sideWinBanner").Require("sideWinText"),
                                .loseText = &felt.Require("sideLoseBanner").Require("sideLoseText")},
      kMiscFade);

  Node& payTable = felt.Require("payTable");
  const float open = payTable.LocalPosition().y;
  widgets_.payTable = &payTable.AddComponent<ThreeCardPokerPayoutTable>(open, open + kPayTableClosedRise);

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.dealerHand = &AddSlidingHandLabel(felt.Require("dealerHandLabel"));
  widgets_.qualifiedText = &AddSlidingHandLabel(felt.Require("qualifiedText"));
  widgets_.playTrans = &felt.Require("playSpot");

  auto& trail = felt.Require("trail").AddComponent<BaseTrailController>(kTrailA, kTrailB, kTrailStep);
  SetTrail(&trail, {&felt.Require("anteSpot"), &felt.Require("pairPlusSpot"), &felt.Require("sixCardSpot")});
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());

  Node& result = Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  // Right of the player's cards, under the hands' names and over the win places; at this scale
  // its amount stays above the smallest text.
  result.SetLocalPosition({690, -20, 0});
  result.SetLocalScale(kResultScale);
  widgets_.result = &result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});

  // The settings, behind the bar's settings icon: the six-card table reaches the pays by its
  // callback, the pair plus table by the bus.
  Node& settingsNode = Node::Instantiate(top, "house_poker/ThreeCardPokerSettings", "settings");
  auto& settings = settingsNode.AddComponent<BaseSettingPanel>(
      std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet, TableSwitch::ShowCardAfterFold});
  widgets_.payTable->SixCardBonusPayoutPanel::FollowSettings(settings);
  widgets_.settings = &settings;

  // The frame: the top bar with the jackpot and the rules, the dock with the bankroll and tray.
  const TableFrame frame = BuildTableFrame(world, {.title = "Three Card Poker",
                                                   .trayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000},
                                                   .jackpot = PokerJackpot(Game()),
                                                   .speedIcon = false});
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });

  // The speed selector on the felt while a hand is dealt.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::None, true));

  // The buttons of every phase, in the dock.
  const auto button = [&frame](const char* name, const char* text, bool gold) {
    return &ButtonOf(frame.AddAction(name, text, gold));
  };
  SetBetButtons(
      {.clear = button("clear", "Clear", false),
       .lastBet = button("lastBet", "Last bet", false),
       .rebet = button("rebet", "Rebet", true),
       .deal = button("deal", "Deal", true),
       .ok = {button("okAnte", "Confirm ante", true), button("okPairPlus", "Confirm", true), nullptr},
       .enter = {nullptr, button("enterPairPlus", "Pair plus", false), button("enterSixCard", "Six-card bet", false)},
       .skip = {nullptr, button("skipPairPlus", "No pair plus", true),
                button("skipSixCard", "No six-card, deal", true)}});
  widgets_.fold = button("fold", "Fold", false);
  widgets_.play = button("play", "Play", true);

  SetController(server_.get(), &chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
}

}  // namespace baize

namespace baize::games {

void BuildThreeCardPokerTable(engine::Node& root) {
  engine::Node::Create(root, "threeCardPokerTable").AddComponent<ThreeCardPokerSceneController>();
}

}  // namespace baize::games
