// The pay tables of the house poker side bets beside a table's own rows: the six-card bonus
// (SixCardBonusPayoutPanel) and, below it, the three-card bonus (ThreeCardBonusPayoutTable). The
// pays shown are the tables chosen in the game's settings, which push them here whenever they
// load or change; a settled side bet lights its row. A game's main rows above them can be data
// (MainPayRows): the standard rows' pays read from the rule its server pays by, and its extra rows.
#pragma once

#include <span>
#include <vector>

#include "tablekit/payout_panel.h"
#include "tablekit/side_bet_pay_tables.h"

namespace baize {

class BaseSettingPanel;

class SixCardBonusPayoutPanel : public PokerPayOutPanelController {
 public:
  // Super royal to three of a kind, then the loss row (two pair and below).
  enum SixRow {
    SuperRoyal,
    Royal,
    StraightFlush6,
    FourOfKind6,
    FullHouse6,
    Flush6,
    Straight6,
    ThreeOfKind6,
    Loss6,
    kSixRows
  };
  static std::span<const PayoutBand> SixCardBands();

  using PokerPayOutPanelController::PokerPayOutPanelController;

  PayoutTableItem* GetItemSixCard(int handValue) const;
  // Lights the row of the hand, then scrolls to the end where the six-card rows are.
  void HighlightSixCard(int handValue, bool isWin);
  // The paying rows' pays from the table; the loss row keeps its text.
  void UpdatePayoutSixCard(PayTable table);
  // Shows the six-card table (and, below, the three-card one) that the settings choose.
  virtual void FollowSettings(BaseSettingPanel& settings);
  PayoutTableItem* SixCardItem(SixRow row) const { return row < kSixRows ? six_[row] : nullptr; }

 protected:
  void Start() override;

 private:
  PayoutTableItem* six_[kSixRows] = {};
};

class ThreeCardBonusPayoutTable : public SixCardBonusPayoutPanel {
 public:
  enum ThreeRow { MiniRoyal, StraightFlush3, ThreeOfKind3, Straight3, Flush3, Pair3, Loss3, kThreeRows };
  static std::span<const PayoutBand> ThreeCardBands();
  // The scroll place that brings the three-card rows into view; they close the content here.
  static constexpr float kThreeCardLabelScrollPos = 0;

  // The main rows, standard or from the game's data (MainPayRows).
  using SixCardBonusPayoutPanel::SixCardBonusPayoutPanel;

  // None below a pair.
  PayoutTableItem* GetItemThreeCard(int handValue) const;
  // A pair or better lights its row as a win, anything less the loss row; other rows stay lit.
  void HighlightThreeCard(int handValue);
  void UpdatePayOutThreeCard(PayTable table);
  void FollowSettings(BaseSettingPanel& settings) override;
  PayoutTableItem* ThreeCardItem(ThreeRow row) const { return row < kThreeRows ? three_[row] : nullptr; }

 protected:
  void Start() override;

 private:
  PayoutTableItem* three_[kThreeRows] = {};
};

}  // namespace baize
