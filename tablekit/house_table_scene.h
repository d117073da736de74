// HouseTableScene: the base of the house-banked tables, played against the dealer with a main bet
// and side bets (the house poker games, the blackjack family). On RoundTableScene, which holds back
// unshown wins, hears the free chips, wires the speed and ends a round, it owns the kit's first
// start of such a table and the betting between hands (HouseBettingFlow) drawn on the kit's
// widgets. So a game's table holds only its own requests to its server and the play-back of the
// answers.
//
// A table derives, sets its widgets in Awake (the base's setters and BaseGameScene's), registers
// those that follow the speed and those a hand resets, and gives: the chips of its spots
// (PlaceChips, ClearChips), the deal request (RequestDeal), the free-chips request of its server,
// and what its own widgets do at start and at the end of a hand. It calls EndRound once the hand's
// chips are booked and shown.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "shell/game_type.h"
#include "tablekit/house_betting_flow.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class BaseTrailController;
class ChipBetPanelController;

class HouseTableScene : public RoundTableScene, protected HouseBettingHost {
 public:
  // The kit's unscaled pauses between the stages of a table's first start.
  static constexpr double kStartResetPause = 0.25;
  static constexpr double kStartWidgetsPause = 0.2;
  static constexpr double kStartMoneyPause = 1.25;

  // The betting buttons; each phase shows a set of them. Absent ones are skipped. The buttons of
  // a spot are indexed by spot (0 the ante, then each side bet); the ante has no enter or skip.
  struct BetButtons {
    engine::Button* clear = nullptr;
    engine::Button* lastBet = nullptr;   // the remembered stake on the empty spot
    engine::Button* rebet = nullptr;     // the last hand again, dealt at once
    engine::Button* deal = nullptr;      // confirms the last spot and deals
    std::vector<engine::Button*> ok;     // confirms the spot and moves on
    std::vector<engine::Button*> enter;  // bets on the side bet asked about
    std::vector<engine::Button*> skip;   // no such side bet
  };

  HouseBettingFlow& Flow() { return flow_; }
  const HouseBettingFlow& Flow() const { return flow_; }

 protected:
  HouseTableScene(GameType game, HouseBettingRules rules,
                  FoldEndSteps foldEnd = {.adStep = false, .ratePrompt = false});

  void SetBetButtons(BetButtons buttons) { betButtons_ = buttons; }
  // The trail's places, by spot (0 the ante, then each side bet).
  void SetTrail(BaseTrailController* trail, std::vector<const engine::Node*> spots);
  // The label of the stakes on the felt.
  void SetStakeLabel(MoneyPanel* label) { stakeLabel_ = label; }
  void SetTray(ChipBetPanelController* tray);
  BaseTrailController* Trail() const { return trail_; }
  MoneyPanel* StakeLabel() const { return stakeLabel_; }

  // The table's own part of the first start: its widgets hidden and reset (first stage, before
  // the registered widgets a hand resets), its settings read (second stage).
  virtual void ResetTableWidgets() {}
  virtual void ReadTableSettings() {}
  // The last-bet amounts the table opens with, ante first: by default the player's last bets, the
  // last ante for a side bet that is never stored and takes the ante's amount when skipped.
  virtual std::vector<Money> InitialRemembered() const;
  // Asks the server to deal with these stakes (ante first); the fee is taken, the round counted.
  virtual void RequestDeal(std::span<const Money> stakes) = 0;
  // Whether the next deal stores every stake as the player's last bets, or only the ante.
  virtual bool StoresSideBets() const { return true; }
  // Betting has just opened at the end of the first start: a table that deals its first hand by
  // itself rebets here.
  virtual void OnBettingOpened() {}
  // Whether the speed selector shows from the deal on; a table that shows it only from the end of
  // its hands says no and shows it itself.
  virtual bool ShowsSpeedAtDeal() const { return true; }
  // A tap on last bet or rebet: by default the flow acts at once; a table that keeps the last
  // hand on the felt until the next bet clears it first, then repeats.
  virtual void RepeatBets(std::function<void()> repeat) { repeat(); }

  // The stake label and the money panel show the figures of the hand in play.
  void ShowHandMoney();
  // A bet a decision adds to the hand: refused when the bankroll does not cover it (the offer opens
  // and the decision's buttons stay), else the buttons go, `lay` puts its chips on the felt and the
  // stakes and the money panel count it. True when it is laid.
  bool LayHandBet(const Money& bet, const std::function<void()>& lay);
  // A bet of the hand the server takes and the table lays as its answer comes: the same test and the
  // buttons gone, the bankroll expected without it, the felt left to the answer, whose play-back
  // counts it once (the stakes counting up). True when it may be asked of the server.
  bool ExpectHandBet(const Money& bet);

  // HouseBettingHost, on the kit's widgets. A table that draws more buttons extends HideButtons.
  void ShowBettingButtons(const Buttons& buttons) override;
  void HideButtons() override;
  void ShowTray(bool shown) override;
  void TrailTo(int spot) override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void NotEnoughMoney(const Money& needed) override;
  void After(double seconds, std::function<void()> step) override;
  void AfterUnscaled(double seconds, std::function<void()> step) override;
  Money Bankroll() const override;
  void TakeFee() override;
  void Deal(std::span<const Money> stakes, bool byRebet) override;

  void OnTableStart() override;
  void OnTableEnd() override;
  // The kit's first start, in its unscaled stages.
  void FirstStart() override { StartRoutine(AnimateFirstStart()); }
  Money StakesOnFelt() const override { return flow_.PendingStakes(); }
  // Once a hand's widgets are at rest, the betting opens again.
  void OpenNextRound() override { flow_.EndHand(); }
  void OnBankrollChangedFromOutside() override;

 private:
  engine::Routine AnimateFirstStart();
  void AddListeners();
  void BindBetButtons();

  HouseBettingFlow flow_;
  BetButtons betButtons_;
  BaseTrailController* trail_ = nullptr;
  std::vector<const engine::Node*> trailSpots_;
  MoneyPanel* stakeLabel_ = nullptr;
  ChipBetPanelController* tray_ = nullptr;
};

}  // namespace baize
