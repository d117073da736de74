// OmahaPokerGameController: the Omaha table. The board table routine plays the hand; this makes the
// server, deals each hand from the settings panel (players, stake, turn time, raise cap and the
// pot-limit and high-low switches) and shows what Omaha shows its own way: the blinds in the pot
// at the deal; between rounds the user's best high marked and logged (after a fold too) and its
// low listed; at the end every paid record in turn, high or low, its winner raised, its cards lit
// (a high's category only) and named, a low by "Low Hand " and its digits. The user's low share
// is counted and its cards logged as it is shown; no biggest win is counted here.
// The engine's log hears, at Debug level, each Play, each turn with its actions, each new round,
// the levels when the raise panel opens, and the records of each hand's end.
#pragma once

#include <memory>
#include <string>

#include "games/ring/board_game_scene.h"
#include "games/ring/omaha/omaha_poker_server.h"
#include "games/ring/omaha/omaha_table_view.h"

namespace baize {

class OmahaPokerGameController final : public BoardGameScene {
 public:
  using BoardGameScene::OnResponse;

  // Pauses of each record's presentation, in seconds at speed 1.
  static constexpr double kBeforeCards = 0.5;
  static constexpr double kCardsLit = 1.55;
  static constexpr double kLowNamed = 1.25;
  static constexpr double kHighNamed = 0.55;
  static constexpr double kAfterNamed = 0.35;

  // The server waits on the given timer, or on the world's delayed calls without one.
  explicit OmahaPokerGameController(OmahaTableView& view, RingTimer* timer = nullptr);
  // The table on its own widgets, which it keeps.
  explicit OmahaPokerGameController(std::unique_ptr<OmahaTableView> view);

  OmahaPokerServer& Server() const { return *server_; }
  // The house tables' speed steps (0.3 a level), not hold'em's own.
  float GetGameSpeed() const override { return BaseGameScene::GetGameSpeed(); }

  void OnClickAction(Stud5Action action) override;
  void OnResponse(RingTurnResponse turn) override;
  void OnResponse(BoardNextRoundResponse next) override;
  void OnResponse(RingEndGameResponse end) override;
  // The end of a hand as the log reads it: the number of records, then each record's winner and
  // its high and low takings, a line each.
  static std::string EndSummary(const RingEndGameResponse& end);

 protected:
  void Awake() override;
  RingServer::StartResult StartHand() override;
  Money ChosenStake() const override { return view_.ChosenSettings().stake; }
  FeltPrintText FeltPrint() const override;
  void OnSpeed(float speed) override { server_->SetSpeed(speed); }
  BoardConstant BoardTimes(float speed) const override { return OmahaSettings::Times(speed); }
  bool ShowsBlindsInPot() const override { return true; }
  // Half a card's flight, once at the table's speed.
  double BoardCardGap() const override;
  void BeforeBoardCards() override { view_.ResetUsersCards(); }
  void ShowUsersHand(const BoardNextRoundResponse& next) override;
  // No winner before the payout: each record is shown as it is paid.
  engine::Routine AnimWinner(RingEndGameResponse end) override;
  engine::Routine AnimPaidRecord(Stud5Pot record, bool allFold) override;
  bool CountsBiggestWin() const override { return false; }
  void OnHandCleared() override { view_.ResetLowPanel(); }

 private:
  engine::Routine AnimLowRecord(int seat);
  engine::Routine AnimHighRecord(int seat);

  std::unique_ptr<OmahaTableView> ownView_;
  OmahaTableView& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<OmahaPokerServer> server_;
  int playPresses_ = 0;
};

}  // namespace baize
