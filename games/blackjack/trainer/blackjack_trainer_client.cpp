/*
 * Runs the trainer's table as a loop between the player, the server and this screen. The set-up
 * panel hands a drill to StartDrill, the server answers through the OnStartDrill, OnStartHand and
 * OnHandResult callbacks, and each callback starts a routine that animates its step and leads on
 * to the next request. Those routines live on a separate child component, so the table's own can
 * be stopped without cutting the drill off. Two flags tie the parts together: isGamePlaying_ says
 * whether a hand is waiting for an answer with no panel over it, and drillOnTable_ whether there
 * is a drill to go back to.
 */
#include "games/blackjack/trainer/blackjack_trainer_client.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/world.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_felt_print.h"
#include "games/blackjack/blackjack_layouts.h"
#include "games/blackjack/blackjack_rules.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/trainer/blackjack_trainer_panels.h"
#include "games/blackjack/trainer/blackjack_trainer_settings.h"
#include "games/blackjack/trainer/blackjack_trainer_widgets.h"
#include "online/ads_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/sound_manager.h"
#include "tablekit/first_round.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/table_kit_hooks.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

// Set in OnTableStart and cleared in OnTableEnd or the destructor, so Instance() gives null
// outside that span and callers must check it.
BlackjackTrainerCllient* current = nullptr;

// The engine's routines run here, so that stopping the table's own (the timer) leaves them.
struct ServerObject final : engine::Component {};

constexpr engine::Vec3 kSidePanelAt{-640, 40, 0};
constexpr engine::Vec3 kFeltPrintAt{0, -300, 0};  // under the notice: a drill has no spots
constexpr float kFeltPrintWidth = 1300;
// The top of a column of three: with a step of 140 the buttons stand at y 240, 100 and -40.
constexpr engine::Vec3 kPanelButtonsAt{700, 240, 0};
constexpr float kPanelButtonStep = 140;
constexpr engine::Vec3 kBannerAt{0, -200, 0};
constexpr engine::Vec3 kTimerAt{330, 20, 0};

// A pill starts hidden and without text; the misc controller gets the three made here and shows
// them when needed.
Node& Pill(Node& parent, const std::string& name, engine::Vec3 at, const std::string& colour) {
  Node& pill = Node::Instantiate(parent, "kit/Pill", name);
  pill.SetLocalPosition(at);
  pill.SetProperty("textColor", colour);
  pill.SetProperty("fontSize", 40);
  pill.SetActive(false);
  return pill;
}

}  // namespace

BlackjackTrainerCllient::BlackjackTrainerCllient() = default;
// The test matters when another table has already registered itself: destroying the old one must
// not clear the newer pointer.
BlackjackTrainerCllient::~BlackjackTrainerCllient() {
  if (current == this) current = nullptr;
}

BlackjackTrainerCllient* BlackjackTrainerCllient::Instance() { return current; }

// The trainer's rules say only whether the dealer hits soft 17, so the total to stand on comes
// from a default BlackjackRules.
FeltPrintText TrainerFeltPrint(const BlackjackTrainerRules& rules) {
  return {.title = BlackjackDealerRule(BlackjackRules{}.dealerStandsOn, rules.hitSoft17),
          .lines = {rules.allowDoubleAfterSplit ? "Double after a split" : "No double after a split",
                    rules.peekForBlackjack ? "Dealer peeks for blackjack" : "Dealer does not peek"}};
}

void games::BuildBlackjackTrainerTable(engine::Node& root) { root.AddComponent<BlackjackTrainerCllient>(); }

// The tap handlers made in BuildWidgets use menu_, which is null until BuildPanels has run, so
// both must finish before a tap can arrive.
void BlackjackTrainerCllient::Awake() {
  server_ = std::make_unique<BlackjackTrainerServer>(GetWorld().GetRandom(), holder_, *this);
  serverObject_ = &Node::Create(GetNode(), "trainerServer").AddComponent<ServerObject>();
  BuildWidgets();
  BuildPanels();
}

