// The sliding pay tables of the tables: a panel of rows that slides open over the felt and closed
// under the top bar, lighting the row of a hand just settled as a win or a loss.
//
// Rows come in sections, each drawn as one PayTable in the panel's scrolling content. Which row a
// hand value lights is a table of bands (the lowest value of each row), so a game that pays other
// rows passes other bands and texts; the standard poker rows are one such table.
#pragma once

#include <climits>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "tablekit/side_bet_pay_tables.h"
#include "tablekit/table_widgets.h"

namespace baize {

class PayoutSection;

// One row: its hand, its pay, and a win or a loss light.
class PayoutTableItem {
 public:
  PayoutTableItem(PayoutSection& section, std::string rank, std::string payout)
      : section_(section), textRank_(std::move(rank)), textPayout_(std::move(payout)) {}
  // The win light exactly when isWin, the loss light exactly when not.
  void Highlight(bool isWin);
  void Reset();
  // "50 to 1".
  void UpdateTextPayout(int value);
  // A row whose hand's words change (a count beside them, say).
  void UpdateTextRank(std::string rank);

  bool WinLit() const { return win_; }
  bool LoseLit() const { return lose_; }
  const std::string& Rank() const { return textRank_; }
  const std::string& Payout() const { return textPayout_; }

 private:
  PayoutSection& section_;
  std::string textRank_;
  std::string textPayout_;
  bool win_ = false;
  bool lose_ = false;
};

// A run of rows under one title, drawn as one PayTable.
class PayoutSection {
 public:
  explicit PayoutSection(engine::Node& view) : view_(view) {}
  PayoutTableItem& AddRow(std::string rank, std::string payout);
  // Hands the rows and their lights to the view.
  void Show() const;
  const std::deque<PayoutTableItem>& Rows() const { return rows_; }
  engine::Node& View() const { return view_; }

 private:
  engine::Node& view_;
  std::deque<PayoutTableItem> rows_;
};

// Which row a value lights: the first band whose lowest value it reaches; none below them all.
struct PayoutBand {
  int lowest;
  int row;
};
int RowOfValue(std::span<const PayoutBand> bands, int value);

class PayoutPanelController : public engine::Component, public HandWidget {
 public:
  static constexpr float kTimeMove = 0.25F;
  static constexpr float kDefaultScroll = 1;
  static constexpr int kWidth = 460;

  // The panel's node is the sliding table (kit/PayoutPanel); yOpen and yClose are its local heights.
  PayoutPanelController(float yOpen, float yClose, float timeMove = kTimeMove)
      : yOpen_(yOpen), yClose_(yClose), timeMove_(timeMove) {}

  // The panel's width and its sections'.
  void SetWidth(int width);
  void OnClickOpen();
  void OnClickClose();
  bool IsOpen() const { return open_; }

  // 1 the top, 0 the end.
  void ScrollTo(float value);
  void ScrollToTop() { ScrollTo(1); }
  void ScrollToBottom() { ScrollTo(0); }
  float ScrollPosition() const;

  // Every row dark again, scrolled to the top; tables call it as they clear for the next round.
  void ResetHighlight();
  void ResetForNextHand() override { ResetHighlight(); }
  // Lights a row (none: nothing), after darkening the others when willReset.
  void HighlightItem(PayoutTableItem* item, bool isWin, bool willReset);

  // A new section at the end of the content; its rows join the ones the reset darkens.
  PayoutSection& AddSection(const std::string& title);
  PayoutTableItem& AddRow(PayoutSection& section, std::string rank, std::string payout = {});
  const std::vector<PayoutTableItem*>& Items() const { return listItems_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Slide(float from, float to, bool open);

  float yOpen_;
  float yClose_;
  float timeMove_;
  int width_ = kWidth;
  bool open_ = true;
  std::vector<std::unique_ptr<PayoutSection>> sections_;
  std::vector<PayoutTableItem*> listItems_;
};

// The texts of one row: its hand and its pay.
struct PayoutRowText {
  const char* rank;
  const char* payout;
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

// The standard poker rows, royal flush down to two pair, and a loss row; or a game's main rows as
// data (MainPayRows), its pays and extra rows among them.
class PokerPayOutPanelController : public PayoutPanelController {
 public:
  enum Row { RoyalFlush, StraightFlush, FourOfKind, FullHouse, Flush, Straight, ThreeOfKind, TwoPair, Lost, kRows };
  static constexpr int PAYOUT_PANEL_LOSE_HAND_INDEX = -1;
  // Royal flush from 900, then each category from one above its base.
  static std::span<const PayoutBand> StandardBands();
  static std::span<const PayoutRowText> StandardRows();

  // rows: the nine texts in Row order; a game with other pays passes its own.
  PokerPayOutPanelController(float yOpen, float yClose, std::string title = "Poker pays",
                             std::span<const PayoutRowText> rows = StandardRows())
      : PayoutPanelController(yOpen, yClose), title_(std::move(title)), rowTexts_(rows.begin(), rows.end()) {}
  // The main rows from the game's data; it must outlive the panel.
  PokerPayOutPanelController(float yOpen, float yClose, MainPayRows main)
      : PokerPayOutPanelController(yOpen, yClose, main.title, main.rows) {
    mainPays_ = main.pays;
    extra_ = main.extra;
  }

  // The nine rows, as a section of their own, with the game's own rows above the loss row.
  void AddItemPoker();
  // The row of a hand value: the loss row below minHandAllow and for -1, none for an allowed pair
  // or high card.
  PayoutTableItem* GetItemStandardPoker(int hand, int minHandAllow) const;
  static bool IsNormalPokerHandRank(int handRank) { return handRank > 199; }
  PayoutTableItem* Item(Row row) const { return row < kRows ? poker_[row] : nullptr; }

  // The main row of a final hand: its standard row, else the extra row whose band holds it; the
  // loss row for -1; none below them all.
  PayoutTableItem* GetItemMain(int handValue) const;
  // Lights the main row of a final hand as a win, or the loss row as a loss: alone, or beside the
  // rows already lit (a bonus shown before it) when not alone.
  void ShowHighlight(int handValue, bool isLoss, bool alone = true);
  PayoutTableItem* ExtraItem(size_t row) const { return row < extraItems_.size() ? extraItems_[row] : nullptr; }

 protected:
  void Start() override;
  // A game's rows of its own in the standard section, above the loss row.
  virtual void AddRowsAboveLoss(PayoutSection& /*section*/) {}
  // The panel's first section: the standard rows, unless the game's main bet pays by other rows.
  virtual void AddMainRows() { AddItemPoker(); }

 private:
  std::string title_;
  std::vector<PayoutRowText> rowTexts_;
  PayoutTableItem* poker_[kRows] = {};
  PayTable mainPays_;
  std::span<const ExtraPayRow> extra_;
  std::vector<PayoutTableItem*> extraItems_;
};

}  // namespace baize
