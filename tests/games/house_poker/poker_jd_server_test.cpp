// Jubilee Draw through its server alone, on stacked decks: what every kind of hand books and
// answers, when each side bet and the jackpot are booked, and that the hands it names are the
// best hands of the cards.
#include "games/house_poker/jubilee_draw/poker_jd_server.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "shell/messenger_define.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer, and books the jackpot when the flop answer arrives.
struct JdTable final : PokerJDListener, testing::StackedTable {
  // The base classes are constructed before the members, so world can already be dereferenced when
  // server is built. The fields declared after server do not exist yet at that point, so the
  // server must not answer from its constructor.
  JdTable() : server(*world, *this) {}

  void OnResponse(PokerDJStartGameModel model) override {
    // Every overload raises the count, so an unchanged count means that the server stayed silent.
    ++answers;
    deal = std::move(model);
  }
  // GetPokerJackpotType gives the type once a hand and None after that, so this callback has to
  // book what it reads. An earlier call would use up the answer and the jackpot would never reach
  // the bankroll.
  void OnResponse(PokerJDFlopRoundResponse response) override {
    ++answers;
    hands.push_back(response.userHandrank);
    BookJackpot(server.GetPokerJackpotType());
  }
  void OnResponse(PokerJDTurnRoundResponse response) override {
    ++answers;
    hands.push_back(response.userHandRank);
  }
  void OnResponse(PokerJDRiverRoundResponse response) override {
    ++answers;
    // The hand is copied out before the response is moved into result; in the other order it would
    // be read from a moved-from object.
    hands.push_back(response.userHandRank);
    result = std::move(response);
  }
  void OnResponse(PokerJDFoldResponse response) override {
    ++answers;
    fold = std::move(response);
  }

  // Deals the cards (player, dealer, board) with the fee, then plays the decisions.
  void Play(std::string_view cards, std::string_view decisions, Money bonus = 0, Money c5 = 0) {
    // Empty cards leave the deck unstacked, which the random-deal test relies on.
    if (!cards.empty()) StackDeck(cards);
    TakeJackpotFee();
    // By the expected wins below, an ante of 10 goes with a flop bet of 20 and turn and river bets
    // of 10 each, so "BBB" stakes 50 on the main bets and "BCC" stakes 30.
    server.RequestStartGame(kAnte, bonus, c5);
    testing::Decide(server, decisions);
  }

  static constexpr int kAnte = 10;
  PokerJDServer server;
  int answers = 0;
  PokerDJStartGameModel deal;
  // One entry for each street answered, oldest first, and never cleared: a table that plays
  // several hands keeps adding to it.
  std::vector<CardHand> hands;
  // Stays empty until a river answer arrives, so a hand that ended in a fold leaves it without a
  // value, just as a showdown leaves fold empty.
  std::optional<PokerJDRiverRoundResponse> result;
  std::optional<PokerJDFoldResponse> fold;
};

// Compares hands by their cards whatever the order. A multiset rather than a set keeps a repeated
// card visible instead of merging it.
std::multiset<int> IdsOf(const CardHand& hand) {
  const std::vector<int> ids = hand.GetListCardID();
  return {ids.begin(), ids.end()};
}

