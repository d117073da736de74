// Stud5GameController: the five-card stud table. The ring table routine plays the betting; this
// adds the stud deal: the antes flown to the pot, two cards to each seat, the user's choice of the
// card to show (the first when the time runs out), each later card round and a run-out's cards.
// A hand starts from the settings panel's stake, players, turn time and deal pattern.
#pragma once

#include <memory>

#include "games/ring/ring_game_scene.h"
#include "games/ring/stud5/stud5_server.h"
#include "games/ring/stud5/stud5_table_view.h"

namespace baize {

class Stud5GameController final : public RingGameScene, public Stud5CardListener {
 public:
  using RingGameScene::OnResponse;
  using Stud5CardListener::OnResponse;

  // The server waits on the given timer, or on the world's delayed calls without one.
  explicit Stud5GameController(Stud5TableView& view, RingTimer* timer = nullptr);
  // The table on its own widgets, which it keeps.
  explicit Stud5GameController(std::unique_ptr<Stud5TableView> view);

  Stud5Server& Server() const { return *server_; }
  // The user's pick of the card to show.
  void OnClickChooseCardOpen(int cardId);

  void OnResponse(Stud5StartResponse start) override;
  void OnResponse(Stud5RevealResponse reveal) override;
  void OnResponse(Stud5NextRoundResponse next) override;
  void OnResponse(Stud5DealCardResponse deal) override;

 protected:
  void Awake() override;
  RingServer::StartResult StartHand() override;
  Money ChosenStake() const override;
  FeltPrintText FeltPrint() const override;
  void OnHandCleared() override { view_.HideChooser(); }

 private:
  engine::Routine AnimStartGame(Stud5StartResponse start);
  engine::Routine AnimRevealCard(int cardId, int seats);
  engine::Routine AnimDeal(Stud5SeatCards cards, int round, int myHandRank, bool isRunOut);
  bool IsHoleCardRound(int round) const;

  std::unique_ptr<Stud5TableView> ownView_;
  Stud5TableView& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<Stud5Server> server_;
  float turnDuration_ = 0;
};

}  // namespace baize
