// The Caribbean Blackjack table played through real taps on a stacked deck: what a hand leaves in
// the bankroll and the money panel, what each hand counts, and a dealer blackjack always seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cards/sprite_card.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/caribbean/caribbean_blackjack_client.h"
#include "shell/bankroll_ledger.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "stats/stat_controller.h"
#include "tests/cards/card_names.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

using testing::C;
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

// The hole card turns whenever a hand is left standing, and stays down only when every hand is
// bust; the biggest win holds the poker bet's win with the hands'. Hit is button6, Stand button7.
TEST_F(CaribbeanBlackjackTableTest, TheDealerTurnsForAnyStandingHandAndTheBiggestWinHoldsThePoker) {
  struct Case {
    const char* name;
    const char* cards;
    bool poker;
    std::vector<const char*> taps;
    bool holeSeen;
    int biggest;
  };
  const Case cases[] = {
      {"two naturals against a 16", "9s 7c As Ad Kh Qc", false, {}, true, 24},
      {"a natural and a bust", "9s 7c As Kc Kd 5c Kh", false, {"button6"}, true, 12},
      {"every hand bust", "9s 7c Kd Kc 5d 5c Kh Ks", false, {"button6", "button6"}, false, 0},
      // 12 and 10 for the hands, 5 for the kings.
      {"natural, 20 and kings", "9s 7c As Kd Kh Qc", true, {"button7"}, true, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(GameType::CARIBBEAN_BLACKJACK, kBankroll);
    Deal(c.cards);
    Bet(c.poker);
    for (const char* tap : c.taps) TapWhenShown(tap);
    const auto& stats = StatController::CaribbeanBlackjack();
    std::optional<bool> holeSeenAtResults;
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90) << "the hand never ended";
      if (stats.GetRound() > 0 && !holeSeenAtResults) holeSeenAtResults = HoleCardShown();
      Expect("wait 0.1");
    }
    EXPECT_EQ(holeSeenAtResults, std::optional<bool>(c.holeSeen));
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggest));
  }
}

// What the bankroll must hold: insurance asks for a hand's whole bet though it takes half, and
// the poker slider reaches a hand's bet, so that the deal asks for both hands and the poker bet.
// Short, the not-enough offer opens and nothing is staked.
TEST_F(CaribbeanBlackjackTableTest, InsuranceAndThePokerBetAskTheBankrollForTheirWhole) {
  // 29 less 20 and the fee leaves 7: enough for half a bet, not for a whole one.
  Open(GameType::CARIBBEAN_BLACKJACK, 29);
  Deal("As 5c 9h 9c Qd 9d");
  Bet(false);
  for (double waited = 0; !CanTap("button8"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "no insurance offer";
    Expect("wait 0.1");
  }
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap button8");
  Expect("wait 2");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "insured on a bankroll short of the bet";
  EXPECT_EQ(table_->StakesInPlay(), Money(20));

  // 24 holds both hands and the fee, not the slider's start of 5 more.
  Open(GameType::CARIBBEAN_BLACKJACK, 24);
  Deal("9s 7c As Kd Kh Qc");
  const Money before = BankrollLedger::Get().stakes;
  Bet(true);
  Expect("wait 2");
  EXPECT_EQ(BankrollLedger::Get().stakes, before) << "dealt a poker bet the bankroll does not hold";
  EXPECT_NE(table_->Flow().Phase(), HousePhase::Hand);
  // The refusal leaves the question open: once its offer has gone, "No Poker" deals.
  Expect("wait 6");
  Expect("tap button11");
  Expect("wait 1");
  EXPECT_EQ(table_->Flow().Phase(), HousePhase::Hand) << "the buttons stayed dead after the refusal";
}

// The poker hand is named by its cards and only the cards that make it are lit: the kings of a
// pair of kings in the player's frame, the top card of a lost high card in the other.
TEST_F(CaribbeanBlackjackTableTest, ThePokerHandIsNamedAndLitByTheCardsThatMakeIt) {
  struct Case {
    const char* name;
    const char* cards;
    const char* text;
    std::vector<int> lit;  // ids
    bool won;
  };
  const Case cases[] = {
      {"pair of kings", "9s 7c As Kd Kh Qc", "Pair of King", {C(13, 'd'), C(13, 'h')}, true},
      {"ace high", "9s 7c As 2d 4h 6c", "Ace high", {C(14, 's')}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(GameType::CARIBBEAN_BLACKJACK, kBankroll);
    Deal(c.cards);
    Bet(true);
    bool named = false;
    std::vector<int> lit;
    for (double waited = 0; waited < 20 && !named; waited += 0.1) {
      named = Showing(c.text);
      Expect("wait 0.1");
    }
    EXPECT_TRUE(named);
    const BlackjackCardView& cards = *table_->GetWidgets().cards;
    for (const int pot : {1, 2}) {
      for (const SpriteCard* card : cards.Hand(pot)) {
        engine::Node& frame = c.won ? card->FrameMyUser() : card->FrameEnemy();
        engine::Node& other = c.won ? card->FrameEnemy() : card->FrameMyUser();
        if (frame.ActiveSelf()) lit.push_back(card->ID());
        EXPECT_FALSE(other.ActiveSelf()) << card->ID();
      }
    }
    std::sort(lit.begin(), lit.end());
    std::vector<int> expected = c.lit;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lit, expected);
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90) << "the hand never ended";
      Expect(CanTap("button7") ? "tap button7" : "wait 0.1");
    }
  }
}

// Caribbean Blackjack reads none of the classic table's stored settings: its rules decide.
TEST_F(CaribbeanBlackjackTableTest, ReadsNoneOfTheClassicSettings) {
  Open(GameType::CARIBBEAN_BLACKJACK, kBankroll, [] {
    MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackAlwayShowDealerCard, true);
    MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackHit17, true);
  });
  EXPECT_FALSE(table_->Server().Settings().enableAlwaysShowDealerCards);
  EXPECT_FALSE(table_->Server().Settings().enableHit17);
}

}  // namespace
}  // namespace baize
