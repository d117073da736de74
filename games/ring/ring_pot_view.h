// RingPotView: the pot in the middle of a ring table (its chip stacks and total), the row
// of pots by name once there are side pots, and the payment of a pot: its chips are counted out
// into a won-pot item that names the pot and the amount and flies to the winner's face.
// RingPotWinItem: that item (template ring/PotWinItem, properties title and amount).
//
// Interface (for the table):
//   Create(parent, layout, seats) the pot of a layout (a table with two layouts keeps one pot
//                                 for each); hidden until UpdateMoney
//   SetSpeed(timeShow, maxDelay, ease)    how the pot's chips appear
//   SetSpeedPotItem(potToSeat, seatToPot) flight times of won pots
//   UpdateMoney(money, doAnim)    shows the pot: total and stacks (only the stacks animate)
//   ShowPots(pots)                the pots by name ("MAIN POT", "SIDE POT", "SIDE POT 2", ...)
//                                 and amount, shown while there are two or more (in the total's
//                                 place where the layout says so); past the layout's room the
//                                 last entry sums the rest ("4 SIDE POTS")
//   PotLines()                    the row as shown: one "name|amount" a line
//   MoveMoneyFromPotToSeat(money, seat, potIndex or title)
//                                 pays money of pot potIndex (-1: unnamed) to the seat: counted
//                                 out over 1 s, held 1 s, then flown; each payment has its own
//                                 item, so pots paid one after another fly on their own
//   PaymentsInFlight()            items not yet landed
//   Dismiss(), DismissAll()       hides the pot / drops items still on the felt
//   PotMoneyTrans()               where the seats' bubbles fly
//   CurrentMoney()                what the pot's stacks show
//   PotName(index)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "games/ring/ring_chip_pile.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_seat_list.h"

namespace baize {

class RingPotWinItem : public engine::Component {
 public:
  static constexpr int kAnchors = 3;
  static RingPotWinItem& Create(engine::Node& parent, float stackStep, int maxChips);
  void UpdateChip(const Money& money, bool willDoAnim);
  void UpdateMoneyText(const Money& money, const std::string& title);
  RingChipPile& Chips() const { return *chips_; }

 private:
  RingChipPile* chips_ = nullptr;
};

class RingPotView : public engine::Component {
 public:
  static constexpr float kPotChipScale = 0.5F;
  static constexpr float kStackBaseY = -20;  // the bottom chips' centres, from the pile's place
  static constexpr float kCountSeconds = 1;  // fixed: the count-out of a payment
  static constexpr float kHoldSeconds = 1;   // fixed: the counted pot waits before it flies
  static constexpr float kRedrawSeconds = 0.1F;

  static RingPotView& Create(engine::Node& parent, const RingLayout& layout, RingSeatList& seats);

  void SetSpeed(float timeShow, float maxDelay, engine::Ease ease) { chips_->SetSpeed(timeShow, maxDelay, ease); }
  void SetSpeedPotItem(float potToSeat, float seatToPot);
  void UpdateMoney(const Money& money, bool doAnim);
  void ShowPots(const std::vector<Money>& pots);
  void MoveMoneyFromPotToSeat(const Money& money, int seatPos, int potIndex = -1);
  // The same, the item titled as given (a payment merged from several pots).
  void MoveMoneyFromPotToSeat(const Money& money, int seatPos, const std::string& title);
  int PaymentsInFlight() const { return static_cast<int>(items_.size()); }
  void Dismiss();
  void DismissAll();
  engine::Node& PotMoneyTrans() const { return *potMoneyTrans_; }
  const Money& CurrentMoney() const { return chips_->CurrentMoney(); }
  RingChipPile& Chips() const { return *chips_; }
  static std::string PotName(int index);
  const std::string& PotLines() const { return potLines_; }

 private:
  engine::Routine AnimMoveMoneyFromPotToSeat(Money money, int seatPos, std::string title);
  void Forget(const RingPotWinItem* item);
  Money Showing() const;

  RingSeatList* seats_ = nullptr;
  RingChipPile* chips_ = nullptr;
  engine::Node* label_ = nullptr;
  engine::Node* sidePots_ = nullptr;
  engine::Node* potMoneyTrans_ = nullptr;
  float stackStep_ = 52;
  int maxChips_ = RingChipPile::kMaxChipPerRow;
  bool potsReplaceTotal_ = false;
  int mostPotsNamed_ = 0;
  std::string potLines_;
  float timeItemMoveFromPotToSeat_ = 1;
  float timeItemMoveFromSeatToPot_ = 1;
  std::vector<engine::NodeRef> items_;
  Money due_;                                      // what stays once every payment is counted
  std::vector<std::shared_ptr<Money>> uncounted_;  // what each running payment has yet to count
};

}  // namespace baize
