// OmahaPokerGameController: the Omaha table. The board table routine plays the hand; this makes the
// server, deals each hand from the settings panel (players, stake, turn time, raise cap and the
// pot-limit and high-low switches) and, when the user takes a low share, counts and logs the low.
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
  void OnSpeed(float speed) override { server_->SetSpeed(speed); }
  BoardConstant BoardTimes(float speed) const override { return OmahaSettings::Times(speed); }
  engine::Routine AnimWinner(RingEndGameResponse end) override;
  void ShowUsersHand(const BoardNextRoundResponse& next) override;
  void LabelShowdownHand(const RingShowdownHand& hand) override;

 private:
  // The label of a seat holding a low: the high's name, then the low by its ranks.
  void LabelWithLow(int seat, const CardHand& high, const CardHand& low) const;
  // The user's low share, once a hand: counted, and its five cards logged.
  void CountUsersLow(const RingEndGameResponse& end) const;

  std::unique_ptr<OmahaTableView> ownView_;
  OmahaTableView& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<OmahaPokerServer> server_;
  int playPresses_ = 0;
};

}  // namespace baize
