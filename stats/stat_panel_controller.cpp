/*
 * Runs the collection's panel: a strip of game toggles, a statistics tab and a rules tab. Awake
 * builds the strip and connects the controls, and ShowGame opens the overlay and turns one toggle
 * on. That change reaches OnToggle, which switches the containers and fills the visible tab
 * through ShowStat or ShowRule. The chosen game is not stored in a field: ToggledGame reads it
 * back from the toggles, so these must be set before a page is filled.
 */
#include "stats/stat_panel_controller.h"

#include <algorithm>
#include <array>

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_links.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/my_scene_manager.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "stats/rules_text.h"
#include "stats/stat_hooks.h"
#include "stats/stat_info_item.h"
#include "stats/stat_page_view.h"
#include "stats/visual_stat_controller.h"

namespace baize {

namespace {

using enum GameType;
using engine::Node;

// The strip, left to right; ALL_IN_ONE is the all-games toggle.
constexpr std::array kStrip = {ALL_IN_ONE,
                               JUBILEE_DRAW,
                               BLACKJACK,
                               SPANISH21,
                               BAN_LUCK,
                               CARIBEAN_POKER,
                               STUD5,
                               TEXAS_HOLDEM,
                               SICBO,
                               BACCARAT,
                               PAI_GOW_POKER,
                               HIGH_LOW,
                               VIDEO_POKER,
                               ULTIMATE_TEXAS_HOLDEM,
                               LET_IT_RIDE,
                               MIS_STUD,
                               THREE_CARD_POKER,
                               HORSE_RACE,
                               HIGH_CARD_FLUSH,
                               CARIBBEAN_BLACKJACK,
                               RED_DOG,
                               THREE_CARD_HOLDEM,
                               LUCKY_LADY_BLACKJACK,
                               WAR,
                               BONUS_SIX,
                               THREE_CARD_BLACKJACK,
                               CRAZY_FOUR,
                               POKER_WAR};
// The games play now can open.
constexpr GameType kPlayable[] = {JUBILEE_DRAW, CARIBEAN_POKER, BLACKJACK,   BAN_LUCK, TEXAS_HOLDEM,
                                  SICBO,        BACCARAT,       LET_IT_RIDE, MIS_STUD, STUD5};
// About this many toggles fit the strip's view; a chosen one keeps this many before it.
constexpr float kTogglesInView = 6.5F;
constexpr float kTogglesBefore = 2.5F;

// The reference to the panel lives in the world, so each world has its own; Start fills it in.
engine::Ref<StatPanelController>& Current() {
  return engine::World::Current().Singleton<engine::Ref<StatPanelController>>();
}

void OnTap(Node& node, std::function<void()> action) {
  // A node without a button is passed over, so a view may leave the component out.
  if (auto* button = node.GetComponent<engine::Button>()) button->AddOnClick(std::move(action));
}

std::string ToggleCaption(GameType type) {
  return type == ALL_IN_ONE ? std::string("All games") : std::string(Utility::GetGameNameFromGameType(type));
}

}  // namespace

StatPanelController* StatPanelController::Instance() { return Current().get(); }

void StatPanelController::Awake() {
  Node& view = GetNode();
  Node& strip = view.Require("strip");
  if (auto* scroll = strip.GetComponent<engine::ScrollView>()) scroll->SetVertical(false);
  Node& stripContent = strip.Require("content");
  // Read once while the strip is built, so the mark on the newest game does not follow a later
  // change of the setting.
  const bool fresh = !MyPlayerDataSaver::GetBool(PlayerPrefKey::DidPlayNewGame);
  for (GameType type : kStrip) {
    Node& toggle =
        Node::Instantiate(stripContent, "stats/GameToggle", "toggle" + std::to_string(static_cast<int>(type)));
    toggle.SetProperty("text", ToggleCaption(type));
    toggle.SetProperty("fresh", fresh && type == Utility::kNewestGame);
    if (auto* widget = toggle.GetComponent<engine::Toggle>()) {
      widget->AddOnValueChanged([this, type](bool on) { OnToggle(type, on); });
    }
    // The map is keyed by game, so its order is that of the enum; code that needs the
    // left-to-right order walks kStrip instead.
    toggles_[type] = toggle.GetRef();
  }
  rows_ = NodePool(view.Require("rowScroll").Require("content"), StatInfoItem::kTemplate);
  visual_ = &view.Require("visual").AddComponent<StatPanelVisualStatController>();
  // Until a page is chosen the view stays empty rather than show charts never filled.
  visual_->Dismiss();
  if (auto* tabs = view.Require("statTabs").GetComponent<engine::Slider>()) {
    tabs->SetRange(0, 1, true);
    tabs->AddOnValueChanged([this](float) {
      // SetTab moves the slider from code; this return keeps such a move from sounding like a tap
      // and from filling a page.
      if (settingTab_) return;
      SoundManager::PlayButtonTapSound();
      // The containers are switched before the content is filled, so the fill works on the visible
      // tab.
      UpdateContainerPanel();
      if (!StatsTabOn()) ShowRule();
      if (StatsTabOn()) ShowStat();
    });
  }
  OnTap(view.Require("statClose"), [this] { OnClickCloseButton(); });
  OnTap(view.Require("playNow"), [this] { OnClickPlayNow(); });
  OnTap(view.Require("cheat"), [this] { OnClickCheat(); });
  OnTap(view.Require("statRate"), [] { Utility::RequestRate(); });
  OnTap(view.Require("statContact"), [] { Utility::MessageRequest(); });
  OnTap(view.Require("learnToPlay"), [this] { GetWorld().GetPlatform().OpenUrl(std::string(UrlDefine::APP_PAGE)); });
}

void StatPanelController::Start() {
  Current() = engine::MakeRef(*this);
  // ShowGame sets started_, so a panel already opened before Start runs is not hidden again.
  if (!started_) GetNode().SetActive(false);
}

// Gives null both for a game outside the strip and for a toggle whose node no longer exists.
Node* StatPanelController::Toggle(GameType type) const {
  auto found = toggles_.find(type);
  return found == toggles_.end() ? nullptr : found->second.get();
}

std::optional<GameType> StatPanelController::ToggledGame() const {
  for (GameType type : kStrip) {
    Node* toggle = Toggle(type);
    auto* widget = toggle ? toggle->GetComponent<engine::Toggle>() : nullptr;
    // A hidden toggle still counts: the Ultimate Poker table opens on its own page even while
    // the strip does not offer it.
    if (widget && widget->IsOn()) return type;
  }
  // Empty when no toggle is on; callers treat that as no game chosen.
  return std::nullopt;
}

bool StatPanelController::StatsTabOn() const {
  auto* tabs = GetNode().Require("statTabs").GetComponent<engine::Slider>();
  // The slider stands at 0 for statistics and 1 for rules; without a slider the panel counts as
  // showing statistics.
  return tabs == nullptr || tabs->Value() < 0.5F;
}

void StatPanelController::SetTab(bool rules) {
  if (auto* tabs = GetNode().Require("statTabs").GetComponent<engine::Slider>()) {
    settingTab_ = true;
    tabs->SetValue(rules ? 1 : 0);
    settingTab_ = false;
  }
  // The slider's listener returned early, so the containers are switched here. Nothing is filled
  // with content: a caller that needs new text calls ShowRule or ShowStat afterwards.
  UpdateContainerPanel();
}

void StatPanelController::ShowPanel() { ShowGame(Utility::GetCurrentGameType()); }

void StatPanelController::ShowGame(GameType type) {
  Node& view = GetNode();
  StatHooks::LogStatPanel("Open");
  // The first opening settles the tab; later ones keep the tab the player left. ShowNewGameRules
  // sets started_ beforehand and so bypasses this block.
  if (!started_) {
    started_ = true;
    if (willSetDefaultToggle_) SetTab(false);
    UpdateContainerPanel();
  }
  // The overlay has to come before ResetToggles: turning a toggle on leads to ShowStat, which does
  // nothing while the view is inactive.
  Utility::ShowOverlay(view);
  const auto& ultimate = StatHooks::Get().showUltimateAio;
  // An unset hook counts as a no, which hides the toggle. This comes before the strip is scrolled,
  // since hidden toggles take no room there.
  Toggle(ULTIMATE_TEXAS_HOLDEM)->SetActive(ultimate && ultimate());
  ResetToggles(type);
  UpdateToggleScrollBar();
}

void StatPanelController::ResetToggles(GameType gameOn) {
  for (const auto& [type, toggle] : toggles_) {
    // Clearing every toggle silently makes the later SetIsOn a real change, so the page is filled
    // again even if the same game was chosen last time.
    if (auto* widget = toggle->GetComponent<engine::Toggle>()) widget->SetIsOnWithoutNotify(false);
  }
  // A game the strip does not list (Omaha, Roulette Poker) opens on the page of all games rather
  // than on an empty panel.
  Node* toggle = Toggle(gameOn);
  if (toggle == nullptr) toggle = Toggle(ALL_IN_ONE);
  // This one does notify, and through OnToggle it fills the panel.
  if (auto* widget = toggle ? toggle->GetComponent<engine::Toggle>() : nullptr) widget->SetIsOn(true);
}

void StatPanelController::OnToggle(GameType type, bool on) {
  // Only the toggle that goes on drives the panel.
  if (!on) return;
  SoundManager::PlayButtonTapSound();
  // One game at a time, as a group of toggles would keep it.
  for (const auto& [other, toggle] : toggles_) {
    if (other == type) continue;
    // Switched off without notifying, so one tap leads to a single refill.
    if (auto* widget = toggle->GetComponent<engine::Toggle>()) widget->SetIsOnWithoutNotify(false);
  }
  UpdateContainerPanel();
  if (!StatsTabOn()) ShowRule();
  if (StatsTabOn()) ShowStat();
}

void StatPanelController::UpdateContainerPanel() {
  Node& view = GetNode();
  const bool stats = StatsTabOn();
  view.Require("statView").SetActive(stats);
  view.Require("ruleView").SetActive(!stats);
  UpdatePlayNow();
}

void StatPanelController::UpdateToggleScrollBar() {
  // The work waits for the delay and reads the chosen toggle at that time, so a choice made in
  // between is the one scrolled to.
  GetWorld().Delays().After(kStripScrollDelay, GetNode(), [this] {
    const std::optional<GameType> game = ToggledGame();
    auto* scroll = GetNode().Require("strip").GetComponent<engine::ScrollView>();
    if (!game || scroll == nullptr) return;
    // Bring the chosen game into view, a couple of toggles in: 1 is the strip's start, 0 its end.
    // Only the toggles shown take room.
    float at = 0;
    // Counts the visible toggles, and at takes the chosen one's place among them. A chosen toggle
    // that is hidden leaves at 0, so the strip rests at its start.
    float shown = 0;
    for (GameType type : kStrip) {
      if (!Toggle(type)->ActiveSelf()) continue;
      if (type == *game) at = shown;
      ++shown;
    }
    // With 27 toggles shown and the chosen one at place 8, the offset is (8 - 2.5) / (27 - 6.5),
    // about 0.27, and the scroll position about 0.73. Place 2 would give a negative offset, which
    // is clamped to the start; place 26 is clamped to the end.
    const float offset = std::clamp((at - kTogglesBefore) / (shown - kTogglesInView), 0.0F, 1.0F);
    scroll->SetNormalizedPosition(1.0F - offset);
  });
}

void StatPanelController::UpdatePlayNow() {
  const std::optional<GameType> game = ToggledGame();
  // The button needs both a place in kPlayable and a scene this world can load; with no game
  // chosen it is hidden.
  const bool playable = game && std::find(std::begin(kPlayable), std::end(kPlayable), *game) != std::end(kPlayable) &&
                        GetWorld().Scenes().Has(std::string(Utility::GetGameSceneNameFromGameType(*game)));
  GetNode().Require("playNow").SetActive(playable);
}

void StatPanelController::ShowStat() {
  Node& view = GetNode();
  // A page is not built, nor its analytics event logged, for a view that is not on screen.
  if (!view.ActiveInHierarchy()) return;
  const std::optional<GameType> game = ToggledGame();
  if (!game) return;
  // Comes before the early returns below, so the button matches the chosen game even when no page
  // is filled.
  UpdatePlayNow();
  if (*game == ALL_IN_ONE) return SetDataAllGame();
  // Only a message is shown for this game; the title and rows stay as they were.
  if (*game == PAI_GOW_POKER) {
    DialogManager::Show("This game is under development", kDialogSeconds);
    return;
  }
  std::optional<StatPage::Page> page = StatPage::CollectionPage(*game);
  if (!page) return;
  // Charts and rows take turns in the same view, so each path hides the other's part: this one
  // dismisses the charts, SetDataAllGame hides the rows.
  visual_->Dismiss();
  view.Require("rowScroll").SetActive(true);
  view.Require("contactPanel").SetActive(false);
  view.SetProperty("title", page->title);
  StatPage::ShowRows(rows_, *page, kRowWidth);
  // Set after the rows are filled; 1 is the top, so a new page does not open at the last one's
  // scroll position.
  if (auto* scroll = view.Require("rowScroll").GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition(1);
  // An empty name means the page has no event of its own.
  if (!page->analytics.empty()) StatHooks::LogStatPanel(page->analytics);
}

void StatPanelController::SetDataAllGame() {
  Node& view = GetNode();
  rows_.HideAll();
  view.Require("rowScroll").SetActive(false);
  view.Require("contactPanel").SetActive(true);
  view.Require("learnToPlay").SetActive(false);
  view.SetProperty("title", StatPage::CollectionTitle(ALL_IN_ONE));
  visual_->Show();
  StatHooks::LogStatPanel("OverAll");
}

void StatPanelController::ShowRule() {
  Node& view = GetNode();
  const std::optional<GameType> game = ToggledGame();
  // With no game chosen the text is cleared, while the title below keeps its last value.
  view.Require("ruleText").SetText(game ? Utility::GetRulesText(*game) : std::string());
  if (game) {
    view.SetProperty("title", StatPage::CollectionTitle(*game));
  }
  if (auto* scroll = view.Require("ruleScroll").GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition(1);
  // An empty choice compares unequal to any game, so the contact panel is then hidden too.
  view.Require("contactPanel").SetActive(game == ALL_IN_ONE);
}

void StatPanelController::ShowNewGameRules() {
  willSetDefaultToggle_ = false;
  // Set before ShowPanel so that the first-opening block in ShowGame does not choose the tab; this
  // method turns to the rules itself.
  started_ = true;
  ShowPanel();
  if (auto* all = Toggle(ALL_IN_ONE)->GetComponent<engine::Toggle>()) all->SetIsOnWithoutNotify(false);
  // SetTab fills no text, so ShowRule has to follow it.
  SetTab(true);
  ShowRule();
  UpdateToggleScrollBar();
}

void StatPanelController::OnClickPlayNow() {
  SoundManager::PlayButtonTapSound();
  const std::optional<GameType> game = ToggledGame();
  // The same list that decides the button's visibility is checked again at the tap, before
  // anything is loaded.
  if (!game || std::find(std::begin(kPlayable), std::end(kPlayable), *game) == std::end(kPlayable)) return;
  if (Utility::GetCurrentGameType() == *game) {
    DialogManager::Show("You are currently playing this game", kDialogSeconds);
    return;
  }
  const GameType chosen = *game;
  // The scene is loaded from the overlay's callback, and the game is captured by value because
  // toggles may have changed by the time it runs.
  Utility::HideOverlay(GetNode(), [chosen] { MySceneManager::Load(chosen, true); });
}

void StatPanelController::OnClickCloseButton() {
  SoundManager::PlayButtonTapSound();
  Utility::HideOverlay(GetNode());
}

void StatPanelController::OnClickCheat() {
  // Taps below kCheatTaps only raise the count. Reaching it resets the count, so the next use
  // needs a full run of taps again.
  if (++cheatCount_ < kCheatTaps) return;
  cheatCount_ = 0;
  // Each hook may be unset and is tested separately; the dialog appears either way.
  if (auto& force = StatHooks::Get().forceShowAds) force();
  DialogManager::Show("force show ads", kDialogSeconds);
  if (auto& rate = StatHooks::Get().forceShowRatePrompt) rate();
}

}  // namespace baize
