// OwningTable: a table that owns its server and its widgets, on any of the kit's table scenes
// (Base): the server made with the table (Table, its listener) and the world, the widgets the
// game's own struct.
#pragma once

#include <memory>

namespace baize {

template <class Base, class Table, class GameServer, class GameWidgets>
class OwningTable : public Base {
 public:
  using Widgets = GameWidgets;

  GameServer& Server() const { return *server_; }
  const Widgets& GetWidgets() const { return widgets_; }

 protected:
  using Base::Base;

  void MakeServer() { server_ = std::make_unique<GameServer>(this->GetWorld(), static_cast<Table&>(*this)); }

  std::unique_ptr<GameServer> server_;
  Widgets widgets_;
};

// An owning table that wakes by making its server, then its widgets (the server at hand as they
// are built), and asks that server for the free chips of the not-enough-money offer.
template <class Base, class Table, class GameServer, class GameWidgets>
class ServerFirstTable : public OwningTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using OwningTable<Base, Table, GameServer, GameWidgets>::OwningTable;

  void Awake() override {
    this->MakeServer();
    BuildWidgets();
  }
  virtual void BuildWidgets() = 0;
  void RequestFreeChips() override { this->server_->RequestGetMoneyAfterWatchAds(); }
};

}  // namespace baize
