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
  void HightLightSixCard(int handValue, bool isWin);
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

// A main row beyond the standard ones, above the loss row: the lowest hand value it lights (values
// no standard row takes, up to the next extra row above), and its pay to 1, or its own payout text
// ("Push") in place of the pay.
struct ExtraPayRow {
  const char* rank;
  int lowest;
  int pay;
  const char* payout = "";
};

// A game's main pay table as data: its title, the nine standard texts in row order (the loss row
// last), the rule by which the standard rows' categories pay, and the extra rows, highest first.
struct MainPayRows {
  const char* title;
  std::span<const PayoutRowText> rows;
  PayTable pays;
  std::span<const ExtraPayRow> extra;
};

class ThreeCardBonusPayoutTable : public SixCardBonusPayoutPanel {
 public:
  enum ThreeRow { MiniRoyal, StraightFlush3, ThreeOfKind3, Straight3, Flush3, Pair3, Loss3, kThreeRows };
  static std::span<const PayoutBand> ThreeCardBands();
  // The scroll place that brings the three-card rows into view; they close the content here.
  static constexpr float kThreeCardLabelScrollPos = 0;

  using SixCardBonusPayoutPanel::SixCardBonusPayoutPanel;
  // The main rows from the game's data; it must outlive the panel.
  ThreeCardBonusPayoutTable(float yOpen, float yClose, MainPayRows main);

  // The main row of a final hand: its standard row, else the extra row whose band holds it; the
  // loss row for -1; none below them all.
  PayoutTableItem* GetItemMain(int handValue) const;
  // Lights the main row of a final hand as a win, or the loss row as a loss: alone, or beside the
  // rows already lit (a bonus shown before it) when not alone.
  void ShowHightLight(int handValue, bool isLoss, bool alone = true);
  PayoutTableItem* ExtraItem(size_t row) const { return row < extraItems_.size() ? extraItems_[row] : nullptr; }

  // None below a pair.
  PayoutTableItem* GetItemThreeCard(int handValue) const;
  // A pair or better lights its row as a win, anything less the loss row; other rows stay lit.
  void HightLightThreeCard(int handValue);
  void UpdatePayOutThreeCard(PayTable table);
  void FollowSettings(BaseSettingPanel& settings) override;
  PayoutTableItem* ThreeCardItem(ThreeRow row) const { return row < kThreeRows ? three_[row] : nullptr; }

 protected:
  void Start() override;
  void AddRowsAboveLoss(PayoutSection& section) override;

 private:
  PayoutTableItem* three_[kThreeRows] = {};
  PayTable mainPays_;
  std::span<const ExtraPayRow> extra_;
  std::vector<PayoutTableItem*> extraItems_;
};

}  // namespace baize
