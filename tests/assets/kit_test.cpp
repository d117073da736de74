// The look's kit and sample scenes, loaded headless: they load cleanly, keep the size floors,
// follow the template protocol, and answer real pointer input as the engine expects.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "tests/support/look_floors.h"

namespace {

using baize::testing::Declares;
using baize::testing::Walk;

// An empty BAIZE_ASSETS counts the same as an unset one and falls back to the source tree.
QString AssetsRoot() {
  const QByteArray env = qgetenv("BAIZE_ASSETS");
  return env.isEmpty() ? QStringLiteral(BAIZE_SOURCE_DIR "/assets") : QString::fromLocal8Bit(env);
}
// Fixtures come from the source tree even when BAIZE_ASSETS points the art and the kit elsewhere.
QString Fixture(const char* name) { return QStringLiteral(BAIZE_SOURCE_DIR "/tests/fixtures/") + name; }

// Qt allows one application object per process, so one that another test has already made is kept.
// QGuiApplication holds on to argc and argv by reference, which is why they are static rather than
// locals.
void EnsureApp() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "baize_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives for the whole test run
}

// Warnings other than art that is not in the tree yet.
bool IsRealWarning(const QQmlError& e) { return !e.description().contains("Cannot open"); }

// The view owns the engine and the root item, so pointers found in the scene are good only while
// the Scene lives. root() is null when the file failed to load.
struct Scene {
  std::unique_ptr<QQuickView> view;
  QStringList warnings;
  QQuickItem* root() const { return view->rootObject(); }
};

// Loads a QML file into a shown window and gathers its warnings. A failed load still returns a
// Scene, with a null root and the reasons in warnings, so callers check the root before they use
// it.
std::unique_ptr<Scene> Load(const QString& file) {
  EnsureApp();
  // On the heap because the warnings handler below keeps its raw address, which stays the same
  // when the unique_ptr is returned.
  auto scene = std::make_unique<Scene>();
  scene->view = std::make_unique<QQuickView>();
  QQmlEngine* engine = scene->view->engine();
  engine->addImportPath(AssetsRoot() + "/qml");
  engine->setOutputWarningsToStandardError(false);
  QObject::connect(engine, &QQmlEngine::warnings, [s = scene.get()](const QList<QQmlError>& list) {
    for (const auto& e : list)
      if (IsRealWarning(e)) s->warnings << e.toString();
  });
  // The engine sets the art root before it makes any template.
  QQmlComponent setter(engine);
  // A throwaway object whose completion handler writes the art root into Theme. The value stays
  // with Theme after the object is deleted, and it has to be there before setSource builds items
  // that read it.
  setter.setData("import QtQuick\nimport Baize\nQtObject { Component.onCompleted: Theme.assets = \"" +
                     QUrl::fromLocalFile(AssetsRoot() + "/").toString().toUtf8() + "\" }",
                 QUrl());
  delete setter.create();
  scene->view->setSource(QUrl::fromLocalFile(file));
  // Load errors are added unfiltered, unlike the run-time warnings, which pass through
  // IsRealWarning first.
  for (const auto& e : scene->view->errors()) scene->warnings << e.toString();
  if (scene->root() == nullptr) return scene;
  scene->view->resize(1920, 1080);
  scene->view->show();
  // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and cannot be
  // used in a function that returns one.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(scene->view.get()));
  return scene;
}

// Gives the first match in Walk's order, or null. The walk carries on after a match, so the null
// test on found is what keeps a later item of the same name from replacing it.
QQuickItem* Named(QQuickItem* root, const QString& name) {
  QQuickItem* found = nullptr;
  Walk(root, [&](QQuickItem* i) {
    if (found == nullptr && i->objectName() == name) found = i;
  });
  return found;
}

// The offset is added in the item's own coordinates before mapping, so it follows any scale or
// rotation of the item. The result is in scene coordinates, which the mouse calls take as window
// positions.
QPoint Centre(QQuickItem* item, QPointF offset = {}) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2) + offset).toPoint();
}

