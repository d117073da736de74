/*
 * Builds the opening scene from the kit's templates, with a felt, a top bar, a dock holding one
 * play button, and two lines of text. RegisterStartScene only hands the builder over under the
 * scene's name; the builder does its work when given a scene's root. The bar and the dock are kept
 * at hand because the last step passes both to BarsToSafeArea.
 */
#include "app/start_scene.h"

#include "app/bars_to_safe_area.h"
#include "app/game_registry.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace baize::app {

using engine::Layer;
using engine::Node;

namespace {

void BuildStartScene(Node& root) {
  engine::World& world = root.GetWorld();
  // Without the look's kit the window's own felt shows alone.
  if (!world.GetResources().Exists("qml/kit/TopBar")) return;
  Node::Instantiate(world.LayerRoot(Layer::Table), "kit/Felt", "felt");
  Node& ui = world.LayerRoot(Layer::GameUi);
  Node& bar = Node::Instantiate(ui, "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string("Baize"));
  bar.SetProperty("showJackpot", false);
  Node& dock = Node::Instantiate(ui, "kit/Dock", "dock");
  dock.SetProperty("bankroll", std::string(""));
  dock.SetProperty("bankrollLabel", std::string(""));
  // The way into the tables; until a game is registered there is nowhere to go.
  bool anyGame = !Games().empty();
  Node& play = Node::Instantiate(dock.Require("actions"), "kit/ActionButton", "play");
  play.SetProperty("text", world.Texts().Get("start.chooseGame"));
  // One flag drives both the look and the click, so the button is gold exactly when it can be
  // pressed.
  play.SetProperty("gold", anyGame);
  if (auto* button = play.GetComponent<engine::Button>()) button->SetInteractable(anyGame);

  engine::LabelVisual title;
  title.text = "Baize";
  title.face = engine::FontFace::Title;
  title.fontSize = 96;
  title.bold = true;
  Node& name = Node::Create(ui, "title", title);
  name.SetTint(engine::Color::Hex(0xE8C36A));
  name.SetLocalPosition({0, 60, 0});
  engine::LabelVisual line;
  line.text = world.Texts().Get("start.comingSoon");
  line.fontSize = 40;
  Node& note = Node::Create(ui, "comingSoon", line);
  note.SetTint(engine::Color::Hex(0xF4EFE2));
  note.SetLocalPosition({0, -50, 0});

  // Passes node references that can be tested later, not bare pointers to the two nodes.
  root.AddComponent<BarsToSafeArea>(bar.GetRef(), dock.GetRef());
}

}  // namespace

void RegisterStartScene(engine::World& world) { world.Scenes().Register(kStartScene, BuildStartScene); }

}  // namespace baize::app
