// The horse race table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <string>

#include "engine/visual.h"
#include "engine/world.h"
#include "games/dice_and_machines/board_game_tables.h"
#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"
#include "games/dice_and_machines/horse_race/horse_race_client.h"
#include "games/dice_and_machines/horse_race/horse_race_views.h"
#include "games/dice_and_machines/win_stacks.h"
#include "shell/custom_slider.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

constexpr std::array kSuitNames = {"Spades", "Clubs", "Diamonds", "Hearts"};
constexpr float kIconSize = 84;
constexpr float kIconGlyph = 58;
// Four bets of three stacks and a win of seven, at most six chips each, with their flights.
constexpr size_t kBusiestChips = 140;
constexpr float kChipScale = 0.5F;
// A bet spot's chip places around its centre, and a lane's win places in a row beside it.
// Stacks grow upward, so the places sit low on the spot.
constexpr std::array<engine::Vec3, 6> kChipPlaces = {
    {{-30, 4, 0}, {0, 16, 0}, {30, 4, 0}, {-30, -26, 0}, {0, -14, 0}, {30, -26, 0}}};
constexpr float kFirstWinPlace = 112;
constexpr float kWinPlaceStep = 62;
constexpr int kWinPlaces = 7;

// A suit's token as it flies from a start card to its lane: a cream disc with the glyph.
Node& MakeIcon(Node& felt, size_t index) {
  Node& icon = Node::Create(felt, "icon" + std::to_string(index),
                            engine::RectVisual{.fill = engine::Color::Hex(0xF4EFE2),
                                               .radius = kIconSize / 2,
                                               .border = engine::Color::Hex(0xE8C36A),
                                               .borderWidth = 3});
  icon.SetSize({kIconSize, kIconSize});
  Node& glyph = Node::Create(icon, "glyph", engine::LabelVisual{.text = "\u2660", .fontSize = kIconGlyph});
  glyph.SetSize({kIconSize, kIconSize});
  glyph.SetTint(engine::Color::Hex(0x1B1F2A));
  icon.SetActive(false);
  return icon;
}

}  // namespace

