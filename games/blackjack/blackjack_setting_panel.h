// BlackjackSettingPanel: the table-settings popup of the blackjack tables (classic, Lucky Lady,
// Spanish 21): deck count, shuffle mode, the dealer hitting soft 17, Match the Dealer and 21+3
// offered, and the dealer's hole card always shown. It edits the servers' own BlackjackSettings:
// every edit applies at once (onChange) and the settings are stored when the popup closes
// (onStore). The panel keeps no store of its own, so the servers see exactly what it shows.
//
// Interface for the table builder:
//   On a blackjack/BlackjackSettingPanel node. Parts: hit17Toggle, matchDealerToggle,
//   sideBet213Toggle, alwaysShowDealerCardToggle (kit/ToggleSwitch), decks (kit/SliderBar, 4..8),
//   deckCount (the figure), shuffleMode0..3 (kit/OptionRow), confirm (closes).
//   Show(settings)    opens the popup on the given settings; a deck count outside 4..8 or a mode
//                     outside 0..3 shows as its default.
//   Dismiss()         closes it and hands the settings to onStore.
//   Choices()         what it shows now.
//   ShuffleModeText(mode)  "After each hand", "After 75% cards", … ; "" for another value.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "games/blackjack/blackjack_settings.h"

namespace baize {

class BlackjackSettingPanel : public engine::Component {
 public:
  static std::string ShuffleModeText(int mode);

  void Show(const BlackjackSettings& settings);
  void Dismiss();
  const BlackjackSettings& Choices() const { return choices_; }

  std::function<void(const BlackjackSettings&)> onChange;
  std::function<void(const BlackjackSettings&)> onStore;

 protected:
  void Awake() override;

 private:
  void ShowChoices();
  void Changed();
  bool& Flag(int which);

  BlackjackSettings choices_;
  std::vector<engine::Node*> shuffleModes_;  // by mode, null where the panel has none
  bool showing_ = false;                     // writing the widgets, not a person editing them
};

}  // namespace baize
