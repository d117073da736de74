/*
 * Makes one registry entry per row of Utility::TableGames(), each with a function that builds a
 * bare table. StandInTables builds nothing itself: the nodes appear only when an entry's function
 * is called with a scene root. BuildStandIn then takes the world from that root, hangs the felt,
 * bar and label on the world's layer roots, and puts the two components on the root itself.
 */
#include "tools/drive/stand_in_tables.h"

#include <string>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "tablekit/bars_to_safe_area.h"
#include "tablekit/base_game_scene.h"

namespace baize::drive {

namespace {

void BuildStandIn(engine::Node& root, GameType game) {
  engine::World& world = root.GetWorld();
  engine::Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
  engine::Node& bar = engine::Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string(Utility::GetGameNameFromGameType(game)));
  bar.SetProperty("jackpot", std::string("1,284,550"));
  engine::LabelVisual note;
  note.text = "A stand-in table";
  note.face = engine::FontFace::Title;
  note.fontSize = 44;
  engine::Node& label = engine::Node::Create(world.LayerRoot(engine::Layer::GameUi), "standIn", note);
  label.SetTint(engine::Color::Hex(0xE8C36A, 0.85F));
  root.AddComponent<BarsToSafeArea>(bar.GetRef(), engine::NodeRef());
  // The base of every table, without a game of its own: its start, checks and listeners.
  root.AddComponent<BaseGameScene>();
}

}  // namespace

std::vector<app::GameEntry> StandInTables() {
  std::vector<app::GameEntry> games;
  for (const GameInfo& info : Utility::TableGames()) {
    const GameType game = info.type;
    // The lambda captures the type by value, since it runs after this loop and its `info`
    // reference are gone.
    games.push_back({game, [game](engine::Node& root) { BuildStandIn(root, game); }});
  }
  return games;
}

}  // namespace baize::drive
