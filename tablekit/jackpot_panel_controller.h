// The progressive jackpot on a table: the pot's label, the rules pop-up, the fee and the prizes,
// over one pot shared by every player of the app and kept in the cloud database
// (Jackpot/Current/Overall, with the game's own tally beside it).
//
// A second after Init the panel reads the pot's ceiling and subscribes to the shared pot; from the
// first report on it is live and every change goes to the cloud as an atomic add, so players who
// add at the same moment lose nothing. Until then, or for good when no cloud answers, the pot is
// counted on the table alone, from 0. The pot never reads below 0: a missing node reads 0, and
// any report under the floor reseeds the pot a moment later.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/routine.h"
#include "online/cloud_database.h"
#include "shell/game_type.h"
#include "shell/value_parsers.h"
#include "tablekit/jackpot_panel.h"

namespace baize {

// The cloud side of the shared pot.
struct JackpotController {
  // Reports the shared pot now and at each change, on the main thread, until the handle goes.
  // None when no cloud is connected.
  static std::unique_ptr<CloudSubscription> RequestSubcribeOverall(std::function<void(const AnyValue&)> changed);
};

class BaseJackpotPanelController : public engine::Component, public JackpotPanel {
 public:
  static constexpr int64_t kFloor = 5000;
  static constexpr int64_t kReseed = 5002;
  static constexpr int64_t kDefaultMax = 999999;
  static constexpr int64_t kFallbackMax = 5000000;
  static constexpr double kCeilingReadDelay = 1;
  static constexpr double kCeilingPoll = 0.1;
  static constexpr double kReseedDelay = 0.95;

  // valueText shows the pot (its "amount"); infoPanel is the rules pop-up, with a "confirm" part
  // that closes it. Either may be absent. A tap on valueText opens the pop-up.
  BaseJackpotPanelController(engine::Node* valueText, engine::Node* infoPanel)
      : valueText_(valueText), infoPanel_(infoPanel) {}

  // Hides the pop-up, empties the label and starts reading the ceiling; the table's first start calls it.
  virtual void Init();

  int64_t CurrentValue() const override;
  // Live: an atomic change of the game's tally and of the shared pot, whose report then follows.
  // Otherwise the table's own count. Either way the pot reads the change at once.
  void ReduceBy(int64_t value) override;

  // A report of the shared pot.
  void OnValueChanged(const AnyValue& value);
  // The ceiling; one of 5000 or less (or none read) becomes 5,000,000.
  int64_t GetMaxValue();
  void UpdateText();
  void OnClickInfo();
  void OnClickDismissInfo();

  bool IsLive() const { return isLiveJackpot_; }

 protected:
  void Awake() override;
  void OnDestroyed() override;
  void SetJackpotKey(std::string key) { jackPotKey_ = std::move(key); }
  engine::Node* InfoPanel() const { return infoPanel_; }

 private:
  engine::Routine InitMaxValue();
  void Reseed();
  void BindInfoClose();

  engine::Node* valueText_;
  engine::Node* infoPanel_;
  bool infoBound_ = false;
  int64_t currentValue_ = 0;
  std::string jackPotKey_;
  int64_t maxValue_ = kDefaultMax;
  bool isLiveJackpot_ = false;
  engine::RoutineHandle ceilingRead_;
  engine::DelayHandle reseed_;
  std::unique_ptr<CloudSubscription> subscription_;
};

// The rule text and the cloud tally of each poker-type game.
struct PokerJackpotGame {
  GameType game;
  const char* ruleText;
  const char* key;
};
std::span<const PokerJackpotGame> PokerJackpotGames();

// The poker tables' panel: its rule text and tally follow from the game.
class JubileeDrawJackpotController : public BaseJackpotPanelController {
 public:
  JubileeDrawJackpotController(GameType game, engine::Node* valueText, engine::Node* infoPanel)
      : BaseJackpotPanelController(valueText, infoPanel), myGameType_(game) {}
  void Init() override;

 private:
  GameType myGameType_;
};
using UltimateTexasHoldemJackpotController = JubileeDrawJackpotController;

}  // namespace baize
