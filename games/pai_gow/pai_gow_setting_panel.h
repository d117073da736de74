// PaiGowSettingPanel: the table-settings popup of the pai gow table: the house way (ten casinos,
// the chosen one's rules shown beside them), clearing the table right after each hand, and the
// fortune side bet offered. Every choice is stored at once and handed to onChange, so the table
// reads it at its next use (the house way at the next deal, the fortune at the next ask or
// rebet, the clearing at the next hand's end).
//
// Interface for the table builder:
//   On a pai_gow/PaiGowSettings node. Parts: houseWay0..9 (kit/OptionRow), houseWayName (the
//   chosen way's name), houseWayText (the rules, rich text) in scroll, autoStartToggle,
//   fortuneToggle (kit/ToggleSwitch), confirm.
//   Show(settings)      opens the popup on them; Dismiss() closes it.
//   HouseWayText(i)     the header and rules shown for house way i.
//   SetCloudNames(list) the house ways' names from the cloud, element i for way i: the tabs,
//                       the label and the header change at once; a way the list lacks reads
//                       "Minesota", and the header takes the cloud's detailed names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "games/pai_gow/pai_gow_settings.h"

namespace baize {

class PaiGowSettingPanel : public engine::Component {
 public:
  std::string HouseWayText(int way) const;
  // A way's short name: the cloud's when its names are on, else the built-in one.
  std::string HouseWayName(int way) const;
  void SetCloudNames(std::vector<std::string> names);
  bool CloudNamesOn() const { return cloudNames_.has_value() && !cloudNames_->empty(); }

  void Show(const PaiGowSettings& settings);
  void Dismiss();
  bool IsOpen() const { return open_; }
  const PaiGowSettings& Choices() const { return choices_; }

  std::function<void(const PaiGowSettings&)> onChange;

 protected:
  void Awake() override;

 private:
  void ShowChoices();
  void ShowNames();
  void Changed();

  PaiGowSettings choices_;
  std::vector<engine::Node*> houseWays_;  // by way, null where the panel has none
  bool showing_ = false;                  // writing the widgets, not a person editing them
  bool open_ = false;
  std::optional<std::vector<std::string>> cloudNames_;  // absent until the cloud turns its names on
};

}  // namespace baize
