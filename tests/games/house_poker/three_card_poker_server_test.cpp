// Three Card Poker through its server alone, on stacked decks: pair plus and the ante bonus at the
// deal, the play bet against the dealer's qualification, the fold, the six-card bonus on both
// hands' cards, the jackpot class of the player's three with the dealer's first two, the free
// chips, and every three-card hand through the deal.
#include "games/house_poker/three_card_poker/three_card_poker_server.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "cards/three_card_hand_ranker.h"
#include "shell/user_controller.h"
#include "tablekit/table_settings.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

constexpr GameType kGame = GameType::THREE_CARD_POKER;

// The table's side: records every answer, and books the jackpot when the decision's answer arrives.
struct PokerTable final : ThreeCardPokerListener, testing::StackedTable {
  // The base StackedTable is built before the members, so world already exists when the server
  // takes it. The server gets this table as its listener and answers through the two OnResponse
  // overloads.
  PokerTable() : server(*world, *this) {}

  void OnResponse(ThreeCardPokerDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(ThreeCardPokerResultResponse response) override {
    ++answers;
    // The jackpot class is read while the decision is being answered; before that the server
    // reports None, even with the cards already dealt.
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    result = std::move(response);
  }

  // Deals the cards (the player's three, the dealer's three, the unused seventh) with the fee.
  void Deal(std::string_view cards, Money pairPlus = 0, Money sixCard = 0) {
    // The deck is stacked before the game starts, so the deal draws the named cards. The fee comes
    // out of the bankroll here and not through the start request, which is why the expected
    // changes carry an extra 2.
    StackDeck(cards);
    TakeJackpotFee();
    server.RequestStartGame(kAnte, pairPlus, sixCard);
  }

  static constexpr int kAnte = 10;
  ThreeCardPokerServer server;
  int answers = 0;
  std::optional<ThreeCardPokerDealResponse> deal;
  std::optional<ThreeCardPokerResultResponse> result;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

TEST(ThreeCardPokerServer, PairPlusAndTheAnteBonusPayAtTheDealOnThePlayersThree) {
  struct Case {
    const char* name;
    const char* cards;
    int pairPlus;
    // Zero stands both for a lost bet and for no bet; the pairPlus stake tells the two apart.
    int pairPlusWin;  // net, by the default table
    int anteBonus;    // ante 10
  };
  // The wins follow from the stake of 5 and the ante of 10: suited A-K-Q pays 50 to 1 for 250 and
  // five antes for 50, while suited A-2-3 pays 40 to 1 for 200 with the same bonus. A flush wins 4
  // to 1 but lies below the straight, where the ante bonus begins.
  const Case cases[] = {
      {"suited A-K-Q", "Ah Kh Qh 2c 7d 9s 4c", 5, 250, 50},
      {"suited A-2-3, a straight flush", "Ah 2h 3h 2c 7d 9s 4c", 5, 200, 50},
      {"three of a kind", "7s 7h 7d 2c Jd 9s 4c", 5, 125, 40},
      {"a straight", "4s 5h 6d 2c Jd 9s 4c", 5, 25, 10},
      {"a straight without pair plus", "Qs Kh Ad 2c Jd 9s 4c", 0, 0, 10},
      {"a flush pays pair plus but no ante bonus", "2h 7h 9h 2c Jd 9s 4c", 5, 20, 0},
      {"a pair", "9s 9h 2d 2c Jd 8s 4c", 5, 5, 0},
      {"high card loses pair plus", "Kh 9c 5d 2c Jd 8s 4c", 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, c.pairPlus);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_EQ(table.deal->pairPlus.win, Money(c.pairPlusWin));
    EXPECT_EQ(table.deal->anteBonus, Money(c.anteBonus));
    EXPECT_EQ(table.deal->pairPlus.stake, Money(c.pairPlus));
    // The win is reported without the stake, so a winning bet gives back both and a losing one
    // nothing.
    const int pairPlusBack = c.pairPlusWin > 0 ? c.pairPlus + c.pairPlusWin : 0;
    // The ante is still at risk here, as no decision has been made. For suited A-K-Q the change is
    // -2 - 10 - 5 + 255 + 50 = 288, and for the losing high card it is -17.
    EXPECT_EQ(Bankroll() - before, Money(-2 - 10 - c.pairPlus + pairPlusBack + c.anteBonus));
    table.ExpectBooked();
  }
}

TEST(ThreeCardPokerServer, TheDecisionSettlesTheAnteAndPlayAgainstTheDealersQueenHigh) {
  struct Case {
    const char* name;
    const char* cards;
    bool play;
    int pairPlus, sixCard;
    int net;  // of the whole hand, ante 10, the fee left out
    int anteWin, playWin, sixCardWin;
    bool qualified, draw;
  };
  // Each net is the sum of the bets: the first case is 10 on the ante, 10 on the play and 5 on
  // pair plus, less the 5 lost on six cards, so 20. The folded flush is -10 + 75 = 65, and the
  // last fold is -10 + 250 + 50 = 290. A fold answers with the dealer qualified even against nine
  // high, so that flag says something about the dealer's cards only after a play.
  const Case cases[] = {
      {"kings over queen high, pair plus and six-card", "Ks Kh 4d Qc 8d 3s 2c", true, 5, 5, 20, 10, 10, 0, true, false},
      {"a dealer's jack high: the ante wins, the play comes back", "Ts 7h 2d Jc 8d 3s 2c", true, 0, 0, 10, 10, 0, 0,
       false, false},
      {"the same when the unqualified dealer holds the better hand", "9s 5h 2d Jh 8d 7s 2c", true, 0, 0, 10, 10, 0, 0,
       false, false},
      {"equal hands against a qualified dealer", "Ks 9h 5d Kc 9d 5s 2c", true, 0, 0, 0, 0, 0, 0, true, true},
      {"beaten by a qualified dealer", "Qh 8c 3d Kc 9d 5s 2c", true, 0, 0, -20, 0, 0, 0, true, false},
      {"a fold keeps the six-card flush", "2h 5h 9c Kh 7h 3h 2c", false, 0, 5, 65, 0, 0, 75, true, false},
      {"a fold with equal hands is no draw", "Ks 9h 5d Kc 9d 5s 2c", false, 0, 0, -10, 0, 0, 0, true, false},
      {"a fold keeps pair plus and the ante bonus", "Ah Kh Qh 2c 7d 9s 4c", false, 5, 0, 290, 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, c.pairPlus, c.sixCard);
    table.server.RequestPlay(c.play);
    ASSERT_TRUE(table.result.has_value());
    const ThreeCardPokerResultResponse& r = *table.result;
    EXPECT_EQ(Bankroll() - before, Money(c.net - 2));
    EXPECT_EQ(r.anteWin, Money(c.anteWin));
    EXPECT_EQ(r.betWin, Money(c.playWin));
    EXPECT_EQ(r.sixCardWin, Money(c.sixCardWin));
    EXPECT_EQ(r.isDealerQualified, c.qualified);
    // The two cases with K-9-5 on both sides hold the same cards and differ only in the decision:
    // equal hands are a draw when played and a plain loss of the ante when folded.
    EXPECT_EQ(r.IsDraw(), c.draw);
    EXPECT_EQ(!r.isFold, c.play);
    EXPECT_EQ(r.sixCard.hand.listCard.empty(), c.sixCard == 0) << "the six-card hand only with a stake";
    table.ExpectBooked();
  }
}

TEST(ThreeCardPokerServer, TheJackpotIsThePlayersThreeWithTheDealersFirstTwoAndOnlyAfterPlay) {
  struct Case {
    const char* cards;
    bool play;
    PokerJackpotType type;
  };
  // The first case makes its flush from 2h 7h 9h with Jh 3h. The third puts the fifth heart in the
  // dealer's last card instead, so the five cards that count hold only four hearts.
  const Case cases[] = {
      {"2h 7h 9h Jh 3h Ks 4c", true, PokerJackpotType::Flush},
      {"2h 7h 9h Jh 3h Ks 4c", false, PokerJackpotType::None},
      {"2h 7h 9h Jh 3s Kh 4c", true, PokerJackpotType::None},  // the dealer's third card plays no part
      {"Qs Ks As Js Ts 2d 4c", true, PokerJackpotType::RoyalFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    PokerTable table;
    table.Deal(c.cards);
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "nothing before the decision";
    table.server.RequestPlay(c.play);
    EXPECT_EQ(table.jackpot, c.type);
    table.ExpectBooked();
  }
}

TEST(ThreeCardPokerServer, FreeChipsAreTheAnteOrTheLastBetBeforeAnyHandWithTheReward) {
  PokerTable table;
  // This is set after the table is built and before any hand, when the server has no ante of its
  // own to count on.
  UserController::GetInstance().LastBet(0, 42);
  EXPECT_TRUE(table.server.IsFirstPlayGame());
  // Both figures lie 3,109 above the bet they count on: 3,109 + 42 = 3,151 here, and 3,109 + 10 =
  // 3,119 once a hand with an ante of 10 has been dealt. Had the second grant followed the new
  // last bet of 50, it would have given 3,159.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3151));
  EXPECT_FALSE(table.server.IsFirstPlayGame()) << "the grant takes the last bet as the ante";
  UserController::GetInstance().LastBet(0, 50);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3151)) << "and counts on it from then on";
  table.Deal("Ks Kh 4d Qc 8d 3s 2c");
  EXPECT_FALSE(table.server.IsFirstPlayGame());
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3119));
  table.server.RequestPlay(false);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3119)) << "the ante is kept after the hand";
}

