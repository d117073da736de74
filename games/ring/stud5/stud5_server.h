// Stud5Server: five-card stud on the ring engine. Two to five seats, an ante into the pot, five
// cards dealt to each at the start (the first down, the next three up, the fifth down or up by the
// deal pattern), the user's choice of the card to show, then four betting rounds that the user
// opens, one more card turned before each later round.
//
// Its own answers, besides the engine's:
//   RingStartResponse    the hand is dealt and the antes are in; the table lets the user pick the
//                        card to show and calls RequestOpenCard (its time limit: the first card)
//   Stud5RevealResponse  the shown card; betting opens a second later (HandleNextTurn)
// and the engine's RingRoundCards: the card of a new round for each seat still in, with the value
// of the user's cards dealt (then HandleNextTurn), or of a run-out step (then HandleDealCardDone).
#pragma once

#include <vector>

#include "games/ring/ring_server_of.h"

namespace baize {

struct Stud5RevealResponse {
  int cardId = 0;
};

// The stud deal's own answers; the table hears the engine's through RingListener.
using Stud5CardListener = ServerListener<RingStartResponse, Stud5RevealResponse>;

class Stud5Server final : public RingServerOf<Stud5CardListener> {
 public:
  static constexpr double kRevealToFirstTurn = 1;  // seconds from the shown card to the first turn
  static RingRules Rules();

  explicit Stud5Server(engine::World& world, RingTimer* timer = nullptr) : RingServerOf(world, Rules(), timer) {}
  ~Stud5Server() override { Leave(); }

  // Deals a hand with the settings. Below one stake of bankroll it takes nothing (the table
  // offers free chips); during a hand it is ignored.
  StartResult RequestStartGame(int playerCount, int64_t stake, float turnDuration, Stud5Variants gameVariant);
  // The user's shown card, one of the first two; any other id shows the first. Only the first
  // request of a hand counts. The hand itself is never reordered.
  void RequestOpenCard(int cardID);

 private:
  std::vector<RingComputerCharacter> DrawCharacters(int playerCount) override;
  // A card for every seat still in; with the fifth card down, that one is a hole card.
  RingRoundCards RoundCards(int round, bool runOut) override;
  CardHand ShowdownHand(int seat) const override;
  ComputerMove ChooseComputerMove(const RingComputerTurn& turn) override;

  Stud5Variants variant_ = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
};

}  // namespace baize
