// The Caribbean Blackjack table played through real taps on a stacked deck: what a hand leaves in
// the bankroll and the money panel, what each hand counts, and a dealer blackjack always seen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cards/sprite_card.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/caribbean/caribbean_blackjack_client.h"
#include "stats/stat_controller.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class CaribbeanBlackjackTableTest : public testing::DrivenTable<CaribbeanBlackjackClient> {
 protected:
  // 10 on each hand; the poker bet at the slider's start, half a hand's bet, or none.
  void Bet(bool poker) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("button0");
    TapWhenShown(poker ? "button10" : "button11");
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  bool HoleCardShown() const {
    const auto& dealer = table_->GetWidgets().cards->DealerHand();
    return dealer.size() >= 2 && !dealer[1]->IsCardBack();
  }
};

// Bankroll 1,000, 10 a hand, the fee of 2. Draw order: up card, hole card, hand 1, hand 2, hand 1,
// hand 2. Buttons: Stand button7, Insurance button8.
TEST_F(CaribbeanBlackjackTableTest, EachHandLeavesTheBankrollItsRulesSayAndCountsItsHands) {
  struct Case {
    const char* name;
    const char* cards;
    bool poker;
    const char* taps;
    int bankroll;
    int rounds, wins, draws, blackjacks;
  };
  const Case cases[] = {
      // A natural pays 12, the 20 beats 16, the kings pay the poker bet of 5 even money.
      {"natural, 20 and kings", "9s 7c As Kd Kh Qc", true, "button7", 1025, 2, 2, 0, 1},
      // Against the dealer's blackjack the natural pushes, hand 2 loses unplayed, insurance pays.
      {"insured", "As Kc Ah 9c Qd 9d", false, "button8", 998, 2, 0, 1, 1},
      // Two naturals against a dealer blackjack: two pushes, seen with the hole card turned.
      {"naturals against a blackjack", "As Kc Ah Ad Qd Kh", false, "", 998, 2, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(GameType::CARIBBEAN_BLACKJACK, kBankroll);
    Deal(c.cards);
    Bet(c.poker);
    if (std::string(c.taps).size() > 0) TapWhenShown(c.taps);
    const auto& stats = StatController::CaribbeanBlackjack();
    // The moment the first hand's result is counted.
    std::optional<bool> holeSeenAtResults;
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90) << "the hand never ended";
      if (stats.GetRound() > 0 && !holeSeenAtResults) holeSeenAtResults = HoleCardShown();
      Expect("wait 0.1");
    }
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    EXPECT_EQ(stats.GetRound(), c.rounds);
    EXPECT_EQ(stats.GetWin(), c.wins);
    EXPECT_EQ(stats.GetDraw(), c.draws);
    EXPECT_EQ(stats.GetBlackjackCount(), c.blackjacks);
    EXPECT_EQ(holeSeenAtResults, std::optional<bool>(true)) << "a result came with the dealer's hole card down";
  }
}

}  // namespace
}  // namespace baize
