// BoardTableScene: the base of the board tables, where the player spreads stakes over many spots
// that one roll or one deal settles at once (Sic Bo, PokerBo). On RoundTableScene, which holds
// back unshown wins, hears the free chips, wires the speed and ends a round, it draws the board's
// betting (BoardBettingFlow) on the kit's widgets: each spot a BetSpot with its stake printed on
// it and a look for the mode, the selecting chip tray, the stake label and the money panel
// (bankroll less the board while betting), the board's buttons, the not-enough-money offer, the
// lock while chips land, and a shared jackpot's panel and its fee at each start. So a game's
// table holds only its start request and the play-back of the answer.
//
// A table derives, sets its widgets in Awake (SetSpots, SetBoardButtons, SetStakeLabel, SetTray
// and BaseGameScene's setters), gives the last bet it opens with, stores the one a start
// remembers, and asks its server to start. It plays the answer back and calls EndRound once the
// round's chips are booked and shown; the board is then empty and betting open again.
//
// A spot's node carries two properties its template draws: "amount" (the stake as text, empty
// for none) and "look" (one of the Look names below).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/dice_and_machines/board_betting_flow.h"
#include "shell/game_type.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class BaseChipController;
class BaseGameServer;
class BetSpot;
class ChipBetPanelController;
struct TableFrame;

// What differs between the board tables beyond the betting's rules. The defaults are the plain
// table's: no analytics at the start, a spot tap sounds even while locked, no dimming, no entrance.
struct BoardTableOptions {
  // The first start's moments, unscaled seconds from the scene's start: the tray shows its chips
  // and its choice; the money panel shows the bankroll; betting opens; the round clock starts.
  double trayAt = 0.2;
  double moneyAt = 0.2;
  double openAt = 1.45;
  double clockAt = 1.45;
  // Whether each start is logged to analytics as the start of a game.
  bool logsStart = false;
  // Whether a spot tap under a lock still sounds (the lock then only swallows it).
  bool tapSoundWhileLocked = true;
  // Whether the tray and the buttons stand at half alpha while a lock or a repeat runs.
  bool dimsWhileLocked = false;
  // Whether the money panel follows a repeat's or a double-all's chips spot by spot, as the
  // stake label does, rather than showing the money they hold at the tap.
  bool moneyFollowsChips = false;
  // The buttons' entrance when betting opens: each fades in over this many unscaled seconds,
  // half of it after the one before (0: they show at once).
  float entranceFade = 0;
  // Whether a chip tapped in the tray that the board with it could not pay is refused (the offer
  // opens and the choice stays), a chip taken leaving the modes.
  bool chipMustFit = false;
  // Whether an empty board shows the modes' buttons and double-all beside the last bet.
  bool modesWhileEmpty = true;
  // The stored last bet's keys: this with the spot's index appended, one a spot.
  const char* lastBetKey = "";
  // The last bet a table opens with while none is stored, by spot (empty: none), and the order a
  // repeat lays it in (empty: the board's).
  std::vector<int> openingBet = {};
  std::vector<int> openingOrder = {};
};

class BoardTableScene : public RoundTableScene, protected BoardBettingHost {
 public:
  static constexpr float kDimmed = 0.5F;
  static constexpr float kNoBetDialogSeconds = 5;
  static constexpr const char* kNoBetText = "Please place your bet first";

  // The looks of a spot: at rest, staked (in the double or delete mode), and at the settlement
  // won with a stake, won without one, or lost.
  struct Look {
    static constexpr const char* kRest = "";
    static constexpr const char* kStaked = "staked";
    static constexpr const char* kDouble = "double";
    static constexpr const char* kDelete = "delete";
    static constexpr const char* kWon = "won";
    static constexpr const char* kUnplayed = "unplayed";
    static constexpr const char* kLost = "lost";
  };

  // The board's buttons. Absent ones are skipped. An empty board shows last bet; a staked one
  // start and clear; double, delete and double-all stand with either.
  struct BoardButtons {
    engine::Button* start = nullptr;
    engine::Button* clear = nullptr;       // every stake back at once
    engine::Button* deleteMode = nullptr;  // taps delete a spot's stake
    engine::Button* doubleMode = nullptr;  // taps double a spot's stake
    engine::Button* doubleAll = nullptr;
    engine::Button* lastBet = nullptr;
  };

  ~BoardTableScene() override;

  BoardBettingFlow& Flow() { return flow_; }
  const BoardBettingFlow& Flow() const { return flow_; }
  int SpotCount() const { return static_cast<int>(spots_.size()); }
  BetSpot& Spot(int spot) const { return *spots_.at(static_cast<size_t>(spot)); }
  engine::Node& SpotNode(int spot) const { return *spotNodes_.at(static_cast<size_t>(spot)); }
  // A tap on a spot, with the tray's selected chip.
  void OnSpotTapped(int spot);
  // The chip a spot tap stakes: the tray's selection, or its first chip.
  int64_t SelectedChip() const;
  BaseChipController* Chips() const { return chips_; }
  MoneyPanel* StakeLabel() const { return stakeLabel_; }
  ChipBetPanelController* Tray() const { return tray_; }
  const BoardButtons& GetBoardButtons() const { return buttons_; }

 protected:
  BoardTableScene(GameType game, BoardBettingRules rules, FoldEndSteps foldEnd = {.adStep = false, .ratePrompt = false},
                  BoardTableOptions options = {});

