// RingServerOf: a ring server whose game sends card answers of its own (the deal, stud's shown
// card) to their listener, beside the engine's to the ring listener (a round's cards among them).
// Every game's deal is the one RingStartResponse.
#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "games/ring/ring_server.h"

namespace baize {

// A hand dealt, its forced bets taken; the table plays the deal, then the game's next request.
struct RingStartResponse {
  std::vector<RingPlayer> players;  // hole cards dealt, forced bets taken from the stacks
  Money potMoney;                   // the antes; 0 where the blinds are round bets
  Money stake;                      // the ante, or the small blind (the big blind is twice it)
  // At a table with blinds.
  int smallBlindSeat = 0;
  int bigBlindSeat = 0;
  int dealerSeat = 0;
};

// A listener of both, as a table or a test stand-in is.
template <class CardListener>
class RingListenerOf : public RingListener, public CardListener {
 public:
  using CardListener::OnResponse;
  using RingListener::OnResponse;
};

template <class CardListener>
class RingServerOf : public RingServer {
 public:
  using RingServer::RingServer;

  void SetListener(RingListener* ring, CardListener* cards) {
    cards_ = cards;
    RingServer::SetListener(ring);
  }
  // One listener that hears both.
  template <class Both>
    requires std::derived_from<Both, RingListener> && std::derived_from<Both, CardListener>
  void SetListener(Both* both) {
    SetListener(both, both);
  }

 protected:
  template <class Response>
  void Tell(Response response) {
    if (cards_ != nullptr) cards_->OnResponse(std::move(response));
  }

 private:
  CardListener* cards_ = nullptr;
};

}  // namespace baize
