// PaiGowPokerSceneController: the Pai Gow Poker table. The betting between hands is the house
// flow: an ante, then, while the setting offers it, the fortune bet asked (its skip deals with the
// ante alone); no fee. The table opens by rebetting the last bets, so its first hand deals
// itself. After the deal the player sets his seven cards by dragging (or tapping) one onto
// another; after every swap the split is checked, its hands named, and its cards greyed while
// the two-card hand outranks the five-card one, when Finish is refused. The house way's help
// sets the hand for him. The end plays the server's answer: the dealer's cards turned and set by
// his house way, both hands named, the low hands and then the high hands shown down, the chips
// and the banner. With the clearing setting off the last hand stays on the felt until the next
// last bet or rebet, which clears it first. The server books every chip when it decides; the
// balance holds each booked win back until its step shows it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/pai_gow/pai_gow_card_view.h"
#include "games/pai_gow/pai_gow_hand_labels.h"
#include "games/pai_gow/pai_gow_poker_server.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "tablekit/felt_print.h"
#include "tablekit/house_table_scene.h"

namespace baize {

class GameResultPanel;
class PaiGowChipView;
class PaiGowHouseWayPanel;
class PaiGowSettingPanel;

class PaiGowPokerSceneController : public HouseTableScene, public PaiGowPokerListener {
 public:
  static constexpr const char* kTemplate = "pai_gow/PaiGowPoker";
  static constexpr const char* kInvalidSplit = "Your 5 cards hand must outrank your 2 cards hand";
  static constexpr const char* kAlreadyHouseWay = "Already using house way";
  static constexpr float kMessageSeconds = 5;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kBeforeDeal = 0.5;
  static constexpr double kAfterDeal = 0.5;
  static constexpr double kFortuneShown = 1.5;
  static constexpr double kHelpStep = 0.25;
  static constexpr float kHelpSwapPause = 0.5F;
  static constexpr double kDealerWayShown = 2.15;
  static constexpr float kDealerSwapPause = 0.69F;
  static constexpr float kDealerSwapSpread[2] = {-0.2F, 0.5F};  // a swap's pause x (1 + r), r in it
  static constexpr double kDealerLowLabel = 0.5;
  static constexpr double kDealerHighLabel = 2;
  static constexpr float kShowdownMaskTime = 0.4F;
  static constexpr double kShowdownBrought = 2.5;  // a pair of hands at its place, before the badges
  static constexpr double kShowdownMarked = 2;
  static constexpr double kShowdownHome = 0.5;
  static constexpr double kShowdownEnd = 1.5;
  // The showdown's places, by PaiGowHandLabels::Hand: the dealer's hands come down to face the
  // player's in the free felt between the rows, his low hand at the player's size; his high hand
  // keeps its size and stands a little right, clear of the low hand's badge; the player's grow a
  // little where they lie.
  static constexpr PaiGowCardView::HandPlace kShowdownPlaces[4] = {
      {{}, 1.06F},
      {{}, 1.06F},
      {{0, -170, 0}, PaiGowCardView::kPlayerScale / PaiGowCardView::kDealerScale},
      {{56, -170, 0}, 1},
  };
  static constexpr float kWinBannerDelay = 2.5F;
  static constexpr double kResultShown = 2;
  static constexpr double kClearing = 1.9;
  static constexpr double kCloudNamesDelay = 0.3;  // real seconds before the names are read
  static constexpr double kCloudPoll = 0.1;

  struct Widgets {
    PaiGowCardView* cards = nullptr;
    PaiGowChipView* chips = nullptr;
    std::unique_ptr<PaiGowHandLabels> labels;
    PaiGowHouseWayPanel* houseWay = nullptr;
    PaiGowSettingPanel* settings = nullptr;
    GameResultPanel* result = nullptr;
    engine::Button* okAnte = nullptr;
    engine::Button* finish = nullptr;
    engine::Button* help = nullptr;
    engine::Node* fortunePays = nullptr;
    engine::Node* fortuneSpot = nullptr;
    engine::Node* setHint = nullptr;
    engine::Node* showdownMask = nullptr;
    engine::Node* felt = nullptr;  // its print (kit/FeltPrint "feltPrint") carries the table's rules
  };

  PaiGowPokerSceneController();
  ~PaiGowPokerSceneController() override;

  PaiGowPokerServer& Server() const { return *server_; }
  const Widgets& GetWidgets() const { return widgets_; }
  const PaiGowSettings& Settings() const { return settings_; }
  // What the cloth prints under these settings: the even-money win and the dealer's house way.
  static FeltPrintText FeltPrint(const PaiGowSettings& settings);
  // Whether the player's split as it lies is valid; whether the last hand still lies on the felt.
  bool SplitValid() const { return splitValid_; }
  bool TableKept() const { return kept_; }

  void OnClickFinish();
  void OnClickHouseWay();
  void OpenSettings();

 protected:
  void Awake() override;
  void OnTableStart() override;

  void ResetTableWidgets() override;
  void ReadTableSettings() override;
  void OnBettingOpened() override;
  void RepeatBets(std::function<void()> repeat) override;
  bool ShowsSpeedAtDeal() const override { return false; }
  void RequestDeal(std::span<const Money> stakes) override;
  void RequestFreeChips() override;
  void ResetRoundWidgets() override;
  void HideButtons() override;
  void ShowTray(bool shown) override;
  void ShowBettingButtons(const Buttons& buttons) override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;

  void OnResponse(PaiGowDealResponse response) override;
  void OnResponse(PaiGowEndResponse response) override;

 private:
  void BuildWidgets();
  void BindHandButtons();
  void ApplySettings(const PaiGowSettings& settings);
  void ShowSettingButtons(bool withHelp);
  // The split check after every swap, the deal and the help.
  void OnSplitChanged(bool twoCardRowChanged);
  void Reveal();

  engine::Routine ReadCloudHouseWayNames();
  engine::Routine AnimDeal(PaiGowDealResponse deal);
  engine::Routine AnimFortune(PaiGowDealResponse deal);
  engine::Routine AnimUseHouseWay();
  engine::Routine AnimEndGame(PaiGowEndResponse end);
  engine::Routine AnimShowdown(const PaiGowEndResponse& end);
  void MoveShowdownHands(bool low, bool there);
  engine::Routine AnimClearTable(std::function<void()> then);
  void ClearTableWidgets();

  std::unique_ptr<PaiGowPokerServer> server_;
  Widgets widgets_;
  PaiGowSettings settings_;
  bool splitValid_ = false;
  bool kept_ = false;
  bool helpShown_ = false;
  std::vector<int> helpTwo_;  // the two-card hand the help last set, the joker as 52
};

}  // namespace baize
