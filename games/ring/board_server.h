// BoardServer: the ring games dealt with shared board cards (hold'em, Omaha) on the ring engine.
// It moves the button, posts the blinds, gives the big blind its option, draws the five board
// cards at the start and shows them flop, turn and river, and splits every exact tie. A game over
// it fixes its hole-card count, its hand finder, its range of new stacks and its computers; a pot
// limit or a low half come in through the engine's MaximumAmount and SharePot.
//
// Its answers, besides the engine's:
//   RingStartResponse  the blinds are in and the hole cards dealt; the table animates the deal
//                      from the dealer's seat and then calls HandleNextTurn
//   RingRoundCards     the board cards of a new betting round, with the user's best hand and low
//                      so far; then HandleNextTurn. Of a run-out step: then HandleDealCardDone
//
// Turn order: before the flop the first seat after the big blind acts first; in later rounds the
// first seat after the button that is still in, so with the button folded that seat acts last.
// With two seats the button posts the big blind, and the small blind opens every round.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "games/ring/ring_server_of.h"

namespace baize {

using BoardCardListener = ServerListener<RingStartResponse>;

class BoardServer : public RingServerOf<BoardCardListener> {
 public:
  static constexpr int PRE_FLOP = 0;
  static constexpr int FLOP = 1;
  static constexpr int TURN = 2;
  static constexpr int RIVER = 3;
  static constexpr int BOARD_CARDS = 5;
  static constexpr int BIG_BLIND_STAKES = 2;  // the small blind is one stake
  static constexpr int STAKES_TO_PLAY = BIG_BLIND_STAKES;
  static constexpr int MIN_PLAYER = 2;
  static constexpr int MAX_PLAYER = 7;

  // A board game's rules: two to seven seats, four betting rounds to the river, two stakes to play.
  static RingRules BoardRules(int holeCards, int raiseCap) {
    return {.minSeats = MIN_PLAYER,
            .maxSeats = MAX_PLAYER,
            .cardsPerSeat = holeCards,
            .lastRound = RIVER,
            .raiseCap = raiseCap,
            .stakesToPlay = STAKES_TO_PLAY};
  }

  // Deals a hand. Below two stakes of bankroll it takes nothing (the table offers free chips);
  // during a hand it is ignored. maxRaise caps the raises of every round but the river.
  StartResult RequestStartGame(int playerCount, int64_t stake, float turnDuration, int aiLevel, int maxRaise);

  // Before the flop the big blind, when everyone has only called, may check or raise: CHECK and,
  // when it can, RAISE. Otherwise as the engine lists them.
  std::vector<RingAction> GetListPossibleAction(int seat) const override;

  // The button's seat at the next hand (tests, the developers' scene); the draw is skipped.
  void PlaceButton(int seat) { dealer_ = seat - 1; }

  int DealerSeat() const { return dealer_; }
  int AiLevel() const { return aiLevel_; }
  // All five board cards, drawn when the hand starts (the computers see them all).
  const std::vector<int>& Board() const { return board_; }
  // The board cards dealt so far, in betting rounds or a run-out: none, three, four or five.
  std::span<const int> ShownBoard() const;
  // A seat's hole cards followed by the board shown so far.
  std::vector<int> GetCurrentUserCard(int seat) const;
  // Its best hand and, in a high-low game, its best low likewise.
  struct Hands {
    CardHand high;
    CardHand low;  // handRankLow; -1 and no cards for none
  };
  Hands HandsNow(int seat) const;

  // The table's speed factor, which the computers' think time follows.
  void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }

 protected:
  BoardServer(engine::World& world, RingRules rules, RingTimer* timer);

  // The game's hand finder: the best five of hole cards and board (the board may be short).
  virtual CardHand FindBestHand(std::span<const int> hole, std::span<const int> board) const = 0;
  // The best hand and a high-low game's best low of the same cards, in one search; by default
  // FindBestHand's, and no low.
  virtual Hands FindHands(std::span<const int> hole, std::span<const int> board) const;
  // The value before the first button moves one seat: -1 .. seats - 1, so seat 0 is drawn twice
  // as often as any other seat.
  virtual int DrawFirstButton(int seats);
  // The engine's, with the whole board and the table's speed.
  RingComputerTurn TurnOf(int seat, std::span<const RingAction> legal) const override;

 private:
  RingRoundCards RoundCards(int round, bool runOut) final;
  CardHand ShowdownHand(int seat) const final;
  // The five cards that play: a board hand wins with all of them.
  std::vector<int> HighlightOf(const CardHand& hand) const final;
  int FirstTurnIndex() const final;
  std::vector<RingRoundCards::Dealt> BoardCardsOf(int round) const;

  std::vector<int> board_;
  size_t shown_ = 0;
  int dealer_ = -2;  // no hand yet since the table opened
  int smallBlind_ = 0;
  int bigBlind_ = 0;
  int aiLevel_ = 0;
  float speed_ = 1;
};

}  // namespace baize
