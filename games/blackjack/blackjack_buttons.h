// BlackjackButtons: the one button bar of the blackjack tables. Every show hides all seventeen
// buttons first and then shows exactly its set, so the bar never mixes two moments of a round and
// a button never turns into another under the finger: a set shown later (ShowLater) waits in game
// time and is dropped by any show or hide that comes before it.
//
// Interface for the table builder:
//   BlackjackButtons(nodes)      one node per BlackjackButton, in enum order; absent ones are
//                                skipped (Spanish 21 and classic hold the same seventeen). Each is
//                                a kit/ActionButton: its `gold` is written here, one per set.
//   HideAll()
//   Each set below is laid out left to right as named, its gold action last.
//   ShowEntry(isShowLastBet)     Last bet and Rebet, or Clear and OK.
//   ShowAskMatch()               No Match the Dealer, Enter Match the Dealer.
//   ShowMatch(isShowLastBet)     Last bet, or Clear and the Match OK.
//   ShowAsk213()                 No 21+3, Enter 21+3.
//   Show213(isShowLastBet)       Last bet, or Clear and Deal.
//   ShowPlay(split, surrender, double)  Surrender, Split, Double as their flags say, Stand, Hit.
//   ShowInsurance()              Insurance and Continue.
//   Show(set, gold)              any other set; ShowLater(seconds, set, gold) the same, later.
//   Shown()                      the set now shown, in enum order.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

enum class BlackjackButton {
  OkBet,
  ClearBet,
  LastBet,
  Deal,
  Split,
  Double,
  Hit,
  Stand,
  Insurance,
  Continue,
  EnterMatch,
  NoMatch,
  OkMatch,
  Enter213,
  No213,
  Surrender,
  Rebet,
  kCount,
};

class BlackjackButtons : public engine::Component {
 public:
  static constexpr int kCount = static_cast<int>(BlackjackButton::kCount);
  using Nodes = std::array<engine::Node*, kCount>;

  // How a shown set stands in the bar: as each show writes it (Surrender … Stand, Hit), or in the
  // order the buttons were made, for a bar whose places never move (the trainer's).
  enum class Order { AsWritten, AsMade };

  explicit BlackjackButtons(Nodes nodes, Order order = Order::AsWritten) : nodes_(nodes), order_(order) {}

  void HideAll();
  void ShowEntry(bool isShowLastBet);
  void ShowAskMatch();
  void ShowMatch(bool isShowLastBet);
  void ShowAsk213();
  void Show213(bool isShowLastBet);
  void ShowPlay(bool isShowSplit, bool isShowSurrender, bool isShowDouble);
  void ShowInsurance();

  // gold: the set's main action, drawn gold (kCount: none).
  void Show(std::vector<BlackjackButton> set, BlackjackButton gold = BlackjackButton::kCount);
  void ShowLater(float seconds, std::vector<BlackjackButton> set, BlackjackButton gold = BlackjackButton::kCount);
  std::vector<BlackjackButton> Shown() const;
  engine::Node* Button(BlackjackButton button) const { return nodes_[static_cast<size_t>(button)]; }

 private:
  void Only(const std::vector<BlackjackButton>& set, BlackjackButton gold);

  Nodes nodes_;
  Order order_;
  engine::RoutineHandle pending_;
};

}  // namespace baize
