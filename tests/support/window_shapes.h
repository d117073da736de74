// The shapes of window every screen is looked at in, and what each must keep there: the top bar
// at the window's top and the dock at its bottom, each as wide as the window, with its actions at
// the right end; every text, tap target and pay table on the felt clear of the window's edges;
// and the felt's print clear of the bars.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "tests/support/look_floors.h"

namespace baize::testing {

struct WindowShape {
  const char* name;
  int width;
  int height;
};

// A desk, a tablet, a wide monitor and a phone held sideways (844 x 390 at twice its pixels).
inline constexpr std::array<WindowShape, 4> kWindowShapes{{
    {"16:9", 1920, 1080},
    {"4:3", 1600, 1200},
    {"21:9", 2520, 1080},
    {"phone", 1688, 780},
}};

// How far a text keeps from the window's edge, in canvas units.
inline constexpr double kEdgeAir = 12;

inline QRectF SceneBox(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

inline std::string Named(const QQuickItem* item) {
  const QString text = item->property("text").toString();
  const QRectF box = SceneBox(item);
  return QString("%1 '%2' at %3,%4 %5x%6")
      .arg(item->metaObject()->className(), text)
      .arg(box.x())
      .arg(box.y())
      .arg(box.width())
      .arg(box.height())
      .toStdString();
}

// Panels and dialogs, also those built on the kit's frames, stand over the table and its bars.
inline bool OnAPanel(const QQuickItem* item) {
  for (auto* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
    for (const QMetaObject* type = p->metaObject(); type != nullptr; type = type->superClass()) {
      const QByteArray name = type->className();
      for (const char* frame : {"DialogFrame", "Panel", "ListPanel"}) {
        if (name == frame || name.startsWith(QByteArray(frame) + "_QMLTYPE")) return true;
      }
    }
  }
  return false;
}

inline QQuickItem* FirstShown(QQuickItem* root, const char* type) {
  QQuickItem* found = nullptr;
  Walk(root, [&](QQuickItem* item) {
    if (found == nullptr && Shown(item) && IsA(item, type)) found = item;
  });
  return found;
}

// The window as it now stands. A bar the screen has none of is not asked for.
inline void CheckHeldToWindow(QQuickWindow& window) {
  QQuickItem* root = window.contentItem();
  const double width = window.width();
  const double height = window.height();
  const double scale = std::min(width / 1920, height / 1080);
  const QRectF screen(0, 0, width, height);
  QRectF barBox;
  QRectF dockBox;
  if (QQuickItem* bar = FirstShown(root, "TopBar")) {
    barBox = SceneBox(bar);
    EXPECT_NEAR(barBox.top(), 0, 1) << "the top bar stands off the window's top";
    EXPECT_NEAR(barBox.left(), 0, 1) << "the top bar stops short of the window's left";
    EXPECT_NEAR(barBox.right(), width, 1) << "the top bar stops short of the window's right";
  }
  if (QQuickItem* dock = FirstShown(root, "Dock")) {
    dockBox = SceneBox(dock);
    EXPECT_NEAR(dockBox.bottom(), height, 1) << "the dock stands off the window's bottom";
    EXPECT_NEAR(dockBox.left(), 0, 1) << "the dock stops short of the window's left";
    EXPECT_NEAR(dockBox.right(), width, 1) << "the dock stops short of the window's right";
  }
  // The actions on the dock end under the right thumb, however wide the window.
  double rightmostAction = 0;
  Walk(root, [&](QQuickItem* item) {
    if (Shown(item) && IsA(item, "ActionButton") && !OnAPanel(item) && !dockBox.isEmpty() &&
        SceneBox(item).intersects(dockBox))
      rightmostAction = std::max(rightmostAction, SceneBox(item).right());
  });
  if (rightmostAction > 0) EXPECT_GT(rightmostAction, width - 100 * scale) << "the dock's actions stop short";
  const QRectF airy = screen.adjusted(kEdgeAir * scale, kEdgeAir * scale, -kEdgeAir * scale, -kEdgeAir * scale);
  Walk(root, [&](QQuickItem* item) {
    if (!Shown(item) || Inside(item, "QQuickFlickable")) return;  // a list clips its own rows
    const QRectF box = SceneBox(item);
    // A pay table's item reaches over its closed sections; its sides are its own.
    if (IsA(item, "PayoutPanel")) {
      EXPECT_TRUE(box.left() >= airy.left() && box.right() <= airy.right())
          << "pays at the window's edge: " << Named(item);
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
      EXPECT_TRUE(airy.contains(box)) << "text at the window's edge: " << Named(item);
      // A table's own buttons stand on the dock; the rest of the felt's print keeps off the bars.
      const bool onTop =
          Inside(item, "TopBar") || Inside(item, "Dock") || OnAPanel(item) || Inside(item, "ActionButton");
      if (!onTop) {
        EXPECT_FALSE(box.intersects(barBox)) << "text under the top bar: " << Named(item);
        EXPECT_FALSE(box.intersects(dockBox)) << "text under the dock: " << Named(item);
      }
    }
    if (Declares(item, "tapped()") || Declares(item, "toggled(bool)") || Declares(item, "moved(double)")) {
      // A bar's own targets may run to the window's edge; the felt's keep clear of it.
      const bool onBar = Inside(item, "TopBar") || Inside(item, "Dock");
      EXPECT_TRUE((onBar ? screen.adjusted(-1, -1, 1, 1) : airy).contains(box))
          << "tap target at the window's edge: " << Named(item);
    }
  });
}

// The screen at every shape in turn: settle lets the table lay itself out again after a resize,
// and more, when given, checks what the screen itself asks at each shape. The window ends at the
// canvas's own size.
inline void CheckAtEveryShape(QQuickWindow& window, const std::function<void()>& settle,
                              const std::function<void()>& more = {}) {
  for (const WindowShape& shape : kWindowShapes) {
    SCOPED_TRACE(shape.name);
    window.resize(shape.width, shape.height);
    QCoreApplication::processEvents();  // the resize reaches the host
    settle();
    (void)window.grabWindow();  // rows lay themselves out when the window next draws
    CheckHeldToWindow(window);
    if (more) more();
  }
  window.resize(1920, 1080);
  QCoreApplication::processEvents();
  settle();
}

}  // namespace baize::testing
