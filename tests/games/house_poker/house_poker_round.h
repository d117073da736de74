// What the house poker server tests share: cards written as text, a stacked deal, and the
// table's own part of a round beside its server (the bankroll to start from and the jackpot fee).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize::testing {

// "Kh Td 2s": rank (2..9, T, J, Q, K, A) then suit (s, c, d, h).
inline std::vector<int> Cards(std::string_view text) {
  std::vector<int> ids;
  std::istringstream in{std::string(text)};
  std::string card;
  while (in >> card) {
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "scdh";
    const size_t rank = ranks.find(card.at(0));
    const size_t suit = suits.find(card.at(1));
    if (rank == std::string::npos || suit == std::string::npos || card.size() != 2) {
      ADD_FAILURE() << "not a card: " << card;
      continue;
    }
    ids.push_back(static_cast<int>(rank * 4 + suit));
  }
  return ids;
}

// The player's decisions in order: B bet, C check, F fold.
template <class Server>
void Decide(Server& server, std::string_view decisions) {
  for (const char decision : decisions) {
    if (decision == 'B') server.RequestBet();
    if (decision == 'C') server.RequestCheck();
    if (decision == 'F') server.RequestFold();
  }
}

inline Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// A request the round does not offer: it answers nothing, books nothing and stays in its round.
template <class Table, class Round>
void ExpectIgnored(Table& table, std::string_view request, Round round) {
  const int answers = table.answers;
  const Money before = Bankroll();
  Decide(table.server, request);
  EXPECT_EQ(table.answers, answers);
  EXPECT_EQ(Bankroll(), before);
  EXPECT_EQ(table.server.GetCurrentRound(), round);
}

// The free chips the server grants now.
template <class Server>
Money GrantFreeChips(Server& server) {
  const Money before = Bankroll();
  server.RequestGetMoneyAfterWatchAds();
  return Bankroll() - before;
}

// A world whose player holds 1,000 and whose next deal is stacked.
struct StackedTable {
  static constexpr int kStartBankroll = 1000;

  StackedTable() { UserController::GetInstance().BankRoll(kStartBankroll); }

  // The cards the server will draw next, in its order of drawing.
  void StackDeck(std::string_view cards) {
    world->SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(Cards(cards))));
  }
  // What the table takes at each deal, beside the server.
  void TakeJackpotFee() { pot.BetJackpot(); }
  // Books the jackpot class the server gives now, as the table does when the answer that earns
  // it arrives.
  void BookJackpot(PokerJackpotType type) {
    if (type == PokerJackpotType::None) return;
    Utility::MoveChips(ChipFlow::Payout, pot.GetPokerJackpotWinMoney(type));
  }
  // Every chip that moved went through the books.
  void ExpectBooked() const {
    const Money net = BankrollLedger::Get().Net();
    EXPECT_EQ(Bankroll(), Money(kStartBankroll) + net) << "a bankroll write skipped the books";
  }
  Money Payouts() const { return BankrollLedger::Get().payouts; }

  TestWorld world;
  FakeJackpotPanel pot{10'000};
};

}  // namespace baize::testing
