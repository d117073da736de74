// The Lucky Lady table played through real taps on a stacked six-deck shoe: the side bet's pay and
// the hand's in the bankroll and the money panel, two queens of hearts shown only after the peek,
// and every count on the game's own statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/lucky_lady/lucky_lady_bet.h"
#include "games/blackjack/lucky_lady/lucky_lady_client.h"
#include "games/blackjack/lucky_lady/lucky_lady_pay_table.h"
#include "shell/bankroll_ledger.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "stats/stat_controller.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

using testing::StackedRandom;

constexpr int kBankroll = 1000;
constexpr int kShoe = 6 * 52;
constexpr int kQueenOfHearts = 47;

class LuckyLadyTableTest : public testing::DrivenTable<LuckyLadyClient> {
 protected:
  // Ids in the first deal of a fresh six-deck shoe, in which a card's id is its place modulo 52:
  // a card asked again comes from the next deck.
  void DealShoe(const std::vector<int>& cards) {
    std::vector<int> places;
    std::vector<int> taken(52, 0);
    for (const int card : cards) places.push_back(card + 52 * taken[static_cast<size_t>(card)]++);
    driver_->GetWorld().SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(places, kShoe)));
  }
  // 10 on the hand and 5 on the Lucky Lady, or none.
  void Bet(bool lady) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("button0");
    if (!lady) {
      TapWhenShown("button11");
      return;
    }
    TapWhenShown("button10");
    Expect("tap chip5");
    TapWhenShown("button12");
  }
  const LuckyLadyPayTable& Pays() const {
    return static_cast<const LuckyLadyPayTable&>(*table_->GetWidgets().payTable);
  }
  bool AnyRowLit() const {
    for (int type = 0; type < 6; ++type) {
      if (Pays().Row(static_cast<LuckyLadyWinType>(type))->WinLit()) return true;
    }
    return false;
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// Draw order: the player's two cards, the up card, the hole card. Continue is button9, Stand button7.
TEST_F(LuckyLadyTableTest, EachHandLeavesItsPaysAndCountsOnTheGamesOwnPage) {
  struct Case {
    const char* name;
    std::vector<int> cards;
    const char* tap;
    int bankroll;
    int queensAndBlackjack, queens, blackjacks;
  };
  const Case cases[] = {
      // The insurance is offered before the row lights; 5 returns 5005, the 20 loses to ace-king.
      {"queens of hearts against a blackjack", {kQueenOfHearts, kQueenOfHearts, 1, 48}, "button9", 5988, 1, 0, 0},
      // A ten up: the peek first, then 125 to 1; the 20 beats 19.
      {"queens of hearts, 20 beats 19", {kQueenOfHearts, kQueenOfHearts, 36, 34}, "button7", 1633, 0, 1, 0},
      // A natural at the deal, counted as Lucky Lady's; the side bet loses.
      {"natural", {0, 51, 25, 34}, "", 1008, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(GameType::LUCKY_LADY_BLACKJACK, kBankroll);
    DealShoe(c.cards);
    Bet(true);
    if (std::string_view(c.tap) == "button9") {
      for (double waited = 0; !CanTap("button9"); waited += 0.1) {
        ASSERT_LT(waited, 40) << "no insurance offer";
        Expect("wait 0.1");
      }
      EXPECT_FALSE(AnyRowLit()) << "the side bet named the dealer's hand before the peek";
      Expect("tap button9");
    } else if (!std::string_view(c.tap).empty()) {
      TapWhenShown(c.tap);
    }
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& lady = StatController::LuckyLadyBlackjack();
    EXPECT_EQ(lady.GetQheartDealerBJCount(), c.queensAndBlackjack);
    EXPECT_EQ(lady.GetQheartCount(), c.queens);
    EXPECT_EQ(lady.GetBlackjackCount(), c.blackjacks);
    EXPECT_EQ(StatController::Blackjack().GetRound(), 0) << "a Lucky Lady hand counted on the classic page";
  }
}

// The queens' texts as the felt words them, "No Blackjack" after every peek that finds none, and
// the side bet's win among the biggest wins, alone and with the hand's.
TEST_F(LuckyLadyTableTest, TheQueensAndThePeekAreWordedAndTheSideWinCountsAsABiggestWin) {
  struct Case {
    const char* name;
    std::vector<int> cards;
    bool lady;
    const char* tap;
    const char* text;  // shown at some moment of the hand
    int biggest;
  };
  const Case cases[] = {
      {"queens against a blackjack",
       {kQueenOfHearts, kQueenOfHearts, 1, 48},
       true,
       "button9",
       "Queens of Heart \n& dealer has BJ",
       5000},
      // 625 for the queens and the banner's 20 for the 20 over 19.
      {"queens, then no blackjack", {kQueenOfHearts, kQueenOfHearts, 36, 34}, true, "button7", "Queens of Heart", 645},
      {"no side bet, a ten up", {20, 24, 36, 34}, false, "button7", "No Blackjack", 0},
      {"queens, no blackjack after the side bet's peek",
       {kQueenOfHearts, kQueenOfHearts, 36, 34},
       true,
       "button7",
       "No Blackjack",
       645},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(GameType::LUCKY_LADY_BLACKJACK, kBankroll);
    DealShoe(c.cards);
    Bet(c.lady);
    bool seen = false;
    for (double waited = 0; !CanTap(c.tap); waited += 0.1) {
      ASSERT_LT(waited, 40) << "no " << c.tap;
      seen = seen || Showing(c.text);
      Expect("wait 0.1");
    }
    Expect(std::string("tap ") + c.tap);
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90) << "the hand never ended";
      seen = seen || Showing(c.text);
      Expect("wait 0.1");
    }
    EXPECT_TRUE(seen) << c.text;
    EXPECT_EQ(StatController::LuckyLadyBlackjack().GetBiggestWin(), Money(c.biggest));
  }
}