void BlackjackTrainerCllient::BuildWidgets() {
  engine::World& world = GetWorld();
  felt_ = &Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
  Node& print = Node::Instantiate(*felt_, "kit/FeltPrint", "feltPrint");
  print.SetLocalPosition(kFeltPrintAt);
  print.SetSize({kFeltPrintWidth, 0});
  print.SetProperty("oneLine", true);
  // Until a drill starts the cloth shows the stored rules; HandleStartDrill prints over them with
  // the drill's own.
  PrintOnFelt(*felt_, TrainerFeltPrint(BlackjackTrainerSettings::Load()));
  const TableFrame frame =
      BuildTableFrame(world, {.title = std::string(Utility::GetGameNameFromGameType(GameType::BLACKJACK_TRAINER)),
                              .freeChipsOnBankroll = false});
  // No chips here: the dock keeps its buttons and loses the bankroll; the bar's statistics are
  // the trainer's own, opened from the felt.
  frame.dock->SetProperty("bankrollLabel", std::string());
  frame.dock->SetProperty("bankroll", std::string());
  if (Node* bankrollTap = frame.dock->Find("bankrollTap")) bankrollTap->SetActive(false);
  if (Node* stats = frame.bar->Find("stats")) stats->SetActive(false);
  if (Node* settings = frame.bar->Find("settings")) {
    OnPartTap(*settings, [this] {
      SoundManager::GetInstance().PlaySoundTap();
      // The drill timer is given this flag as its test, so each panel opened over a hand clears it
      // first, and the way back to the hand sets it again.
      isGamePlaying_ = false;
      // Over a drill the set-up's Back lands on a menu that resumes it, not one that can only
      // start a new drill and so abandon it.
      if (drillOnTable_) menu_->OfferResume(true);
      Practice().Show();
    });
  }

  Node& cardsNode = Node::Create(world.LayerRoot(engine::Layer::Table), "cards");
  cards_ = &cardsNode.AddComponent<BlackjackCardView>();
  BlackjackCardLayout layout = blackjack_layout::Common().cards;
  // One pot, centred, since a drill hand is judged on its first play and no second hand is dealt
  // out.
  layout.pots = {{.anchor = {0, blackjack_layout::kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 0}};
  cards_->ConfigureFromShoe(layout);

  BlackjackButtons::Nodes nodes{};
  // The order of this list is the order on the dock, because the buttons are built with
  // Order::AsMade. The enum value both picks the slot in nodes and ends the node's name, so the
  // two cannot drift apart.
  const std::pair<BlackjackButton, const char*> plays[] = {{BlackjackButton::Stand, "Stand"},
                                                           {BlackjackButton::Hit, "Hit"},
                                                           {BlackjackButton::Double, "Double"},
                                                           {BlackjackButton::Split, "Split"},
                                                           {BlackjackButton::Surrender, "Surrender"}};
  for (const auto& [which, text] : plays) {
    nodes[static_cast<size_t>(which)] = &frame.AddAction("button" + std::to_string(static_cast<int>(which)), text);
  }
  buttons_ = &frame.dock->AddComponent<BlackjackButtons>(nodes, BlackjackButtons::Order::AsMade);
  for (const auto& [which, text] : plays) playButtons_.push_back(nodes[static_cast<size_t>(which)]);
  const std::pair<BlackjackButton, BlackjackAction> actions[] = {
      {BlackjackButton::Stand, BlackjackAction::Stand},
      {BlackjackButton::Hit, BlackjackAction::Hit},
      {BlackjackButton::Double, BlackjackAction::Double},
      {BlackjackButton::Split, BlackjackAction::Split},
      {BlackjackButton::Surrender, BlackjackAction::Surrender}};
  for (const auto& [which, action] : actions) {
    // The action is captured by copy because the actions array is gone by the time a button is
    // tapped.
    AddAction(ButtonOf(*nodes[static_cast<size_t>(which)]), [this, action] { OnClickPlay(action); });
  }
  // This and the result button are put away before a hand is dealt; HandleHandResult brings up one
  // of the two, depending on whether hands are left.
  nextHand_ = &frame.AddAction("nextHand", "Next hand", true);
  OnPartTap(*nextHand_, [this] { OnClickNextHand(); });
  result_ = &frame.AddAction("resultButton", "Result", true);
  OnPartTap(*result_, [this] { OnClickResultButton(); });

  Node& ui = world.LayerRoot(engine::Layer::GameUi);
  Node& sideNode = Node::Instantiate(ui, "blackjack/TrainerSide", "trainerSide");
  sideNode.SetLocalPosition(kSidePanelAt);
  side_ = &sideNode.AddComponent<BlackjackTrainerDrillGamePlayPanel>();

  const std::pair<const char*, const char*> panelButtons[] = {
      {"trainerMenu", "Menu"}, {"trainerChart", "Chart"}, {"trainerStats", "Statistics"}};
  float y = kPanelButtonsAt.y;
  for (const auto& [name, text] : panelButtons) {
    Node& button = Node::Instantiate(ui, "kit/ActionButton", name);
    button.SetProperty("text", std::string(text));
    button.SetProperty("fontSize", 34);
    button.SetProperty("width", 320);
    button.SetLocalPosition({kPanelButtonsAt.x, y, 0});
    y -= kPanelButtonStep;
  }
  // The names looked up here must match those in panelButtons above, or the handler has no node to
  // attach to.
  OnPartTap(ui.Require("trainerMenu"), [this] {
    SoundManager::GetInstance().PlaySoundTap();
    isGamePlaying_ = false;
    menu_->ShowFromGamePlay();
  });
  OnPartTap(ui.Require("trainerChart"), [this] {
    isGamePlaying_ = false;
    Chart().AnimShow(BlackjackTrainerStrategyChartShowType::From_GamePlay);
  });
  OnPartTap(ui.Require("trainerStats"), [this] {
    isGamePlaying_ = false;
    StatPanel().ShowFromGamePlay();
  });

  misc_ = &ui.AddComponent<BlackjackTrainerMiscUiController>(
      BlackjackTrainerMiscUiController::Parts{.correct = &Pill(ui, "correctBanner", kBannerAt, "#6FD08C"),
                                              .incorrect = &Pill(ui, "incorrectBanner", kBannerAt, "#E2705F"),
                                              .timePanel = &Pill(ui, "timer", kTimerAt, "#E8C36A")});
  // Comes after the controller is made, since the pill is created in its arguments. This text is
  // fixed; the incorrect banner's depends on the hand, so ShowIncorrect is given the right play
  // each time.
  ui.Require("correctBanner").SetProperty("text", std::string("Correct"));

  speedPanel_ = &frame.AddSpeedMarks(GameType::BLACKJACK_TRAINER, {760, 380, 0}, SpeedIconTap::Shows, false);
  SetSpeedPanel(speedPanel_);
  speedPanel_->Init();
  speedPanel_->onChanged = [this](int) { ApplySpeed(); };
  // Last, because the card view and the misc controller must both exist before they can follow the
  // speed.
  FollowSpeed(cards_, misc_);
}

// The menu, shown as the trainer opens, is made with it; each other panel by the first tap that
// opens it, since a visit opens few of them.
void BlackjackTrainerCllient::BuildPanels() {
  // The menu, opened at the start and over a hand, lies under the bar, whose game menu leaves the
  // trainer; the other panels open over everything.
  Node& ui = GetWorld().LayerRoot(engine::Layer::GameUi);
  Node& menuLayer = Node::Create(ui, "trainerMenuLayer");
  if (Node* bar = ui.Find("topBar")) bar->SetAsLastSibling();
  Node& menuNode = Node::Instantiate(menuLayer, "blackjack/TrainerMenu", "trainerMenuPanel");
  // The links call the accessors when tapped, not now, so building the menu builds no other panel.
  // Resuming just sets the flag, as the cards and buttons of the paused hand are still on the
  // table.
  menu_ = &menuNode.AddComponent<BlackjackTrainerMenuPanel>(BlackjackTrainerMenuPanel::Actions{
      .startPractice = [this] { Practice().Show(); },
      .resume = [this] { isGamePlaying_ = true; },
      .strategyCharts = [this] { Chart().AnimShow(BlackjackTrainerStrategyChartShowType::None); },
      .calculator = [this] { Calculator().Show(); },
      .statistic = [this] { StatPanel().ShowFromUI(); },
      .aboutUs =
          [] {
            SoundManager::GetInstance().PlaySoundTap();
            if (MakerGamesPanel* panel = TableKitHooks::Get().makerGames) panel->Show();
          }});
}

Node& BlackjackTrainerCllient::PanelNode(const char* path, const char* name) {
  return Node::Instantiate(GetWorld().LayerRoot(engine::Layer::TopUi), path, name);
}

// Built on the first call and the same object afterwards. Practice() needs the chart and the
// chart's link needs Practice(), but the link runs only on a tap, so neither construction calls
// the other in a circle.
BlackjackTrainerSettingPanel& BlackjackTrainerCllient::Chart() {
  if (chart_ == nullptr) {
    chart_ = &PanelNode("blackjack/TrainerChart", "trainerChartPanel")
                  .AddComponent<BlackjackTrainerSettingPanel>(
                      holder_, BlackjackTrainerSettingPanel::Links{.practice = [this] { Practice().Show(); },
                                                                   .resumePlay =
                                                                       [this] {
                                                                         // The hand does not go on at once when the chart
                                                                         // closes: the flag returns after kChartResume, half
                                                                         // a second whatever the speed setting.
                                                                         GetWorld().Delays().After(
                                                                             kChartResume, GetNode(),
                                                                             [this] { isGamePlaying_ = true; });
                                                                       }});
  }
  return *chart_;
}

// Passing Chart() builds the chart as well if it is not there yet, so once the set-up has been
// opened chart_ is no longer null, which OnTableEnd relies on to save the rules.
BlackjackTrainerPracticeSettingPanel& BlackjackTrainerCllient::Practice() {
  if (practice_ == nullptr) {
    practice_ = &PanelNode("blackjack/TrainerSetup", "trainerSetup")
                     .AddComponent<BlackjackTrainerPracticeSettingPanel>(
                         Chart(), BlackjackTrainerPracticeSettingPanel::Links{
                                      .start = [this](const TrainerDrillSetup& setup) { StartDrill(setup); },
                                      .back = [this] { menu_->FadeIn(); }});
  }
  return *practice_;
}

// Its chart link opens the shared chart with the rules chosen in the calculator, not the stored
// ones.
BlackjackTrainerHouseEdgeCalculatorPanel& BlackjackTrainerCllient::Calculator() {
  if (calculator_ == nullptr) {
    calculator_ =
        &PanelNode("blackjack/TrainerCalculator", "trainerCalculator")
             .AddComponent<BlackjackTrainerHouseEdgeCalculatorPanel>(BlackjackTrainerHouseEdgeCalculatorPanel::Links{
                 .viewChart =
                     [this](const BlackjackTrainerRules& rules) { Chart().ShowFromPracticeSettingPanel(rules); },
                 .back = [this] { menu_->FadeIn(); }});
  }
  return *calculator_;
}

BlackjackTrainerStatPanel& BlackjackTrainerCllient::StatPanel() {
  if (statPanel_ == nullptr) {
    statPanel_ = &PanelNode("blackjack/TrainerStats", "trainerStatPanel")
                      .AddComponent<BlackjackTrainerStatPanel>(stats_, [this] { isGamePlaying_ = true; });
  }
  return *statPanel_;
}

// Closing the result leads to the plain menu, not the one shown over a hand, because the drill is
// finished and nothing can be resumed.
BlackjackTrainerDrillResultPanel& BlackjackTrainerCllient::ResultPanel() {
  if (resultPanel_ == nullptr) {
    resultPanel_ =
        &PanelNode("blackjack/TrainerResult", "trainerResult").AddComponent<BlackjackTrainerDrillResultPanel>([this] {
          menu_->Show();
        });
  }
  return *resultPanel_;
}

void BlackjackTrainerCllient::OnTableStart() {
  current = this;
  UpdateSpeed();
  // No chips here: a chip's tap and a refill change nothing; a watched offer still runs its ad step.
  engine::Messenger& bus = GetWorld().Bus();
  // The ids are kept with their names because OnTableEnd needs both to take the listeners off the
  // bus.
  listeners_ = {
      {MessengerDefine::ChipBetClick, bus.AddListener<int64_t>(MessengerDefine::ChipBetClick, [](int64_t) {})},
      {MessengerDefine::RequestGetMoneyAfterWatchAds,
       bus.AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [] {})},
      {MessengerDefine::WatchAdsReceiveMoney, bus.AddListener<>(MessengerDefine::WatchAdsReceiveMoney, [] {
         if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAdsNotEnoughMoney();
       })}};
  // The stored rules' table is computed while the menu shows, when the build has none.
  holder_.Prepare(BlackjackTrainerSettings::Load());
  StartRoutine(AnimFirstStart());
}

