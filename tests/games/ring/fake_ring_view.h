// Stand-ins for the ring tables' widgets that keep what the table asked of them: the cards
// dealt, the buttons and raise panel of the user's turn, the payments, and what each seat shows.
// FakeRingView holds what every ring table shows; the stud and hold'em stand-ins add their deals,
// the Omaha one a log of its own looks in the order they were asked for.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/ring/omaha/omaha_table_view.h"
#include "games/ring/stud5/stud5_table_view.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"

namespace baize::testing {

// The table's own interface is the base, so one set of records serves all three games. Each
// override must match a virtual function in every View used, so a signature changed in one
// interface breaks the build here. The records are public for tests to read directly.
template <class View>
struct FakeRingView : View {
  // Holds the inverse of the faceUp flag that DealHoleCard receives.
  struct Dealt {
    int seat;
    int card;
    bool faceDown;
  };
  struct Payment {
    Money amount;
    int seat;
    std::vector<int> pots;
  };

  void SeatPlayers(const std::vector<RingPlayer>& players) override { seats = static_cast<int>(players.size()); }
  void HideSeats() override { seats = 0; }
  void PrintRules(const FeltPrintText& print) override { printed = print; }
  // Keeps only the latest action of each seat; an earlier one is overwritten, and ResetBubbles
  // drops them all.
  void ShowAction(int seat, RingAction action, const Money& roundBet) override { bubble[seat] = {action, roundBet}; }
  void ShowChips(int seat, const Money& value) override { chips[seat] = value; }
  void TakeBackBet(int seat, const Money& returned) override { takenBack[seat] = returned; }
  void BubbleToPot(int) override {}
  void ResetBubbles() override { bubble.clear(); }
  void ShowTurn(int seat, float, float) override { turnAt = seat; }
  // Only the seat now marked can clear the mark: after ShowTurn for seat 2, a late HideTurn for
  // seat 1 leaves 2 in place.
  void HideTurn(int seat) override {
    if (turnAt == seat) turnAt = -1;
  }
  void ShowFolded(int seat) override { folded[seat] = true; }
  void ShowAllIn(int) override {}
  void ShowHandRank(int seat, int value) override { handRank[seat] = value; }
  void ShowEmoticon(int, EmoticonType) override {}
  void CollectWin(int, const Money&) override {}
  void ClearSeatEffects(int) override {}
  // Does nothing to the records: folded, handRank, takenBack, shownHands and paid are not emptied
  // by any call here, so a test over several hands must clear them itself.
  void ClearAllSeatEffects() override {}
  void ShowPot(const Money& total, bool) override { pot = total; }
  void ShowPots(const std::vector<Money>& list) override { pots = list; }
  void PayPot(const Money& amount, int seat, const std::vector<int>& from) override {
    paid.push_back({amount, seat, from});
  }
  void HidePot() override {}
  void DealHoleCard(int seat, int card, int, bool faceUp) override { dealt.push_back({seat, card, !faceUp}); }
  void FoldCards(int) override {}
  void ShowWholeHand(int seat, const std::vector<int>& cards) override { shownHands[seat] = cards; }
  void HighlightHand(int, const CardHand&, const std::vector<int>&) override {}
  // Counts the call and returns a fixed 0.5 without touching dealt, which HideCards empties.
  float SweepCards() override {
    ++sweeps;
    return 0.5F;
  }
  void HideCards() override { dealt.clear(); }
  void ShowButtons(const std::vector<RingAction>& list, const Money& cost, const Money&) override {
    buttons = list;
    callCost = cost;
  }
  // Keeps the two limits and leaves buttons as it was, so ShowTurnButtonsAgain has only to drop
  // the open flag.
  void OpenRaisePanel(const Money& minimum, const Money& maximum, const Money&, const Money&, const Money&,
                      bool) override {
    raiseMin = minimum;
    raiseMax = maximum;
    raiseOpen = true;
  }
  void ShowTurnButtonsAgain() override { raiseOpen = false; }
  // callCost, raiseMin and raiseMax keep their last values, so check buttons or raiseOpen before
  // trusting them.
  void HideButtons(bool) override {
    buttons.clear();
    raiseOpen = false;
    restartShown = false;
  }
  void ShowRestart() override { restartShown = true; }
  void PrepareSettings() override { ++settingsPrepared; }
  void ShowSettings() override { settingsOpen = true; }
  void HideSettings() override { settingsOpen = false; }

  int seats = 0;
  // -1 while no seat has the turn.
  int turnAt = -1;
  // In these maps a missing seat means nothing was recorded for it; reading with [] adds a default
  // entry, so use find or count to tell the two apart.
  std::map<int, std::pair<RingAction, Money>> bubble;
  std::map<int, Money> chips;
  std::map<int, Money> takenBack;
  std::map<int, bool> folded;
  std::map<int, int> handRank;
  std::map<int, std::vector<int>> shownHands;
  // Set by ShowPot, apart from the list that ShowPots stores; neither is computed from the other.
  Money pot;
  std::vector<Money> pots;
  std::vector<Payment> paid;
  std::vector<Dealt> dealt;
  std::vector<RingAction> buttons;
  Money callCost;
  Money raiseMin;
  Money raiseMax;
  bool raiseOpen = false;
  bool restartShown = false;
  int sweeps = 0;
  bool settingsOpen = false;
  int settingsPrepared = 0;
  FeltPrintText printed;  // the cloth's last print
};

struct FakeStudView final : FakeRingView<Stud5TableView> {
  // Reuses Dealt for its seat and card; faceDown is a constant false here and says nothing about
  // the card.
  void DarkenHoleCard(int seat, int card) override { darkened.push_back({seat, card, false}); }
  // Reveals at other seats are dropped, so revealed speaks for seat 0 only.
  void RevealCard(int card, int seat) override {
    if (seat == 0) revealed = card;
  }
  void ShowChooser(int, int, float) override { chooserOpen = true; }
  void HideChooser() override { chooserOpen = false; }
  Stud5Settings ChosenSettings() const override { return settings; }

