// OmahaPokerGameController: the Omaha table. The board table routine plays the hand; this deals
// each hand from the settings panel (players, stake, turn time, raise cap and the
// pot-limit and high-low switches) and shows what Omaha shows its own way: the blinds in the pot
// at the deal; between rounds the user's best high marked and logged (after a fold too) and its
// low listed; at the end every paid record in turn, high or low, its winner raised, its cards lit
// (a high's category only) and named, a low by "Low Hand " and its digits. The user's low share
// is counted and its cards logged as it is shown; no biggest win is counted here.
#pragma once

#include "games/ring/board_game_scene.h"
#include "games/ring/omaha/omaha_poker_server.h"
#include "games/ring/omaha/omaha_table_view.h"
#include "games/ring/ring_game_scene_of.h"

namespace baize {

class OmahaPokerGameController final
    : public RingGameSceneOf<BoardGameScene, OmahaPokerServer, OmahaTableView, GameType::OMAHA_POKER> {
 public:
  using RingGameSceneOf::RingGameSceneOf;

  // Pauses of each record's presentation, in seconds at speed 1.
  static constexpr double kBeforeCards = 0.5;
  static constexpr double kCardsLit = 1.55;
  static constexpr double kLowNamed = 1.25;
  static constexpr double kHighNamed = 0.55;
  static constexpr double kAfterNamed = 0.35;

  // The house tables' speed steps (0.3 a level), not hold'em's own.
  float GetGameSpeed() const override { return BaseGameScene::GetGameSpeed(); }

 protected:
  RingServer::StartResult StartHand() override;
  FeltPrintText FeltPrint() const override;
  BoardTimings BoardTimes(float speed) const override { return OmahaSettings::Times(speed); }
  bool ShowsBlindsInPot() const override { return true; }
  // Half a card's flight, once at the table's speed.
  double BoardCardGap() const override;
  void BeforeRoundCards() override { GameView().ResetUsersCards(); }
  void ShowUsersHand(const RingRoundCards& next) override;
  // No winner before the payout: each record is shown as it is paid.
  engine::Routine AnimWinner(RingEndGameResponse end) override;
  engine::Routine AnimPaidRecord(RingPot record, bool allFold) override;
  bool CountsBiggestWin() const override { return false; }
  void OnHandCleared() override { GameView().ResetLowPanel(); }

 private:
  engine::Routine AnimLowRecord(int seat);
  engine::Routine AnimHighRecord(int seat);
};

}  // namespace baize