TEST(PokerJDServer, MainBetsPayByTheShowdownWithTheAnteWinningOnlyWithAStraightOrBetter) {
  struct Case {
    const char* name;
    const char* cards;  // player, dealer, board
    const char* decisions;
    int bankroll;  // after the fee of 2
    int returned;  // by the main bets, stakes included: the win banner
    // Ante, flop, turn and river in that order, without the stakes: 0 for a bet unpaid or not
    // made, negative for a lost one, and an empty list on a tie.
    std::vector<Money> listWinMoney;
    CardHandCompareResult result;
  };
  // The first row traced: 1,000 - 2 - 50 staked leaves 948; the stakes come back with wins of 20 +
  // 10 + 10, which is 90 returned and 1,038 in the bankroll. The straight adds 10 for the ante, so
  // 100 and 1,048.
  const Case cases[] = {
      {"kings win without a straight: the ante comes back unpaid",
       "Kh Kd Qc Jd 2s 7h 9c 4d 3s",
       "BBB",
       1038,
       90,
       {0, 20, 10, 10},
       CardHandCompareResult::Win},
      {"the same after two checks",
       "Kh Kd Qc Jd 2s 7h 9c 4d 3s",
       "BCC",
       1018,
       50,
       {0, 20, 0, 0},
       CardHandCompareResult::Win},
      {"a straight wins the ante too",
       "9h 8d Kc Kd 7s 6h 5c 2d Js",
       "BBB",
       1048,
       100,
       {10, 20, 10, 10},
       CardHandCompareResult::Win},
      {"the king kicker beats the queen",
       "Ah Qd Ac Kd As 7h 9c 4d 2s",
       "BBB",
       948,
       0,
       {-10, -20, -10, -10},
       CardHandCompareResult::Lose},
      {"the same five ranks tie and return every stake",
       "Ad 7c Ac 2d As 8h 9c Kd Qs",
       "BBB",
       998,
       50,
       {},
       CardHandCompareResult::Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JdTable table;
    table.Play(c.cards, c.decisions);
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(table.result->endGameModel.compareResult, c.result);
    EXPECT_EQ(table.result->endGameModel.listWinMoney, c.listWinMoney);
    EXPECT_EQ(table.Payouts(), Money(c.returned));
    // The round is back at Entry once the showdown is answered, with no further request needed to
    // close the hand.
    EXPECT_EQ(table.server.GetCurrentRound(), JubileeDrawRound::Entry);
    table.ExpectBooked();
  }
}

TEST(PokerJDServer, SideBetsAndTheJackpotAreBookedWithTheDecisionThatEarnsThemOnce) {
  // Ace-jack of hearts flops a flush: the jackpot, the bonus (20 to 1) and the C5 bet (6 to 1).
  constexpr std::string_view kFlush = "Ah Jh 2d 7c 3h 8h 5h Kc Qd";
  struct Case {
    const char* name;
    const char* decisions;
    int bankroll;
  };
  // With 5 on each side bet, the bonus returns 5 + 100 and C5 returns 5 + 30. Betting on: 1,000 -
  // 2 - 60 + 100 for the main bets + 105 + 35 + 100 jackpot = 1,278. Folding: 1,000 - 2 - 20 + 105
  // + 35 = 1,118.
  const Case cases[] = {
      {"every bet made, the jackpot of 100 won at the flop", "BBB", 1278},
      {"a fold pays bonus and C5 but no jackpot", "F", 1118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table for each row, since the expected bankrolls all start again from 1,000.
    JdTable table;
    // Nothing after the last decision: the table may close at once.
    table.Play(kFlush, c.decisions, 5, 5);
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    table.ExpectBooked();
    const PokerJDC5Result c5 = table.server.RequestC5Result();
    EXPECT_EQ(c5.c5BetPayout, 6);
    EXPECT_EQ(c5.c5BetWinMoney, Money(30));
    // Dividing by 100 leaves the class of the hand: 5 for this flush, and 4 for the straight in
    // the tied-hands test.
    EXPECT_EQ(c5.c5Hand.handRank / 100, 5);
    EXPECT_EQ(table.server.RequestC5Result().c5BetWinMoney, Money(30));
    EXPECT_EQ(Bankroll(), Money(c.bankroll)) << "asking for the C5 result books nothing";
    // After "BBB" the flop callback has already taken the answer. After "F" no flop answer came,
    // and the fold must still leave nothing to claim.
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "the jackpot is answered once a hand";
  }
  JdTable folded;
  folded.Play(kFlush, "F", 5, 5);
  ASSERT_TRUE(folded.fold.has_value());
  EXPECT_EQ(folded.fold->winType, PokerDJBonusBetWinType::AqAjSuited);
  EXPECT_EQ(folded.fold->payoutBonusBet, 20);
  EXPECT_EQ(folded.fold->bonusBetWinMoney, Money(100));
}

TEST(PokerJDServer, AcesAgainstAcesPayTheBonusAThousandToOne) {
  JdTable table;
  // Both sides hold aces with the jack, nine and seven, so the main bets tie and return 50. The
  // bonus returns its 10 with 10,000: 1,000 - 2 - 60 + 50 + 10,010 = 10,998.
  table.Play("As Ah Ad Ac 2s 7h 9c Jd 4s", "BBB", 10);
  ASSERT_TRUE(table.result.has_value());
  EXPECT_EQ(table.result->endGameModel.compareResult, CardHandCompareResult::Draw);
  EXPECT_EQ(table.result->endGameModel.bonusBetWinType, PokerDJBonusBetWinType::PlayerAA_DealerAA);
  EXPECT_EQ(table.result->endGameModel.bonusBetWinMoney, Money(10'000));
  EXPECT_EQ(Bankroll(), Money(10'998));
  table.ExpectBooked();
}

TEST(PokerJDServer, EveryHolePairByBonusPayAndByTheFoldHint) {
  std::map<int, std::pair<int, int>> byPay;  // pays -> (hands, hands against dealer aces)
  std::set<std::pair<int, int>> folded;      // rank numbers, low first
  int folds = 0;
  const int dealerAces[] = {Cards("Ac Ad")[0], Cards("Ac Ad")[1]};
  // Kings stand for a dealer without aces, giving the first count of each pair; the aces above
  // give the second.
  const int dealerKings[] = {Cards("Kc Kd")[0], Cards("Kc Kd")[1]};
  testing::ForEachHand<2>([&](std::span<const int> hole) {
    // The dealer's cards are not taken out of the enumeration, so the player's pairs include some
    // that share a card with the dealer. Each column therefore adds up to 1,326, every two-card
    // hand of a 52-card deck.
    const auto type = PokerJDServer::GetBonusBetWinType(hole[0], hole[1], dealerKings[0], dealerKings[1]);
    ++byPay[PokerJDServer::GetBonusBetPayout(type)].first;
    const auto againstAces = PokerJDServer::GetBonusBetWinType(hole[0], hole[1], dealerAces[0], dealerAces[1]);
    ++byPay[PokerJDServer::GetBonusBetPayout(againstAces)].second;
    if (PokerJDServer::WillFoldThisHand(hole[0], hole[1])) {
      ++folds;
      const int a = RankNumberOfId(hole[0]);
      const int b = RankNumberOfId(hole[1]);
      // Ordering the two ranks makes both ways round one entry, so the set holds rank pairs while
      // folds counts actual hands.
      folded.insert({std::min(a, b), std::max(a, b)});
    }
  });
  // Against dealer aces only the player's aces change class.
  const std::map<int, std::pair<int, int>> expected = {{1000, {0, 6}}, {30, {6, 0}},   {25, {4, 4}},
                                                       {20, {8, 8}},   {15, {12, 12}}, {10, {18, 18}},
                                                       {5, {24, 24}},  {3, {54, 54}},  {0, {1200, 1200}}};
  EXPECT_EQ(byPay, expected);
  // Six rank pairs at twelve unsuited combinations each make 72. Counting the four suited ones of
  // each pair as well would give 96.
  EXPECT_EQ(folds, 72);
  EXPECT_EQ(folded, (std::set<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 4}}));
}

TEST(PokerJDServer, ARoyalFlushOnTheFlopIsTheHandOfEveryStreetAndPaysTheC5BetAHundred) {
  JdTable table;
  table.Play("As Ks 2d 3c Qs Js Ts 4d 5c", "BBB", 0, 10);
  // The player's ace and king with the flop's three cards; the turn and river cannot improve on
  // it, so all three answers must name these same five.
  const std::multiset<int> royal = IdsOf(CardHand(Cards("As Ks Qs Js Ts")));
  ASSERT_EQ(table.hands.size(), 3U);
  for (const CardHand& hand : table.hands) {
    EXPECT_GE(hand.handRank, CardHandRank::ROYAL_FLUSH_RANK);
    EXPECT_EQ(IdsOf(hand), royal);
  }
  const PokerJDC5Result c5 = table.server.RequestC5Result();
  EXPECT_EQ(IdsOf(c5.c5Hand), royal);
  // The win is 10 at 100 to 1 without the stake; the bankroll receives 1,010.
  EXPECT_EQ(c5.c5BetWinMoney, Money(1000));
  // 1,000 - 60 staked - 2 + 50 + 20 + 20 (the ante won) + 1,010 (C5) + the royal jackpot (the pot).
  EXPECT_EQ(Bankroll(), Money(1000 - 62 + 100 + 1010 + 10'002));
  table.ExpectBooked();
}

TEST(PokerJDServer, C5PaysFromThreeOfAKindAndLosesWithTwoPair) {
  struct Case {
    const char* name;
    const char* cards;
    int pays;
  };
  // Cards run player, dealer, board, so C5 looks at the first two and the fifth to seventh. In
  // each row the turn and river leave the class of the hand as the flop made it.
  const Case cases[] = {
      {"two pair", "Kh Kd Qc Jd 2s 2h 9c 4d 3s", 0},
      {"three of a kind", "Kh Kd Qc Jd Ks 2h 9c 4d 3s", 2},
      {"the wheel", "Ah 2d Qc Jd 3s 4h 5c Kd 9s", 4},
      {"four of a kind", "Kh Kd Qc Jd Ks Kc 9c 4d 3s", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JdTable table;
    table.Play(c.cards, "BCC", 0, 10);
    EXPECT_EQ(table.server.RequestC5Result().c5BetPayout, c.pays);
    // Asked a second time on purpose: the result can be read repeatedly, unlike the jackpot type.
    EXPECT_EQ(table.server.RequestC5Result().c5BetWinMoney, Money(10 * c.pays));
    table.ExpectBooked();
  }
}

TEST(PokerJDServer, OfOutrightTiedHandsTheEarliestListedIsLitAndHoleCardsComeBeforeTheBoard) {
  JdTable table;
  // The board's straight and the one with the player's ace of clubs tie: the ace of clubs is lit.
  table.Play("Ac 2d 3c 4d As Ks Qd Jh Tc", "BCC");
  ASSERT_TRUE(table.result.has_value());
  const CardHand& user = table.result->endGameModel.userHandRank;
  EXPECT_EQ(user.handRank / 100, 4);
  // Two equal straights can be built here, differing only in the ace. Rank alone would accept
  // either, so the card ids are checked.
  EXPECT_TRUE(user.HaveCard(Cards("Ac")[0]));
  EXPECT_FALSE(user.HaveCard(Cards("As")[0]));
  EXPECT_EQ(table.result->endGameModel.compareResult, CardHandCompareResult::Draw);
  EXPECT_EQ(IdsOf(table.result->endGameModel.dealerHandRank), IdsOf(CardHand(Cards("As Ks Qd Jh Tc"))));
}

TEST(PokerJDServer, TheNamedHandsAreTheBestOfTheSevenCardsWhateverTheDeal) {
  JdTable table;
  for (int round = 0; round < 3000; ++round) {
    // Without the reset, a round that gave no river answer would pass on the result of the round
    // before.
    table.result.reset();
    table.Play("", "BBB");
    ASSERT_TRUE(table.result.has_value());
    const PokerDJStartGameModel& deal = table.deal;
    const std::vector<int>& b = deal.listCommunityCard;
    const int user[] = {deal.userCard0, deal.userCard1, b[0], b[1], b[2], b[3], b[4]};
    const int dealer[] = {deal.dealeerCard0, deal.dealerCard1, b[0], b[1], b[2], b[3], b[4]};
    CardHand bestUser = CardHandRanker::CalculateHandRankFromListCardID(user);
    CardHand bestDealer = CardHandRanker::CalculateHandRankFromListCardID(dealer);
    PokerDJGameResultModel& model = table.result->endGameModel;
    ASSERT_EQ(model.userHandRank.handRank, bestUser.handRank);
    ASSERT_EQ(model.dealerHandRank.handRank, bestDealer.handRank);
    // An equal handRank is not enough: the comparer also weighs kickers, so a named hand of the
    // right rank with a weaker side card fails here.
    ASSERT_EQ(CardHandComparer::ComparePokerRank(model.userHandRank, bestUser), CardHandCompareResult::Draw);
    ASSERT_EQ(CardHandComparer::ComparePokerRank(model.dealerHandRank, bestDealer), CardHandCompareResult::Draw);
    // The player's hand goes first, since the result is told from the player's side.
    ASSERT_EQ(model.compareResult, CardHandComparer::ComparePokerRank(bestUser, bestDealer));
  }
}

TEST(PokerJDServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  struct Case {
    const char* name;
    const char* before;
    const char* request;
    JubileeDrawRound round;
  };
  // The round is the one the hand had reached before the stray request, and it must still be
  // current afterwards. A fold counts only while the flop bet is pending; a bet there closes that
  // choice.
  const Case cases[] = {
      {"a check before the flop", "", "C", JubileeDrawRound::Flop},
      {"a fold after the flop", "B", "F", JubileeDrawRound::Turn},
      {"a bet after the showdown", "BCC", "B", JubileeDrawRound::Entry},
      {"a check after a fold", "F", "C", JubileeDrawRound::Entry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JdTable table;
    // Both side bets are staked as well, so settling any of them a second time would move the
    // bankroll.
    table.Play("Kh Kd Qc Jd 2s 7h 9c 4d 3s", c.before, 10, 10);
    testing::ExpectIgnored(table, c.request, c.round);
  }
}

TEST(PokerJDServer, FreeChipsDependOnTheDecisionPending) {
  JdTable table;
  int heard = 0;
  table.world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  const auto grant = [&] { return testing::GrantFreeChips(table.server); };
  EXPECT_EQ(grant(), Money(3209)) << "between hands";
  // Started on the server directly, with an ante of 25 rather than kAnte, no stacked deck and no
  // jackpot fee.
  table.server.RequestStartGame(25, 0, 0);
  // The grant is 50 lower than between hands, and 25 lower again once the flop bet is made.
  EXPECT_EQ(grant(), Money(3159)) << "the flop bet pending";
  table.server.RequestBet();
  EXPECT_EQ(grant(), Money(3134)) << "the turn pending";
  EXPECT_EQ(heard, 3);
  // The free chips add up over the grants: 3,209 + 3,159 + 3,134 = 9,502.
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), Money(3209 + 3159 + 3134));
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
