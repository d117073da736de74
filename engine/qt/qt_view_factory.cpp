/*
 * Owns what the node views share, namely the canvas item, the QML engine, the compiled templates
 * and the picture cache, and turns QML templates into trees of nodes. BuildTemplate compiles and
 * creates a template, settles its layout, hands the root to the node's view, then walks the items
 * and pairs each named one with a child node. The stage map carries the pixel scale and the safe
 * area into QML. Views come back here for label and rectangle items and to retire their frames,
 * which are deleted once the renderer is done with them.
 */
#include "engine/qt/qt_view_factory.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/qt/qt_node_view.h"
#include "engine/qt/signal_relay.h"
#include "engine/qt/sprite_item.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace baize::engine {

namespace {

// The plain visuals come from Qt Quick's own types. Text starts plain, so that nothing a person
// typed is ever read as markup, not even before its first synchronisation.
constexpr const char* kLabelQml = "import QtQuick\nText { textFormat: Text.PlainText; color: \"white\" }\n";
constexpr const char* kRectQml = "import QtQuick\nRectangle { antialiasing: true }\n";

// Layouts and positioners place their children when polished, which normally happens just
// before a frame is drawn; a template is read at once, so it is polished first, inside out.
void PolishTree(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) PolishTree(child);
  item->ensurePolished();
}

// Finds the node that an item should take over. Nodes already adopted are passed over, so when two
// items share a name the first gets the first child of that name and the second gets the next.
Node* UnadoptedChild(Node& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    QtNodeView* view = QtViewFactory::ViewOf(*child);
    if (child->Name() == name && view && !view->Adopted()) return child.get();
  }
  return nullptr;
}

}  // namespace

QtViewFactory::QtViewFactory(World& world)
    : world_(world), art_(world.GetResources()), qml_(std::make_unique<QQmlEngine>()) {
  canvas_ = new QQuickItem();
  canvas_->setSize(QSizeF(kCanvasWidth, kCanvasHeight));
  canvas_->setObjectName(QStringLiteral("canvas"));
  // Warnings go to the world's log through the connection below instead of to standard error.
  qml_->setOutputWarningsToStandardError(false);
  QObject::connect(qml_.get(), &QQmlEngine::warnings, qml_.get(),
                   [this](const QList<QQmlError>& warnings) { ReportQmlWarnings(warnings); });
  qml_->addImportPath(QString::fromStdString((world.GetResources().Root() / "qml").string()));
  qml_->addImageProvider(QStringLiteral("art"), new ArtImageProvider(art_));
  // The look's art comes from the shared cache rather than each Image decoding its own file.
  std::error_code noTheme;
  if (std::filesystem::exists(world.GetResources().Root() / "qml" / "Baize" / "qmldir", noTheme)) {
    QQmlComponent artRoot(qml_.get());
    artRoot.setData("import QtQml\nimport Baize\nQtObject { Component.onCompleted: Theme.assets = \"image://art/\" }",
                    QUrl());
    // The object exists only for its onCompleted handler, which runs inside create(), so it can be
    // deleted straight away.
    delete artRoot.create();
    if (artRoot.isError()) world.GetLog().Error("art root: " + artRoot.errorString().toStdString());
  }
  // A property map tells bindings about its changes, so templates that read stage values follow
  // later inserts. The first values go in before a template can be built.
  stage_ = new QQmlPropertyMap(qml_.get());
  qml_->rootContext()->setContextProperty(QStringLiteral("stage"), stage_);
  // Device pixels per canvas unit: a picture need not be decoded larger than it is shown.
  stage_->insert(QStringLiteral("pixelScale"), pixelScale_);
  SetSafeArea(SafeArea{});
  LoadFonts();
  input_.SetWake([] {});
}

QtViewFactory::~QtViewFactory() {
  // Detaches only if the world still uses this factory, as another may have taken its place.
  if (world_.Views() == this) world_.SetViewFactory(nullptr);
  // Items go first and components next, while the QML engine that made them is still alive.
  delete canvas_.data();  // every item of every view, and the templates' objects with them
  templates_.clear();
  labelComponent_.reset();
  rectComponent_.reset();
}

// Null when the node has no view or a view of another kind, so callers check the result before
// using it.
QtNodeView* QtViewFactory::ViewOf(const Node& node) { return dynamic_cast<QtNodeView*>(node.View()); }

std::unique_ptr<NodeView> QtViewFactory::CreateView(Node& node) { return std::make_unique<QtNodeView>(*this, node); }