void HorseRaceClient::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "horseRace");
  Node& felt = laid.felt;
  Node& ui = laid.ui;

  // The lanes and their horses, then the cards, then the chips over both.
  std::array<HorseRaceTrack::Lane, 4> lanes{};
  for (size_t s = 0; s < lanes.size(); ++s) {
    Node& lane = felt.Require("lane" + std::to_string(s));
    lanes[s] = {.start = &lane.Require("horseStart"),
                .firstSquare = &lane.Require("square0"),
                .finish = &lane.Require("finish"),
                .track = &lane.Require("raceTrack"),
                .glow = &lane.Require("winGlow"),
                .blackout = &lane.Require("blackout")};
    widgets_.labels[s] = &lane.Require("label");
    widgets_.stakes[s] = &lane.Require("betAmount");
    const engine::Vec3 spot = felt.Require("betSpot" + std::to_string(s)).LocalPosition();
    widgets_.chipPlaces[s] = PlacesAround(spot, kChipPlaces);
    for (int i = 0; i < kWinPlaces; ++i) {
      widgets_.winPlaces[s].push_back({spot.x + kFirstWinPlace + kWinPlaceStep * static_cast<float>(i), spot.y, 0});
    }
    widgets_.tokenPlaces[s] = felt.Require("tokenPlace" + std::to_string(s)).LocalPosition();
  }
  auto& track = felt.AddComponent<HorseRaceTrack>();
  track.SetLanes(lanes, &felt.Require("finishLine"));
  widgets_.track = &track;

  auto& cards = Node::Create(felt, "cards").AddComponent<HorseRaceCards>();
  for (int i = 0; i < HorseRaceServer::kStartCards; ++i) {
    widgets_.startPlaces.push_back(&felt.Require("startCard" + std::to_string(i)));
  }
  cards.SetPlaces(widgets_.startPlaces, felt.Require("raceCardPos"));
  cards.holePos.position = felt.Require("holePos").LocalPosition();
  cards.trapPos.position = felt.Require("trapPos").LocalPosition();
  widgets_.cards = &cards;

  for (int i = 0; i < HorseRaceServer::kStartCards; ++i) icons_.push_back(&MakeIcon(felt, static_cast<size_t>(i)));

  auto& chips = Node::Create(felt, "chips").AddComponent<HouseChipView>();
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  chips.SetChipScale(kChipScale);
  chips.Prewarm(kBusiestChips);
  widgets_.chips = &chips;

  // The betting popup over the lanes and the cards, beside the lanes' odds.
  Node& popup = felt.Require("betPopup");
  popup.SetParent(ui);
  HorseRaceBetPanel::Parts parts{.popup = &popup,
                                 .tabs = popup.Require("betTabs").GetComponent<engine::Slider>(),
                                 .singlePanel = &popup.Require("singlePanel"),
                                 .multiPanel = &popup.Require("multiPanel")};
  parts.single = &popup.Require("singleSlider").AddComponent<CustomSlider>();
  for (size_t s = 0; s < 4; ++s) {
    Node& pick = popup.Require(std::string("pick") + kSuitNames[s]);
    parts.picks[s] = &pick;
    parts.pickOdds[s] = &pick.Require("odds");
    parts.multi[s] = &popup.Require("multiSlider" + std::to_string(s)).AddComponent<CustomSlider>();
    parts.multiOdds[s] = &popup.Require("multiOdds" + std::to_string(s));
  }
  auto& betPanel = popup.AddComponent<HorseRaceBetPanel>(parts);
  widgets_.betPanel = &betPanel;
  for (size_t s = 0; s < 4; ++s) {
    OnPartTap(*parts.picks[s], [&betPanel, s] {
      TapSound();
      betPanel.OnClickChooseCardButton(HorseRaceBetPanel::kSuits[s]);
    });
  }
  widgets_.okBet = &ButtonOf(popup.Require("okBet"));
  BindTapped(widgets_.okBet, [this] { OnClickOkBet(); });

  // The pause's mask over the felt and the popup, under the bars made next: they stay free, and a
  // tap there resumes first.
  Node& mask = felt.Require("pauseMask");
  mask.SetParent(ui);
  mask.SetActive(false);
  widgets_.pauseMask = mask.GetRef();
  widgets_.resume = &ButtonOf(mask.Require("resume"));
  BindTapped(widgets_.resume, [this] { OnClickResume(); });

  widgets_.result = &AddGameResultPanel(ui, {0, 300, 0});  // over the start cards' places, empty by the result

  // The frame: no tray (bets are picked on sliders) and no jackpot.
  const TableFrame frame = BuildTableFrame(world, {.title = "Horse Race", .speedIcon = false});
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {180, -452, 0}, SpeedIconTap::None, true));
  widgets_.deal = frame.AddActionButton("deal", "Deal", true);
  widgets_.skip = frame.AddActionButton("skip", "Skip", true);
  widgets_.startBet = frame.AddActionButton("startBet", "Bet", true);
  widgets_.pause = frame.AddActionButton("pause", "Pause");
  // A tap under a bar resumes first, so the pause's own tap, heard after it, pauses.
  for (Node* bar : {frame.bar, frame.dock}) OnEveryTapUnder(*bar, [this] { ResumeIfPaused(); });
  BindTapped(widgets_.deal, [this] { OnClickDeal(); });
  BindTapped(widgets_.skip, [this] { OnClickSkipIconAnimate(); });
  BindTapped(widgets_.startBet, [this] { OnClickStartBet(); });
  BindTapped(widgets_.pause, [this] { OnClickPause(); });

  SetController(server_.get(), &chips, nullptr);
  SetUserMoneyPanel(frame.money);
  FollowSpeed(&cards, &track, &chips, widgets_.result);
  ResetEachHand(&cards, &track, &chips);
}

}  // namespace baize

namespace baize::games {

void BuildHorseRaceTable(engine::Node& root) {
  engine::Node::Create(root, "horseRaceTable").AddComponent<HorseRaceClient>();
}

}  // namespace baize::games
