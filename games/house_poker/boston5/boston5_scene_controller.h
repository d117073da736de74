// Boston5SceneController: the Boston 5 table. The betting between hands is the house poker flow:
// a unit of chips laid on the ante and both first wagers at once, then the three-card bonus asked
// (one more unit, or none) and the deal; the bankroll must hold two more units for the raise, so
// a dealt hand always plays out. There is no fold, no rebet and no jackpot. The server books every
// stake and win when it decides; the table plays its answers back: the deal with the three-card
// bonus (paid at the deal, only revealed here), the raise, the player's last two cards with the
// ante bonus, the dealer's five and the showdown. The balance label holds each booked win back
// until its step shows it, so closing the table at any moment loses nothing. Nothing opens this
// table in the app: its tests and the driver do.
#pragma once

#include <memory>
#include <span>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/boston5/boston5_server.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "tablekit/felt_print.h"

namespace baize {

class Boston5CardView;
class Boston5ChipController;
class Boston5PayoutTable;

class Boston5SceneController : public HousePokerTableScene, public Boston5Listener {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/Boston5";
  // No scene names this table, so its rules are found by a key of their own.
  static constexpr const char* kRulesKey = "rules.Boston5";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kDealt = 2.9;
  static constexpr double kBonusFlown = 0.2;  // a won bonus's amount flown, before the raise
  static constexpr double kRaiseLaid = 0.5;
  static constexpr double kUserNamed = 1;
  static constexpr double kAnteBonusFlown = 1.2;
  static constexpr double kDealerNamed = 1;
  static constexpr float kWinBannerDelay = 2.5F;
  static constexpr double kResultShown = 0.5;  // the banner up, before the chips go
  static constexpr double kChipsSwept = 0.5;

  // The widgets of the table, made from its template in Awake.
  struct Widgets : ClosedHandWidgets<Boston5CardView, Boston5ChipController, Boston5PayoutTable> {
    engine::Button* raise = nullptr;
    const engine::Node* raiseTrans = nullptr;  // where the trail marks the raise
  };

  Boston5SceneController();
  ~Boston5SceneController() override;

  Boston5Server& Server() const { return *server_; }
  const Widgets& GetWidgets() const { return widgets_; }

  // The table's one decision in a hand, as its button calls it.
  void OnClickRaise();

 protected:
  void Awake() override;
  void OnTableStart() override;

  void RequestDeal(std::span<const Money> stakes) override;
  // Only the unit is remembered: the bonus is a yes or no.
  bool StoresSideBets() const override { return false; }

  void OnResponse(Boston5DealResponse response) override;
  void OnResponse(Boston5ResultResponse response) override;

 private:
  void BuildWidgets();

  engine::Routine AnimStartGame(Boston5DealResponse deal);
  engine::Routine AnimBonus(const Boston5DealResponse& deal);
  engine::Routine AnimShowdown(Boston5ResultResponse result);
  engine::Routine AnimAnteBonus(const Boston5ResultResponse& result);
  engine::Routine AnimOutcome(const Boston5ResultResponse& result);

  std::unique_ptr<Boston5Server> server_;
  Widgets widgets_;
  bool bonusWon_ = false;  // this hand's bonus stake and win go to the player at the sweep
};

}  // namespace baize