// Brings the table to its empty state and then shows the menu. It runs on the table's own
// routines, unlike the drill's steps, so HandleStartDrill's StopAllRoutines would end it.
engine::Routine BlackjackTrainerCllient::AnimFirstStart() {
  co_await engine::NextFrame();
  OpenFirstRound();
  // Tests the pointer instead of calling ResultPanel(), which would build the panel just to
  // dismiss it; the statistics panel below is handled the same way.
  if (resultPanel_ != nullptr) resultPanel_->DismissNow();
  speedPanel_->Show();
  ApplySpeed();
  cards_->Reset();
  buttons_->HideAll();
  nextHand_->SetActive(false);
  result_->SetActive(false);
  misc_->DismissAllNow();
  stats_.Init();
  if (statPanel_ != nullptr) statPanel_->DismissNow();
  // No drill yet: the stored rules, all three hand kinds and a total of zero hands.
  side_->SetInfor(BlackjackTrainerSettings::Load(), true, true, true, 0);
  co_await engine::NextFrame();
  menu_->Show();
}

// The player data is saved after the statistics and the chart's rules, so whatever those two put
// into it goes out in the same save.
void BlackjackTrainerCllient::OnTableEnd() {
  stats_.SaveStats();
  // The rules of the last drill are kept even when the chart was never opened.
  if (chart_ != nullptr && chart_->HasRules()) chart_->SaveSetting();
  MyPlayerDataSaver::Save();
  for (const auto& [name, id] : listeners_) GetWorld().Bus().RemoveListener(name, id);
  listeners_.clear();
  if (current == this) current = nullptr;
}

