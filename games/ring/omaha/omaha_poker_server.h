// OmahaPokerServer: Omaha with blinds on the board layer. Two to seven seats, four hole cards each, of
// which every hand plays exactly two with three board cards; new computer stacks of 50 to 143
// stakes, kept ones rounded to whole chips; the first button uniform over the seats. Two
// switches, chosen per hand:
//   pot limit  a bet or raise reaches at most the pots, this round's bets and the level (the
//              user), or the pots and twice the level (a computer), never above the seat's
//              chips; ALL_IN is offered only to a seat that cannot call;
//   high-low   every pot is halved between its best high and its best eight-or-better low, the
//              odd chip to the high half, each half divided among its tied winners in pot order;
//              with no low the high takes it all. A seat on both sides takes both halves.
//
// A hand, as the table sees it (each answer played back ends with the call named):
//   RequestStartGame -> RingStartResponse -> HandleNextTurn
//   RingTurnResponse -> the user's button (RequestCheck .. RequestAllIn) or a computer's move
//   RingActionResponse -> HandleNextTurn ... RingConcludeRoundResponse -> RequestNextRound
//   RingRoundCards (the user's high and low so far) -> HandleNextTurn, or a run-out's:
//   RingRoundCards -> HandleDealCardDone, then RingShowdownResponse -> HandleEndGame ->
//   RingEndGameResponse, whose records name each winner once a side (Results).
// All the pots are paid the moment the betting is over, before the hands are shown.
// RequestStopGame (Restart) ends a hand at once and pays nobody, taking back what the computers
// were paid; leaving the table is Leave().
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/ring/board_server.h"
#include "games/ring/omaha/omaha_poker_hand_ranker.h"

namespace baize {

// How one pot was divided: the winners of each side in pot order with their shares.
struct OmahaPotSplit {
  std::vector<int> high;
  std::vector<Money> highShares;
  std::vector<int> low;  // empty when nobody qualifies or the hand is not high-low
  std::vector<Money> lowShares;
};

class OmahaPokerServer final : public BoardServer {
 public:
  static constexpr int HOLE_CARDS = 4;
  static RingRules Rules();

  explicit OmahaPokerServer(engine::World& world, RingTimer* timer = nullptr);
  ~OmahaPokerServer() override { Leave(); }

  // Deals a hand with its two switches. Below two stakes of bankroll it takes nothing (the table
  // offers free chips); during a hand it is ignored and the switches stay. maxRaise caps the
  // raises of every round but the river.
  StartResult RequestStartGame(int playerCount, int64_t stake, float turnDuration, bool isPotLimit, bool isHighLow,
                               int maxRaise);

  bool IsPotLimit() const { return potLimit_; }
  bool IsHighLow() const { return highLow_; }

  // A seat's hands over its hole cards and the whole board, as the computers read them and the
  // showdown plays them (the low whatever the switch).
  const OmahaHands& FinalHands(int seat) const;
  // The low a seat shows once the betting is over: in a high-low hand, for a seat still in with a
  // qualifying low; otherwise no cards and -1.
  CardHand ShowdownLowHand(int seat) const;
  // How a pot of this hand is divided, once the betting is over.
  OmahaPotSplit SplitOf(const RingPot& pot) const;

 protected:
  Money MaximumAmount(int seat) const override;

 private:
  CardHand FindBestHand(std::span<const int> hole, std::span<const int> board) const override;
  Hands FindHands(std::span<const int> hole, std::span<const int> board) const override;
  int DrawFirstButton(int seats) override;
  std::vector<RingComputerCharacter> DrawCharacters(int playerCount) override;
  ComputerMove ChooseComputerMove(const RingComputerTurn& turn) override;
  std::vector<RingPotShare> SharePot(const RingPot& pot) const override;
  std::vector<int> LowOfPot(const RingPot& pot) const;
  // The final hands of these hole cards when the board is the whole board; else none.
  const OmahaHands* FinalHandsOf(std::span<const int> hole, std::span<const int> board) const;
  Money RoundBets() const;

  bool potLimit_ = false;
  bool highLow_ = false;
  // By seat, made when first asked in a hand: the hole cards and the board are fixed from the deal.
  // One slot for every seat from the start, so a reference to one outlives the making of another.
  mutable std::vector<std::optional<OmahaHands>> finals_;
};

}  // namespace baize
