// RingGameSceneOf: a ring game's table over its own server and view interface, on the table
// routine it derives (RingGameScene, or BoardGameScene for a game dealt with a board): made on
// given widgets (the server waiting on the given timer, or on the world's delayed calls without
// one) or on widgets it keeps; the server made in Awake and heard by the table, and by the
// game's own card listeners where it has them. The stake of a hand is the one its view's
// settings name. The game adds its hand's start and what it shows its own way.
#pragma once

#include <memory>
#include <utility>

#include "engine/world.h"
#include "games/ring/ring_game_scene.h"

namespace baize {

template <class SceneT, class ServerT, class ViewT, GameType kGame, class... CardListeners>
class RingGameSceneOf : public SceneT, public CardListeners... {
 public:
  // Both kinds of answer, for a game that plays some of either.
  using SceneT::OnResponse;
  using CardListeners::OnResponse...;

  explicit RingGameSceneOf(ViewT& view, RingTimer* timer = nullptr) : SceneT(kGame, view), view_(view), timer_(timer) {}
  explicit RingGameSceneOf(std::unique_ptr<ViewT> view)
      : SceneT(kGame, *view), ownView_(std::move(view)), view_(*ownView_) {}

  ServerT& Server() const { return *server_; }

 protected:
  void Awake() override {
    server_ = std::make_unique<ServerT>(this->GetWorld(), timer_);
    server_->SetListener(this, this);
    this->SetServer(server_.get());
  }
  Money ChosenStake() const override { return view_.ChosenSettings().stake; }
  ViewT& GameView() const { return view_; }

 private:
  std::unique_ptr<ViewT> ownView_;
  ViewT& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<ServerT> server_;
};

}  // namespace baize
