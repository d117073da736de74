// Three Card Blackjack through its server alone, on stacked decks: the Ace Plus bet at the deal,
// play or fold against a dealer who qualifies above 16, the best of four hands, and the counts
// and returns over every hand and every deal.
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using testing::C;
using AcePlus = ThreeCardBlackjackAcePlusWinType;

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// The table's side: records every answer.
struct Table final : ThreeCardBlackjackListener {
  // The bankroll is written in the body, after every member is built, so each new Table starts
  // from a known sum whatever the previous one left. The default of 1000 is the figure the net
  // checks subtract.
  explicit Table(Money bankroll = 1000) : server(*world, *this) { UserController::GetInstance().BankRoll(bankroll); }

  void OnResponse(ThreeCardBlackjackStartGameResponse response) override {
    // Both kinds of answer raise the same counter, so a request that is ignored shows as an
    // unchanged count.
    ++answers;
    // Read inside the callback, because the later raise moves the bankroll again. It catches the
    // balance with the stakes taken and any Ace Plus win already booked.
    bankrollAtDeal = Bankroll();
    deal = std::move(response);
  }
  void OnResponse(ThreeCardBlackjackEndGameResponse response) override {
    ++answers;
    end = std::move(response);
  }

  // The player's three cards, then the dealer's, in draw order.
  void Stack(const std::vector<int>& cards) {
    world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(cards)));
  }

  // Must stay above server: members are built in the order they are declared, and the server's
  // initializer already uses the world.
  testing::TestWorld world;
  ThreeCardBlackjackServer server;
  int answers = 0;
  Money bankrollAtDeal;
  // Both answers start unset, so a test can tell a refused request from an answer full of zeros.
  std::optional<ThreeCardBlackjackStartGameResponse> deal;
  std::optional<ThreeCardBlackjackEndGameResponse> end;
};