// Stopping first cancels whatever the previous drill still had under way, such as a deal or a
// verdict; otherwise it could ask for a hand or show its button in the middle of the new drill.
void BlackjackTrainerCllient::StartDrill(const TrainerDrillSetup& setup) {
  serverObject_->StopAllRoutines();
  serverObject_->StartRoutine(server_->RequestStartDrill(setup));
}

// Must run on serverObject_: HandleStartDrill stops all the table's routines and would stop itself
// if it were one of them.
void BlackjackTrainerCllient::OnStartDrill(const TrainerDrillSetup& setup, int totalHandCount) {
  serverObject_->StartRoutine(HandleStartDrill(setup, totalHandCount));
}

// Takes the set-up by value, as the other drill routines take their hand and result: a routine
// outlives the call that started it, and a reference could dangle after the first wait.
engine::Routine BlackjackTrainerCllient::HandleStartDrill(TrainerDrillSetup setup, int totalHandCount) {
  // Saved before SetDrillReporter below begins the count for the new drill, so the earlier drill's
  // figures are written first.
  stats_.SaveStats();
  StopAllRoutines();
  misc_->StopTimer();
  isGamePlaying_ = false;
  cards_->Reset();
  buttons_->HideAll();
  nextHand_->SetActive(false);
  result_->SetActive(false);
  misc_->DismissAllNow();
  side_->SetInfor(setup.rules, setup.hard, setup.soft, setup.pair, totalHandCount);
  PrintOnFelt(*felt_, TrainerFeltPrint(setup.rules));
  // From here the settings button offers to resume, until OnClickResultButton clears the flag.
  drillOnTable_ = true;
  menu_->Dismiss();
  cards_->Reset();
  // HandleHandResult dereferences the drill reporter without a test, so it has to be set before
  // the first hand is requested.
  stats_.SetDrillReporter(setup.rules);
  // A plain engine wait, so this lead stays at half a second at any speed; the pauses made with
  // Wait() follow the speed setting.
  co_await engine::Seconds(kDrillLead);
  server_->RequestStartHand();
}

