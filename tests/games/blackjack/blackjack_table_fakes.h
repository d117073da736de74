// What the blackjack server tests stand on: a table that keeps every answer, a random source that
// deals the wanted cards from whatever is left of the server's shoe, and a round played from a
// script of actions with the net change of the bankroll, fees included.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/blackjack/base_game_server_blackjack.h"
#include "games/blackjack/classic/blackjack_server.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize::testing {

struct RecordingTable final : BlackjackListener {
  void OnResponse(BlackjackStartGameResponse r) override { Keep("deal", starts, std::move(r)); }
  void OnResponse(BjPlayerHaveBlackjackRes r) override { Keep("natural", naturals, std::move(r)); }
  void OnResponse(BlackjackInsurranceResponse r) override { Keep("insurance", insurances, std::move(r)); }
  void OnResponse(BlackjackHitResponse r) override { Keep("hit", hits, std::move(r)); }
  void OnResponse(BlackjackSplitResponse r) override { Keep("split", splits, std::move(r)); }
  void OnResponse(BlackjackStandResponse r) override { Keep("stand", stands, std::move(r)); }
  void OnResponse(BlackjackSurrenderResponse r) override { Keep("surrender", surrenders, std::move(r)); }
  void OnResponse(BlackjackResultResponse r) override { Keep("result", results, std::move(r)); }
  void OnResponse(BlackjackShuffleResponse r) override { Keep("shuffle", shuffles, r); }
  void OnResponse(BlackjackRefillResponse r) override { Keep("refill", refills, r); }

  template <class R>
  void Keep(const char* name, std::vector<R>& into, R record) {
    order.emplace_back(name);
    into.push_back(std::move(record));
  }

  std::vector<std::string> order;
  std::vector<BlackjackStartGameResponse> starts;
  std::vector<BjPlayerHaveBlackjackRes> naturals;
  std::vector<BlackjackInsurranceResponse> insurances;
  std::vector<BlackjackHitResponse> hits;
  std::vector<BlackjackSplitResponse> splits;
  std::vector<BlackjackStandResponse> stands;
  std::vector<BlackjackSurrenderResponse> surrenders;
  std::vector<BlackjackResultResponse> results;
  std::vector<BlackjackShuffleResponse> shuffles;
  std::vector<BlackjackRefillResponse> refills;
};

// Deals the wanted cards in order, each from wherever it lies in the shoe; then plays fair.
class DeckStacker final : public engine::Random {
 public:
  DeckStacker(const BaseGameServer& server, std::deque<int> cards)
      : Random(3), server_(server), cards_(std::move(cards)) {}
  int Range(int min, int max) override {
    if (cards_.empty()) return Random::Range(min, max);
    const std::vector<int>& shoe = server_.ListCard();
    const auto at = std::find(shoe.begin(), shoe.end(), cards_.front());
    EXPECT_NE(at, shoe.end()) << "card " << cards_.front() << " is not in the shoe";
    cards_.pop_front();
    return at == shoe.end() ? min : static_cast<int>(at - shoe.begin());
  }

 private:
  const BaseGameServer& server_;
  std::deque<int> cards_;
};

// One server of a kind in a fresh world, with a jackpot panel as the table's books.
template <class Server>
struct BlackjackBench {
  BlackjackBench() : server(*world, table) {
    server.SetBooks(&books);
    UserController::GetInstance();  // the bankroll of a first start
  }
  void Stack(std::deque<int> cards) { world->SetRandom(std::make_unique<DeckStacker>(server, std::move(cards))); }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }

  // Deals the cards in draw order and plays the script: H hit, S stand, D double, P split,
  // R surrender, I insure, N decline insurance. Returns the bankroll's net change.
  Money Play(std::deque<int> cards, const std::string& script, Money bet = 10, Money match = 0, Money bet213 = 0) {
    Stack(std::move(cards));
    const Money before = Bankroll();
    const Money booked = BankrollLedger::Get().Net();
    EXPECT_TRUE(server.RequestDeal(bet, match, bet213));
    for (const char step : script) {
      SCOPED_TRACE(std::string("step ") + step);
      EXPECT_TRUE(Act(step));
    }
    EXPECT_EQ(server.Phase(), BlackjackPhase::Betting) << "the round is still open";
    const Money net = Bankroll() - before;
    EXPECT_EQ(BankrollLedger::Get().Net() - booked, net) << "a chip skipped the ledger";
    return net;
  }
  bool Act(char step) {
    switch (step) {
      case 'H': return server.RequestHit();
      case 'S': return server.RequestStand();
      case 'D': return server.RequestDouble();
      case 'P': return server.RequestSplit();
      case 'R': return server.RequestSurrender();
      case 'I': return server.RequestInsurranceBet(true);
      case 'N': return server.RequestInsurranceBet(false);
      default: ADD_FAILURE() << "no step " << step; return false;
    }
  }

  TestWorld world;
  RecordingTable table;
  FakeJackpotPanel pot{10'000};
  JackpotPanelBooks books{pot};
  Server server;
};

// Runs the body on a fresh bench of Spanish 21 or of classic blackjack.
template <class Body>
void WithBench(bool spanish, const Body& body) {
  if (spanish) {
    BlackjackBench<Spanish21Server> bench;
    body(bench);
  } else {
    BlackjackBench<BlackjackServer> bench;
    body(bench);
  }
}

// A round of a table of cases: the cards in draw order, the script, and the net change.
struct RoundCase {
  const char* name;
  std::deque<int> cards;
  std::string script;
  Money net;  // fees included
  Money bet = 10;
  Money match = 0;
  Money bet213 = 0;
};

}  // namespace baize::testing
