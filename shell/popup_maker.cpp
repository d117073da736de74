#include "shell/popup_maker.h"

#include <string>

#include "engine/world.h"

namespace baize::Utility {

namespace {
constexpr engine::Vec2 kCanvasSize{1920, 1080};
}  // namespace

engine::Node& FindCanvas(std::string_view canvasName) {
  engine::World& world = engine::World::Current();
  engine::Node& top = world.LayerRoot(engine::Layer::TopUi);
  if (canvasName.empty()) return top;
  if (engine::Node* canvas = world.SceneRoot().Find(canvasName)) return *canvas;
  engine::Node& canvas = engine::Node::Create(top, std::string(canvasName));
  canvas.SetSize(kCanvasSize);
  return canvas;
}

engine::Node& CreateInstance(std::string_view templatePath, std::string_view canvasName, bool willActive) {
  engine::Node& canvas = FindCanvas(canvasName);
  const std::string path(templatePath);
  engine::Node& panel = engine::Node::Instantiate(canvas, path);
  if (!canvasName.empty()) panel.StretchToParent();
  panel.SetLocalScale(1);
  panel.SetLocalPosition({});
  panel.SetActive(willActive);
  return panel;
}

}  // namespace baize::Utility