void BlackjackTrainerCllient::OnStartHand(float timePerRound, const TrainerHand& hand) {
  serverObject_->StartRoutine(HandleStartHand(timePerRound, hand));
}

// Deals, then opens the hand for an answer. The buttons and the timer come after the deal, so the
// time limit does not run while cards are still moving.
engine::Routine BlackjackTrainerCllient::HandleStartHand(float timePerRound, TrainerHand hand) {
  SetReady();
  // The last hand's cards lie on the pile: each hand starts from empty hands.
  cards_->Reset();
  co_await cards_->AnimStartGame({hand[0], hand[1]}, {hand[2], kHoleCard});
  // Set only once the deal is over. AnimNextHand empties it, so between hands OnClickPlay finds no
  // cards and ignores a tap.
  currentCards_ = hand;
  ShowPlayButtons(hand);
  isGamePlaying_ = true;
  // Zero or less means no time limit: no timer is shown and the hand waits for a tap.
  if (timePerRound > 0) {
    misc_->ShowTimer(
        timePerRound, [this] { return isGamePlaying_; },
        [this] {
          // The buttons go before the request, so a late tap cannot answer a hand that has timed
          // out. The time-out is sent as the action None with the same cards and comes back
          // through OnHandResult like a tapped play.
          buttons_->HideAll();
          server_->RequestAction(BlackjackAction::None, currentCards_);
        });
  }
}

