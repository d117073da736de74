// OmahaPokerCardController: the Omaha table's cards, on the board tables' card view with four hole
// cards a seat. Its cards (OmahaCard2D) carry two marks beside the board tables' looks: one on the
// cards of the user's best high between rounds, one for a low. A folded user's cards stay where
// they lie, darkened, until the next round's look is set; a computer's fold leaves for the pot.
//
// Interface (for the table), beside RingBoardCards':
//   HighlightCard(seat, ids, isHigh)  the seat's and the board's cards of those ids marked
//   ResetHighLight(seat)          the seat's cards and the board back to their plain look
//   ResetHighlightCardPlayer()   every card back to its plain look
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "games/ring/ring_board_cards.h"

namespace baize {

class OmahaCard2D final : public Card2D {
 public:
  // Darkened or plain, a card loses its marks.
  void DoBlackoutEffect(bool isAnim, bool willDisableHighlightItem) override;
  void DoNormalEffect() override;
  void ShowHigh() { high_->SetActive(true); }
  void ShowLow() { low_->SetActive(true); }
  bool HighShown() const { return high_->ActiveSelf(); }
  // Both marks, hidden; a card is made with them.
  void MakeMarks();

 private:
  void HideMarks();

  engine::Node* high_ = nullptr;
  engine::Node* low_ = nullptr;
};

class OmahaPokerCardController final : public RingBoardCards {
 public:
  using RingBoardCards::RingBoardCards;

  void HighlightCard(int seat, const std::vector<int>& ids, bool isHighHand);
  void ResetHighLight(int seat);
  void ResetHighlightCardPlayer();

 protected:
  Card2D& MakeCard(const std::string& name) override;
  // The user sees its own cards greyed through the rest of the round.
  bool FoldsToPot(int seat) const override { return seat != 0; }
};

}  // namespace baize
