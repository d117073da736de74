// BoardTableParts: what the board tables (hold'em, Omaha) build alike under a scene's root: the
// frame with the speed setting, the seats, a pot for each layout (five and seven seats), the
// muck, the game's card view with the busiest hand's cards and pot chips made up front, the raise
// panel at the layout's foot with the game's options, the game's settings panel, and the speed
// marks under the speed icon (a tap on the icon brings them up and puts them away, a tap on them
// steps the level). The game then makes its view over them (BoardWidgets) and Finish puts its
// controller over that.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/node.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_pot_view.h"
#include "games/ring/ring_seat_list.h"
#include "games/ring/ring_table_frame.h"
#include "shell/game_identity.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

struct BoardTableSpec {
  GameType game;
  const RingLayout& five;
  const RingLayout& seven;
  size_t mostCards;  // the cards of the busiest hand: every seat's and the board
  RaisePanelOptions raise;
};

template <class Cards, class Panel>
struct BoardTableParts {
  static constexpr float kSettingsY = 32;  // midway between the top bar and the dock
  static constexpr float kMuckY = 300;
  static constexpr engine::Vec3 kSpeedMarks{760, 380, 0};  // under the speed icon

  RingTableFrame frame;
  const RingLayout* fiveLayout = nullptr;
  const RingLayout* sevenLayout = nullptr;
  Stud5SeatController* seats = nullptr;
  Stud5PotController* five = nullptr;  // the pot of each layout
  Stud5PotController* seven = nullptr;
  Cards* cards = nullptr;
  Panel* settings = nullptr;
  SpeedPanelController* speed = nullptr;

  template <class... PanelArgs>
  static BoardTableParts Build(engine::Node& root, const BoardTableSpec& spec, PanelArgs&&... panelArgs) {
    using engine::Node;
    BoardTableParts t{
        .frame = RingTableFrame::Build(root, Utility::GetGameNameFromGameType(spec.game), true, kSettingsY),
        .fiveLayout = &spec.five,
        .sevenLayout = &spec.seven};
    Node& table = *t.frame.table;
    t.seats = &Node::Create(table, "seats").AddComponent<Stud5SeatController>();
    t.seats->GetNode().AddComponent<EmoticonHolder>(Stud5SeatController::EmoticonPictures());
    t.seats->SetLayout(spec.five);
    t.five = &Stud5PotController::Create(table, spec.five, *t.seats);
    t.seven = &Stud5PotController::Create(table, spec.seven, *t.seats);
    Node& muck = Node::Create(table, "muck");
    muck.SetLocalPosition({0, kMuckY, 0});
    t.cards = &Node::Create(table, "cards").AddComponent<Cards>(*t.seats, muck);
    t.cards->SetLayout(spec.five);
    t.cards->SetFoldTarget(&t.five->PotMoneyTrans());
    // The busiest hand's cards and pot chips are made once, here, not in the middle of a show.
    t.cards->Prewarm(spec.mostCards);
    for (Stud5PotController* pot : {t.five, t.seven}) {
      pot->Chips().Prewarm(static_cast<size_t>(spec.five.potAnchors * spec.five.potMaxChips));
    }
    t.frame.raise->SetOptions(spec.raise);
    t.frame.raise->SetFoot(spec.five.raisePanel);
    t.settings = &t.frame.settings->AddComponent<Panel>(std::forward<PanelArgs>(panelArgs)...);
    t.speed = &t.frame.AddSpeedMarks(spec.game, kSpeedMarks, SpeedIconTap::Toggles, true);
    return t;
  }

  template <class Controller, class Widgets>
  Controller& Finish(engine::Node& root, std::unique_ptr<Widgets> view) const {
    auto& controller = root.AddComponent<Controller>(std::move(view));
    controller.SetSpeedControl(speed);
    frame.Connect(controller, *settings);
    return controller;
  }
};

}  // namespace baize
