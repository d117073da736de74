// The floors every screen is held to, over a tree of Qt Quick items: text at least 30 units, tap
// targets at least 110, no more than one gold button enabled, text inside the canvas unless a
// list clips it; and, for the kit's own scenes, plain text and part names unique under their
// named parent.
#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace baize::testing {

inline bool IsA(const QObject* o, const char* type) {
  const QByteArray name = o->metaObject()->className();
  return name == type || name.startsWith(QByteArray(type) + "_QMLTYPE");
}
inline bool Inside(const QQuickItem* item, const char* type) {
  for (auto* p = item->parentItem(); p != nullptr; p = p->parentItem())
    if (IsA(p, type)) return true;
  return false;
}
inline bool Declares(const QObject* o, const char* signature) { return o->metaObject()->indexOfSignal(signature) >= 0; }
inline bool Shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0; }

inline void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  visit(item);
  for (auto* child : item->childItems()) Walk(child, visit);
}

struct FloorRules {
  int fewestGold = 1;  // a screen with no main action has none
  int mostGold = 1;
  // The kit's own scenes: every text plain, every part name once under its named parent. A live
  // scene's labels may be rich (the engine escapes what came from outside), and its templates'
  // roots are unnamed.
  bool kitScene = true;
};

inline void CheckFloors(QQuickItem* root, FloorRules rules = {}) {
  ASSERT_NE(root, nullptr);
  int gold = 0;
  std::map<std::pair<QQuickItem*, QString>, int> names;
  Walk(root, [&](QQuickItem* item) {
    if (!Shown(item)) return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && !Inside(item, "Chip")) {
      const std::string text = item->property("text").toString().toStdString();
      EXPECT_GE(item->property("font").value<QFont>().pixelSize(), 30) << "small text: " << text;
      // Names come from people and the cloud: a kit text never reads them as markup.
      if (rules.kitScene && !Inside(item, "Card")) {
        EXPECT_EQ(item->property("textFormat").toInt(), 0) << "markup read in: " << text;
      }
      // Off the canvas is off some screens; a list clips its own rows.
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      if (!Inside(item, "QQuickFlickable"))
        EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(box)) << "text off the canvas: " << text;
    }
    if (Declares(item, "tapped()") || Declares(item, "toggled(bool)") || Declares(item, "moved(double)")) {
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      EXPECT_GE(std::min(box.width(), box.height()), 110 - 0.5)
          << "small tap target: " << item->objectName().toStdString() << " " << item->metaObject()->className();
    }
    if (IsA(item, "ActionButton") && item->isEnabled() && item->property("gold").toBool()) ++gold;
    if (rules.kitScene && !item->objectName().isEmpty()) {
      QQuickItem* owner = item->parentItem();
      while (owner != nullptr && owner->objectName().isEmpty()) owner = owner->parentItem();
      const int seen = ++names[std::make_pair(owner, item->objectName())];
      EXPECT_EQ(seen, 1) << "two parts named " << item->objectName().toStdString();
    }
  });
  EXPECT_GE(gold, rules.fewestGold) << "the main action is gold";
  EXPECT_LE(gold, rules.mostGold) << "one gold button at a time";
}

}  // namespace baize::testing