// Insurance asks the bankroll for the whole main bet, though it takes half: 17 less 10 and the
// fee leaves 5, half the bet and no more.
TEST_F(LuckyLadyTableTest, InsuranceAsksTheBankrollForTheWholeBet) {
  Open(GameType::LUCKY_LADY_BLACKJACK, 17);
  DealShoe({20, 24, 1, 22});
  Bet(false);
  for (double waited = 0; !CanTap("button8"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "no insurance offer";
    Expect("wait 0.1");
  }
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap button8");
  Expect("wait 2");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "insured on a bankroll short of the bet";
  EXPECT_EQ(table_->StakesInPlay(), Money(10));
}

// Of the classic table's stored settings Lucky Lady reads only the shoe's: decks, shuffle, soft 17.
TEST_F(LuckyLadyTableTest, ReadsOnlyTheClassicShoesSettings) {
  Open(GameType::LUCKY_LADY_BLACKJACK, kBankroll, [] {
    MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackAlwayShowDealerCard, true);
    MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackHit17, true);
    MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackDeckCount, 8);
  });
  const BlackjackSettings& read = table_->Server().Settings();
  EXPECT_FALSE(read.enableAlwaysShowDealerCards);
  EXPECT_TRUE(read.enableHit17);
  EXPECT_EQ(read.deckCount, 8);
}

// A natural's chips are its whole return (stake and 3:2), two thirds and a third: not the win alone.
TEST_F(LuckyLadyTableTest, ANaturalIsPaidItsWholeReturn) {
  Open(GameType::LUCKY_LADY_BLACKJACK, kBankroll);
  DealShoe({0, 51, 25, 34});
  Bet(false);
  int64_t most = 0;
  for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
    ASSERT_LT(waited, 90) << "the hand never ended";
    int64_t paid = 0;
    for (const ChipRef& chip : table_->GetWidgets().chips->WinChips(0)) {
      if (chip.Live()) paid += chip.chip->money;
    }
    most = std::max(most, paid);
    Expect("wait 0.1");
  }
  EXPECT_GE(most, 24) << "25 returned, in whole chips";
  EXPECT_LE(most, 25);
}

}  // namespace
}  // namespace baize
