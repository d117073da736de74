/*
 * Keeps one copy of the table's choices and redraws the popup's widgets from it. Awake binds the
 * rows and toggles, loads the stored choices and hides the node; Show replaces the copy with the
 * caller's. An edit writes choices_ and goes through Changed, which saves, redraws and then calls
 * onChange. Parts are looked up with Find and skipped when absent, and showing_ keeps a redraw
 * from being taken for an edit.
 */
#include "games/pai_gow/pai_gow_setting_panel.h"

#include <utility>

#include "engine/node.h"
#include "engine/widgets.h"
#include "games/pai_gow/house_way_names.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/option_rows.h"
#include "tablekit/part_tap.h"
#include "tablekit/part_toggle.h"

namespace baize {

namespace {

// Position 0 is autoStart and 1 is fortune; the callback in Awake and the flags in ShowChoices
// rely on this order.
constexpr const char* kToggles[] = {"autoStartToggle", "fortuneToggle"};

}  // namespace

std::string PaiGowSettingPanel::HouseWayText(int way) const {
  return "<b><size=34><color=#E8C36A>House Way for " + HouseWayDetailedName(way, CloudNamesOn()) +
         ".</color></size></b>\n\n" + HouseWayDescription(PaiGowAiTypeOf(way));
}

std::string PaiGowSettingPanel::HouseWayName(int way) const {
  if (!cloudNames_) return HouseWayShortName(way);
  // With a cloud list of three names, way 2 reads the last entry, while way 3, like a negative
  // way, takes the fallback name rather than its own built-in one.
  return way >= 0 && way < static_cast<int>(cloudNames_->size()) ? (*cloudNames_)[static_cast<size_t>(way)]
                                                                 : HouseWayShortName(-1);
}

void PaiGowSettingPanel::SetCloudNames(std::vector<std::string> names) {
  cloudNames_ = std::move(names);
  ShowNames();
  if (engine::Node* text = GetNode().Find("houseWayText")) text->SetText(HouseWayText(choices_.houseWay));
}

void PaiGowSettingPanel::ShowNames() {
  engine::Node& node = GetNode();
  for (int way = 0; way < kHouseWayCount; ++way) {
    if (engine::Node* row = node.Find("houseWay" + std::to_string(way))) row->SetProperty("text", HouseWayName(way));
  }
  if (engine::Node* label = node.Find("houseWayName")) label->SetText(HouseWayName(choices_.houseWay));
}

void PaiGowSettingPanel::Awake() {
  engine::Node& node = GetNode();
  houseWays_ = BindOptionRows(node, "houseWay", kHouseWayCount, [this](int way) {
    choices_.houseWay = way;
    Changed();
    // A new way's rules are read from their top.
    if (engine::Node* scroll = GetNode().Find("scroll")) {
      if (auto* view = scroll->GetComponent<engine::ScrollView>()) view->SetNormalizedPosition(1);
    }
  });
  for (int which = 0; which < 2; ++which) {
    engine::Node* part = node.Find(kToggles[which]);
    if (part == nullptr) continue;
    ToggleOf(*part).AddOnValueChanged([this, which](bool on) {
      if (showing_) return;
      SoundManager::GetInstance().PlaySoundTap();
      (which == 0 ? choices_.autoStart : choices_.fortune) = on;
      Changed();
    });
  }
  if (engine::Node* close = node.Find("confirm")) OnPartTap(*close, [this] { Dismiss(); });
  choices_ = PaiGowSettings::Load();
  ShowNames();
  node.SetActive(false);
}

void PaiGowSettingPanel::Show(const PaiGowSettings& settings) {
  choices_ = settings;
  // A stored number outside 0..9 is replaced by the way it reads as, so the marked row and the
  // rules match the way in use, and the next edit saves the corrected number.
  choices_.houseWay = static_cast<int>(settings.Way());
  open_ = true;
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimShow(GetNode());
  ShowChoices();
}

void PaiGowSettingPanel::Dismiss() {
  if (!open_) return;
  open_ = false;
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimHide(GetNode());
}

void PaiGowSettingPanel::Changed() {
  choices_.Save();
  ShowChoices();
  // Called last, so the handler finds the choices already stored and the panel redrawn.
  if (onChange) onChange(choices_);
}

void PaiGowSettingPanel::ShowChoices() {
  showing_ = true;
  engine::Node& node = GetNode();
  MarkOptionRow(houseWays_, choices_.houseWay);
  ShowNames();
  if (engine::Node* text = node.Find("houseWayText")) text->SetText(HouseWayText(choices_.houseWay));
  const bool flags[] = {choices_.autoStart, choices_.fortune};
  for (int which = 0; which < 2; ++which) {
    if (engine::Node* part = node.Find(kToggles[which])) {
      ToggleOf(*part).SetIsOnWithoutNotify(flags[which]);
      part->SetProperty("on", flags[which]);
    }
  }
  showing_ = false;
}

}  // namespace baize
