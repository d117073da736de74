#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <cmath>
#include <numbers>

#include "engine/qt/qt_view_factory.h"
#include "engine/qt/sprite_item.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"

namespace baize::engine {
namespace {

// Half opaque orange, half clear: the picture of a card and the table around it.
QImage HalfCard() {
  QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter(&image).fillRect(0, 0, 10, 10, QColor(240, 160, 80));
  return image;
}

QImage Drawn(SpriteItem& item) {
  QImage out(static_cast<int>(item.width()), static_cast<int>(item.height()), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  item.paint(&painter);
  return out;
}

TEST(SpriteItemTint, MultipliesTheColoursAndKeepsTheClearPartsClear) {
  testing::EnsureQtApp();
  const QColor grey(200, 200, 200);
  struct Case {
    FillMethod fill;
    float amount;
    int drawnWidth;  // columns of the card drawn
  };
  for (const Case& c : {Case{FillMethod::None, 1, 10}, Case{FillMethod::Horizontal, 0.25F, 5}}) {
    SpriteItem item;
    item.setSize(QSizeF(20, 10));
    item.SetImage(HalfCard());
    item.SetFill(c.fill, c.amount);
    const QImage plain = Drawn(item);
    item.SetTint(grey);
    const QImage greyed = Drawn(item);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 20; ++x) {
        SCOPED_TRACE(::testing::Message() << "fill " << c.amount << " at " << x << "," << y);
        const QColor p = plain.pixelColor(x, y);
        const QColor g = greyed.pixelColor(x, y);
        EXPECT_EQ(g.alpha(), p.alpha());
        if (x >= c.drawnWidth) {
          EXPECT_EQ(g.alpha(), 0);
          continue;
        }
        EXPECT_EQ(p.alpha(), 255);
        EXPECT_NEAR(g.red(), p.red() * grey.red() / 255, 2);
        EXPECT_NEAR(g.green(), p.green() * grey.green() / 255, 2);
        EXPECT_NEAR(g.blue(), p.blue() * grey.blue() / 255, 2);
      }
    }
    // White again draws the card as it is.
    item.SetTint(Qt::white);
    EXPECT_EQ(Drawn(item), plain);
  }
}

// A white mask (the turn ring) tinted and cut to a radial fill: the filled part of the ring is the
// plain tint, the rest of the ring and its clear middle stay clear, with no seam along the cut.
TEST(SpriteItemTint, AWhiteMaskCutRadiallyIsThePlainTintAndNothingElse) {
  testing::EnsureQtApp();
  constexpr int kSize = 40;
  QImage ring(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  ring.fill(Qt::transparent);
  {
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawEllipse(QRectF(6, 6, 28, 28));
  }
  constexpr float kFill = 0.3F;
  const QColor red(226, 112, 95);
  SpriteItem item;
  item.setSize(QSizeF(kSize, kSize));
  item.SetImage(ring);
  item.SetFill(FillMethod::Radial360, kFill);
  item.SetTint(red);
  const QImage drawn = Drawn(item);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      SCOPED_TRACE(::testing::Message() << "at " << x << "," << y);
      const int art = ring.pixelColor(x, y).alpha();
      const QColor got = drawn.pixelColor(x, y);
      if (art == 0) {
        EXPECT_EQ(got.alpha(), 0) << "clear where the art is";
        continue;
      }
      // Clockwise from twelve o'clock, as a share of the turn.
      const double dx = x + 0.5 - kSize / 2.0;
      const double dy = y + 0.5 - kSize / 2.0;
      const double turned = std::fmod(std::atan2(dx, -dy) / (2 * std::numbers::pi) + 1, 1);
      if (turned > kFill + 0.05) EXPECT_EQ(got.alpha(), 0) << "past the front";
      if (turned < kFill - 0.05 && turned > 0.05 && art == 255) {
        EXPECT_EQ(got.alpha(), 255);
        EXPECT_NEAR(got.red(), red.red(), 2);
        EXPECT_NEAR(got.green(), red.green(), 2);
        EXPECT_NEAR(got.blue(), red.blue(), 2);
      }
    }
  }
}

TEST(QtViewRetire, AGoneNodeIsNotDrawnAndItsItemsGoAfterTheNextFrame) {
  testing::QtStage stage;
  QQuickWindow& window = stage.Host().Window();
  QQuickItem* canvas = stage.Host().Views().Canvas();
  const qsizetype before = canvas->findChildren<QQuickItem*>().size();
  Node& panel = Node::Create(stage.Layer(Layer::GameUi), "panel", RectVisual{Color::Hex(0xFF0000)});
  panel.SetSize(Vec2{400, 400});
  Node::Create(panel, "inner", RectVisual{Color::Hex(0x0000FF)}).SetSize(Vec2{100, 100});
  stage.Frames(1);
  const QPoint centre(window.width() / 2, window.height() / 2);
  ASSERT_EQ(window.grabWindow().pixelColor(centre), QColor(0, 0, 255));
  ASSERT_GT(canvas->findChildren<QQuickItem*>().size(), before);

  panel.Destroy();
  stage.Host().Step();
  // The frame after the destroy already shows what lies beneath.
  const QColor after = window.grabWindow().pixelColor(centre);
  EXPECT_NE(after, QColor(0, 0, 255));
  EXPECT_NE(after, QColor(255, 0, 0));
  QTRY_COMPARE(canvas->findChildren<QQuickItem*>().size(), before);
}

}  // namespace
}  // namespace baize::engine
