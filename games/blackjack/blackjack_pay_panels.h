// The side-bet pay table and the ace-jackpot panel of the blackjack tables. The pay table lists
// Match the Dealer and, when the table offers it, 21+3, and lights the row a deal settled; its
// pays are the factors the servers pay. A table whose bets are others gives its own sections as
// data. The jackpot panel is the table kit's, bound to its game's cloud tally; the games differ
// only by that key.
//
// Interface for the table builder:
//   BlackjackPayoutPanel(yOpen, yClose, with213)  on a kit/PayoutPanel node (table layer).
//   BlackjackPayoutPanel(yOpen, yClose, sections)  the same with a table's own sections.
//   ShowMatchResult(kind)    kind as the server's Match the Dealer kind, 0..4; any other value
//                            lights the no-match row as a loss. The other rows go dark first.
//   ShowOutcome(section, outcome)  the same for a table's own section.
//   Show213Result(winType)   0..3 lights that win beside the deal's Match light and scrolls it
//                            into view; anything else, or a table without the 21+3 rows, lights
//                            nothing. The table darkens every row as it clears for the next round.
//   MatchRow(kind), Row213(winType), Row(section, outcome)  the rows (none for a loss of 21+3).
//   BlackjackJackpotPanel(key, valueText, infoPanel)  key: ServerDataKey::Blackjack,
//                            Spanih21, CaribbeanBlackjack or LuckyLadyBlackjack.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/payout_panel.h"

namespace baize {

struct BlackjackPayRow {
  std::string name;
  std::string pays;
};

// A section of the pays: a row for each outcome that pays (outcome 0 first), listed in `order`
// (those outcomes as a player reads them; none: outcome 0 first), then the row that every other
// outcome lights as a loss (none: such an outcome lights nothing).
struct BlackjackPaySection {
  std::string title{};
  std::vector<BlackjackPayRow> rows{};
  std::vector<int> order{};
  std::optional<BlackjackPayRow> lost{};
};

class BlackjackPayoutPanel : public PayoutPanelController {
 public:
  static constexpr std::array<int, 5> kMatchPays = {4, 8, 9, 13, 18};  // by kind 0..4
  static constexpr std::array<int, 4> k213Pays = {30, 20, 10, 5};      // by win type 0..3

  BlackjackPayoutPanel(float yOpen, float yClose, bool with213);
  BlackjackPayoutPanel(float yOpen, float yClose, std::vector<BlackjackPaySection> sections)
      : PayoutPanelController(yOpen, yClose), sections_(std::move(sections)) {}

  void ShowMatchResult(int kind) { ShowOutcome(0, kind); }
  void ShowOutcome(size_t section, int outcome);
  void Show213Result(int winType);
  PayoutTableItem* MatchRow(int kind) const { return Row(0, kind); }
  PayoutTableItem* Row213(int winType) const { return Row(1, winType); }
  // The outcome's row; any other outcome's, the losing row, if the section has one.
  PayoutTableItem* Row(size_t section, int outcome) const;

 protected:
  void Start() override;

 private:
  struct Rows {
    std::vector<PayoutTableItem*> paying;  // by outcome
    PayoutTableItem* lost = nullptr;
  };
  bool Paying(size_t section, int outcome) const {
    return section < rows_.size() && outcome >= 0 && outcome < static_cast<int>(rows_[section].paying.size());
  }

  std::vector<BlackjackPaySection> sections_;
  std::vector<Rows> rows_;
};

class BlackjackJackpotPanel : public BaseJackpotPanelController {
 public:
  BlackjackJackpotPanel(std::string key, engine::Node* valueText, engine::Node* infoPanel)
      : BaseJackpotPanelController(valueText, infoPanel), key_(std::move(key)) {}
  void Init() override;

 private:
  std::string key_;
};

}  // namespace baize
