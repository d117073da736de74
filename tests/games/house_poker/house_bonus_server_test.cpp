// The board-free house poker base through a closed-hand game of the tests' own, on stacked decks:
// a fresh deck dealt in order each hand, requests out of turn ignored, the jackpot answered only
// at its moment, and each game's free chips.
#include "games/house_poker/house_bonus_server.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/server_listener.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

enum class TinyRound { Entry = 0, Decide = 1 };

struct TinyDeal {
  std::vector<int> player;
  std::vector<int> dealer;
  Money sideWin;
};
struct TinyEnd {
  bool played = false;
};
using TinyListener = ServerListener<TinyDeal, TinyEnd>;

// Five cards to the player, then five to the dealer. A side bet pays 3 to 1 on a first card that
// is an ace, at the deal. Play takes the ante again; both bets pay even money when the player's
// first card outranks the dealer's, and the jackpot of the player's five is open from the play
// until the next deal. Free chips: 2 x ante + 3,109 during a hand, 3,109 between hands.
class TinyBonusServer final : public HouseBonusServer {
 public:
  TinyBonusServer(engine::World& world, TinyListener& table)
      : HouseBonusServer(world, GameType::CARIBEAN_POKER), table_(table) {}

  void RequestDeal(const Money& ante, const Money& side) {
    if (!Awaits(TinyRound::Entry)) return;
    TakeStake(ante);
    if (side > 0) TakeStake(side);
    StartHand(ante);
    std::vector<int> cards = DealInOrder(10);
    player_.assign(cards.begin(), cards.begin() + 5);
    dealer_ = cards[5];
    const Money sideWin = SettleSideBet(side, RankNumberOfId(player_[0]) == CardRankNumber::Ace ? 3 : 0);
    TinyDeal deal{.player = player_, .dealer = {cards.begin() + 5, cards.end()}, .sideWin = sideWin};
    SetRound(TinyRound::Decide);
    table_.OnResponse(std::move(deal));
  }
  void RequestPlay() {
    if (!Awaits(TinyRound::Decide)) return;
    TakeStake(anteMoney_);
    SetRound(TinyRound::Entry);
    if (RankNumberOfId(player_[0]) > RankNumberOfId(dealer_)) PayEach({anteMoney_ * 2, anteMoney_ * 2});
    OpenJackpot(JackpotClassOf(player_));
    table_.OnResponse(TinyEnd{.played = true});
  }
  void RequestFold() {
    if (!Awaits(TinyRound::Decide)) return;
    SetRound(TinyRound::Entry);
    table_.OnResponse(TinyEnd{});
  }
  Money FreeChipsAmount() const override {
    return Awaits(TinyRound::Entry) ? Money(3109) : anteMoney_ * 2 + Money(3109);
  }

  TinyRound GetCurrentRound() const { return CurrentRound<TinyRound>(); }

 private:
  TinyListener& table_;
  std::vector<int> player_;
  int dealer_ = 0;
};

struct TinyBonusTable final : TinyListener, testing::StackedTable {
  TinyBonusTable() : server(*world, *this) {}

  void OnResponse(TinyDeal d) override {
    ++answers;
    deal = std::move(d);
  }
  void OnResponse(TinyEnd) override { ++answers; }

  // D deal (ante 10, side 5), P play, F fold.
  void Request(std::string_view requests) {
    for (const char request : requests) {
      if (request == 'D') server.RequestDeal(10, 5);
      if (request == 'P') server.RequestPlay();
      if (request == 'F') server.RequestFold();
    }
  }

  TinyBonusServer server;
  int answers = 0;
  TinyDeal deal;
};

