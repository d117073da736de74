// BlackjackSettingPanel: the table-settings popup of the blackjack tables (classic, Lucky Lady,
// Spanish 21): deck count, shuffle mode, the dealer hitting soft 17, Match the Dealer and 21+3
// offered, and the dealer's hole card always shown. Every edit applies at once (onChange); the
// choices are stored when the popup closes (onStore). The panel keeps no store of its own: the
// table builder loads the game's stored settings into it and stores what it hands back, so the
// servers, which read the same store, see exactly what the panel shows.
//
// Interface for the table builder:
//   On a blackjack/BlackjackSettingPanel node. Parts: hit17Toggle, matchDealerToggle,
//   sideBet213Toggle, alwaysShowDealerCardToggle (kit/ToggleSwitch), decks (kit/SliderBar, 4..8),
//   deckCount (the figure), shuffleMode0..3 (kit/OptionRow), confirm (closes).
//   Show(choices)     opens the popup on the given settings; a deck count outside 4..8 or a mode
//                     outside 0..3 shows as its default.
//   Dismiss()         closes it and hands the choices to onStore.
//   Choices()         what it shows now.
//   ShuffleModeText(mode)  "After each hand", "After 75% cards", … ; "" for another value.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace baize {

struct BlackjackSettingChoices {
  static constexpr int kMinDecks = 4;
  static constexpr int kMaxDecks = 8;
  static constexpr int kDefaultDecks = 6;
  static constexpr int kModes = 4;
  static constexpr int kDefaultMode = 1;  // after 75% of the shoe

  int deckCount = kDefaultDecks;
  int shuffleMode = kDefaultMode;  // the server's shuffle mode, 0..3
  bool hit17 = false;
  bool matchDealer = true;
  bool sideBet213 = true;
  bool alwaysShowDealerCard = false;

  bool operator==(const BlackjackSettingChoices&) const = default;
};

class BlackjackSettingPanel : public engine::Component {
 public:
  static std::string ShuffleModeText(int mode);

  void Show(BlackjackSettingChoices choices);
  void Dismiss();
  const BlackjackSettingChoices& Choices() const { return choices_; }

  std::function<void(const BlackjackSettingChoices&)> onChange;
  std::function<void(const BlackjackSettingChoices&)> onStore;

 protected:
  void Awake() override;

 private:
  void ShowChoices();
  void Changed();
  bool& Flag(int which);

  BlackjackSettingChoices choices_;
  bool showing_ = false;  // writing the widgets, not a person editing them
};

}  // namespace baize
