// The side-bet pay table and the ace-jackpot panel of the blackjack tables. The pay table lists
// Match the Dealer and, when the table offers it, 21+3, and lights the row a deal settled; its
// pays are the factors the servers pay. The jackpot panel is the table kit's, bound to its
// game's cloud tally; the games differ only by that key.
//
// Interface for the table builder:
//   BlackjackPayoutPanel(yOpen, yClose, with213)  on a kit/PayoutPanel node (table layer).
//   ShowMatchResult(kind)    kind as the server's Match the Dealer kind, 0..4; any other value
//                            lights the no-match row as a loss. The other rows go dark first.
//   Show213Result(winType)   0..3 lights that win beside the deal's Match light and scrolls it
//                            into view; anything else, or a table without the 21+3 rows, lights
//                            nothing. The table darkens every row as it clears for the next round.
//   MatchRow(kind), Row213(winType)  the rows (none for a loss of 21+3).
//   BlackjackJackpotPanel(key, valueText, infoPanel)  key: ServerDataKey::Blackjack,
//                            Spanih21, CaribbeanBlackjack or LuckyLadyBlackjack.
#pragma once

#include <array>
#include <string>

#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/payout_panel.h"

namespace baize {

class BlackjackPayoutPanel : public PayoutPanelController {
 public:
  static constexpr int kMatchRows = 6;  // five wins and no match
  static constexpr int k213Rows = 4;
  static constexpr std::array<int, 5> kMatchPays = {4, 8, 9, 13, 18};  // by kind 0..4
  static constexpr std::array<int, 4> k213Pays = {30, 20, 10, 5};      // by win type 0..3

  BlackjackPayoutPanel(float yOpen, float yClose, bool with213)
      : PayoutPanelController(yOpen, yClose), with213_(with213) {}

  void ShowMatchResult(int kind);
  void Show213Result(int winType);
  PayoutTableItem* MatchRow(int kind) const;
  PayoutTableItem* Row213(int winType) const;

 protected:
  void Start() override;

 private:
  bool with213_;
  // Rows by kind, the no-match row last.
  std::array<PayoutTableItem*, kMatchRows> match_{};
  std::array<PayoutTableItem*, k213Rows> side213_{};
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
