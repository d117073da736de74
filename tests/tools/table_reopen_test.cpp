// A table opened again comes from the art already decoded, and is drawn exactly as the first time.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

#include "engine/qt/qt_host.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize::drive {
namespace {

TEST(TableReopen, DecodesNoArtTheSecondTimeAndDrawsTheSameTable) {
  testing::EnsureQtApp();
  DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  Driver driver(options);
  ASSERT_EQ(driver.StartError(), "");
  auto* views = dynamic_cast<engine::QtViewFactory*>(driver.GetWorld().Views());
  ASSERT_NE(views, nullptr);
  // A table that stands still once dealt in, so that two looks at it can match to the pixel;
  // the top bar is left out, as its tickets count down with the clock.
  auto open = [&] {
    EXPECT_EQ(driver.Execute("open BlackJack"), "ok");
    EXPECT_EQ(driver.Execute("wait 3"), "ok");
    const QImage window = driver.Host().Window().grabWindow();
    const int bar = window.height() / 8;
    return window.copy(0, bar, window.width(), window.height() - bar);
  };
  const QImage first = open();
  EXPECT_EQ(driver.Execute("open Stud5"), "ok");
  EXPECT_EQ(driver.Execute("wait 1"), "ok");
  const size_t decodes = views->Art().Decodes();
  const QImage again = open();
  EXPECT_EQ(views->Art().Decodes(), decodes) << "every picture of the table was still kept";
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(again == first) << "the table drawn from kept art differs from its first drawing";
}

}  // namespace
}  // namespace baize::drive
