// TexasHoldemServer: Texas hold'em with blinds on the board layer. Two to seven seats, two hole
// cards each, new computer stacks of 70 to 173 stakes; each seat plays its best five of seven.
//
// A hand, as the table sees it (each answer played back ends with the call named):
//   RequestStartGame -> RingStartResponse -> HandleNextTurn
//   RingTurnResponse -> the user's button (RequestCheck .. RequestAllIn) or a computer's move
//   RingActionResponse -> HandleNextTurn ... RingConcludeRoundResponse -> RequestNextRound
//   RingRoundCards -> HandleNextTurn, or a run-out's RingRoundCards ->
//   HandleDealCardDone, then RingShowdownResponse -> HandleEndGame -> RingEndGameResponse.
// All the pots are paid the moment the betting is over, before the hands are shown.
// RequestStopGame (Restart) ends a hand at once and pays nobody, taking back what the computers
// were paid; leaving the table is Leave().
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "games/ring/board_server.h"

namespace baize {

class TexasHoldemServer final : public BoardServer {
 public:
  static constexpr int HOLE_CARDS = 2;
  static RingRules Rules();

  explicit TexasHoldemServer(engine::World& world, RingTimer* timer = nullptr);
  ~TexasHoldemServer() override { Leave(); }

 private:
  CardHand FindBestHand(std::span<const int> hole, std::span<const int> board) const override;
  std::vector<RingComputerCharacter> DrawCharacters(int playerCount) override;
  ComputerMove ChooseComputerMove(const RingComputerTurn& turn) override;
};

}  // namespace baize
