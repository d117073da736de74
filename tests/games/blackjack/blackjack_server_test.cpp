/*
 * Plays stacked rounds through the classic and Spanish 21 servers and checks money, records, legal
 * actions, dealer play, shoe and stored settings. Most tests make a bench, stack the cards in
 * dealing order, send requests or a script of letters, then read the recording table and the
 * bankroll. Cases that cover both servers put their steps in a generic lambda and let WithBench
 * choose the server. A stacked order has to match the server's dealing order, which differs
 * between the two.
 */
#include "games/blackjack/classic/blackjack_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "games/blackjack/spanish21/spanish21_server.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"

namespace baize {
namespace {

using testing::BlackjackBench;
using testing::C;
using testing::RoundCase;
using testing::WithBench;

// The player is dealt first: two player cards, the up card, the hole card, then every draw.
TEST(BlackjackServer, StackedRoundsNetTheirPaysAndFees) {
  // The net includes a fee of 2 at the deal and 2 more for a split. A natural on 5 wins 7.5,
  // rounded to 8, less 2 is 6. A surrender on 5 loses 5, gets 3 back and pays 2, so -4. Insured
  // against a blackjack, the hand loses 10, the insurance of 5 wins 10, and the fee leaves -2.
  const RoundCase cases[] = {
      {"natural on 5 pays 3:2 rounded up", {C(14, 's'), C(13, 's'), C(9, 'c'), C(7, 'd')}, "", 6, 5},
      {"natural against a natural", {C(14, 's'), C(13, 'h'), C(14, 'd'), C(12, 'c')}, "", -2},
      {"natural under an ace is settled before insurance", {C(14, 's'), C(13, 'h'), C(14, 'd'), C(9, 'c')}, "", 13},
      {"doubled 20 against 18", {C(6, 's'), C(4, 'h'), C(9, 'c'), C(9, 'd'), C(10, 'h')}, "D", 18},
      {"surrender on 5 refunds 3", {C(10, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd')}, "R", -4, 5},
      {"insured against ace-king", {C(10, 's'), C(9, 'd'), C(14, 'c'), C(13, 'd')}, "I", -2},
      {"dealer blackjack under a ten ends the deal", {C(10, 's'), C(9, 'd'), C(13, 'c'), C(14, 'd')}, "", -12},
      // The busted 24 loses although the dealer goes to 23; the 19 wins.
      {"split 8-8 to 24 and 19 against 23",
       {C(8, 's'), C(8, 'd'), C(6, 'c'), C(7, 'd'), C(6, 'h'), C(14, 'h'), C(10, 'c'), C(13, 'c')},
       "PHS",
       -4},
      {"split aces to ace-king twice against 19",
       {C(14, 's'), C(14, 'd'), C(10, 'c'), C(9, 'd'), C(13, 's'), C(13, 'd')},
       "P",
       16},
      {"a fifth card ends the hand",
       {C(2, 's'), C(3, 'd'), C(9, 'c'), C(9, 'd'), C(2, 'c'), C(3, 'c'), C(4, 'h')},
       "HHH",
       -12},
      {"21 plays on until the stand", {C(5, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd'), C(13, 'h')}, "HS", 8},
      {"7-7 standing against 7-K with both side bets",
       {C(7, 's'), C(7, 'h'), C(7, 's'), C(13, 'c')},
       "S",
       318,
       10,
       10,
       10},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for each case keeps stacked cards and recorded results from one round out of the
    // next.
    BlackjackBench<BlackjackServer> bench;
    // For the last case, 14 against 17 loses 10 and the fee takes 2, so a net of 318 means the two
    // side bets together bring in 330.
    EXPECT_EQ(bench.Play(c.cards, c.script, c.bet, c.match, c.bet213), c.net);
    // The net alone would not show a result reported twice.
    EXPECT_EQ(bench.table.results.size(), 1U);
  }
}

TEST(BlackjackServer, TheRecordsOfARoundComeInOrderAndTheResultLast) {
  struct Case {
    const char* name;
    std::deque<int> cards;
    std::string script;
    std::vector<std::string> order;
    BlackjackRoundEnd end;
  };
  // The script's letters map to the records: the insured round logs its insurance before the
  // result, while a natural logs no player action at all. The end reason tells a dealer's
  // blackjack from an ordinary settlement, and a bust counts as the latter.
  const Case cases[] = {
      {"natural",
       {C(14, 's'), C(13, 's'), C(9, 'c'), C(7, 'd')},
       "",
       {"deal", "natural", "result"},
       BlackjackRoundEnd::PlayerBlackjack},
      {"insured dealer blackjack",
       {C(10, 's'), C(9, 'd'), C(14, 'c'), C(13, 'd')},
       "I",
       {"deal", "insurance", "result"},
       BlackjackRoundEnd::DealerBlackjack},
      {"surrender",
       {C(10, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd')},
       "R",
       {"deal", "surrender", "result"},
       BlackjackRoundEnd::Surrender},
      {"bust",
       {C(10, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd'), C(13, 'd')},
       "H",
       {"deal", "hit", "result"},
       BlackjackRoundEnd::Settlement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlackjackBench<BlackjackServer> bench;
    bench.Play(c.cards, c.script);
    EXPECT_EQ(bench.table.order, c.order);
    // Stops here when no result was recorded, because the next line reads the first one.
    ASSERT_EQ(bench.table.results.size(), 1U);
    EXPECT_EQ(bench.table.results[0].endedBy, c.end);
  }
}

TEST(BlackjackServer, ADecidedRoundIsBookedByTheRequestThatDecidedItAndOnlyOnce) {
  // No frames are run between the requests and the checks, so the money has to be booked inside
  // the request itself and cannot wait for an animation.
  BlackjackBench<BlackjackServer> bench;
  // Three aces of three suits, then a stand against 17: the hand and its jackpot are booked at once.
  bench.Stack({C(14, 's'), C(14, 'c'), C(9, 'c'), C(8, 'd'), C(14, 'h'), C(5, 'd')});
  const Money before = bench.Bankroll();
  ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));
  ASSERT_TRUE(bench.server.RequestHit());
  ASSERT_TRUE(bench.server.RequestHit());
  ASSERT_TRUE(bench.server.RequestStand());
  ASSERT_EQ(bench.table.results.size(), 1U);
  const BlackjackResultResponse& result = bench.table.results[0];
  ASSERT_EQ(result.aceJackpots.size(), 1U);
  // The third ace comes from the first hit. The second hit adds a 5, making 1 + 1 + 11 + 5 = 18,
  // so the prize survives further cards and is reported with the result.
  EXPECT_EQ(result.aceJackpots[0].kind, BlackjackJackPot::THREE_A_DIFF_SUIT);
  EXPECT_EQ(result.aceJackpots[0].prize, 500);
  // 18 against 17: -2 fee, -10 stake, +20, +500 from the pot.
  const Money settled = bench.Bankroll();
  EXPECT_EQ(settled - before, 508);
  // The round's fee of 2 goes into the jackpot pot, and the prize of 500 comes out of it.
  EXPECT_EQ(bench.pot.pot, 10'000 + 2 - 500);

  // Tries each script letter after the end; all must be refused and leave both the bankroll and
  // the list of results as they were.
  for (const char late : std::string("HSDPRIN")) EXPECT_FALSE(bench.Act(late)) << late;
  EXPECT_EQ(bench.Bankroll(), settled);
  EXPECT_EQ(bench.table.results.size(), 1U);
}

TEST(BlackjackServer, APrizeIsNeverBelowZero) {
  struct Case {
    int64_t pot;
    int64_t prize;
  };
  // This jackpot pays the whole pot: 250,000 is paid and 0 stays. A pot of 2 - 500 = -498 pays 0
  // and keeps its value, so a pot below zero takes nothing from the player.
  for (const Case c : {Case{2 - 500, 0}, Case{0, 0}, Case{250'000, 250'000}}) {
    SCOPED_TRACE(c.pot);
    testing::TestWorld world;
    testing::FakeJackpotPanel panel(c.pot);
    JackpotPanelBooks books(panel);
    const Money before = UserController::GetInstance().BankRoll();
    EXPECT_EQ(books.BookAcePrize(BlackjackJackPot::FOUR_RED_BLACK_A), c.prize);
    EXPECT_EQ(UserController::GetInstance().BankRoll() - before, c.prize);
    // What the player gains has to be exactly what the pot loses, also when the prize is 0.
    EXPECT_EQ(panel.pot, c.pot - c.prize);
  }
}

TEST(BlackjackServer, ThePricesATableChecksAreWhatTheServerTakes) {
  BlackjackBench<BlackjackServer> bench;
  // Bet 100 with 60 left after the deal: insurance costs 50, and it is taken.
  Utility::PutInPlay(162);
  // The bankroll is 162 at this point: the stake of 100 and the fee of 2 leave 60. That is too
  // little for a second stake of 100 but covers insurance at half the bet.
  bench.Stack({C(10, 's'), C(9, 'd'), C(14, 'c'), C(7, 'd')});
  ASSERT_TRUE(bench.server.RequestDeal(100, 0, 0));
  EXPECT_EQ(bench.Bankroll(), 60);
  EXPECT_EQ(bench.server.GetInsuranceCost(), 50);
  ASSERT_TRUE(bench.server.RequestInsurranceBet(true));
  EXPECT_EQ(bench.Bankroll(), 10);

  BlackjackBench<BlackjackServer> split;
  split.Stack({C(8, 's'), C(8, 'd'), C(6, 'c'), C(7, 'd'), C(3, 'h'), C(2, 'h')});
  ASSERT_TRUE(split.server.RequestDeal(10, 0, 0));
  // The price is read before the split because it belongs to the pot in play at that moment, and
  // the split changes which pot that is.
  const Money price = split.server.GetCurrentPotBetMoney();
  Money before = split.Bankroll();
  ASSERT_TRUE(split.server.RequestSplit());
  EXPECT_EQ(before - split.Bankroll(), price + 2);  // and the split's fee
  const Money doublePrice = split.server.GetCurrentPotBetMoney();
  // The bankroll is read again so that the split's stake and fee do not count towards the double.
  before = split.Bankroll();
  ASSERT_TRUE(split.server.RequestDouble());
  // Unlike the split, a double takes no fee: the cost is the stake of the pot and nothing more.
  EXPECT_EQ(before - split.Bankroll(), doublePrice);
  EXPECT_EQ(price, 10);
  EXPECT_EQ(doublePrice, 10);
}

TEST(BlackjackServer, LegalActionsFollowTheRules) {
  using A = BlackjackAction;
  BlackjackBench<BlackjackServer> classic;
  classic.Stack({C(8, 's'), C(8, 'd'), C(6, 'c'), C(7, 'd'), C(2, 'h')});
  ASSERT_TRUE(classic.server.RequestDeal(10, 0, 0));
  // The vectors are compared element by element, so the order in which the server lists its
  // actions is part of what is tested.
  EXPECT_EQ(classic.server.GetListAvailableAction(),
            (std::vector<A>{A::Double, A::Hit, A::Stand, A::Surrender, A::Split}));
  ASSERT_TRUE(classic.server.RequestHit());
  // After a card: no surrender and no split, a double on any number of cards.
  EXPECT_EQ(classic.table.hits.back().next.listAction, (std::vector<A>{A::Double, A::Hit, A::Stand}));
  // Leaving an action off the list is not enough; the server also has to refuse the request when
  // it comes anyway.
  EXPECT_FALSE(classic.server.RequestSurrender());
  EXPECT_FALSE(classic.server.RequestSplit());
}

TEST(BlackjackServer, TheDealerStandsOn17AndClassicStopsAtFiveCards) {
  struct Case {
    const char* name;
    bool spanish;
    std::deque<int> dealer;  // up, hole, then draws
    bool hit17;
    size_t cards;
    int point;
  };
  // In the first case 2, 2, 3, 2, 2 make 11 and the classic dealer stops at five cards, leaving
  // the king undrawn; the Spanish dealer takes it for 21. Hitting soft 17 turns 6 and ace into 12
  // with the 5, as the ace drops to 1, and the 9 makes 21.
  const Case cases[] = {
      {"classic stands on five cards",
       false,
       {C(2, 's'), C(2, 'd'), C(3, 'c'), C(2, 'h'), C(2, 'c'), C(13, 'c')},
       false,
       5,
       11},
      {"Spanish draws on", true, {C(2, 's'), C(2, 'd'), C(3, 'c'), C(2, 'h'), C(2, 'c'), C(13, 'c')}, false, 6, 21},
      {"soft 17 stands", false, {C(6, 's'), C(14, 'd'), C(5, 'c'), C(9, 'h')}, false, 2, 17},
      {"soft 17 hits when asked", false, {C(6, 's'), C(14, 'd'), C(5, 'c'), C(9, 'h')}, true, 4, 21},
      {"Spanish soft 17 hits when asked", true, {C(6, 's'), C(14, 'd'), C(5, 'c'), C(9, 'h')}, true, 4, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The player's 19 stands; the dealer is dealt after it in classic, before it in Spanish 21.
    const std::deque<int> player = {C(13, 'h'), C(9, 'd')};
    const std::deque<int> hole = {c.dealer[0], c.dealer[1]};
    // Begins with whichever side the server deals first, and the other pair follows. The dealer's
    // draws come last, since the player stands without taking a card. A dealer list needs at least
    // two cards for this.
    std::deque<int> cards = c.spanish ? hole : player;
    for (const int card : c.spanish ? player : hole) cards.push_back(card);
    cards.insert(cards.end(), c.dealer.begin() + 2, c.dealer.end());
    const auto run = [&](auto& bench) {
      // The settings are copied, changed and set before Play, so the rule is in force when the
      // dealer's turn comes.
      BlackjackSettings settings = bench.server.Settings();
      settings.enableHit17 = c.hit17;
      bench.server.SetSettings(settings);
      bench.Play(cards, "S");
      ASSERT_EQ(bench.table.results.size(), 1U);
      EXPECT_EQ(bench.table.results[0].listDealerCard.size(), c.cards);
      EXPECT_EQ(bench.table.results[0].dealerHandRank.point, c.point);
      // The moves count the up card and the hole card as well as the draws, so a dealer who stands
      // at once on two cards still has two.
      EXPECT_EQ(bench.table.results[0].listDealerMove.size(), c.cards);
    };
    WithBench(c.spanish, run);
  }
}

TEST(BlackjackServer, NoDealerDrawWhenEveryClassicHandBusted) {
  BlackjackBench<BlackjackServer> bench;
  // 10, 6 and the king make 26. The dealer's 12 would otherwise have to draw, so two cards left in
  // the hand show that the dealer's turn was skipped.
  bench.Play({C(10, 's'), C(6, 'd'), C(9, 'c'), C(3, 'd'), C(13, 'd')}, "H");
  ASSERT_EQ(bench.table.results.size(), 1U);
  EXPECT_TRUE(bench.table.results[0].listDealerMove.empty());
  EXPECT_EQ(bench.table.results[0].listDealerCard.size(), 2U);
}

TEST(BlackjackServer, TheShoeRebuildsOnceAtItsShuffleMark) {
  struct Case {
    bool spanish;
    BlackjackShuffleMode mode;
    int draw;  // counted from the fresh shoe
  };
  // Six classic decks hold 312 cards: 75 percent is 234, so draw 235 is the first from the new
  // shoe. Six Spanish decks hold 288, where the same mark is 216 and the rebuild comes at draw
  // 217. The other modes follow at one half and one quarter.
  const Case cases[] = {
      {false, BlackjackShuffleMode::After75, 235}, {false, BlackjackShuffleMode::After50, 157},
      {false, BlackjackShuffleMode::After25, 79},  {true, BlackjackShuffleMode::After75, 217},
      {true, BlackjackShuffleMode::After50, 145},  {true, BlackjackShuffleMode::After25, 73},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.spanish ? "Spanish " : "classic ") << static_cast<int>(c.mode));
    const auto run = [&](auto& bench) {
      BlackjackSettings settings = bench.server.Settings();
      settings.shuffleMode = c.mode;
      settings.deckCount = 6;
      bench.server.SetSettings(settings);
      const size_t full = static_cast<size_t>(6 * bench.server.CardsPerDeck());
      ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));  // the deal builds a fresh shoe, silently
      // The deal has already taken two cards for each side.
      int draws = 4;
      int rebuiltAt = 0;
      bool tens = false;
      // Runs ten draws beyond the expected mark, so a shoe that is rebuilt again straight after
      // the first time shows up in the count of notices.
      while (draws < c.draw + 10) {
        const int card = bench.server.DrawCard();
        ++draws;
        tens = tens || (card >= 36 && card <= 39);
        if (rebuiltAt == 0 && !bench.table.shuffles.empty()) {
          rebuiltAt = draws;
          // The new shoe is full but for the card just drawn: the rebuild comes before the draw,
          // and that card already belongs to the new shoe.
          EXPECT_EQ(bench.server.ListCard().size(), full - 1);
        }
      }
      EXPECT_EQ(rebuiltAt, c.draw);
      EXPECT_EQ(bench.table.shuffles.size(), 1U);
      EXPECT_EQ(tens, !c.spanish);
    };
    WithBench(c.spanish, run);
  }
}

TEST(BlackjackServer, EveryHandDrawsEachCardFromAFreshShoeWithoutNotice) {
  BlackjackBench<BlackjackServer> bench;
  BlackjackSettings settings = bench.server.Settings();
  settings.shuffleMode = BlackjackShuffleMode::EveryHand;
  settings.deckCount = 4;
  bench.server.SetSettings(settings);
  for (int i = 0; i < 10; ++i) {
    bench.server.DrawCard();
    // Four decks less one card is 207 after each draw. A shoe that was not rebuilt would go down
    // to 206 on the second.
    EXPECT_EQ(bench.server.ListCard().size(), 4U * 52 - 1);
  }
  EXPECT_TRUE(bench.table.shuffles.empty());
}

TEST(BlackjackServer, DamagedStoredSettingsReadAsTheirDefaultsAndStillDeal) {
  struct Case {
    int mode;
    int decks;
    BlackjackShuffleMode readMode;
    int readDecks;
  };
  // Modes 0 to 3 and the deck counts 4 and 8 are kept. Modes 9 and -1 read as After75, and 1 or 9
  // decks read as 6.
  for (const Case c : {Case{9, 1, BlackjackShuffleMode::After75, 6}, Case{-1, 9, BlackjackShuffleMode::After75, 6},
                       Case{3, 4, BlackjackShuffleMode::After25, 4}, Case{0, 8, BlackjackShuffleMode::EveryHand, 8}}) {
    SCOPED_TRACE(c.mode);
    testing::TestWorld world;
    MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackShuffleMode, c.mode);
    MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackDeckCount, c.decks);
    testing::RecordingTable table;
    // The values have to be stored before this line, because the server has its settings from the
    // moment it is built.
    BlackjackServer server(*world, table);
    EXPECT_EQ(server.Settings().shuffleMode, c.readMode);
    EXPECT_EQ(server.Settings().deckCount, c.readDecks);
    ASSERT_TRUE(server.RequestDeal(10, 0, 0));
    EXPECT_EQ(table.starts.size(), 1U);
    // The Spanish family's keys are its own.
    EXPECT_EQ(BlackjackSettings::Load(GameType::SPANISH21).shuffleMode, BlackjackShuffleMode::After75);
  }
}

TEST(BlackjackServer, TheRefillAfterAnAdvertisement) {
  struct Case {
    const char* name;
    bool spanish;
    bool dealt;
    Money amount;
  };
  // Classic adds bet, base and both side stakes: 3,129. Before a bet it uses the last bet of 44,
  // giving 3,153. Spanish doubles bet and base to 6,238 and leaves out the side stakes, though the
  // test places them there too.
  const Case cases[] = {
      {"classic: bet, base and side stakes", false, true, 10 + 3109 + 5 + 5},
      {"classic with no bet yet: the last bet", false, false, 44 + 3109},
      {"Spanish: twice the bet and the base", true, true, 2 * 10 + 2 * 3109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](auto& bench) {
      if (c.dealt) ASSERT_TRUE(bench.server.RequestDeal(10, 5, 5));
      // Taken after the deal, so the stakes and the fee are already gone and the difference is the
      // refill alone.
      const Money before = bench.Bankroll();
      const Money gifts = BankrollLedger::Get().gifts;
      bench.server.RequestGetMoneyAfterWatchAds();
      EXPECT_EQ(bench.Bankroll() - before, c.amount);
      // The same amount has to appear as a gift in the ledger, in the count of free chips and in
      // the table's record, so that a refill is not mistaken for winnings.
      EXPECT_EQ(BankrollLedger::Get().gifts - gifts, c.amount);
      EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), c.amount);
      ASSERT_EQ(bench.table.refills.size(), 1U);
      EXPECT_EQ(bench.table.refills[0].amount, c.amount);
    };
    WithBench(c.spanish, run);
  }
}

}  // namespace
}  // namespace baize