TEST(ThreeCardBlackjackServer, StackedRoundsNetTheirPays) {
  struct Case {
    const char* name;
    std::vector<int> cards;
    Money acePlus;
    bool play;
    Money net;         // over the round, ante 10
    // The win without its stake: 10 at 25 to 1 is told as 250, while the bankroll receives 260.
    Money acePlusWin;  // as told at the deal
    Money atDeal;      // the bankroll's change at the deal
    BlackjackResult result;
    // Winnings only, without the returned stakes. A line that loses and a line that pushes both
    // read 0, so the net column is what tells them apart.
    Money anteWin, playWin;
    // Judged from the dealer's cards alone, so it is true in the fold rows too.
    bool qualified;
  };
  // The first row traced: 1000 less 10 and 10, plus 260 for the Ace Plus, is 1240 at the deal, a
  // change of 240. The play takes 10 more, then both lines return 20 each: 1270, a net of 270.
  const Case cases[] = {
      // Ace-ace-king pays 25 to 1 at the deal; A-K beats the dealer's three-card 19 on both lines.
      {"AAT and a blackjack against 19",
       {0, 2, 49, 36, 26, 7},
       10,
       true,
       270,
       250,
       240,
       BlackjackResult::WIN,
       10,
       10,
       true},
      // Dealer 6-5-5 counts 16: a player blackjack takes the ante even money, the play comes back.
      {"blackjack against an unqualified dealer",
       {1, 46, 12, 21, 19, 18},
       0,
       true,
       10,
       0,
       -10,
       BlackjackResult::WIN,
       10,
       0,
       false},
      {"fold", {0, 2, 49, 36, 26, 7}, 0, false, -10, 0, -10, BlackjackResult::LOSE, 0, 0, true},
      {"two blackjacks",
       {C(14, 's'), C(13, 's'), C(2, 'c'), C(14, 'h'), C(12, 'h'), C(3, 'd')},
       0,
       true,
       10,
       0,
       -10,
       BlackjackResult::WIN,
       10,
       0,
       true},
      {"19 against an unqualified 16",
       {C(10, 's'), C(9, 's'), C(2, 's'), C(6, 'c'), C(5, 'h'), C(5, 'd')},
       0,
       true,
       0,
       0,
       -10,
       BlackjackResult::DRAW,
       0,
       0,
       false},
      {"20 ties a qualified 20",
       {C(10, 's'), C(10, 'c'), C(5, 's'), C(13, 's'), C(12, 's'), C(2, 'c')},
       0,
       true,
       0,
       0,
       -10,
       BlackjackResult::DRAW,
       0,
       0,
       true},
      {"15 loses to 18",
       {C(8, 's'), C(7, 's'), C(7, 'c'), C(10, 'h'), C(8, 'h'), C(5, 'd')},
       0,
       true,
       -20,
       0,
       -10,
       BlackjackResult::LOSE,
       0,
       0,
       true},
      {"three-card 21 beats 19",
       {C(7, 's'), C(7, 'c'), C(7, 'd'), C(10, 'h'), C(9, 'h'), C(5, 'h')},
       0,
       true,
       20,
       0,
       -10,
       BlackjackResult::WIN,
       10,
       10,
       true},
      {"Axx pays even money, then a fold",
       {C(14, 's'), C(2, 's'), C(3, 's'), C(10, 'h'), C(9, 'h'), C(5, 'h')},
       10,
       false,
       0,
       10,
       0,
       BlackjackResult::LOSE,
       0,
       0,
       true},
      {"no ace loses the Ace Plus",
       {C(2, 's'), C(3, 's'), C(4, 's'), C(10, 'h'), C(9, 'h'), C(5, 'h')},
       10,
       false,
       -20,
       0,
       -20,
       BlackjackResult::LOSE,
       0,
       0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    table.Stack(c.cards);
    table.server.RequestStartGame(10, c.acePlus);
    table.server.RequestRaise(c.play);
    // Stops the case here if either answer is missing, since the checks below dereference both
    // optionals.
    ASSERT_TRUE(table.deal && table.end);
    EXPECT_EQ(Bankroll() - 1000, c.net);
    EXPECT_EQ(table.bankrollAtDeal - 1000, c.atDeal);
    EXPECT_EQ(table.deal->acePlusWinMoney, c.acePlusWin);
    EXPECT_EQ(table.end->result, c.result);
    EXPECT_EQ(table.end->anteWinMoney, c.anteWin);
    EXPECT_EQ(table.end->playWinMoney, c.playWin);
    EXPECT_EQ(table.end->isDealerQualified, c.qualified);
    EXPECT_EQ(table.end->isDraw, c.result == BlackjackResult::DRAW);
    // Ties the balance to the ledger: the starting 1000 plus the booked net must give the bankroll
    // exactly. A payment made to one and not the other fails here even when the answers look
    // right.
    EXPECT_EQ(Bankroll(), Money(1000) + BankrollLedger::Get().Net()) << "a bankroll write skipped the books";
  }
}

TEST(ThreeCardBlackjackServer, TheDealAnswersTheCardsTheAcePlusAndTheLitHand) {
  Table table;
  table.Stack({0, 2, 49, 36, 26, 7});
  table.server.RequestStartGame(10, 10);
  ASSERT_TRUE(table.deal);
  EXPECT_EQ(table.deal->listUserCard, (std::vector<int>{0, 2, 49}));
  EXPECT_EQ(table.deal->listDealerCard, (std::vector<int>{36, 26, 7}));
  EXPECT_EQ(table.deal->acePlusWinType, AcePlus::AAT);
  // The Ace Plus type is carried twice, on the deal and inside the hand's rank, and the two must
  // agree.
  EXPECT_EQ(table.deal->userHandRank.acePlusWinType, AcePlus::AAT);
  EXPECT_EQ(table.deal->acePlusBetMoney, 10);
  EXPECT_TRUE(table.deal->userHandRank.isBlackjack);
  // Ace-ace is the first pair and counts 12. Each ace then makes a blackjack with the king, and
  // the third pair does not displace the equal second one.
  EXPECT_EQ(table.deal->userHandRank.Cards, (std::vector<int>{0, 49}));  // A♠ K♣: the second pair is kept
  table.server.RequestRaise(true);
  ASSERT_TRUE(table.end);
  EXPECT_EQ(table.end->dealerHandRank.point, 19);
  EXPECT_EQ(table.end->dealerHandRank.Cards, (std::vector<int>{36, 26, 7}));
}

// The candidates are the three pairs, in order first-second, first-third, second-third, and all
// three cards together. With T 9 9 the first two pairs both count 19, and the later one is the one
// reported, which decides the cards that light up.
TEST(ThreeCardBlackjackServer, TheBestOfFourHandsKeepsTheSecondPairAtEqualValues) {
  struct Case {
    const char* name;
    std::vector<int> cards;
    // An ace counts 11 or 1, whichever serves the hand: A 6 A is 11 + 6 + 1 = 18, better than the
    // 17 of either ace with the six.
    int point;
    bool blackjack;
    // The cards that make the value, in the order they were dealt; the comparison is
    // order-sensitive.
    std::vector<int> lit;
  };
  const int t = C(10, 's');
  const Case cases[] = {
      {"T 9 9: both 19, the second pair kept", {t, C(9, 's'), C(9, 'c')}, 19, false, {t, C(9, 'c')}},
      {"7 7 7: the three make 21", {C(7, 's'), C(7, 'c'), C(7, 'd')}, 21, false, {C(7, 's'), C(7, 'c'), C(7, 'd')}},
      {"A K 5: the blackjack stays", {C(14, 's'), C(13, 'c'), C(5, 'd')}, 21, true, {C(14, 's'), C(13, 'c')}},
      {"A 5 K: a later blackjack", {C(14, 's'), C(5, 'd'), C(13, 'c')}, 21, true, {C(14, 's'), C(13, 'c')}},
      {"T T 5: the three bust", {t, C(10, 'c'), C(5, 'd')}, 20, false, {t, C(10, 'c')}},
      {"A 6 A: the three count 18",
       {C(14, 's'), C(6, 'c'), C(14, 'd')},
       18,
       false,
       {C(14, 's'), C(6, 'c'), C(14, 'd')}},
      {"6 5 5: 16", {C(6, 'c'), C(5, 'h'), C(5, 'd')}, 16, false, {C(6, 'c'), C(5, 'h'), C(5, 'd')}},
      {"8 9 T: the third pair", {C(8, 'c'), C(9, 'h'), t}, 19, false, {C(9, 'h'), t}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ThreeCardBlackjackHandRank rank = ThreeCardBlackjackServer::GetHandRank(c.cards);
    EXPECT_EQ(rank.point, c.point);
    EXPECT_EQ(rank.isBlackjack, c.blackjack);
    EXPECT_EQ(rank.Cards, c.lit);
  }
  // Index 6 is the "6 5 5" row, so a row added above it would change what is checked. Its 16 is
  // the highest value that does not qualify.
  EXPECT_FALSE(ThreeCardBlackjackServer::IsDealerQualified(ThreeCardBlackjackServer::GetHandRank(cases[6].cards)));
  // The other side of the limit: ace-six makes 17, while all three cards make only 12, so the pair
  // is what qualifies the dealer.
  EXPECT_TRUE(ThreeCardBlackjackServer::IsDealerQualified(
      ThreeCardBlackjackServer::GetHandRank(std::vector<int>{C(14, 's'), C(6, 'c'), C(5, 'd')})));
}

// A play the bankroll does not cover is refused: the stake is never taken on credit.
TEST(ThreeCardBlackjackServer, PlayIsRefusedWhenTheBankrollIsShortAndTheFoldStays) {
  // The ante takes the whole bankroll, so nothing is left for a play bet of the same size.
  Table table(5000);
  table.Stack({0, 2, 49, 36, 26, 7});
  table.server.RequestStartGame(5000, 0);
  EXPECT_EQ(Bankroll(), 0);
  table.server.RequestRaise(true);
  EXPECT_FALSE(table.end);
  EXPECT_EQ(Bankroll(), 0);
  // The refusal must leave the round at the decision, or the fold below would be ignored and the
  // hand could never end.
  EXPECT_EQ(table.server.GetCurrentRound(), ThreeCardBlackjackRound::Decide);
  table.server.RequestRaise(false);
  ASSERT_TRUE(table.end);
  EXPECT_EQ(Bankroll(), 0);
}

TEST(ThreeCardBlackjackServer, RequestsOutOfTurnBookNothing) {
  Table table;
  // No deal has been made yet, so there is no decision to answer.
  table.server.RequestRaise(true);
  EXPECT_EQ(table.answers, 0);
  table.Stack({0, 2, 49, 36, 26, 7});
  table.server.RequestStartGame(10, 10);
  const Money afterDeal = Bankroll();
  // A second deal during the decision must neither take new stakes nor replace the cards already
  // dealt.
  table.server.RequestStartGame(10, 10);
  EXPECT_EQ(table.answers, 1);
  EXPECT_EQ(Bankroll(), afterDeal);
  table.server.RequestRaise(true);
  const Money afterPlay = Bankroll();
  // The round has ended, so neither a repeated play nor a late fold may pay or charge again. The
  // count of 2 is one deal and one end.
  table.server.RequestRaise(true);
  table.server.RequestRaise(false);
  EXPECT_EQ(table.answers, 2);
  EXPECT_EQ(Bankroll(), afterPlay);
}

TEST(ThreeCardBlackjackServer, FreeChipsAreTheAnteAndTheAdvertisementsChips) {
  Table table;
  UserController::GetInstance().LastBet(0, 40);
  const auto grant = [&table] {
    // Read afresh on each call, so the stakes taken by the deal between the two grants do not
    // enter the difference.
    const Money before = Bankroll();
    table.server.RequestGetMoneyAfterWatchAds();
    return Bankroll() - before;
  };
  EXPECT_EQ(grant(), 40 + 3109);  // before any hand: the stored last bet
  table.server.RequestStartGame(25, 5);
  // The ante of the current round replaces the stored 40, even while the hand is still undecided.
  EXPECT_EQ(grant(), 25 + 3109);  // the Ace Plus adds nothing
}

// Every three-card hand of one deck.
template <typename Visit>
void EveryHand(Visit&& visit) {
  // Visits each combination once, not each order: 52 x 51 x 50 / 6 = 22,100 hands.
  testing::ForEachHand<3>([&](std::span<const int> hand) { visit(hand); });
}

TEST(ThreeCardBlackjackServer, AcePlusCountsAndReturnOverEveryHand) {
  std::map<AcePlus, int> counts;
  int64_t returned = 0;
  EveryHand([&](std::span<const int> hand) {
    const AcePlus type = ThreeCardBlackjackServer::GetAcePlusType(hand);
    ++counts[type];
    // Adds the returned stake to the pay, so a 25 to 1 win counts 26 units. A hand without an ace
    // returns nothing.
    if (type != AcePlus::No_Ace) returned += ThreeCardBlackjackServer::AcePlusPay(type) + 1;
  });
  // The counts follow from 4 aces, 16 ten-valued cards and 32 others: AAT is 6 pairs of aces x 16
  // = 96, and ATT is 4 x 120 = 480. Together they make all 22,100 hands.
  const std::pair<AcePlus, int> expected[] = {{AcePlus::AAA, 4},       {AcePlus::AAT, 96},   {AcePlus::AAx, 192},
                                              {AcePlus::ATT, 480},     {AcePlus::ATx, 2048}, {AcePlus::Axx, 1984},
                                              {AcePlus::No_Ace, 17296}};
  for (const auto& [type, count] : expected) EXPECT_EQ(counts[type], count) << static_cast<int>(type);
  EXPECT_NEAR(static_cast<double>(returned) / 22100, 0.97249, 5e-6);
}

// A hand's value as one key: its point, a blackjack above every 21.
int Key(const BlackjackHandRank& rank) { return rank.isBlackjack ? 22 : rank.point; }

TEST(ThreeCardBlackjackServer, HandCountsOverEveryHandInEveryOrder) {
  std::map<int, int> byKey;
  int qualified = 0;
  EveryHand([&](std::span<const int> hand) {
    std::array<int, 3> order = {hand[0], hand[1], hand[2]};
    const ThreeCardBlackjackHandRank rank = ThreeCardBlackjackServer::GetHandRank(order);
    // The first order was ranked above, so the loop covers the other five. That takes a hand that
    // starts in ascending order, since next_permutation stops after the last one. Only the value
    // is compared, because the lit cards may differ between orders at a tie.
    while (std::next_permutation(order.begin(), order.end())) {
      const ThreeCardBlackjackHandRank other = ThreeCardBlackjackServer::GetHandRank(order);
      ASSERT_EQ(Key(other), Key(rank)) << order[0] << " " << order[1] << " " << order[2];
    }
    ++byKey[Key(rank)];
    if (ThreeCardBlackjackServer::IsDealerQualified(rank)) ++qualified;
  });
  // The 2,624 blackjacks are the hands with an ace and a ten-valued card, the AAT, ATT and ATx
  // counts of the Ace Plus: 96 + 480 + 2,048.
  const std::pair<int, int> expected[] = {{22, 2624}, {21, 1532}, {20, 6304}};  // blackjack, 21, 20
  for (const auto& [key, count] : expected) EXPECT_EQ(byKey[key], count) << key;
  EXPECT_EQ(qualified, 18492);
}

// Always playing, over all 22,100 x 18,424 deals: for each player hand the dealer hands of the
// other 49 cards, by value, counted by inclusion and exclusion of the cards they share.
TEST(ThreeCardBlackjackServer, AlwaysPlayingReturnsOverEveryDeal) {
  // Keys run from 0 to 22, the top one being the blackjack, so a key can index the arrays
  // directly.
  constexpr int kKeys = 23;
  using Counts = std::array<int64_t, kKeys>;
  Counts all{};
  std::vector<Counts> byCard(52, Counts{});
  std::vector<Counts> byPair(52 * 52, Counts{});
  // Each hand is kept with its key for the second pass, which can start only when the three tables
  // are complete.
  std::vector<std::pair<std::array<int, 3>, int>> hands;
  EveryHand([&](std::span<const int> hand) {
    const int key = Key(ThreeCardBlackjackServer::GetHandRank(hand));
    hands.push_back({{hand[0], hand[1], hand[2]}, key});
    ++all[key];
    for (int i = 0; i < 3; ++i) {
      ++byCard[hand[i]][key];
      // A pair is stored under its earlier card x 52 plus its later one. The lookups below use the
      // same order, so a given pair must come in the same order in every hand.
      for (int j = i + 1; j < 3; ++j) ++byPair[hand[i] * 52 + hand[j]][key];
    }
  });
  // The result in antes, with the play bet equal to the ante. Against an unqualified dealer, or
  // blackjack against blackjack, the player's blackjack wins the ante alone; other hands get their
  // stakes back.
  const auto net = [](int player, int dealer) {
    if (dealer <= ThreeCardBlackjackServer::kDealerQualifiesAbove || (player == 22 && dealer == 22)) {
      return player == 22 ? 1 : 0;
    }
    return player > dealer ? 2 : player == dealer ? 0 : -2;
  };
  int64_t sum = 0;
  int64_t deals = 0;
  for (const auto& [cards, key] : hands) {
    const auto [a, b, c] = cards;
    for (int d = 0; d < kKeys; ++d) {
      // Hands holding two of the player's cards were subtracted twice, so they are added back
      // once. The last term removes the one hand holding all three, the player's own, which sits
      // under its own key. Over all keys: 22,100 - 3 x 1,275 + 3 x 50 - 1 = 18,424, the three-card
      // hands of the other 49 cards.
      const int64_t apart = all[d] - byCard[a][d] - byCard[b][d] - byCard[c][d] + byPair[a * 52 + b][d] +
                            byPair[a * 52 + c][d] + byPair[b * 52 + c][d] - (d == key ? 1 : 0);
      sum += apart * net(key, d);
      deals += apart;
    }
  }
  // 22,100 x 18,424. A wrong total here means the counting is off, whatever the return below says.
  EXPECT_EQ(deals, 407'170'400);
  // In antes per deal: on an ante of 10, playing every hand loses about 2.48 on average.
  EXPECT_NEAR(static_cast<double>(sum) / static_cast<double>(deals), -0.2483, 5e-5);
}

}  // namespace
}  // namespace baize
