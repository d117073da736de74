// BoardGameSceneOf: a board game's table (hold'em, Omaha) over its own server and view interface:
// made on given widgets (the server waiting on the given timer, or on the world's delayed calls
// without one) or on widgets it keeps; the server made in Awake, heard by the table and told the
// table's speed, which its computers think at. The game adds its hand's start and what it shows
// its own way.
#pragma once

#include <memory>
#include <utility>

#include "engine/world.h"
#include "games/ring/board_game_scene.h"

namespace baize {

template <class ServerT, class ViewT, GameType kGame>
class BoardGameSceneOf : public BoardGameScene {
 public:
  explicit BoardGameSceneOf(ViewT& view, RingTimer* timer = nullptr)
      : BoardGameScene(kGame, view), view_(view), timer_(timer) {}
  explicit BoardGameSceneOf(std::unique_ptr<ViewT> view)
      : BoardGameScene(kGame, *view), ownView_(std::move(view)), view_(*ownView_) {}

  ServerT& Server() const { return *server_; }

 protected:
  void Awake() override {
    server_ = std::make_unique<ServerT>(GetWorld(), timer_);
    server_->SetListener(this, this);
    SetBoard(server_.get());
  }
  void OnSpeed(float speed) override { server_->SetSpeed(speed); }
  ViewT& GameView() const { return view_; }

 private:
  std::unique_ptr<ViewT> ownView_;
  ViewT& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<ServerT> server_;
};

}  // namespace baize
