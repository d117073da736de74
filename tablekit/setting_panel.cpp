/*
 * Keeps a table's switches and pay table choices in settings_, and draws the panel's parts from
 * it. A tap changes settings_, stores the new value, redraws the parts and ends in RulesChanged; a
 * pay table choice also runs its callback. The parts may come late from a template, so drawing is
 * skipped while it is pending and done in OnTemplateMade. BindParts must run before any drawing,
 * since it adds the toggle items that ShowSwitches uses.
 */
#include "tablekit/setting_panel.h"

#include <utility>

#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"
#include "tablekit/part_toggle.h"

namespace baize {

namespace {

constexpr float kUnchosenAlpha = 0.5F;

}  // namespace

void SettingPanelToggleItem::DoChoosen(bool on) {
  choosen_ = on;
  GetNode().SetProperty("on", on);
  // Setting the toggle silently matters: a notification would run the click handler again and flip
  // the setting straight back.
  if (auto* toggle = GetNode().GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(on);
}

std::string BaseSettingPanel::PartName(TableSwitch setting) {
  switch (setting) {
    case TableSwitch::SixCardBet: return "sixCardToggle";
    case TableSwitch::ShowHandRank: return "showHandRankToggle";
    case TableSwitch::ShowCardAfterFold: return "showCardAfterFoldToggle";
    case TableSwitch::ThreeCardBet: return "threeCardToggle";
    // ShowHint leaves the switch and takes the name returned below it.
    case TableSwitch::ShowHint: break;
    case TableSwitch::QueenUpBet: return "queenUpToggle";
    case TableSwitch::FlushBet: return "flushBetToggle";
    case TableSwitch::StraightFlushBet: return "straightFlushBetToggle";
    case TableSwitch::PowerPlayBet: return "powerPlayToggle";
  }
  return "trainerToggle";
}

engine::Node* BaseSettingPanel::Part(const std::string& name) const { return GetNode().Find(name); }

void BaseSettingPanel::Awake() {
  // The look's panel is put away until shown: a table's first frames neither show it nor wait
  // for its items.
  if (GetNode().TemplatePending()) {
    GetNode().SetActive(false);
    return;
  }
  BindParts();
}

void BaseSettingPanel::OnTemplateMade() {
  // Binding comes first because ShowSwitches uses each part's SettingPanelToggleItem without a
  // check. The settings drawn here may have been loaded while the template was still pending.
  BindParts();
  ShowSwitches();
  ShowTables();
}

void BindSettingToggle(engine::Node* part, std::function<void()> click) {
  if (part == nullptr) return;
  if (part->GetComponent<SettingPanelToggleItem>() == nullptr) part->AddComponent<SettingPanelToggleItem>();
  // The toggle's own new value is ignored: the click flips the stored flag, and ShowSwitches then
  // sets the toggle to match it.
  ToggleOf(*part).AddOnValueChanged([click = std::move(click)](bool /*on*/) { click(); });
}

void BaseSettingPanel::BindParts() {
  for (const TableSwitch setting : switches_) {
    BindSettingToggle(Part(PartName(setting)), [this, setting] { OnClickSwitch(setting); });
  }
  // Parts are found by prefix and index, such as "sixCardTable0", the same names ShowTables draws.
  // A look without some of them simply offers fewer choices.
  const auto bindTables = [this](const char* prefix, int count, void (BaseSettingPanel::*chosen)(int)) {
    for (int i = 0; i < count; ++i) {
      engine::Node* part = Part(prefix + std::to_string(i));
      if (part == nullptr) continue;
      OnPartTap(*part, [this, chosen, i] { (this->*chosen)(i); });
    }
  };
  if (engine::Node* close = Part("confirm")) {
    OnPartTap(*close, [this] { OnClickClose(); });
  }
  bindTables("sixCardTable", kSixCardTableCount, &BaseSettingPanel::OnSixCardTableChosen);
  bindTables("threeCardTable", kThreeCardTableCount, &BaseSettingPanel::OnThreeCardTableChosen);
}

void BaseSettingShowHintPanel::BindParts() {
  BaseSettingPanel::BindParts();
  if (!Utility::IsAllInOneApp()) return;
  // In the collection the hint switch is hidden after binding, so it keeps its toggle item and
  // ShowSwitches can still set it.
  if (engine::Node* hint = GetNode().Find(PartName(TableSwitch::ShowHint))) hint->SetActive(false);
}

void BaseSettingPanel::Reset() {
  // The game is read before Init, which loads the settings under gameType_. Init runs here even if
  // it has run before, so a reset reloads them.
  gameType_ = Utility::GetCurrentGameType();
  GetNode().SetActive(false);
  Init();
}

void BaseSettingPanel::Init() {
  isInited_ = true;
  settings_ = TableSettings::Load(gameType_, switches_);
  ShowSwitches();
  ShowTables();
  // These callbacks run even while the template is pending, so the table learns its pay tables
  // without the panel ever being opened.
  if (onSixCardTable) onSixCardTable(settings_.SixCardTable());
  if (onThreeCardTable) onThreeCardTable(settings_.ThreeCardTable());
}

void BaseSettingPanel::Show() {
  // The template is made first, so that the panel has its parts before it is animated and drawn.
  GetNode().MakeTemplate();
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimShow(GetNode());
  // A panel that was never reset loads its settings on its first show; later shows keep settings_
  // and only redraw the switches.
  if (!isInited_) Init();
  ShowSwitches();
}

void BaseSettingPanel::Dismiss() {
  // Saves on every dismissal, whether or not a setting changed.
  MyPlayerDataSaver::Save();
  Utility::AnimHide(GetNode());
}

void BaseSettingPanel::OnClickClose() {
  SoundManager::GetInstance().PlaySoundTap();
  Dismiss();
}

void BaseSettingPanel::ShowSwitches() {
  if (GetNode().TemplatePending()) return;
  for (const TableSwitch setting : switches_) {
    if (engine::Node* part = Part(PartName(setting))) {
      part->GetComponent<SettingPanelToggleItem>()->DoChoosen(settings_.Flag(setting));
    }
  }
}

// The chosen table's view stands out; the others are dimmed.
void BaseSettingPanel::ShowTables() {
  if (GetNode().TemplatePending()) return;
  const auto show = [this](const char* prefix, int count, int chosen, PayTable (*table)(int), bool threeCard) {
    for (int i = 0; i < count; ++i) {
      if (engine::Node* part = Part(prefix + std::to_string(i))) {
        // With table 2 chosen, the part ending in 2 gets full alpha and the highlight, and the
        // others get 0.5 and none. The rows are rewritten on each call, so a part made late is
        // filled too.
        part->SetGroupAlpha(i == chosen ? 1 : kUnchosenAlpha);
        part->SetProperty("highlighted", i == chosen);
        part->SetProperty("rows", PayTableText(table(i), threeCard));
      }
    }
  };
  show("sixCardTable", kSixCardTableCount, settings_.sixCardTable, &SixCardPayTable, false);
  show("threeCardTable", kThreeCardTableCount, settings_.threeCardTable, &ThreeCardPayTable, true);
}

void BaseSettingPanel::OnClickSwitch(TableSwitch setting) {
  SoundManager::GetInstance().PlaySoundTap();
  // A reference into settings_, so the flip is already in place when ShowSwitches reads it and
  // when it is stored. A flag that was off is drawn on, then stored as on.
  bool& flag = settings_.Flag(setting);
  flag = !flag;
  ShowSwitches();
  StoreSwitch(setting, gameType_, flag);
  RulesChanged();
}

void BaseSettingPanel::OnSixCardTableChosen(int index) {
  // The index is used as given, with no range check; the taps bound in BindParts pass 0 to
  // kSixCardTableCount - 1.
  settings_.sixCardTable = index;
  StoreSixCardTable(gameType_, index);
  ShowTables();
  if (onSixCardTable) onSixCardTable(settings_.SixCardTable());
  RulesChanged();
}

void BaseSettingPanel::OnThreeCardTableChosen(int index) {
  settings_.threeCardTable = index;
  StoreThreeCardTable(gameType_, index);
  ShowTables();
  if (onThreeCardTable) onThreeCardTable(settings_.ThreeCardTable());
  // Comes last, so whatever it triggers finds the choice already stored, drawn and passed to the
  // callback.
  RulesChanged();
}

}  // namespace baize
