// The video poker table through real taps: credits bought in the panel, a round dealt, held and
// drawn on a stacked deck with its win booked before the show and the money outside the credits
// never moving, a hold shown on every hand, a stale purchase refused, a gift kept; and the
// panel's prices and counts, and the summary of a round of many hands.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cards/card_2d.h"
#include "cards/card_hand_ranker.h"
#include "games/video_poker/video_poker_client.h"
#include "games/video_poker/video_poker_rebuy_panel.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/hand_texts.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "stats/stat_controller.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

class VideoPokerTableTest : public testing::DrivenTable<VideoPokerClient> {
 protected:
  // The table open on 10,000 chips, its purchase confirmed as offered: 500 credits at 10.
  void OpenAndBuy(int handIndex = 0, int credits = 1) {
    Open(GameType::VIDEO_POKER, 10'000, [handIndex, credits] {
      MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerHandIndex, handIndex);
      MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, credits);
    });
    ASSERT_TRUE(table_->GetWidgets().rebuy->IsShown());
    TapWhenShown("confirmRebuy");
    ASSERT_EQ(table_->Server().GetTotalCredit(), Money(500));
    ASSERT_EQ(table_->Server().CreditPrice(), Money(10));
  }
  void WaitForEntry() {
    TapWhenShownOnly("deal");
    for (double waited = 0; table_->InRound(); waited += 0.1) {
      ASSERT_LT(waited, 60) << "the round never ended";
      Expect("wait 0.1");
    }
  }
  void TapWhenShownOnly(std::string_view name) {
    for (double waited = 0; !CanTap(name); waited += 0.1) {
      ASSERT_LT(waited, 60) << name << " never came";
      Expect("wait 0.1");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  void CloseDialogs() {
    Expect("wait 1");
    while (CanTap("confirm")) {
      Expect("tap confirm");
      Expect("wait 1");
    }
  }
  const Card2D& CardOf(int hand, int position) const {
    const VideoPokerClient::Layout& layout =
        table_->GetWidgets().layouts[static_cast<size_t>(std::min(table_->HandCount(), 4) == 1 ? 0 : 3)];
    return *layout.hands[static_cast<size_t>(hand)].cards[static_cast<size_t>(position)];
  }
};

TEST_F(VideoPokerTableTest, ARoundIsBookedAtTheDealAndTheDrawAndTheMoneyLeftNeverMoves) {
  OpenAndBuy(0, 2);
  EXPECT_EQ(Shown(), Money(5'000));
  const int64_t wins = StatController::VideoPoker().GetWin();
  const int jacks = StatController::VideoPoker().GetJacksOrBetterCount();
  Deal("Jc Jd 4h 7s 9c  Js 3d 5s");
  TapWhenShown("deal");
  EXPECT_EQ(Bankroll(), Money(10'000 - 20));
  EXPECT_EQ(table_->ShownCredits(), Money(498));
  TapWhenShown("card0_0");
  TapWhenShown("card0_1");
  TapWhenShown("draw");
  // Three jacks at two credits: booked before a card turns.
  EXPECT_EQ(Bankroll(), Money(10'000 - 20 + 60));
  EXPECT_EQ(table_->ShownCredits(), Money(498));
  EXPECT_EQ(Shown(), Money(5'000));
  WaitForEntry();
  EXPECT_EQ(table_->ShownCredits(), Money(504));
  EXPECT_EQ(table_->Server().GetTotalCredit(), Money(504));
  EXPECT_EQ(Shown(), Money(5'000));
  EXPECT_EQ(StatController::VideoPoker().GetWin(), wins + 1);
  EXPECT_EQ(StatController::VideoPoker().GetThreeOfKindCount(), 1);
  EXPECT_EQ(StatController::VideoPoker().GetJacksOrBetterCount(), jacks);
  EXPECT_TRUE(table_->LastSummary().empty());  // one hand: no summary
}

TEST_F(VideoPokerTableTest, AHeldCardShowsOnEveryHandAndAReleaseTurnsItDownAgain) {
  OpenAndBuy(3, 1);  // the stored index 3: ten hands
  ASSERT_EQ(table_->HandCount(), 10);
  Deal("Ac 2d 3h 4s 9c");
  TapWhenShown("deal");
  TapWhenShownOnly("draw");
  Expect("tap card0_2");
  for (int h = 1; h < 10; ++h) {
    EXPECT_FALSE(CardOf(h, 2).IsCardBack()) << h;
    EXPECT_EQ(CardOf(h, 2).ID(), testing::Cards("3h")[0]) << h;
    EXPECT_TRUE(CardOf(h, 1).IsCardBack()) << h;
  }
  Expect("tap card0_2");
  for (int h = 1; h < 10; ++h) EXPECT_TRUE(CardOf(h, 2).IsCardBack()) << h;
  EXPECT_FALSE(CardOf(0, 2).IsCardBack());
  EXPECT_TRUE(table_->HeldPositions().empty());
}

TEST_F(VideoPokerTableTest, AStalePurchaseBuysNothingAndAGiftOutlivesTheRound) {
  OpenAndBuy();
  const Money gifts = BankrollLedger::Get().gifts;
  // A count the bankroll cannot pay at its price, as an old slider would confirm it: the offer of
  // chips instead, and whatever it grants lands outside the credits.
  table_->OnClickFinishRebuy(Money(1'001), 10);
  EXPECT_EQ(table_->Server().GetTotalCredit(), Money(500));
  EXPECT_EQ(Bankroll(), Money(10'000) + BankrollLedger::Get().gifts - gifts);
  CloseDialogs();
  // The free chips land outside the credits, and stay there through the next round.
  const Money left = Shown();
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  const Money gift = Money(GameSetting::DEFAULT_ADS_MONEY) * 2;
  EXPECT_EQ(Shown(), left + gift);
  CloseDialogs();
  TapWhenShown("deal");
  TapWhenShown("draw");
  WaitForEntry();
  EXPECT_EQ(Shown(), left + gift);
  EXPECT_EQ(table_->Server().MoneyLeft(), left + gift);
}

TEST_F(VideoPokerTableTest, WithoutCreditsMoreHandsAreRefusedAndBetOneStillWrapsToOne) {
  Open(GameType::VIDEO_POKER, 10'000,
       [] { MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, VideoPokerServer::kMaxBetCredit); });
  TapWhenShown("closeRebuy");
  ASSERT_EQ(table_->Server().GetTotalCredit(), Money(0));
  TapWhenShown("hands");
  EXPECT_EQ(table_->HandCount(), 1);
  TapWhenShown("cancel");  // the offer to buy, declined
  TapWhenShown("betOne");
  EXPECT_EQ(table_->BetCredit(), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerBetCount), 1);
  TapWhenShown("deal");
  EXPECT_FALSE(table_->InRound());
  EXPECT_EQ(Bankroll(), Money(10'000));
  // The offer's accept opens the purchase panel.
  TapWhenShown("confirm");
  EXPECT_TRUE(table_->GetWidgets().rebuy->IsShown());
}

TEST(VideoPokerRebuyPanel, PricesFollowTheBankrollAndCountsStartHalfway) {
  struct Case {
    int64_t bankroll;
    int enabled;
  };
  // 4 buys nothing; 30 enables 1, 5 and 10; a trillion all but the last.
  for (const Case c : {Case{4, 0}, Case{5, 1}, Case{30, 3}, Case{10'000, 5}, Case{1'000'000'000'000, 8}}) {
    EXPECT_EQ(VideoPokerRebuyPanel::EnabledPrices(c.bankroll), c.enabled) << c.bankroll;
  }
  EXPECT_EQ(VideoPokerRebuyPanel::MostCredits(30, 5), Money(6));
  for (const auto [most, start] : {std::pair{1, 1}, std::pair{6, 3}, std::pair{7, 4}}) {
    EXPECT_EQ(VideoPokerRebuyPanel::StartCredits(most), Money(start)) << most;
  }
}

TEST(VideoPokerSummary, NamesOnlyTheHandsMadeAndTheTotal) {
  VideoPokerDrawResponse draw;
  for (const PokerHandType type : {PokerHandType::TwoPair, PokerHandType::None, PokerHandType::FullHouse,
                                   PokerHandType::TwoPair, PokerHandType::None}) {
    VideoPokerHandResult hand;
    hand.handType = type;
    draw.hands.push_back(hand);
  }
  draw.totalWinCredit = 13;
  EXPECT_EQ(VideoPokerClient::SummaryText(draw), "Full House: 1\nTwo Pair: 2\nTotal Win: 13");
  draw.totalWinCredit = 0;
  EXPECT_EQ(VideoPokerClient::SummaryText(draw), "");
}

// The glass prints the pays the machine pays: each row's pay per credit and the royal flush's at
// the most credits; and its name is the least hand it pays.
TEST_F(VideoPokerTableTest, TheGlassPrintsThePaysTheMachinePays) {
  Open(GameType::VIDEO_POKER, 10'000);
  const auto rate = [](std::string_view five, int credits) {
    return VideoPokerServer::PayoutRate(CardHandRanker::CalculateHandRankFromListCardID(testing::Cards(five)).handRank,
                                        credits);
  };
  const engine::Node& glass = driver_->GetWorld().LayerRoot(engine::Layer::Table).Require("payTable");
  std::istringstream rows(std::get<std::string>(glass.Property("perCredit")));
  std::vector<int> perCredit;
  for (int pay = 0; rows >> pay;) perCredit.push_back(pay);
  ASSERT_EQ(perCredit.size(), VideoPokerServer::kPayTable.size());
  EXPECT_EQ(perCredit.front(), rate("Ts Js Qs Ks As", 1));
  EXPECT_EQ(perCredit[3], rate("9s 9h 9d 4c 4s", 1)) << "full house";
  EXPECT_EQ(perCredit[4], rate("2h 5h 7h 9h Jh", 1)) << "flush";
  EXPECT_EQ(perCredit.back(), rate("Js Jh 2d 5c 8h", 1)) << "jacks or better";
  const int royalAtMost = rate("Ts Js Qs Ks As", VideoPokerServer::kMaxBetCredit);
  EXPECT_EQ(std::get<int64_t>(glass.Property("royalAtMax")), royalAtMost);
  // The glass names the machine by the least hand it pays.
  const engine::Node& print = driver_->GetWorld().LayerRoot(engine::Layer::Table).Require("feltPrint");
  EXPECT_EQ(std::get<std::string>(print.Property("title")),
            Utility::GetHandTypeString(
                VideoPokerServer::PayType(
                    CardHandRanker::CalculateHandRankFromListCardID(testing::Cards("Js Jh 2d 5c 8h")).handRank),
                GameType::VIDEO_POKER));
}

}  // namespace
}  // namespace baize