bool QtViewFactory::BuildTemplate(Node& node, const std::string& path) {
  QQmlComponent* component = TemplateComponent(path);
  if (!component) return false;
  QObject* object = component->create(qml_->rootContext());
  auto* root = qobject_cast<QQuickItem*>(object);
  node.EnsureView();
  QtNodeView* view = ViewOf(node);
  if (!root || !view) {
    // The two failures differ: an object that is not an item was made and must be deleted, while a
    // null object means that the component itself failed and holds the reason.
    world_.GetLog().Error("template " + path + " could not be made: " +
                          (object ? std::string("its root is not an item") : component->errorString().toStdString()));
    delete object;
    return false;
  }
  // Has to come before AdoptParts, because Adopt reads each item's position and size once and
  // takes them as the node's starting values.
  PolishTree(root);
  // The node's size stays unset, so that the template keeps sizing itself (a button grows with
  // its caption); ContentSize() tells its size, and SetSize() overrides it.
  view->SetTemplateRoot(root, path);
  WireInteraction(node, root, false);
  // The root serves as the reference too, so the parts' positions are measured from its centre.
  AdoptParts(node, root, root);
  return true;
}

void QtViewFactory::AdoptParts(Node& parent, QQuickItem* reference, QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) {
    std::string name = child->objectName().toStdString();
    if (name.empty()) {
      // An unnamed item gets no node but is searched all the same. A "Title" inside an unnamed
      // Column in the root becomes a child of the root's node, measured from the root's centre.
      AdoptParts(parent, reference, child);
      continue;
    }
    Node& part = AdoptPart(parent, name, child, reference);
    // A Flickable keeps the items declared in it under a separate contentItem, which is the item
    // that moves when it scrolls.
    auto* content = child->inherits("QQuickFlickable") ? child->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content) {
      AdoptParts(part, child, child);
      continue;
    }
    // A scroll view's content is a node of its own, "Content", which rows are cloned into.
    Node& contentNode = AdoptPart(part, "Content", content, child);
    if (QtNodeView* view = ViewOf(contentNode)) view->SetFlickableContent(child);
    AdoptParts(contentNode, content, content);
    // Items attached to the Flickable itself do not scroll, so they become parts of its own node
    // and not of "Content".
    for (QQuickItem* other : child->childItems()) {
      if (other != content) AdoptParts(part, child, other);
    }
  }
}

Node& QtViewFactory::AdoptPart(Node& parent, const std::string& name, QQuickItem* item, QQuickItem* reference) {
  Node* part = UnadoptedChild(parent, name);
  // A node found here came with the tree, as a clone's part does, and keeps its own text and
  // properties; a new one takes them from the item.
  bool existing = part != nullptr;
  if (!part) part = &Node::Create(parent, name);
  part->EnsureView();
  if (QtNodeView* view = ViewOf(*part)) {
    view->Adopt(*part, item, reference, existing);
    WireInteraction(*part, item, true);
  }
  return *part;
}

void QtViewFactory::WireInteraction(Node& node, QQuickItem* item, bool isPart) {
  // One relay serves all the signals of an item. Connect tells whether the item declares the
  // signal, and that decides which component the node needs. A component already there is reused.
  auto* relay = new SignalRelay(*this, node.GetRef(), item);
  bool taps = false;
  if (relay->Connect("tapped()", "OnTapped()")) {
    if (!node.GetComponent<Button>()) node.AddComponent<Button>();
    taps = true;
  }
  if (relay->Connect("toggled(bool)", "OnToggled(bool)")) {
    auto* toggle = node.GetComponent<Toggle>();
    if (!toggle) toggle = &node.AddComponent<Toggle>();
    // This copies the template's starting state, which is not a change by the user, so listeners
    // are not told.
    toggle->SetIsOnWithoutNotify(item->property("on").toBool());
    taps = true;
  }
  // Sliders, text fields and scroll views use the pointer but do not answer taps, so a button on
  // such a node still gets a pointer area.
  bool used = taps;
  if (relay->Connect("moved(double)", "OnMoved(double)")) {
    auto* slider = node.GetComponent<Slider>();
    if (!slider) slider = &node.AddComponent<Slider>();
    slider->SetRange(item->property("from").toFloat(), item->property("to").toFloat());
    slider->SetValue(item->property("value").toFloat());
    used = true;
  }
  if (relay->Connect("edited(QString)", "OnEdited(QString)")) {
    auto* field = node.GetComponent<InputField>();
    if (!field) field = &node.AddComponent<InputField>();
    field->SetText(item->property("text").toString().toStdString());
    used = true;
  }
  if (isPart && item->inherits("QQuickFlickable")) {
    auto* scroll = node.GetComponent<ScrollView>();
    if (!scroll) scroll = &node.AddComponent<ScrollView>();
    constexpr int kHorizontalFlick = 1;
    // Every direction but the purely horizontal one counts as vertical, the automatic ones
    // included, and only that axis is relayed.
    scroll->SetVertical(item->property("flickableDirection").toInt() != kHorizontalFlick);
    relay->Connect(scroll->Vertical() ? "contentYChanged()" : "contentXChanged()", "OnScrolled()");
    used = true;
  }
  if (!used) {
    delete relay;
    return;
  }
  if (QtNodeView* view = ViewOf(node)) view->SetWiredByTemplate(taps);
}

