// BoardGameScene: the table routine of the ring games dealt with a board (hold'em, Omaha), over
// the ring table's. It adds the speed setting (its own factor: 2, 1.5, 1, 0.75, 0.5 from the
// slowest level), the deal (dealer button, hole cards from the dealer's seat, the blinds on their
// bubbles), each board card and a run-out's, the showdown fan and a royal flush counted, the
// winner of the main pot lit before the pots are paid, Restart from the user's fold to the
// hand's end, and the rate prompt after a hand played out.
//
// A game derives (RingGameSceneOf on this scene) and reads its settings for each hand (StartHand).
// Where its table differs it says so: the blinds in the pot before the first turn, the pause between board
// cards, its own look of the user's cards before a round's board.
#pragma once

#include <string>
#include <vector>

#include "games/ring/board_server.h"
#include "games/ring/board_table_view.h"
#include "games/ring/ring_game_scene.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

class BoardGameScene : public RingGameScene, public BoardCardListener {
 public:
  using BoardCardListener::OnResponse;
  using RingGameScene::OnResponse;

  // The speed control of the table; its changes reach every timing at once.
  void SetSpeedControl(SpeedPanelController* control);
  // The speed control has changed its level.
  void OnSpeedPanelValueChanged();
  float GetGameSpeed() const override;

  void OnResponse(RingStartResponse start) override;
  void OnResponse(RingShowdownResponse showdown) override;

 protected:
  BoardGameScene(GameType game, BoardTableView& view) : RingGameScene(game, view), boardView_(view) {}

  // The board server, which also hears the table's speed (its computers think at it).
  void SetServer(BoardServer* server);
  BoardServer& Board() const { return *board_; }
  // The table's size for the next hand, before it is dealt.
  void UseLayout(int playerCount);
  // The table's timings at a speed factor; a game may lengthen some.
  virtual BoardTimings BoardTimes(float speed) const { return BoardTimings::At(speed); }
  const RingTimings& Times() const override { return baseTimes_; }
  std::string ForcedBetsText(const Money& stake) const override;

  // The board's next card from the dealer's seat.
  double DealRoundCard(const RingRoundCards::Dealt& card) override;
  double RunOutShown() const override;
  // Whether the pot shows the blinds once they are on their bubbles, before the first turn.
  virtual bool ShowsBlindsInPot() const { return false; }
  // The wait after each board card, before the speed factor: half a card's flight, at the speed
  // once more.
  virtual double BoardCardGap() const;
  // The seat's hand as this hand's showdown showed it; none where it showed none.
  const RingShowdownHand* ShownHandOf(int seat) const;
  void OnTableStart() override;
  void RevealAtShowdown(const RingShowdownHand& hand) override;
  bool PotShowsRoundBets() const override { return true; }
  bool LightsEachShowdownHand() const override { return false; }
  engine::Routine AnimWinner(RingEndGameResponse end) override;

 private:
  engine::Routine AnimStartGame(RingStartResponse start);

  BoardTableView& boardView_;
  BoardServer* board_ = nullptr;
  SpeedPanelController* speedControl_ = nullptr;
  BoardTimings times_ = BoardTimings::At(1);  // at the table's speed, for the widgets
  BoardTimings baseTimes_ = BoardTimings::At(1);
  std::vector<RingShowdownHand> shown_;
};

}  // namespace baize
