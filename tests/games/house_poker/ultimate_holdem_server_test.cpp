// Ultimate Texas Hold'em through its server alone, on stacked decks (player, dealer, board): the
// main bets against a qualified and an unqualified dealer, trips, bad beat, the six-card bonus,
// the jackpot after a fold, the hints and the free chips; and, in the optimised build, the pays
// and hints over every deal.
#include "games/house_poker/ultimate_holdem/ultimate_holdem_server.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/hand_strength.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;
using Action = UltimateTexasHoldemAction;

// The table's side: records every answer, and books the jackpot when the settlement arrives.
struct HoldemTable final : UltimateTexasHoldemListener, testing::StackedTable {
  // The base holding world is complete before the server member is built from it, and the server
  // reports back to this object.
  HoldemTable() : server(*world, *this) {}

  // The deal and the street answers are only counted. That is enough for the tests that check
  // whether a request was refused.
  void OnResponse(PokerDJStartGameModel) override { ++answers; }
  void OnResponse(BoardStreetAnswer) override { ++answers; }
  void OnResponse(UltimateTexasHoldemEndGameResponse response) override {
    ++answers;
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    end = std::move(response);
  }

  // Deals the cards with the stakes, then the decisions: C check, F fold, 1-4 a bet of so many antes.
  void Play(std::string_view cards, std::string_view decisions, Money ante = 10, Money trips = 0, Money badBeat = 0,
            Money sixCard = 0) {
    // No jackpot fee is taken here, so the expected bankrolls are made of stakes and returns
    // alone. Empty decisions leave the hand waiting before the flop.
    StackDeck(cards);
    server.RequestStartGame(ante, trips, badBeat, sixCard);
    Decide(decisions);
  }
  // One request is sent for each letter, whatever round the server is in, so a test can also send
  // one that must be refused. A character outside the set sends nothing.
  void Decide(std::string_view decisions) {
    for (const char decision : decisions) {
      if (decision == 'C') server.RequestCheck();
      if (decision == 'F') server.RequestFold();
      if (decision >= '1' && decision <= '4') server.RequestBet(decision - '0');
    }
  }

