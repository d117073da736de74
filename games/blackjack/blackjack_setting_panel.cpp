/*
 * Edits a working copy of the table settings, choices_, through switches, a deck slider and
 * shuffle rows. Awake connects the widgets and hides the panel; Show takes in a cleaned copy and
 * draws it. Each edit changes the copy and goes through Changed, which redraws the panel and then
 * calls onChange; Dismiss hands the copy to onStore. While ShowChoices writes the widgets,
 * showing_ is set so that the switch and slider handlers ignore the values it writes.
 */
#include "games/blackjack/blackjack_setting_panel.h"

#include <array>

#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/audio_name.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/option_rows.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

// The order is shared with Flag: the index of a name here is the number Flag takes, so a new
// switch needs an entry in both.
constexpr std::array<const char*, 4> kToggles = {"hit17Toggle", "matchDealerToggle", "sideBet213Toggle",
                                                 "alwaysShowDealerCardToggle"};
constexpr std::array<const char*, 4> kModeTexts = {"After each hand", "After 75% cards", "After 50% cards",
                                                   "After 25% cards"};

// Uses the widget the part already has and adds one only when there is none, so Awake and
// ShowChoices reach the same widget on repeated calls.
template <typename Widget>
Widget& WidgetOf(engine::Node& part) {
  auto* widget = part.GetComponent<Widget>();
  return widget != nullptr ? *widget : part.AddComponent<Widget>();
}

}  // namespace

std::string BlackjackSettingPanel::ShuffleModeText(int mode) {
  return mode >= 0 && mode < static_cast<int>(kModeTexts.size()) ? kModeTexts[static_cast<size_t>(mode)] : "";
}

// Returns a reference into choices_, so the same mapping serves for reading and for writing. Any
// number but 0, 1 or 2 means the last switch.
bool& BlackjackSettingPanel::Flag(int which) {
  switch (which) {
    case 0: return choices_.enableHit17;
    case 1: return choices_.enableMatchDealer;
    case 2: return choices_.enable213;
    default: return choices_.enableAlwaysShowDealerCards;
  }
}

void BlackjackSettingPanel::Awake() {
  engine::Node& node = GetNode();
  for (int which = 0; which < static_cast<int>(kToggles.size()); ++which) {
    engine::Node* part = node.Find(kToggles[static_cast<size_t>(which)]);
    if (part == nullptr) continue;
    WidgetOf<engine::Toggle>(*part).AddOnValueChanged([this, which](bool on) {
      // A value written by ShowChoices is no edit: without this check it would play a sound and
      // report a change.
      if (showing_) return;
      SoundManager::GetInstance().PlaySoundTap();
      Flag(which) = on;
      Changed();
    });
  }
  if (engine::Node* decks = node.Find("decks")) {
    auto& slider = WidgetOf<engine::Slider>(*decks);
    slider.SetRange(BlackjackSettings::kMinDecks, BlackjackSettings::kMaxDecks, true);
    slider.AddOnValueChanged([this](float value) {
      if (showing_) return;
      SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2, 1);
      // Adding a half before the cut rounds to the nearest deck: 5.6 becomes 6.1 and then 6, 5.4
      // becomes 5.9 and then 5.
      choices_.deckCount = static_cast<int>(value + 0.5F);
      Changed();
    });
  }
  shuffleModes_ = BindOptionRows(node, "shuffleMode", BlackjackSettings::kModes, [this](int mode) {
    choices_.shuffleMode = static_cast<BlackjackShuffleMode>(mode);
    Changed();
  });
  for (int mode = 0; mode < BlackjackSettings::kModes; ++mode) {
    if (engine::Node* part = shuffleModes_[static_cast<size_t>(mode)]) part->SetProperty("text", ShuffleModeText(mode));
  }
  if (engine::Node* close = node.Find("confirm")) OnPartTap(*close, [this] { Dismiss(); });
  node.SetActive(false);
}

void BlackjackSettingPanel::Show(const BlackjackSettings& settings) {
  // Cleaning comes before drawing, so the widgets and choices_ start out equal: a deck count of 3
  // is shown, and later stored, as 6.
  choices_ = settings.Sanitized();
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimShow(GetNode());
  ShowChoices();
}

void BlackjackSettingPanel::Dismiss() {
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimHide(GetNode());
  // Runs at every close, also when nothing was edited.
  if (onStore) onStore(choices_);
}

void BlackjackSettingPanel::Changed() {
  ShowChoices();
  if (onChange) onChange(choices_);
}

void BlackjackSettingPanel::ShowChoices() {
  showing_ = true;
  engine::Node& node = GetNode();
  for (int which = 0; which < static_cast<int>(kToggles.size()); ++which) {
    engine::Node* part = node.Find(kToggles[static_cast<size_t>(which)]);
    if (part == nullptr) continue;
    WidgetOf<engine::Toggle>(*part).SetIsOnWithoutNotify(Flag(which));
    part->SetProperty("on", Flag(which));
  }
  if (engine::Node* decks = node.Find("decks")) {
    // SetValue, unlike the switches' setter, does not promise silence, so showing_ must still be
    // set here; otherwise the slider's handler could lead through Changed back into this method.
    WidgetOf<engine::Slider>(*decks).SetValue(static_cast<float>(choices_.deckCount));
  }
  if (engine::Node* figure = node.Find("deckCount")) figure->SetText(std::to_string(choices_.deckCount));
  MarkOptionRow(shuffleModes_, static_cast<int>(choices_.shuffleMode));
  showing_ = false;
}

}  // namespace baize