void QtViewFactory::Prepare(const std::vector<std::string>& templates, const std::vector<std::string>& pictures) {
  // The results are not needed here: the calls fill the caches, so that the first real use finds
  // the work done.
  for (const std::string& path : templates) TemplateComponent(path);
  for (const std::string& path : pictures) art_.Get(path);
}

// Does one piece of work for each call, compiling one template or decoding one picture, and
// templates go first. True asks for another call; the call that decodes the last picture already
// returns false.
bool QtViewFactory::PrepareAnother() {
  if (!unread_) {
    // Every file of the look but the theme's own module, which every template imports anyway.
    unread_.emplace();
    const std::filesystem::path root = world_.GetResources().Root() / "qml";
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
      std::filesystem::path relative = entry.path().lexically_relative(root);
      if (entry.path().extension() != ".qml" || *relative.begin() == "Baize") continue;
      unread_->push_back(relative.replace_extension().generic_string());
    }
    // In the folders' order whatever the file system's, taken from the back.
    std::sort(unread_->rbegin(), unread_->rend());
  }
  while (!unread_->empty()) {
    std::string path = std::move(unread_->back());
    unread_->pop_back();
    // A template already tried, even one that failed, has an entry and is skipped without using up
    // the call.
    if (!templates_.contains(Resources::Normalise(path))) {
      TemplateComponent(path);
      return true;
    }
  }
  if (undecoded_.empty()) return false;
  art_.Get(undecoded_.back());
  undecoded_.pop_back();
  return !undecoded_.empty();
}

void QtViewFactory::PrepareWhileStill(std::vector<std::string> pictures) {
  // Pictures are taken from the back, so a new list goes in reversed at the front. After [a, b]
  // and then [c] the store is c, b, a, and they are decoded as a, b, c.
  undecoded_.insert(undecoded_.begin(), pictures.rbegin(), pictures.rend());
}

QQmlComponent* QtViewFactory::TemplateComponent(const std::string& path) {
  std::string key = Resources::Normalise(path);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
  // The entry is made before anything can fail. A missing or faulty template leaves a null behind,
  // and later calls return it without searching or logging again.
  std::unique_ptr<QQmlComponent>& slot = templates_[key];
  std::optional<std::filesystem::path> file = world_.GetResources().Find("qml/" + path);
  if (!file || file->extension() != ".qml") return nullptr;
  // Loading synchronously is what makes the error check right after this meaningful.
  slot = std::make_unique<QQmlComponent>(qml_.get(), QUrl::fromLocalFile(QString::fromStdString(file->string())),
                                         QQmlComponent::PreferSynchronous);
  if (slot->isError()) {
    world_.GetLog().Error("template " + path + ": " + slot->errorString().trimmed().toStdString());
    slot.reset();
  }
  return slot.get();
}

QQmlComponent* QtViewFactory::InlineComponent(const char* qml) {
  auto* component = new QQmlComponent(qml_.get());
  component->setData(QByteArray(qml), QUrl());
  if (component->isError()) world_.GetLog().Error("engine item: " + component->errorString().toStdString());
  return component;
}

QQuickItem* QtViewFactory::MakeLabelItem() {
  // Compiled at the first label and reused for the rest. The new item has no owner until
  // ReplaceContent gives it a parent.
  if (!labelComponent_) labelComponent_.reset(InlineComponent(kLabelQml));
  return qobject_cast<QQuickItem*>(labelComponent_->create(qml_->rootContext()));
}

QQuickItem* QtViewFactory::MakeRectItem() {
  if (!rectComponent_) rectComponent_.reset(InlineComponent(kRectQml));
  return qobject_cast<QQuickItem*>(rectComponent_->create(qml_->rootContext()));
}

QSize QtViewFactory::ArtSize(const std::string& path) {
  std::string key = Resources::Normalise(path);
  if (auto it = artSizes_.find(key); it != artSizes_.end()) return it->second;
  QSize size = art_.SizeOf(path);
  if (size.isEmpty()) world_.GetLog().Warning("no image " + path);
  // An empty size is stored too, so a missing picture is looked up and logged once.
  artSizes_.emplace(std::move(key), size);
  return size;
}

