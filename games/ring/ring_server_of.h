// RingServerOf: a ring server whose game sends card answers of its own (stud's deal, the board)
// to their listener, beside the engine's to the ring listener.
#pragma once

#include <concepts>
#include <utility>

#include "games/ring/ring_server.h"

namespace baize {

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