TEST(ThreeCardPokerServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  PokerTable table;
  // The counter and the bankroll are read just before the request, so answers and bookings from
  // earlier steps don't count. The request is a callable, which lets one check serve deals, plays
  // and folds.
  const auto ignored = [&table](const char* name, auto request) {
    SCOPED_TRACE(name);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("a play before any deal", [&] { table.server.RequestPlay(true); });
  table.Deal("Ks Kh 4d Qc 8d 3s 2c");
  // The refused deal names a real ante of 10, so booking it by mistake would show in the bankroll.
  ignored("a second deal over the hand", [&] { table.server.RequestStartGame(10, 0, 0); });
  table.server.RequestPlay(true);
  ignored("a second play", [&] { table.server.RequestPlay(true); });
  ignored("a fold after the play", [&] { table.server.RequestPlay(false); });
  // The play has settled the hand and put the server back at Entry, the round from which a new
  // deal is accepted.
  EXPECT_EQ(table.server.GetCurrentRound(), ThreeCardPokerRound::Entry);
}

TEST(ThreeCardPokerServer, TheDealerQualifiesInExactlyTheThreeCardSetsOfQueenHighOrBetter) {
  int qualified = 0;
  testing::ForEachHand<3>([&](std::span<const int> three) {
    // The ranker's strength is first turned into the value that IsDealerQualified takes; the two
    // scales are not interchangeable.
    const int value = cards::ThreeCardStrengthValue(cards::ThreeCardStrengthOf(three.first<3>()));
    qualified += ThreeCardPokerServer::IsDealerQualified(value) ? 1 : 0;
  });
  // The other 6,720 sets do not qualify. Each of them meets C(49,3) = 18,424 hands of the player,
  // which gives the 123,809,280 unqualified deals counted in the last test.
  EXPECT_EQ(qualified, 15'380) << "of 22,100";
}

// Every three-card hand dealt to the player through the server, under each pair plus table: the
// nets are the tables' own, so the server passes the player's three and pays by the table chosen.
TEST(ThreeCardPokerServer, EveryPlayersThreePaysPairPlusByTheChosenTableAndTheAnteBonus) {
  PokerTable table;
  // One table plays all 5 x 22,100 hands at 2 units each, 221,000 in stakes, so the bankroll
  // cannot run dry even if every bet lost.
  UserController::GetInstance().BankRoll(1'000'000);
  // Each figure is the player's net over 22,100 bets of one unit: -1,708 is a loss of about 7.73
  // per cent.
  constexpr std::array<int, kThreeCardTableCount> kNet = {-1708, -1568, -1452, -968, -928};
  for (int index = 0; index < kThreeCardTableCount; ++index) {
    SCOPED_TRACE(index);
    // The same server stays in use across the tables, so it has to pick up the stored choice after
    // it was built.
    StoreThreeCardTable(kGame, index);
    int net = 0;
    int anteBonus = 0;
    testing::ForEachHand<3>([&](std::span<const int> three) {
      // A fresh source for each hand names only the player's three. The dealer's cards don't
      // matter, because pair plus and the ante bonus hang on the player's hand alone and the hand
      // is then folded.
      table.world->SetRandom(std::make_unique<testing::StackedRandom>(
          testing::StackedRandom::Dealing(std::vector<int>(three.begin(), three.end()))));
      table.server.RequestStartGame(1, 1, 0);
      // A win of zero means the unit was lost, hence -1; a pair at 1 to 1 adds 1.
      net += table.deal->pairPlus.win > 0 ? static_cast<int>(table.deal->pairPlus.win.ToDouble()) : -1;
      anteBonus += static_cast<int>(table.deal->anteBonus.ToDouble());
      // The fold closes the round. Without it the next start would be ignored, and table.deal
      // would still hold the previous hand's answer.
      table.server.RequestPlay(false);
    });
    EXPECT_EQ(net, kNet[static_cast<size_t>(index)]) << "per 22,100 units";
    EXPECT_EQ(anteBonus, 1'168) << "48 straight flushes x 5, 52 trips x 4, 720 straights";
  }
}

// Every deal of three cards to each side, 407,170,400 of them, played against the dealer: how
// often the dealer does not qualify, and how a played hand ends against one who does; then what
// always playing returns per unit on the ante and the play bet, the ante bonus included, and what
// playing only queen-six-four or better nets per ante. Optimised builds only: about a second.
#ifndef BAIZE_SANITIZE
TEST(ThreeCardPokerServer, EveryDealAgainstTheDealerCountsAsTheRulesSay) {
  // The vectors share one index, so entry i of each describes the same three cards.
  std::vector<uint64_t> masks;
  std::vector<int> strengths;
  std::vector<int> bonuses;
  testing::ForEachHand<3>([&](std::span<const int> three) {
    // Card ids run up to 51, so the bit must be shifted in a 64-bit value.
    masks.push_back((1ULL << three[0]) | (1ULL << three[1]) | (1ULL << three[2]));
    strengths.push_back(cards::ThreeCardStrengthOf(three.first<3>()));
    bonuses.push_back(ThreeCardPokerServer::AnteBonusMultiple(cards::ThreeCardStrengthValue(strengths.back())));
  });
  const size_t hands = masks.size();
  // Worked out once for each hand, because the loops below visit 22,100 x 22,100 pairs.
  std::vector<uint8_t> qualified(hands);
  for (size_t j = 0; j < hands; ++j) {
    qualified[j] = ThreeCardPokerServer::IsDealerQualified(cards::ThreeCardStrengthValue(strengths[j])) ? 1 : 0;
  }
  // The span points into the temporary that Cards returns, which lives until the end of this
  // statement; keeping the span for later would leave it dangling.
  const int queenSixFour = cards::ThreeCardStrengthOf(std::span<const int, 3>(testing::Cards("Qs 6h 4d").data(), 3));
  int64_t unqualified = 0, wins = 0, ties = 0, losses = 0, bonus = 0, queenSixFourNet = 0;
  for (size_t i = 0; i < hands; ++i) {
    int64_t u = 0, w = 0, t = 0, deals = 0;
    for (size_t j = 0; j < hands; ++j) {
      // Two hands that share a card cannot be dealt together. Such a pair gets 0 here, and the
      // products below then leave it out without a branch.
      const int64_t apart = (masks[i] & masks[j]) == 0 ? 1 : 0;
      const int64_t q = qualified[j];
      deals += apart;
      u += apart & (1 - q);
      w += apart & q & (strengths[i] > strengths[j] ? 1 : 0);
      t += apart & q & (strengths[i] == strengths[j] ? 1 : 0);
    }
    // What is neither unqualified, won nor tied is lost, so each possible deal falls in exactly
    // one of the four counts.
    const int64_t l = deals - u - w - t;
    unqualified += u;
    wins += w;
    ties += t;
    losses += l;
    bonus += deals * bonuses[i];
    // In antes: an unqualified dealer pays 1, a win 2, a loss costs 2 and a tie nothing, with the
    // bonus on top. A hand below the threshold folds for -1 a deal; it has no ante bonus to add,
    // since that starts at a straight.
    queenSixFourNet += strengths[i] >= queenSixFour ? u + 2 * w - 2 * l + deals * bonuses[i] : -deals;
  }
  const int64_t deals = unqualified + wins + ties + losses;
  EXPECT_EQ(deals, 407'170'400);
  EXPECT_EQ(unqualified, 123'809'280);
  EXPECT_EQ(wins, 97'417'516);
  EXPECT_EQ(ties, 279'840);
  EXPECT_EQ(losses, 185'663'764);
  // Two units are staked on each deal. An unqualified dealer returns 3 (the ante doubled, the play
  // bet back), a win 4, a tie 2 and a loss 0. With the bonus of 1,168 x 18,424 = 21,519,232 that
  // makes 783,176,816 out of 814,340,800, or 0.961731.
  const double returned = static_cast<double>(3 * unqualified + 4 * wins + 2 * ties + bonus);
  EXPECT_NEAR(returned / static_cast<double>(2 * deals), 0.961731, 5e-7) << "always playing, per unit staked";
  EXPECT_NEAR(100.0 * static_cast<double>(queenSixFourNet) / static_cast<double>(deals), -3.3730, 5e-5)
      << "queen-six-four or better, per cent of the ante";
}
#endif

}  // namespace
}  // namespace baize