// The server decides whether split and surrender are offered for these cards. Full opacity and
// interactable buttons are set again here because DismissAllExcept left the last tapped play
// dimmed and dead.
void BlackjackTrainerCllient::ShowPlayButtons(const TrainerHand& hand) {
  const std::vector<BlackjackAction> offered = server_->GetListAction(hand);
  auto has = [&](BlackjackAction play) { return std::ranges::find(offered, play) != offered.end(); };
  SetPlayAlpha(1);
  // Every play the same slate: a gold one would hint.
  buttons_->ShowPlay(has(BlackjackAction::Split), has(BlackjackAction::Surrender), true);
  for (BlackjackButton which : buttons_->Shown()) {
    if (Node* button = buttons_->Button(which)) {
      button->SetProperty("gold", false);
      ButtonOf(*button).SetInteractable(true);
    }
  }
}

// Leaves the tapped play on view, dimmed and no longer tappable. For Hit, the Hit row matches,
// that button alone is shown, and the group drops to half opacity. An action with no row, such as
// None, would change only the opacity.
void BlackjackTrainerCllient::DismissAllExcept(BlackjackAction action) {
  const std::pair<BlackjackAction, BlackjackButton> map[] = {{BlackjackAction::Stand, BlackjackButton::Stand},
                                                             {BlackjackAction::Hit, BlackjackButton::Hit},
                                                             {BlackjackAction::Double, BlackjackButton::Double},
                                                             {BlackjackAction::Split, BlackjackButton::Split},
                                                             {BlackjackAction::Surrender, BlackjackButton::Surrender}};
  for (const auto& [play, which] : map) {
    if (play == action) {
      buttons_->Show({which});
      if (Node* button = buttons_->Button(which)) {
        button->SetProperty("gold", false);
        ButtonOf(*button).SetInteractable(false);
      }
    }
  }
  SetPlayAlpha(0.5F);
}

// The five plays fade as a group; the next-hand and result buttons beside them stay opaque.
void BlackjackTrainerCllient::SetPlayAlpha(float alpha) {
  for (Node* button : playButtons_) button->SetGroupAlpha(alpha);
}