  // Input rather than record: a test fills it in, and the table reads it through ChosenSettings.
  Stud5Settings settings;
  std::vector<Dealt> darkened;
  int revealed = -1;
  bool chooserOpen = false;
};

// The hold'em table's: the board dealt, the layout in use, the timings last applied.
struct FakeHoldemView final : FakeRingView<TexasHoldemTableView> {
  void UseLayout(bool seven) override { sevenSeats = seven; }
  // Of the timings only the card move is kept, enough to tell which set was applied, with the
  // factor beside it.
  void ApplyTimes(const BoardTimings& times, float factor) override {
    cardMove = times.timeCardMove;
    speed = factor;
  }
  void ShowDealer(int seat) override { dealer = seat; }
  void DealBoardCard(int card) override { board.push_back(card); }
  void ShowWinner(int seat) override { winner = seat; }
  // Replaces the base's empty version and appends, so hands lit one after another stay in order.
  void HighlightHand(int seat, const CardHand&, const std::vector<int>& cards) override {
    lit.push_back({seat, cards});
  }
  // Clears dealt itself instead of calling the base, so anything added to the base's HideCards
  // must be repeated here.
  void HideCards() override {
    dealt.clear();
    board.clear();
  }
  TexasHoldemSettings ChosenSettings() const override { return settings; }

  TexasHoldemSettings settings;
  bool sevenSeats = false;
  float cardMove = 0;
  float speed = 0;
  int dealer = -1;
  std::vector<int> board;
  int winner = -1;
  std::vector<std::pair<int, std::vector<int>>> lit;
};

// The Omaha table's: besides the ring table's records, one line per look of its own, in order:
// "plain" (the user's cards), "marked <ids>", "low panel <ids>", "reset", "winner <seat>",
// "cards plain", "lit <seat> <ids>", "name <seat> <value>" (after the first reset), "low <seat>
// <digits>", "pay <seat> <amount>", "board <id>".
struct FakeOmahaView final : FakeRingView<OmahaTableView> {
  // Puts a space before each id, so the result joins straight onto a word: "marked" with 3 and 17
  // becomes "marked 3 17", and an empty list leaves just "marked".
  static std::string Ids(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += " " + std::to_string(id);
    return text;
  }
  void Log(const std::string& line) { log.push_back(line); }

  void UseLayout(bool) override {}
  void ApplyTimes(const BoardTimings&, float) override {}
  void ShowDealer(int) override {}
  // The board goes into the log instead of a list, so that its order against the other looks can
  // be checked.
  void DealBoardCard(int card) override { Log("board " + std::to_string(card)); }
  void ShowWinner(int seat) override { Log("winner " + std::to_string(seat)); }
  void HighlightHand(int seat, const CardHand&, const std::vector<int>& cards) override {
    Log("lit " + std::to_string(seat) + Ids(cards));
  }
  void ShowHandRank(int seat, int value) override {
    // The qualified name calls the base version to keep handRank current; without it the function
    // would call itself.
    FakeRingView::ShowHandRank(seat, value);
    // Ranks shown before the first reset are stored but not logged. The log is not emptied here,
    // so after one reset every later rank is logged until the test clears it.
    if (std::find(log.begin(), log.end(), "reset") != log.end()) {
      Log("name " + std::to_string(seat) + " " + std::to_string(value));
    }
  }
  // Recorded in paid as well as in the log; the line leaves out the pots, so look in paid for
  // those.
  void PayPot(const Money& amount, int seat, const std::vector<int>& from) override {
    FakeRingView::PayPot(amount, seat, from);
    Log("pay " + std::to_string(seat) + " " + amount.ToString());
  }
  OmahaSettings ChosenSettings() const override { return settings; }
  void ResetUsersCards() override { Log("plain"); }
  void MarkUsersHigh(const std::vector<int>& cards) override { Log("marked" + Ids(cards)); }
  void ShowUsersLow(const CardHand& low) override { Log("low panel" + Ids(low.GetListCardID())); }
  void ResetLowPanel() override {}
  // ShowHandRank searches for this exact text, so changing it would silence the "name" lines.
  void ResetWinners() override { Log("reset"); }
  void ResetCardLooks() override { Log("cards plain"); }
  void ShowLowHand(int seat, const std::string& digits) override { Log("low " + std::to_string(seat) + " " + digits); }

  OmahaSettings settings;
  std::vector<std::string> log;
};

}  // namespace baize::testing
