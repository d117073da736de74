// BaseSettingPanel: the per-game settings panel of the house poker tables: the switches the game
// names (side bets, hand ranks, cards after a fold, hints) and the choice of pay tables. Every
// change is stored at once; the flags and chosen tables are the TableSettings a server reads too.
// A game's pay-table widgets hear the chosen tables through the two callbacks; in Three Card
// Poker the three-card choice goes out on the bus instead. The panel's items are made when it
// first shows: until then the settings are read and stored without them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "tablekit/table_settings.h"

namespace baize {

// An on/off item of a settings panel.
class SettingPanelToggleItem : public engine::Component {
 public:
  void DoChoosen(bool on);
  bool IsChoosen() const { return choosen_; }
  // The item's own tap: flips it.
  void OnClick() { DoChoosen(!choosen_); }

 private:
  bool choosen_ = false;
};

// Binds a settings panel's switch part to `click`, making it a toggle item where the template has
// none; a missing part binds nothing.
void BindSettingToggle(engine::Node* part, std::function<void()> click);

class BaseSettingPanel : public engine::Component {
 public:
  // Parts: one toggle per switch named by PartName, and buttons "sixCardTable<i>" and
  // "threeCardTable<i>" for the tables the layout offers.
  explicit BaseSettingPanel(std::vector<TableSwitch> switches) : switches_(std::move(switches)) {}
  static std::string PartName(TableSwitch setting);

  virtual void Reset();
  virtual void Init();
  virtual void Show();
  void Dismiss();
  // The panel's "confirm" part.
  void OnClickClose();

  bool EnableSixCardBet() const { return settings_.sixCardBet; }
  bool EnableShowHandRank() const { return settings_.showHandRank; }
  bool EnableShowCardAfterFold() const { return settings_.showCardAfterFold; }
  bool EnableThreeCardBet() const { return settings_.threeCardBet; }
  const TableSettings& Settings() const { return settings_; }
  // Whether the settings have been read since the panel was made.
  bool IsInited() const { return isInited_; }

  // Switch and table handlers, bound to the parts.
  void OnClickSwitch(TableSwitch setting);
  virtual void OnSixCardTableChosen(int index);
  void OnThreeCardTableChosen(int index);

  std::function<void(PayTable)> onSixCardTable;
  std::function<void(PayTable)> onThreeCardTable;
  // After any choice is stored: what reads the rules (the felt's print) reads them again.
  std::function<void()> onRulesChanged;

 protected:
  void Awake() override;
  void OnTemplateMade() override;
  // Binds the parts, once the template has made them; a game's own parts extend it.
  virtual void BindParts();
  void RulesChanged() const {
    if (onRulesChanged) onRulesChanged();
  }

 private:
  void ShowSwitches();
  void ShowTables();
  engine::Node* Part(const std::string& name) const;

  std::vector<TableSwitch> switches_;
  TableSettings settings_;
  GameType gameType_ = GameType::JUBILEE_DRAW;
  bool isInited_ = false;
};

// The same with a hint (trainer) switch.
class BaseSettingShowHintPanel : public BaseSettingPanel {
 public:
  explicit BaseSettingShowHintPanel(std::vector<TableSwitch> switches)
      : BaseSettingPanel(WithHint(std::move(switches))) {}
  bool EnableTrainMode() const { return Settings().showHint; }

 protected:
  // Hints act only in the game's own edition: the collection does not offer their switch.
  void BindParts() override;

 private:
  static std::vector<TableSwitch> WithHint(std::vector<TableSwitch> switches) {
    switches.push_back(TableSwitch::ShowHint);
    return switches;
  }
};

}  // namespace baize