TEST(HouseBonusServer, EachHandDealsAFreshDeckInTheOrderDrawnAndSettlesItsSideBetAtTheDeal) {
  TinyBonusTable table;
  table.StackDeck("As 9h 9d 4c 2s Kd Kh 3c 3d 7s");
  table.Request("D");
  EXPECT_EQ(table.deal.player, Cards("As 9h 9d 4c 2s"));
  EXPECT_EQ(table.deal.dealer, Cards("Kd Kh 3c 3d 7s"));
  EXPECT_EQ(table.server.ListCard().size(), 42U);
  EXPECT_EQ(table.deal.sideWin, 15);
  EXPECT_EQ(Bankroll(), 1000 - 10 - 5 + 20);
  table.Request("F");

  // Stacked against a full deck: the second hand deals these only if its deck is new.
  table.StackDeck("As 9h 9d 4c 2s Qd Qh 3c 3d 7s");
  table.Request("D");
  EXPECT_EQ(table.deal.player, Cards("As 9h 9d 4c 2s"));
  EXPECT_EQ(table.deal.dealer, Cards("Qd Qh 3c 3d 7s"));
  EXPECT_EQ(table.server.ListCard().size(), 42U);
  EXPECT_EQ(table.server.GetAnteMoney(), 10);
  table.ExpectBooked();
}

TEST(HouseBonusServer, ARequestOutOfTurnAnswersNothingAndBooksNothing) {
  struct Case {
    const char* name;
    const char* before;
    const char* request;
    TinyRound round;
  };
  const Case cases[] = {
      {"a play before any deal", "", "P", TinyRound::Entry},   {"a fold before any deal", "", "F", TinyRound::Entry},
      {"a deal during the hand", "D", "D", TinyRound::Decide}, {"a second play", "DP", "P", TinyRound::Entry},
      {"a fold after the play", "DP", "F", TinyRound::Entry},  {"a play after the fold", "DF", "P", TinyRound::Entry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TinyBonusTable table;
    table.StackDeck("Ks 9h 9d 4c 2s 7d Kh 3c 3d 7s");
    table.Request(c.before);
    const int answers = table.answers;
    const Money before = Bankroll();
    table.Request(c.request);
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.server.GetCurrentRound(), c.round);
  }
}

TEST(HouseBonusServer, TheJackpotIsAnsweredOnlyFromTheDecisionThatEarnsItUntilTheNext) {
  struct Case {
    const char* name;
    const char* player;
    const char* requests;
    PokerJackpotType answered;
  };
  const Case cases[] = {
      {"no hand yet", "Kh Kd Ks 2c 2d", "", PokerJackpotType::None},
      {"dealt, not yet played", "Kh Kd Ks 2c 2d", "D", PokerJackpotType::None},
      {"a full house played", "Kh Kd Ks 2c 2d", "DP", PokerJackpotType::FullHouse},
      {"a flush played", "2h 5h 9h Jh Kh", "DP", PokerJackpotType::Flush},
      {"a pair played earns none", "Kh Kd 7s 2c 3d", "DP", PokerJackpotType::None},
      {"folded", "Kh Kd Ks 2c 2d", "DF", PokerJackpotType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TinyBonusTable table;
    table.StackDeck(std::string(c.player) + " 4s 5s 6c 8d Td");
    table.Request(c.requests);
    EXPECT_EQ(table.server.GetPokerJackpotType(), c.answered);
  }

  // The next deal closes what the last hand opened.
  TinyBonusTable table;
  table.StackDeck("Kh Kd Ks 2c 2d 4s 5s 6c 8d Td");
  table.Request("DP");
  table.StackDeck("Kh Kd Ks 2c 2d 4s 5s 6c 8d Td");
  table.Request("D");
  EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None);
}

TEST(HouseBonusServer, FreeChipsAreTheGamesOwnAmountForTheMomentAndBookedAsAGift) {
  TinyBonusTable table;
  int heard = 0;
  table.world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  EXPECT_EQ(testing::GrantFreeChips(table.server), 3109) << "between hands";
  table.StackDeck("Ks 9h 9d 4c 2s 7d Kh 3c 3d 7s");
  table.Request("D");
  EXPECT_EQ(testing::GrantFreeChips(table.server), 3129) << "the decision pending";
  table.Request("P");
  EXPECT_EQ(testing::GrantFreeChips(table.server), 3109) << "the hand over";
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), Money(3109 + 3129 + 3109));
  EXPECT_EQ(BankrollLedger::Get().gifts, 3109 + 3129 + 3109);
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
