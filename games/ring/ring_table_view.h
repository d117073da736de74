// RingTableView: what a ring table's play-back does to its widgets (seats and their bubbles, the
// pot, the cards, the button bar and raise panel, the settings between hands), as one interface.
// The shared table routine (RingGameScene) speaks only to it, so the same routine drives the
// stud, hold'em and Omaha widgets, and a test drives it with a recording stand-in.
//
// Seats are numbered as the server numbers them; the user is seat 0.
#pragma once

#include <vector>

#include "cards/card_hand.h"
#include "games/ring/ring_records.h"
#include "shell/money.h"
#include "tablekit/emoticons.h"
#include "tablekit/felt_print.h"

namespace baize {

class RingTableView {
 public:
  virtual ~RingTableView() = default;

  // Seats: one shown per player, bound to its name and chips; the others hidden.
  virtual void SeatPlayers(const std::vector<RingPlayer>& players) = 0;
  virtual void HideSeats() = 0;
  // The seat's bubble: the action and the seat's bet in this round.
  virtual void ShowAction(int seat, RingAction action, const Money& roundBet) = 0;
  // The chips in front of the seat.
  virtual void ShowChips(int seat, const Money& chips) = 0;
  // An uncalled bet handed back: the bubble goes down by it.
  virtual void TakeBackBet(int seat, const Money& returned) = 0;
  virtual void BubbleToPot(int seat) = 0;
  virtual void ResetBubbles() = 0;
  // The turn's clock at this seat; every other seat's is off.
  virtual void ShowTurn(int seat, float timeLeft, float total) = 0;
  virtual void HideTurn(int seat) = 0;
  virtual void ShowFolded(int seat) = 0;
  virtual void ShowAllIn(int seat) = 0;
  virtual void ShowHandRank(int seat, int handValue) = 0;
  virtual void ShowEmoticon(int seat, EmoticonType type) = 0;
  // The seat collects a won amount (its face swells, the amount shows over it).
  virtual void CollectWin(int seat, const Money& won) = 0;
  virtual void ClearSeatEffects(int seat) = 0;
  virtual void ClearAllSeatEffects() = 0;

  // The pot: its total (and stacks), the pots by name while there are several, and a payment
  // that names the pots it comes from (numbered as ShowPots lists them) and flies to the winner.
  virtual void ShowPot(const Money& total, bool animate) = 0;
  virtual void ShowPots(const std::vector<Money>& pots) = 0;
  virtual void PayPot(const Money& amount, int seat, const std::vector<int>& pots) = 0;
  virtual void HidePot() = 0;

  // Cards common to every ring game. A hole card onto the seat's fan at its place among the
  // seat's cards, face up when it lands if asked (at a board table from the dealer's seat).
  virtual void DealHoleCard(int seat, int cardId, int cardIndex, bool faceUp) = 0;
  virtual void FoldCards(int seat) = 0;
  virtual void ShowWholeHand(int seat, const std::vector<int>& cards) = 0;
  // The cards that make the hand lit, the rest darkened.
  virtual void HighlightHand(int seat, const CardHand& hand, const std::vector<int>& cards) = 0;
  // Every card to the muck; the seconds it takes.
  virtual float SweepCards() = 0;
  virtual void HideCards() = 0;

  // The user's buttons: the turn's legal actions, each call with its cost.
  virtual void ShowButtons(const std::vector<RingAction>& actions, const Money& callCost, const Money& allIn) = 0;
  // The raise panel over the bar, from the smallest amount to the largest (new round totals);
  // the user's chips bound its pot shares, and a pot limit sets its steps where the game asks.
  virtual void OpenRaisePanel(const Money& minimum, const Money& maximum, const Money& pot, const Money& stake,
                              const Money& userChips, bool potLimit) = 0;
  // Cancel of the raise panel: the turn's buttons again.
  virtual void ShowTurnButtonsAgain() = 0;
  virtual void HideButtons(bool immediately) = 0;
  virtual void ShowRestart() = 0;

  // The settings panel between hands. Preparing reads the stored values and fits the stake to
  // the bankroll: when the table opens and when chips arrive between hands, never after a hand.
  virtual void PrepareSettings() = 0;
  virtual void ShowSettings() = 0;
  virtual void HideSettings() = 0;

  // The cloth's print: the game's name, its limit and its forced bets.
  virtual void PrintRules(const FeltPrintText& print) = 0;
};

}  // namespace baize
