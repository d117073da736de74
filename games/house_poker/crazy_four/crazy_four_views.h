// The card, chip and pay-table views of the Crazy Four Poker table, on the house poker views: five
// closed cards a side, the dealer's turned only at the decision, each hand's best four lit; the
// ante and the super bonus beside it (one chip lands on both), the play bet, Queen Up and the
// six-card bonus, whose card is dealt beside the player's five once the dealer's have gone; and the
// pay table of the super bonus and Queen Up above the six-card rows.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "games/house_poker/closed_row_card_view.h"
#include "games/house_poker/closed_rows_chip_view.h"
#include "games/house_poker/crazy_four/crazy_four_server.h"
#include "games/house_poker/value_pay_rows.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {

class CrazyFourPokerCardView : public ClosedRowCardView {
 public:
  static constexpr int kCards = 5;

  // The four cards a hand plays are all lit; the dealer's best four is named by its four-card value.
  CrazyFourPokerCardView()
      : ClosedRowCardView(GameType::CRAZY_FOUR, {.cards = kCards, .lit = AllCards, .named = &NamedByFour}) {}
  static void NamedByFour(HandRankItem& label, const CardHand& hand) { label.ShowCrazyFourPokerRank(hand.handRank); }

  // The player's best four lit in its row; a four-card value is no five-card best hand, so
  // nothing is recorded. The dealer's is lit as any dealer's best.
  void ShowBestFourPlayer(const CardHand& hand) { Light(Row::Player, hand, true); }
  // The dealer's cards go to the pile, the player's five slide left and the bonus card is dealt
  // beside them and turned.
  engine::Routine AnimSixCard(int sixCardId);
};

// The pool is for the busiest hand: every spot, the super bonus and Queen Up over every win place, the
// jackpot.
class CrazyFourPokerChipController : public ClosedRowsChipView<160> {
 public:
  static constexpr const char* kSuperBonus = "superBonus";
  static constexpr const char* kPlay = "play";
  static constexpr const char* kQueenUp = "queenUp";

  CrazyFourPokerChipController() : ClosedRowsChipView({kPlay}) {}
  // The ante and the play bet to the player (as a win when won) or to the dealer.
  void MoveMainBets(bool toPlayer, bool asWin);
};

// The super bonus rows and the Queen Up rows (a loss row below queens), then the six-card bonus
// of the table the settings choose.
class CrazyFourPokerPayout : public SixCardBonusPayoutPanel {
 public:
  CrazyFourPokerPayout(float yOpen, float yClose) : SixCardBonusPayoutPanel(yOpen, yClose, "Super bonus") {}

  // The row of a paying super bonus, lit as won.
  void ShowSuperBonus(CrazyFourPokerSuperBonusWinType type);
  // The Queen Up row of the player's four-card value, the loss row below queens.
  void ShowQueenUp(int fourCardValue, bool isWin);

 protected:
  void AddMainRows() override;

 private:
  ValuePayRows superBonus_;  // four aces down to a straight, in the classes' order
  ValuePayRows queenUp_;
};

}  // namespace baize