void BlackjackTrainerCllient::OnClickPlay(BlackjackAction action) {
  if (currentCards_.empty()) return;
  SoundManager::GetInstance().PlaySoundTap();
  // The answer stops the timer first: no time-out can follow it.
  misc_->StopTimer();
  isGamePlaying_ = false;
  // Before the request, so that the play is already locked when the answer comes and a second tap
  // cannot send another action for the same hand.
  DismissAllExcept(action);
  server_->RequestAction(action, currentCards_);
}

// Reached after a tap and after a time-out alike. A tap has already stopped the timer and cleared
// the flag; after a time-out this is where the flag is cleared.
void BlackjackTrainerCllient::OnHandResult(const TrainerHand& hand, const TrainerHandResult& result) {
  misc_->StopTimer();
  isGamePlaying_ = false;
  serverObject_->StartRoutine(HandleHandResult(hand, result));
}

// Shows the verdict, records it and then offers the way on. At speed 1 the pauses add up to 0.2 +
// 0.5 + 0.5 = 1.2 seconds, and the button appears only after the last, so the player cannot move
// on before the hand is recorded.
engine::Routine BlackjackTrainerCllient::HandleHandResult(TrainerHand hand, TrainerHandResult result) {
  co_await Wait(kAnswered);
  if (result.isCorrect) {
    misc_->ShowCorrect();
    stats_.ReportCorrect(result.correctAction, result.handKind);
  } else {
    side_->UpdateLastWrongHand(hand, result.userAction, result.correctAction);
    stats_.ReportWrong(result.userAction, result.correctAction, result.handKind);
    misc_->ShowIncorrect(result.correctAction);
  }
  // Read after the report above, so the side panel's figures take in this hand. The reference is
  // used only up to the next wait, since a new drill may set another reporter.
  const BlackjackTrainerStatReporter& drill = *stats_.DrillReporter();
  const int64_t answered = drill.Get(BlackjackTrainerStatReporter::totalHand);
  side_->UpdateStatistic(result.handLeft, drill.GetTotalCorrect(), drill.GetTotalWrong(),
                         AccuracyPercent(drill.GetTotalCorrect(), answered));
  if (result.handLeft == 0) {
    // A copy, so the result panel still shows this drill's figures whatever the controller does
    // with its reporter later.
    lastDrill_ = drill;
    stats_.SaveStats();
  } else {
    stats_.SaveCurrentStat();
  }
  AnnounceRoundEnd();
  co_await Wait(kResultShown);
  // The manager can be absent, in which case the step is skipped and the two pauses simply follow
  // each other.
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAds();
  co_await Wait(kAfterAd);
  // The tapped play stays beside the verdict until the next hand or the result is asked for.
  (result.handLeft == 0 ? result_ : nextHand_)->SetActive(true);
}

// The button is hidden before the routine starts, so a double tap cannot clear the table and ask
// for a hand twice.
void BlackjackTrainerCllient::OnClickNextHand() {
  SoundManager::GetInstance().PlaySoundTap();
  nextHand_->SetActive(false);
  buttons_->HideAll();
  serverObject_->StartRoutine(AnimNextHand());
}

// The next hand is requested only when the cards have reached the pot and the verdict is
// dismissed, so the new deal does not overlap the old hand.
engine::Routine BlackjackTrainerCllient::AnimNextHand() {
  currentCards_.clear();
  co_await cards_->AnimMoveAllCardToPot();
  misc_->DismissAll();
  buttons_->HideAll();
  server_->RequestStartHand();
}

// Ends the drill for the settings button too, which no longer offers to resume. The last hand's
// cards stay on the cloth until the next drill resets them.
void BlackjackTrainerCllient::OnClickResultButton() {
  SoundManager::GetInstance().PlaySoundTap();
  result_->SetActive(false);
  buttons_->HideAll();
  drillOnTable_ = false;
  // Filled by HandleHandResult when no hands are left, the same condition that shows this button;
  // the test keeps an empty value from being read.
  if (lastDrill_) ResultPanel().Show(*lastDrill_);
}

}  // namespace baize
