// The card, chip and pay-table views of the Boston 5 table, on the house poker views: five closed
// cards a side, the player's last two dealt face down at the deal and given their faces with the
// raise's answer; the ante and the four wagers of one unit each and the three-card bonus; and the
// pay table of the ante bonus, the three-card bonus and the showdown.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/payout_panel.h"

namespace baize {

class Boston5CardView : public HouseRowCardView {
 public:
  static constexpr int kCards = 5;
  static constexpr int kUpAtDeal = 3;  // the player's first three; the rest come with the raise
  static constexpr float kBetweenCards = 0.175F;
  static constexpr float kAfterRow = 0.175F;
  static constexpr float kTurnGap = 0.1F;

  // Each hand keeps its own light: the dealer's lit at the showdown leaves the player's best alone.
  Boston5CardView() : HouseRowCardView(GameType::BOSTON_5, GreyScope::OwnRow) {}

  // Takes the player's three (two backs beside them) and the dealer's five at the shoe and starts
  // the deal: the player's five, the dealer's five, then the player's three turned. Returns at once.
  void AnimateStartGame(const std::vector<int>& userThree, const std::vector<int>& dealer);
  // The player's last two take their faces and turn.
  engine::Routine AnimShow2CardUser(std::vector<int> drawn);
  engine::Routine AnimShowDealerCard() { return TurnCards(Row::Dealer, 0, kCards, kTurnGap, true); }
};

class Boston5ChipController : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kFirstWager1 = "firstWager1";
  static constexpr const char* kFirstWager2 = "firstWager2";
  static constexpr const char* kSecondWager1 = "secondWager1";
  static constexpr const char* kSecondWager2 = "secondWager2";
  static constexpr const char* kBonus = "bonus";
  // Enough chips for the busiest hand (six spots, the bonus and the ante bonus over every win
  // place, a win beside four wagers), made before the first hand so the pool never grows in play.
  static constexpr size_t kWarmChips = 128;

  // The raise: a unit on each second wager.
  void AddChipBetSecondWager(const Money& unit) {
    Add(kSecondWager1, unit);
    Add(kSecondWager2, unit);
  }
  // A win's four units, one beside each wager; the ante is the fifth unit staked.
  engine::Routine AnimAddChipWin(Money unit);
  // The three-card bonus's win, stacks of its stake over the first half of the win places, where
  // they stay beside the ante bonus's until the hand is swept.
  engine::Routine PayBonus(Money win) { return Spot(kBonus).Pay(win, WinPlaces(false)); }
  // The ante bonus, stacks of one unit over the second half of the win places.
  engine::Routine PayAnteBonus(Money win, Money unit) { return PayUnstaked(win, unit, WinPlaces(true)); }

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }

 private:
  // One half of the win places, with the closing place the stacks never take.
  std::vector<engine::Node*> WinPlaces(bool secondHalf) const;
};

// The ante bonus on the standard rows, the three-card bonus, and what the five wagers do against
// the dealer; no row lights during a hand.
class Boston5PayoutTable : public PokerPayOutPanelController {
 public:
  enum ThreeRow { StraightFlush3, ThreeOfKind3, Straight3, Flush3, Pair3, HighCard3, kThreeRows };
  enum ShowdownRow { WinRow, TieRow, kShowdownRows };

  Boston5PayoutTable(float yOpen, float yClose);

  PayoutTableItem* ThreeCardItem(ThreeRow row) const { return row < kThreeRows ? three_[row] : nullptr; }

 protected:
  void Start() override;

 private:
  PayoutTableItem* three_[kThreeRows] = {};
  PayoutTableItem* showdown_[kShowdownRows] = {};
};

}  // namespace baize
