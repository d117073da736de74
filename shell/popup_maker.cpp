/*
 * Builds panels from templates: CreateInstance finds or makes the canvas, copies the template
 * under it and lays it out. TemplatePart then hands out the panel's parts by name, and
 * CreateObject clones a sample node.
 */
#include "shell/popup_maker.h"

#include <string>

#include "engine/widgets.h"
#include "engine/world.h"

namespace baize::Utility {

namespace {
constexpr engine::Vec2 kCanvasSize{1920, 1080};
}  // namespace

engine::Node& FindCanvas(std::string_view canvasName) {
  engine::World& world = engine::World::Current();
  engine::Node& top = world.LayerRoot(engine::Layer::TopUi);
  if (canvasName.empty()) return top;
  // Only the scene is searched by name; the fallback is created under the top layer at a fixed
  // size.
  if (engine::Node* canvas = world.SceneRoot().Find(canvasName)) return *canvas;
  engine::Node& canvas = engine::Node::Create(top, std::string(canvasName));
  canvas.SetSize(kCanvasSize);
  return canvas;
}

engine::Node& CreateInstance(std::string_view templatePath, std::string_view canvasName, bool willActive) {
  engine::Node& canvas = FindCanvas(canvasName);
  const std::string path(templatePath);
  engine::Node& panel = engine::Node::Instantiate(canvas, path);
  // A popup shows as it is made: its parts are laid at the template's own size, then stretched.
  panel.MakeTemplate();
  // Without a canvas name the panel sits directly under the top layer and keeps the template's own
  // size.
  if (!canvasName.empty()) panel.StretchToParent();
  panel.SetLocalScale(1);
  panel.SetLocalPosition({});
  panel.SetActive(willActive);
  return panel;
}

engine::Node& TemplatePart(engine::Node& root, std::string_view name, PartKind kind) {
  if (root.GetWorld().Views() != nullptr) return root.Require(name);
  if (engine::Node* part = root.Find(name)) return *part;
  engine::Node& standIn = engine::Node::Create(root, std::string(name));
  if (kind == PartKind::Button) standIn.AddComponent<engine::Button>();
  if (kind == PartKind::Slider) standIn.AddComponent<engine::Slider>();
  return standIn;
}

engine::Node& CreateObject(const engine::Node& sample, engine::Node& parent, const engine::Node& scaleSource,
                           bool& isNewObject) {
  engine::Node& copy = engine::Node::Clone(sample, parent);
  // The clone takes its scale from scaleSource, which need not be the sample or the parent.
  copy.SetLocalScale(scaleSource.LocalScale());
  copy.SetActive(true);
  isNewObject = true;
  return copy;
}

}  // namespace baize::Utility