void QtViewFactory::SetPixelScale(qreal scale) {
  if (scale == pixelScale_) return;
  pixelScale_ = scale;
  stage_->insert(QStringLiteral("pixelScale"), scale);
  // Deleted sprites leave null pointers behind, and they are cleared first because the loop below
  // does not check for them.
  std::erase_if(sprites_, [](const QPointer<SpriteItem>& s) { return s.isNull(); });
  for (const auto& sprite : sprites_) sprite->SetPixelScale(scale);
}

void QtViewFactory::TrackSprite(SpriteItem* sprite) {
  // Clears out dead entries now and then, not on every call: first when the list has reached 128,
  // then at further multiples of 64.
  if (sprites_.size() > 64 && sprites_.size() % 64 == 0) {
    std::erase_if(sprites_, [](const QPointer<SpriteItem>& s) { return s.isNull(); });
  }
  sprites_.emplace_back(sprite);
}

void QtViewFactory::Retire(QQuickItem* item) {
  if (!item) return;
  QQuickWindow* window = canvas_ ? canvas_->window() : nullptr;
  // A window that draws no frames would keep them for ever.
  if (!window || !window->isExposed()) {
    delete item;
    return;
  }
  item->setVisible(false);
  // The step count starts with the first item of a batch; items added later share its deadline.
  if (retired_.empty()) stepsSinceRetired_ = 0;
  retired_.emplace_back(item);
  if (retiringWindow_ == window) return;
  // At most one window is listened to. If the canvas has moved to another, the old connection is
  // dropped before the new one is made.
  if (retiringWindow_) QObject::disconnect(retiringWindow_, &QQuickWindow::frameSwapped, canvas_, nullptr);
  retiringWindow_ = window;
  // Queued: the items go after the renderer is done with the frame, not in the middle of it.
  QObject::connect(window, &QQuickWindow::frameSwapped, canvas_, [this] { DeleteRetired(); }, Qt::QueuedConnection);
}

void QtViewFactory::Stepped() {
  // Covers a window that stops drawing: if no frame has cleared the list by the second step, the
  // items are deleted here.
  if (!retired_.empty() && ++stepsSinceRetired_ >= 2) DeleteRetired();
}

void QtViewFactory::DeleteRetired() {
  // Taken first: a deleted item's view may retire more.
  std::vector<QPointer<QQuickItem>> items = std::exchange(retired_, {});
  // An item may already have died with its owner. Its pointer is then null, and deleting null does
  // nothing.
  for (const QPointer<QQuickItem>& item : items) delete item.data();
}

void QtViewFactory::SetSafeArea(const SafeArea& area) {
  stage_->insert(QStringLiteral("safeLeft"), area.left);
  stage_->insert(QStringLiteral("safeTop"), area.top);
  stage_->insert(QStringLiteral("safeRight"), area.right);
  stage_->insert(QStringLiteral("safeBottom"), area.bottom);
  // The room left between the insets: 40 on the left and 40 on the right make it 80 less than the
  // canvas width.
  stage_->insert(QStringLiteral("safeWidth"), kCanvasWidth - area.left - area.right);
  stage_->insert(QStringLiteral("safeHeight"), kCanvasHeight - area.top - area.bottom);
}

Vec2 QtViewFactory::SceneToCanvas(QPointF scenePos) const {
  QPointF p = canvas_->mapFromScene(scenePos);
  // Canvas positions start at the middle with y up, so the canvas's top left corner becomes
  // (-width / 2, height / 2). CanvasToScene is the exact reverse, and the two must change
  // together.
  return {static_cast<float>(p.x() - kCanvasWidth / 2), static_cast<float>(kCanvasHeight / 2 - p.y())};
}

QPointF QtViewFactory::CanvasToScene(Vec2 canvasPos) const {
  return canvas_->mapToScene(QPointF(canvasPos.x + kCanvasWidth / 2, kCanvasHeight / 2 - canvasPos.y));
}

void QtViewFactory::LoadFonts() {
  // Static because Qt registers fonts for the whole application: a second factory must not add the
  // same files again.
  static QSet<QString> loaded;
  std::filesystem::path folder = world_.GetResources().Root() / "fonts";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    std::string extension = entry.path().extension().string();
    if (extension != ".ttf" && extension != ".otf") continue;
    QString file = QString::fromStdString(entry.path().string());
    if (loaded.contains(file)) continue;
    loaded.insert(file);
    if (QFontDatabase::addApplicationFont(file) < 0)
      world_.GetLog().Warning("font not loaded: " + entry.path().string());
  }
}

void QtViewFactory::ReportQmlWarnings(const QList<QQmlError>& warnings) {
  for (const QQmlError& warning : warnings) world_.GetLog().Warning("qml: " + warning.toString().toStdString());
}

}  // namespace baize::engine
