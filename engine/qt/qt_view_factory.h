// The Qt Quick renderer of one world: makes each node's view under a 1920 x 1080 canvas item,
// builds templates from the look's QML and adopts their named parts as nodes.
#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node_view.h"
#include "engine/platform.h"
#include "engine/qt/art_cache.h"
#include "engine/qt/input_queue.h"
#include "engine/view_preparer.h"

class QQmlComponent;

namespace baize::engine {

class Node;
class QtNodeView;
class SpriteItem;
class World;

class QtViewFactory final : public ViewFactory, public ViewPreparer {
 public:
  static constexpr qreal kCanvasWidth = 1920;
  static constexpr qreal kCanvasHeight = 1080;
  // Sprite art is drawn at twice its size on the canvas, to stay sharp on dense screens.
  static constexpr qreal kArtScale = 2;

  explicit QtViewFactory(World& world);
  ~QtViewFactory() override;
  QtViewFactory(const QtViewFactory&) = delete;
  QtViewFactory& operator=(const QtViewFactory&) = delete;

  std::unique_ptr<NodeView> CreateView(Node& node) override;
  void Prepare(const std::vector<std::string>& templates, const std::vector<std::string>& pictures) override;
  bool BuildTemplate(Node& node, const std::string& path) override;
  bool HasTemplate(const std::string& path) override { return TemplateComponent(path) != nullptr; }
  void PrepareWhileStill(std::vector<std::string> pictures) override;
  // Reads one more of the look's templates that nothing has asked for yet, so that a table opened
  // later only makes its items, then decodes one more of the pictures to prepare; false once all
  // are done.
  bool PrepareAnother();

  World& GetWorld() const { return world_; }
  // The canvas item: 1920 x 1080, the host places and scales it in its window.
  QQuickItem* Canvas() const { return canvas_; }
  QQmlEngine& Qml() { return *qml_; }
  InputQueue& Input() { return input_; }
  // What the look may bind to: the safe area in canvas units (see Platform::GetSafeArea).
  void SetSafeArea(const SafeArea& area);

  // Canvas position (origin at the centre, y up) of a point of the window, and back.
  Vec2 SceneToCanvas(QPointF scenePos) const;
  QPointF CanvasToScene(Vec2 canvasPos) const;

  // Device pixels per canvas unit; sprites repaint at this density.
  void SetPixelScale(qreal scale);
  qreal PixelScale() const { return pixelScale_; }
  void TrackSprite(SpriteItem* sprite);
  // Takes the item of a view that is gone: hidden at once, deleted once the window has drawn
  // its next frame, so that a new table's first frame need not wait for the old one's teardown.
  void Retire(QQuickItem* item);
  // After each step of the world: what no frame has taken away within two steps goes now.
  void Stepped();

  // The art's own size by resource path, read once; a missing picture warns once and is empty.
  // Sprites take the picture itself from Art() at the size they draw it.
  QSize ArtSize(const std::string& path);
  ArtCache& Art() { return art_; }
  // Items of the plain visuals, made from Qt Quick's own types.
  QQuickItem* MakeLabelItem();
  QQuickItem* MakeRectItem();

  static QtNodeView* ViewOf(const Node& node);

 private:
  QQmlComponent* TemplateComponent(const std::string& path);
  QQmlComponent* InlineComponent(const char* qml);
  void AdoptParts(Node& parent, QQuickItem* reference, QQuickItem* item);
  Node& AdoptPart(Node& parent, const std::string& name, QQuickItem* item, QQuickItem* reference);
  void WireInteraction(Node& node, QQuickItem* item, bool isPart);
  void LoadFonts();
  void ReportQmlWarnings(const QList<QQmlError>& warnings);
  void DeleteRetired();

  World& world_;
  ArtCache art_;  // outlives the engine, whose image provider reads it
  std::unique_ptr<QQmlEngine> qml_;
  QPointer<QQuickItem> canvas_;
  QQmlPropertyMap* stage_ = nullptr;
  InputQueue input_;
  qreal pixelScale_ = 1;
  std::vector<QPointer<SpriteItem>> sprites_;
  std::vector<QPointer<QQuickItem>> retired_;
  int stepsSinceRetired_ = 0;
  QPointer<QQuickWindow> retiringWindow_;  // the window whose next frame deletes them
  std::unordered_map<std::string, std::unique_ptr<QQmlComponent>> templates_;
  std::optional<std::vector<std::string>> unread_;  // listed at the first PrepareAnother
  std::vector<std::string> undecoded_;              // taken from the back
  std::unordered_map<std::string, QSize> artSizes_;
  std::unique_ptr<QQmlComponent> labelComponent_;
  std::unique_ptr<QQmlComponent> rectComponent_;
};

}  // namespace baize::engine
