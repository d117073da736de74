// RingTableParts: what the ring tables build alike under a scene's root: the frame (with the speed
// setting where the table has one), the seats, a pot for each layout (a board table has a five-
// and a seven-seat one), the muck, the game's card view (a stud view also gets the point its
// cards fly from), the raise panel at the layout's foot with the game's options, the game's
// settings panel, and at a table with a speed setting the speed marks under the speed icon (a tap
// on the icon brings them up and puts them away, a tap on them steps the level). The game then
// makes its view over them, and Finish makes the busiest hand's cards and pot chips and puts its
// controller over the view.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/node.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_pot_view.h"
#include "games/ring/ring_seat_list.h"
#include "games/ring/ring_table_frame.h"
#include "shell/game_identity.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

struct RingTableSpec {
  GameType game;
  const RingLayout& five;             // the layout the table opens on
  const RingLayout* seven = nullptr;  // a board table's seven-seat layout
  RaisePanelOptions raise{};          // plain where the table names none
  bool speedSetting = true;
};

template <class Cards, class Panel>
struct RingTableParts {
  static constexpr float kSettingsY = 32;  // midway between the top bar and the dock
  static constexpr float kMuckY = 300;
  static constexpr float kDealStartY = 420;
  static constexpr engine::Vec3 kSpeedMarks{760, 380, 0};  // under the speed icon

  RingTableFrame frame;
  const RingLayout* fiveLayout = nullptr;
  const RingLayout* sevenLayout = nullptr;
  RingSeatList* seats = nullptr;
  RingPotView* five = nullptr;  // the pot of each layout
  RingPotView* seven = nullptr;
  Cards* cards = nullptr;
  Panel* settings = nullptr;
  SpeedPanelController* speed = nullptr;

  template <class... PanelArgs>
  static RingTableParts Build(engine::Node& root, const RingTableSpec& spec, PanelArgs&&... panelArgs) {
    using engine::Node;
    RingTableParts t{.frame = RingTableFrame::Build(root, Utility::GetGameNameFromGameType(spec.game),
                                                    spec.speedSetting, kSettingsY),
                     .fiveLayout = &spec.five,
                     .sevenLayout = spec.seven};
    Node& table = *t.frame.table;
    t.seats = &Node::Create(table, "seats").AddComponent<RingSeatList>();
    t.seats->GetNode().AddComponent<EmoticonHolder>(RingSeatList::EmoticonPictures());
    t.seats->SetLayout(spec.five);
    t.five = &RingPotView::Create(table, spec.five, *t.seats);
    if (spec.seven != nullptr) t.seven = &RingPotView::Create(table, *spec.seven, *t.seats);
    if constexpr (std::is_constructible_v<Cards, RingSeatList&, Node&>) {
      Node& muck = Node::Create(table, "muck");
      muck.SetLocalPosition({0, kMuckY, 0});
      t.cards = &Node::Create(table, "cards").AddComponent<Cards>(*t.seats, muck);
      t.cards->SetLayout(spec.five);
      t.cards->SetFoldTarget(&t.five->PotMoneyTrans());
    } else {
      Node& deal = Node::Create(table, "dealStart");
      deal.SetLocalPosition({0, kDealStartY, 0});
      Node& muck = Node::Create(table, "muck");
      muck.SetLocalPosition({0, kMuckY, 0});
      t.cards = &Node::Create(table, "cards").AddComponent<Cards>(*t.seats, deal, muck);
    }
    t.frame.raise->SetOptions(spec.raise);
    t.frame.raise->SetFoot(spec.five.raisePanel);
    t.settings = &t.frame.settings->AddComponent<Panel>(std::forward<PanelArgs>(panelArgs)...);
    if (spec.speedSetting) t.speed = &t.frame.AddSpeedMarks(spec.game, kSpeedMarks, SpeedIconTap::Toggles, true);
    return t;
  }

  // The busiest hand's cards (a full table on the larger layout) and pot chips are made once,
  // here, not in the middle of a show (after the game has given its cards their timings).
  template <class Controller, class Widgets>
  Controller& Finish(engine::Node& root, std::unique_ptr<Widgets> view) const {
    cards->Prewarm(std::max(fiveLayout->MostCards(), sevenLayout != nullptr ? sevenLayout->MostCards() : 0));
    for (RingPotView* pot : {five, seven}) {
      if (pot != nullptr) pot->Chips().Prewarm(static_cast<size_t>(fiveLayout->potAnchors * fiveLayout->potMaxChips));
    }
    auto& controller = root.AddComponent<Controller>(std::move(view));
    if constexpr (requires { controller.SetSpeedControl(speed); }) controller.SetSpeedControl(speed);
    frame.Connect(controller, *settings);
    return controller;
  }
};

}  // namespace baize