  UltimateTexasHoldemServer server;
  int answers = 0;
  // Stays empty until a hand is settled, which lets a test tell an unfinished hand from a settled
  // one.
  std::optional<UltimateTexasHoldemEndGameResponse> end;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

TEST(UltimateTexasHoldemServer, TheMainBetsPayByTheHandTheDealerAndTheBetMade) {
  struct Case {
    const char* name;
    const char* cards;  // player, dealer, board
    const char* decisions;
    Money ante;
    Money returned;  // by the main bets, stakes included
    bool qualified;
    CardHandCompareResult result;
  };
  // With an ante of 10 the first case returns 20 on the ante, the blind's 10 and 80 on the play
  // bet of 40, so 110. The 3x straight returns 10 + 20 + 60 = 90, because the ante only pushes
  // against a dealer without a pair. The flush at an ante of 5 returns 10 + 12.5 + 10 = 32.5,
  // written as 65 over 2 to keep the half.
  const Case cases[] = {
      {"4x two pair over a pair: the blind pushes", "Ks 9c Qh Qc Kd 9h 7d 4c 2s", "4", 10, 110, true,
       CardHandCompareResult::Win},
      {"3x straight over no pair: the ante pushes, the blind pays 1 to 1", "8s 6c Ah Jc Kd 9h 7d 5c 2s", "3", 10, 90,
       false, CardHandCompareResult::Win},
      {"1x flush over a pair: the blind pays 3 to 2", "Ad 3d Qh Qc Kd 9d 5c 7d 2s", "CC1", 10, 65, true,
       CardHandCompareResult::Win},
      {"the half of a 3 to 2 blind stays", "Ad 3d Qh Qc Kd 9d 5c 7d 2s", "CC1", 5, Money(65) / Money(2), true,
       CardHandCompareResult::Win},
      {"2x after the flop, a pair loses to two pair: nothing back", "Qh Qc Ks 9c Kd 9h 7d 4c 2s", "C2", 10, 0, true,
       CardHandCompareResult::Lose},
      {"king high loses to ace high, who does not qualify: the ante comes back", "Ks 8c Ah Jc Qd 9h 7d 5c 2s", "4", 10,
       10, false, CardHandCompareResult::Lose},
      {"both play the board: ante, blind and play come back", "2c 3c 2h 3h Ad Kh Qd Jc Ts", "4", 10, 60, true,
       CardHandCompareResult::Draw},
      {"a fold loses ante and blind", "Ks 9c Qh Qc Kd 9h 7d 4c 2s", "CCF", 10, 0, true, CardHandCompareResult::Win},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    table.Play(c.cards, c.decisions, c.ante);
    ASSERT_TRUE(table.end.has_value());
    // The blind equals the ante, hence the doubling. The play money depends on the decision: 40
    // for a 4x bet on an ante of 10, and zero after a fold.
    const Money staked = c.ante * 2 + table.end->playMoney;
    EXPECT_EQ(table.Payouts(), c.returned);
    EXPECT_EQ(Bankroll(), Money(1000) - staked + c.returned);
    EXPECT_EQ(table.end->isDealerQualified, c.qualified);
    // The result compares the two hands and takes no account of the decision: the folded two pair
    // still reads Win over the dealer's queens although its bets are lost.
    EXPECT_EQ(table.end->result, c.result);
    EXPECT_EQ(table.server.Round(), UltimateTexasHoldemRound::Entry);
    EXPECT_EQ(table.jackpot, PokerJackpotType::None);
    table.ExpectBooked();
  }
}

TEST(UltimateTexasHoldemServer, TripsPaysOnThePlayersHandEvenAfterAFoldAndBadBeatOnTheLosingHand) {
  struct Case {
    const char* name;
    const char* cards;
    const char* decisions;
    Money trips;
    Money badBeat;
    // Despite its name this index also picks the trips table; the last case relies on that for its
    // 5 to 1.
    int badBeatTable;
    Money tripsBack;    // stake and win
    Money badBeatBack;  // stake and win
  };
  // The amounts back include the stake: a full house at 8 to 1 on 5 gives 45, and quads beaten at
  // 500 to 1 give 2,505. Bad beat looks at the losing hand of either side and needs at least trips
  // there, so two pair beaten by trips pays nothing, and neither does a tie, which has no loser.
  const Case cases[] = {
      {"fold with a full house: trips 8 to 1", "7s 3c Ah Ac Kd Kh 7d 7c 2s", "CCF", 5, 5, 1, 45, 0},
      {"quads under a straight flush: 500 to 1 on the player's quads", "9s 2c Qh Kh 9h Th Jh 9c 9d", "CC1", 0, 5, 1, 0,
       2505},
      {"a straight flush over quads: 500 to 1 on the dealer's", "Qh Kh 9s 2c 9h Th Jh 9c 9d", "CC1", 0, 5, 1, 0, 2505},
      {"trips under a straight: 9 to 1", "Ks Kd 7h 8h 5h 6d 9c Kc 2s", "CC1", 5, 5, 1, 20, 50},
      {"a straight under a full house: 20 to 1", "7c 8c 9h 6h 5h 6d 9c 9s 2s", "CC1", 5, 5, 1, 25, 105},
      {"trips over two pair: no bad beat", "9h 9d Kd 6h 5h 6d 9c Ks 2s", "CC1", 0, 5, 1, 0, 0},
      {"a tie of full houses: no bad beat", "2c 3c 2h 3h 5h 5d 5c Ks Kd", "CC1", 0, 5, 1, 0, 0},
      {"a straight flush under a higher one, table 1", "4h 2c 9h 2d 5h 6h 7h 8h Ac", "CC1", 0, 1, 1, 0, 7501},
      {"the same, table 2", "4h 2c 9h 2d 5h 6h 7h 8h Ac", "CC1", 0, 1, 2, 0, 10001},
      {"a straight, trips table 2: 5 to 1", "8s 6c Ah Jc Kd 9h 7d 5c 2s", "CC1", 5, 0, 2, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    UltimateHoldemSettings settings;
    settings.tripsTable = c.badBeatTable;
    settings.badBeatTable = c.badBeatTable;
    // The settings reach the server through the store, so they must be written before the hand is
    // played.
    settings.Store();
    table.Play(c.cards, c.decisions, 10, c.trips, c.badBeat);
    ASSERT_TRUE(table.end.has_value());
    // A lost bet and an absent one both report a win of zero and give nothing back. Otherwise the
    // stake is added, since the win is reported without it.
    const auto back = [](const Money& win, const Money& stake) { return win > 0 ? win + stake : Money(0); };
    EXPECT_EQ(back(table.end->tripsWin, c.trips), c.tripsBack);
    EXPECT_EQ(back(table.end->badBeatWin, c.badBeat), c.badBeatBack);
    EXPECT_EQ(table.end->badBeatHand.listCard.empty(), c.badBeatBack == 0) << "named only when it pays";
    table.ExpectBooked();
  }
}

TEST(UltimateTexasHoldemServer, TheSixCardBetPlaysTheHoleCardsWithFourOfTheBoardAndTheJackpotPaysAfterAFold) {
  struct Case {
    const char* name;
    const char* cards;
    Money back;  // by the six-card bet of 5, table 0
    PokerJackpotType jackpot;
  };
  // In the first case the fourth board card makes three nines, and 7 to 1 on 5 with the stake
  // gives 40. In the second the fifth diamond is the river, which the six cards leave out, so a
  // flush over all seven cards still pays nothing here.
  const Case cases[] = {
      {"trips with the turn: 7 to 1 on the first table", "9s 9c 2h 3h Kd 4h 7d 9d 2s", 40, PokerJackpotType::None},
      {"a flush only with the river pays nothing", "Ad 3d Qh Qc Kd 9d 7c 5c 2d", 0, PokerJackpotType::None},
      {"a royal with the flop: the jackpot, folded or not", "Ah Kh 2c 3c Qh Jh Th 5c 6d", 5005,
       PokerJackpotType::RoyalFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    // Every case folds after two checks, so whatever is paid comes without the main bets.
    table.Play(c.cards, "CCF", 10, 0, 0, 5);
    ASSERT_TRUE(table.end.has_value());
    const SixCardBonusResult& six = table.end->sixCard;
    // Here winMoney includes the stake, unlike tripsWin and badBeatWin: 5,005 is 1,000 to 1 on 5
    // plus the 5 itself.
    EXPECT_EQ(six.winMoney, c.back);
    EXPECT_EQ(table.jackpot, c.jackpot);
    table.ExpectBooked();
  }
}

TEST(UltimateTexasHoldemServer, ARequestOutsideItsRoundOrABetOfAnotherMultipleDoesNothing) {
  struct Case {
    const char* name;
    const char* before;
    const char* request;
    UltimateTexasHoldemRound round;
  };
  // Together the cases fix which request belongs to which round: 2x only after the flop, no 3x
  // once the flop is shown, and no check when the whole board is out. After the 4x bet the hand is
  // already settled, so the second bet finds the server at Entry.
  const Case cases[] = {
      {"2x before the flop", "", "2", UltimateTexasHoldemRound::PreFlop},
      {"a fold before the flop", "", "F", UltimateTexasHoldemRound::PreFlop},
      {"3x with the flop shown", "C", "3", UltimateTexasHoldemRound::Flop},
      {"a check with the board shown", "CC", "C", UltimateTexasHoldemRound::River},
      {"2x with the board shown", "CC", "2", UltimateTexasHoldemRound::River},
      {"a second bet", "4", "1", UltimateTexasHoldemRound::Entry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    table.Play("Ks 9c Qh Qc Kd 9h 7d 4c 2s", c.before);
    // Read after the opening moves, so only the request under test can change the counter or the
    // bankroll.
    const int answers = table.answers;
    const Money before = Bankroll();
    table.Decide(c.request);
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.server.Round(), c.round);
  }
}

TEST(UltimateTexasHoldemServer, FreeChipsAreTwiceTheAnteOrBeforeAHandTheLastBetWithTwiceTheReward) {
  HoldemTable table;
  UserController::GetInstance().LastBet(0, 42);
  // Both figures are twice a sum with the same 3,109 in it: 2 x (3,109 + 42) = 6,302 from the last
  // bet, then 2 x (3,109 + 10) = 6,238 from the ante of 10.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(6302));
  table.Play("Ks 9c Qh Qc Kd 9h 7d 4c 2s", "4");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(6238)) << "the ante of the hand, kept after it";
  table.ExpectBooked();
}

TEST(UltimateTexasHoldemServer, HintsNeverHangOnTheOrderOfTheHoleCards) {
  struct Case {
    const char* name;
    const char* cards;  // two hole cards, then the board seen
    Action advice;
  };
  // Several pairs of cases sit on either side of a boundary: queen-nine raises and queen-eight
  // checks, threes raise and twos check. On the river a board that makes the hand by itself is not
  // judged alike throughout: its full house and its flush are called, while its two pair and its
  // straight are folded unless a hole card plays.
  const Case cases[] = {
      {"ace-two offsuit", "As 2c", Action::Raise},
      {"king-four offsuit", "Ks 4c", Action::Check},
      {"king-four suited", "Ks 4s", Action::Raise},
      {"queen-nine offsuit, the lowest queen raised", "Qs 9c", Action::Raise},
      {"queen-eight offsuit", "Qs 8c", Action::Check},
      {"jack-ten offsuit", "Js Tc", Action::Raise},
      {"two twos", "2s 2c", Action::Check},
      {"two threes", "3s 3c", Action::Raise},
      {"a nine paired with the flop, a two beside it", "2c 9d 9s 5h Kc", Action::Raise},
      {"twos paired with the flop", "2c 9d 2s 5h Kc", Action::Check},
      {"a pair on the flop alone", "3c 9d Ks 5h Kc", Action::Check},
      {"a four-flush with the ace of its suit", "Ah Ks 5h 8h 2h", Action::Raise},
      {"a four-flush whose suited hole card is a nine", "9h Ks 5h 8h 2h", Action::Check},
      {"the board's full house", "2c 3d Ks Kh Kc 5d 5h", Action::Call},
      {"the board's two pair, neither hole card pairing", "2c 3d Ks Kh 5c 5d 9h", Action::Fold},
      {"the board's straight, a hole card of its top rank plays", "9c 2d 5s 6h 7c 8d 9h", Action::Call},
      {"the board's straight alone", "Ac 2d 5s 6h 7c 8d 9h", Action::Fold},
      {"the board's flush alone", "Ac 2d 3h 6h 7h 8h Jh", Action::Call},
      {"nothing at all", "Ac 2d 3h 6s 7h 9c Jh", Action::Fold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> ids = Cards(c.cards);
    for (const bool swapped : {false, true}) {
      const int h0 = swapped ? ids[1] : ids[0];
      const int h1 = swapped ? ids[0] : ids[1];
      Action advice = Action::Check;
      // The number of cards selects the street: two before the flop, five on it, seven with the
      // full board. A case must have one of these lengths, or no hint is asked for and the initial
      // Check is what gets compared.
      if (ids.size() == 2) advice = UltimateTexasHoldemServer::HintPreFlop(h0, h1);
      // The span views the board part of ids, which outlives the call.
      if (ids.size() == 5) advice = UltimateTexasHoldemServer::HintFlop(h0, h1, std::span<const int, 3>(&ids[2], 3));
      if (ids.size() == 7) advice = UltimateTexasHoldemServer::HintRiver(h0, h1, std::span<const int, 5>(&ids[2], 5));
      EXPECT_EQ(advice, c.advice) << (swapped ? "swapped" : "as dealt");
    }
  }
}

TEST(UltimateTexasHoldemServer, TheHintOfTheDecisionPendingReadsTheCardsSeen) {
  HoldemTable table;
  // The empty decisions leave the first choice open, so Hint has a pending decision to answer for.
  table.Play("Qs 8c 2h 3h 8h 5h 6h 7h Ac", "");
  EXPECT_EQ(table.server.Hint(), Action::Check) << "queen-eight offsuit";
  table.Decide("C");
  EXPECT_EQ(table.server.Hint(), Action::Raise) << "a pair of eights with the flop, one of them a hole card";
  table.Decide("C");
  // The dealer's 2h 3h make a flush with the four hearts on the board, yet the advice is still to
  // call: it rests on the player's hole cards and the board only.
  EXPECT_EQ(table.server.Hint(), Action::Call) << "the pair still plays a hole card";
}

// Every deal, in the optimised build.

TEST(UltimateTexasHoldemServer, OverEverySevenCardSetTripsAndTheBlindPayAsTheirTablesSay) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "133 million hands: the optimised build walks them";
#endif
  // Counts in 64 bits, as they are later multiplied by the pays and summed.
  std::array<int64_t, 11> categories = {};
  // Each card starts above the one before it, so every set of seven comes up once, C(52,7) =
  // 133,784,560 in all. Each level keeps the state of the cards so far, and the innermost loop
  // adds just one card to six already taken in.
  for (int a = 0; a < 52; ++a) {
    const cards::HandState sa = cards::HandState().With(a);
    for (int b = a + 1; b < 52; ++b) {
      const cards::HandState sb = sa.With(b);
      for (int c = b + 1; c < 52; ++c) {
        const cards::HandState sc = sb.With(c);
        for (int d = c + 1; d < 52; ++d) {
          const cards::HandState sd = sc.With(d);
          for (int e = d + 1; e < 52; ++e) {
            const cards::HandState se = sd.With(e);
            for (int f = e + 1; f < 52; ++f) {
              const cards::HandState sf = se.With(f);
              for (int g = f + 1; g < 52; ++g) ++categories[sf.With(g).Strength() >> cards::kStrengthCategoryShift];
            }
          }
        }
      }
    }
  }
  UltimateHoldemSettings table1;
  UltimateHoldemSettings table2;
  table2.tripsTable = 2;
  int64_t tripsPays = 0;
  int64_t blindPays = 0;
  int64_t net1 = 0;
  int64_t net2 = 0;
  for (size_t category = 0; category < 10; ++category) {
    // The pay functions take a value with the category in its hundreds, so category 3 is asked for
    // as 300.
    const int value = static_cast<int>(category) * 100;
    const int64_t count = categories[category];
    const int pays1 = UltimateTexasHoldemServer::TripsFactor(value, table1);
    tripsPays += pays1 > 0 ? count : 0;
    blindPays += UltimateTexasHoldemServer::BlindFactor(value) > 0 ? count : 0;
    // A factor of zero means the bet is lost and costs one unit for each hand. On the first table
    // the total comes to about -3.50 per cent of the stakes, on the second to about -1.90.
    net1 += pays1 > 0 ? count * pays1 : -count;
    const int pays2 = UltimateTexasHoldemServer::TripsFactor(value, table2);
    net2 += pays2 > 0 ? count * pays2 : -count;
  }
  EXPECT_EQ(tripsPays, 20'428'900);
  EXPECT_EQ(net1, -4'679'700);
  EXPECT_EQ(net2, -2'547'324);
  // This is 6,461,620 below the trips count, exactly the hands of three of a kind: they win the
  // trips bet, but the blind pays only from a straight up.
  EXPECT_EQ(blindPays, 13'967'280);
  EXPECT_EQ(133'784'560 - categories[0], 110'490'100) << "the dealer qualifies with a pair";
}

TEST(UltimateTexasHoldemServer, OverEveryDealTheHintsRaiseAsOftenWhateverTheOrderOfTheHoleCards) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "26 million deals: the optimised build walks them";
#endif
  int preFlop = 0;
  testing::ForEachHand<2>([&](std::span<const int> hole) {
    preFlop += UltimateTexasHoldemServer::HintPreFlop(hole[0], hole[1]) == Action::Raise ? 1 : 0;
  });
  // Out of 1,326 pairs of hole cards, so about 36.8 per cent raise before the flop.
  EXPECT_EQ(preFlop, 488);
  int64_t flop = 0;
  int64_t deals = 0;
  int64_t hangsOnOrder = 0;
  testing::ForEachHand<2>([&](std::span<const int> hole) {
    const int h0 = hole[0];
    const int h1 = hole[1];
    testing::ForEachHand<3>([&](std::span<const int> three) {
      std::array<int, 3> seen = {};
      for (size_t i = 0; i < 3; ++i) {
        // The three of the 50 cards left, by shifting past the hole cards.
        int id = three[i];
        // The shifts must go from the lower hole card to the higher, which relies on h0 being
        // below h1. With hole cards 10 and 11, id 10 moves to 11 and then to 12, which is free; in
        // the reverse order it would stop at 11, a card already held.
        if (id >= h0) ++id;
        if (id >= h1) ++id;
        seen[i] = id;
      }
      // The walk runs over 52 ids but only 50 cards are left, so flops reaching past 49 are
      // dropped before they are counted. That leaves C(50,3) = 19,600 for each pair of hole cards,
      // and 1,326 x 19,600 = 25,989,600 deals.
      if (three[2] >= 50) return;
      ++deals;
      const Action dealt = UltimateTexasHoldemServer::HintFlop(h0, h1, seen);
      // The same flop is asked about with the hole cards exchanged, and any difference is counted,
      // so a single one in the whole walk fails the test.
      hangsOnOrder += dealt != UltimateTexasHoldemServer::HintFlop(h1, h0, seen) ? 1 : 0;
      flop += dealt == Action::Raise ? 1 : 0;
    });
  });
  EXPECT_EQ(deals, 25'989'600);
  // About 36.5 per cent of the deals. The count takes in hole cards that would have been raised
  // before the flop too, so it is not how often this decision ends in a raise in play.
  EXPECT_EQ(flop, 9'491'568);
  EXPECT_EQ(hangsOnOrder, 0);
}

}  // namespace
}  // namespace baize