  // The spots, in the flow's order, on the chip view's felt; a tap on a spot's node stakes it.
  void SetSpots(BaseChipController& chips, std::vector<engine::Node*> spots);
  // The spot a table's board holds at that index (a plain BetSpot on the chip view by default),
  // for a table that pictures its chips its own way.
  virtual std::unique_ptr<BetSpot> MakeSpot(BaseChipController& chips, engine::Node& place, int spot);
  // The board's chip view on the felt, between its playerChips and dealerChips anchors, with the
  // spots on it (the felt's nodes spotName gives each, as many as the rules count) and the felt's
  // stakeLabel as the stake label.
  template <class ChipView>
  ChipView& LayBoard(engine::Node& felt, const std::function<std::string(int spot)>& spotName) {
    auto& chips = engine::Node::Create(felt, "chips").AddComponent<ChipView>();
    LayBoardOn(chips, felt, spotName);
    return chips;
  }
  // The frame's money panel and tray the table's, its server and jackpot the scene's, and the
  // board's buttons.
  void FinishBoard(const TableFrame& frame, BaseGameServer* server, BoardButtons buttons);
  void SetBoardButtons(BoardButtons buttons) { buttons_ = buttons; }
  void SetStakeLabel(MoneyPanel* label) { stakeLabel_ = label; }
  // The tray keeps one chip selected; spot taps stake it.
  void SetTray(ChipBetPanelController* tray);

  // The last bet stored under one key a spot (the key with the spot's index), 0 where none is.
  static std::vector<Money> StoredBoardBet(const std::string& key, int spots);

  // The last bet the table opens with, by spot: the stored one, or the options' opening bet while
  // none is stored; and the order a repeat lays it in (when the table keeps the stake order; empty:
  // the board's).
  virtual std::vector<Money> InitialRemembered() const;
  std::vector<int> InitialRememberedOrder() const;
  // A start remembered these stakes as the last bet (every spot, 0 for none): by default every
  // spot is stored when the start replaces the last bet, only the staked ones when it merges.
  virtual void StoreLastBet(std::span<const Money> remembered);
  // Asks the server to start with these stakes by spot; it takes them and answers (the answer
  // calls HoldBackCredited, the bankroll less the board being expected).
  virtual void RequestStart(std::span<const Money> stakes) = 0;
  // The table's own part of the first start: its widgets hidden and reset (first stage), its
  // settings read (second stage); betting has just opened (last).
  virtual void ResetTableWidgets() {}
  virtual void ReadTableSettings() {}
  virtual void OnBettingOpened() {}

  // A spot's look and printed amount, for the play-back of a round.
  void SetSpotLook(int spot, const std::string& look);
  void SetSpotAmount(int spot, const std::string& text);
  // A spot at rest with no amount printed.
  void RestSpot(int spot);
  // The round's lost stakes to the dealer, spot after spot: each one heard (for its statistics),
  // its chips swept where it holds any, its look set and its amount cleared, then the pause, at
  // speed 1 (0: one frame).
  engine::Routine AnimSweepLost(std::vector<int> spots, std::string look, double pause,
                                std::function<void(int)> onSwept = {});

  // BoardBettingHost, on the kit's widgets. A table that draws more buttons extends HideButtons.
  void ShowBoardButtons(bool empty, BoardMode mode) override;
  void HideButtons() override;
  void ShowStakes(const Money& onBoard, const Money& available) override;
  void PlaceChips(const BoardPlacement& placement) override;
  void PlaceChipsInTurn(std::vector<BoardPlacement> placements, double step, std::function<void()> done) override;
  void ClearChips(int spot) override;
  void ClearAllChips() override;
  void NotEnoughMoney(const Money& needed) override;
  void NoBet() override;
  void After(double seconds, std::function<void()> step) override;
  void AfterUnscaled(double seconds, std::function<void()> step) override;
  void LockChanged(bool locked) override;
  Money Bankroll() const override;
  void Start(std::span<const Money> stakes) override;
  using BaseGameScene::Start;  // the component's start, which the flow's start does not replace

  void OnTableStart() override;
  void FirstStart() override { StartRoutine(AnimateFirstStart()); }
  Money StakesOnFelt() const override { return flow_.PendingStakes(); }
  // Once a round's widgets are at rest: every chip back to the pool and the spots empty, the
  // tray back and betting open again.
  void OpenNextRound() override;
  void OnBankrollChangedFromOutside() override { flow_.Refresh(); }

 private:
  void ChooseChip(int64_t value);
  void LayBoardOn(BaseChipController& chips, engine::Node& felt, const std::function<std::string(int)>& spotName);
  bool HasStoredBet() const;
  engine::Routine AnimateFirstStart();
  engine::Routine AnimPlaceInTurn(std::vector<BoardPlacement> placements, double step, std::function<void()> done);
  engine::Routine AnimEntrance(std::vector<engine::Button*> buttons);
  void BindBoardButtons();
  void ShowModeLooks();
  void ShowLanded(const BoardPlacement& placement, const Money& onBoard);
  void Dim(bool dimmed);
  std::vector<engine::Button*> AllButtons() const;

  BoardBettingFlow flow_;
  BoardTableOptions options_;
  bool entrancePending_ = false;
  BoardButtons buttons_;
  BaseChipController* chips_ = nullptr;
  std::vector<engine::Node*> spotNodes_;
  std::vector<std::unique_ptr<BetSpot>> spots_;
  MoneyPanel* stakeLabel_ = nullptr;
  ChipBetPanelController* tray_ = nullptr;
  int64_t chosenChip_ = 0;  // the tray's choice a refused chip leaves standing
};

}  // namespace baize