// Size floors, the one gold button and unique part names, over a whole scene.
void CheckScene(Scene& scene) {
  // A fatal failure here leaves this function but not the calling test, so a test that goes on to
  // use the scene needs its own check.
  ASSERT_NE(scene.root(), nullptr);
  EXPECT_TRUE(scene.warnings.isEmpty()) << scene.warnings.join("\n").toStdString();
  baize::testing::CheckFloors(scene.root());
}
}  // namespace

// A template's signals decide which properties it must have: toggled needs on, moved needs value,
// from and to, and edited needs text. One that declares none of these has just to load, be an item
// and have a size.
TEST(Kit, EveryTemplateLoadsAndDeclaresItsProtocol) {
  EnsureApp();
  QQmlEngine engine;
  engine.addImportPath(AssetsRoot() + "/qml");
  engine.setOutputWarningsToStandardError(false);
  QStringList warnings;
  QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
    for (const auto& e : list)
      if (IsRealWarning(e)) warnings << e.toString();
  });
  const QDir kit(AssetsRoot() + "/qml/kit");
  const QStringList files = kit.entryList({"*.qml"});
  // Keeps a wrong or empty folder from passing, as the loop would then check nothing.
  ASSERT_GE(files.size(), 18);
  for (const QString& file : files) {
    QQmlComponent component(&engine, QUrl::fromLocalFile(kit.filePath(file)));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << file.toStdString() << ": " << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(object.get());
    // Everything below reads the item, so an object that is not a QQuickItem ends the test here.
    ASSERT_NE(item, nullptr) << file.toStdString();
    // The engine gives nodes no size: every template brings its own, or grows with its text.
    if (!item->inherits("QQuickText")) EXPECT_GT(item->width() * item->height(), 0) << file.toStdString();
    if (Declares(item, "toggled(bool)")) EXPECT_TRUE(item->property("on").isValid()) << file.toStdString();
    if (Declares(item, "moved(double)"))
      for (const char* p : {"value", "from", "to"}) EXPECT_TRUE(item->property(p).isValid()) << file.toStdString() << p;
    if (Declares(item, "edited(QString)")) EXPECT_TRUE(item->property("text").isValid()) << file.toStdString();
  }
  // Looked at once after the loop, so a warning from one template does not hide the checks on the
  // others.
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST(Kit, SampleTableKeepsTheFloors) {
  auto scene = Load(Fixture("SampleTable.qml"));
  CheckScene(*scene);
}

TEST(Kit, GalleryKeepsTheFloors) {
  auto scene = Load(Fixture("KitGallery.qml"));
  CheckScene(*scene);
}

TEST(Kit, ButtonsTapOnceAndNotWhenDisabled) {
  auto scene = Load(Fixture("SampleTable.qml"));
  QQuickItem* bet = Named(scene->root(), "bet");
  ASSERT_NE(bet, nullptr);
  QSignalSpy taps(bet, SIGNAL(tapped()));
  QTest::mouseClick(scene->view.get(), Qt::LeftButton, {}, Centre(bet));
  EXPECT_EQ(taps.count(), 1);
  // The spy keeps counting over both clicks, so the total must stay at 1 after the second.
  bet->setEnabled(false);
  QTest::mouseClick(scene->view.get(), Qt::LeftButton, {}, Centre(bet));
  EXPECT_EQ(taps.count(), 1);
}

TEST(Kit, DialogSwallowsTapsBeneathIt) {
  auto scene = Load(Fixture("KitGallery.qml"));
  QQuickItem* reset = Named(scene->root(), "reset");
  QQuickItem* confirm = Named(scene->root(), "confirm");
  ASSERT_TRUE(reset && confirm);
  QSignalSpy beneath(reset, SIGNAL(tapped()));
  QSignalSpy confirmed(confirm, SIGNAL(tapped()));
  scene->root()->setProperty("dialog", true);
  // The covered button is clicked before confirm, while nothing has yet answered the dialog. Its
  // centre is still a valid point, because being covered does not move it.
  QTest::mouseClick(scene->view.get(), Qt::LeftButton, {}, Centre(reset));
  QTest::mouseClick(scene->view.get(), Qt::LeftButton, {}, Centre(confirm));
  EXPECT_EQ(beneath.count(), 0);
  EXPECT_EQ(confirmed.count(), 1);
}

