// Stud5GameController: the five-card stud table. The ring table routine plays the betting; this
// adds the stud deal: the antes flown to the pot, two cards to each seat, the user's choice of the
// card to show (the first when the time runs out), each later card round and a run-out's cards.
// A hand starts from the settings panel's stake, players, turn time and deal pattern.
#pragma once

#include "games/ring/ring_game_scene_of.h"
#include "games/ring/stud5/stud5_server.h"
#include "games/ring/stud5/stud5_table_view.h"

namespace baize {

class Stud5GameController final
    : public RingGameSceneOf<RingGameScene, Stud5Server, Stud5TableView, GameType::STUD5, Stud5CardListener> {
 public:
  using RingGameSceneOf::OnResponse;
  using RingGameSceneOf::RingGameSceneOf;

  // The user's pick of the card to show; its answer closes the chooser.
  void OnClickChooseCardOpen(int cardId) { Server().RequestOpenCard(cardId); }

  void OnResponse(RingStartResponse start) override;
  void OnResponse(Stud5RevealResponse reveal) override;

 protected:
  RingServer::StartResult StartHand() override;
  void OnHandCleared() override { GameView().HideChooser(); }
  // A later card: a hole card face down to the others, the user's darkened.
  double DealRoundCard(const RingRoundCards::Dealt& card) override;

 private:
  engine::Routine AnimStartGame(RingStartResponse start);
  engine::Routine AnimRevealCard(int cardId, int seats);
};

}  // namespace baize