TEST(Kit, ToggleSliderAndTabsReportTheirValues) {
  auto scene = Load(Fixture("KitGallery.qml"));
  QQuickView* view = scene->view.get();

  QQuickItem* music = Named(scene->root(), "music");
  ASSERT_NE(music, nullptr);
  QSignalSpy toggled(music, SIGNAL(toggled(bool)));
  QTest::mouseClick(view, Qt::LeftButton, {}, Centre(music));
  ASSERT_EQ(toggled.count(), 1);
  // The switch starts off in this fixture, so one tap has to report true, and the property must
  // agree with the signal.
  EXPECT_TRUE(toggled.at(0).at(0).toBool());
  EXPECT_TRUE(music->property("on").toBool());

  QQuickItem* volume = Named(scene->root(), "volume");
  ASSERT_NE(volume, nullptr);
  volume->setProperty("stepSize", 0.25);
  QSignalSpy moved(volume, SIGNAL(moved(double)));
  const QPoint start = Centre(volume);
  QTest::mousePress(view, Qt::LeftButton, {}, start);
  // Twenty moves of 20 pixels make a real drag from the centre to 400 pixels right of it. How many
  // values are reported on the way is left open; the last one must be 1.0, in both the signal and
  // the property.
  for (int dx = 20; dx <= 400; dx += 20) QTest::mouseMove(view, start + QPoint(dx, 0));
  QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(400, 0));
  ASSERT_GE(moved.count(), 1);
  EXPECT_DOUBLE_EQ(moved.last().at(0).toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(volume->property("value").toDouble(), 1.0);

  QQuickItem* tabs = Named(scene->root(), "speedTabs");
  ASSERT_NE(tabs, nullptr);
  QSignalSpy chosen(tabs, SIGNAL(moved(double)));
  // A third of the width right of the centre is five sixths of the way across: at a width of 300,
  // 150 + 100 = 250. That point must pick the value 2, which is also the end of the range.
  QTest::mouseClick(view, Qt::LeftButton, {}, Centre(tabs, {tabs->width() / 3, 0}));
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_DOUBLE_EQ(chosen.at(0).at(0).toDouble(), 2.0);
  EXPECT_DOUBLE_EQ(tabs->property("to").toDouble(), 2.0);
}

TEST(Kit, FieldReportsAPersonsEditOnly) {
  auto scene = Load(Fixture("KitGallery.qml"));
  QQuickItem* field = Named(scene->root(), "nickname");
  ASSERT_NE(field, nullptr);
  QSignalSpy edited(field, SIGNAL(edited(QString)));
  // Neither change made by code may raise edited. The second also empties the field, so that the
  // typed letters are its whole text.
  field->setProperty("text", "set by code");
  field->setProperty("text", "");
  // The click gives the field the keyboard focus; without it the keys would not reach it.
  QTest::mouseClick(scene->view.get(), Qt::LeftButton, {}, Centre(field));
  for (char c : std::string("Ann")) QTest::keyClick(scene->view.get(), c);
  QTest::keyClick(scene->view.get(), Qt::Key_Return);
  // One report for three letters and Return: the edit is announced when it is finished, not letter
  // by letter, and the two changes by code added nothing.
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.at(0).at(0).toString(), "Ann");
}

TEST(Kit, ListScrollsByDragging) {
  auto scene = Load(Fixture("KitGallery.qml"));
  QQuickView* view = scene->view.get();
  QQuickItem* scroll = Named(scene->root(), "scroll");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->property("contentY").toDouble(), 0.0);
  const QPoint start = Centre(scroll);
  QTest::mousePress(view, Qt::LeftButton, {}, start);
  for (int dy = 10; dy <= 300; dy += 10) {
    QTest::mouseMove(view, start - QPoint(0, dy));
    // Runs the event loop between moves, so the list sees a drag spread over time instead of one
    // jump.
    QTest::qWait(5);
  }
  QTest::mouseRelease(view, Qt::LeftButton, {}, start - QPoint(0, 300));
  // Asks for well under the 300 pixels dragged, since part of a drag can go by before the list
  // takes it as scrolling.
  EXPECT_GT(scroll->property("contentY").toDouble(), 100.0);
}
