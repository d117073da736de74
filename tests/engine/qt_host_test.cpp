#include "engine/qt/qt_host.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "engine/component.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"

namespace baize::engine {
namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for a while without polling it, as the app's own loop runs.
void Idle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until the host stops stepping, or for at most limitMs.
void RunUntilIdle(QtHost& host, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (host.Stepping() && clock.elapsed() < limitMs) QTest::qWait(10);
}

TEST(QtHost, DrawsWhileSomethingMovesAndNothingOnceIdle) {
  testing::QtStage stage({}, /*autoStep=*/true);
  LabelVisual label;
  label.text = "Place your bets";
  Node& note = Node::Create(stage.Layer(Layer::GameUi), "note", label);
  tween::MoveTo(note, Vec3{0, 200, 0}, 0.3F);
  stage.Host().Wake();

  int before = stage.Host().FramesDrawn();
  RunUntilIdle(stage.Host(), 3000);
  ASSERT_FALSE(stage.Host().Stepping()) << "the step timer must stop when the world is idle";
  EXPECT_GT(stage.Host().FramesDrawn() - before, 3) << "a moving label is drawn";
  EXPECT_EQ(note.LocalPosition().y, 200);

  QTest::qWait(100);  // the frame of the last step still lands
  int idleFrames = stage.Host().FramesDrawn();
  double cpu = CpuSeconds();
  Idle(1000);
  double used = CpuSeconds() - cpu;
  EXPECT_EQ(stage.Host().FramesDrawn(), idleFrames) << "an idle scene draws nothing";
  EXPECT_LT(used, 0.01) << "an idle second costs under 1% of a core";
  EXPECT_FALSE(stage.Host().Stepping());
}

struct Ticker : Component {
  int ticks = 0;
  void Start() override { StartRoutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await Seconds(1);
      ++ticks;
      GetNode().SetText(std::to_string(ticks));
    }
  }
};

TEST(QtHost, ACountDownTickingOnceASecondSleepsBetweenTicksAndKeepsTime) {
  testing::QtStage stage({}, /*autoStep=*/true);
  LabelVisual label;
  label.text = "0";
  Ticker& ticker = Node::Create(stage.Layer(Layer::TopUi), "countDown", label).AddComponent<Ticker>();
  stage.Host().Wake();
  Idle(300);  // the start settles
  const int frames = stage.Host().FramesDrawn();
  const int wakeups = stage.Host().Wakeups();
  const int ticks = ticker.ticks;
  const double cpu = CpuSeconds();
  Idle(2100);
  EXPECT_GE(ticker.ticks - ticks, 2) << "the logic clock keeps up with the sleeps";
  EXPECT_LE(ticker.ticks - ticks, 3);
  EXPECT_LE(stage.Host().FramesDrawn() - frames, 6) << "a frame a tick, not sixty a second";
  EXPECT_LE(stage.Host().Wakeups() - wakeups, 12) << "the step timer sleeps between the ticks";
  EXPECT_LT(CpuSeconds() - cpu, 0.021) << "under 1% of a core";
  EXPECT_TRUE(stage.Host().Stepping());  // asleep, not stopped: the next tick is due
}

// Asleep, the host wakes when the next wait is due and not before, so the steps it then owes
// include the due one: a motion drawn every second step costs one wake-up a draw.
TEST(QtHost, SleepsUntilTheNextWaitIsDueAndNotAMillisecondLess) {
  struct Case {
    double due;
    int sleepMs;
  };
  const Case cases[] = {
      {0, 16}, {0.004, 16}, {Clock::kStep, 16}, {0.02, 20}, {2 * Clock::kStep, 34}, {0.0501, 51}, {1.0, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtHost::SleepMs(c.due), c.sleepMs) << c.due;
    if (c.due > Clock::kStep) EXPECT_GE(QtHost::SleepMs(c.due) / 1000.0, c.due) << c.due;
  }
}

// At rest, the host reads ahead the templates nothing has used yet: a table opened later finds
// its template already read, and only makes its items.
TEST(QtHost, ReadsTheUnusedTemplatesAheadWhileNothingMoves) {
  constexpr const char* kSpot = "import QtQuick\nItem { width: 40; height: 40; Item { objectName: \"chips\" } }\n";
  testing::QtStage stage(
      {{"kit/Spot", kSpot}, {"tables/Spots", "import QtQuick\nRow { Item { objectName: \"a\" } }\n"}},
      /*autoStep=*/true);
  stage.Host().Wake();
  RunUntilIdle(stage.Host(), 3000);
  Idle(100);

  // Gone from the disk, both are still made from what was read.
  std::filesystem::remove_all(stage.World().GetResources().Root() / "qml");
  EXPECT_NE(Node::Instantiate(stage.Layer(Layer::Table), "kit/Spot", "spot").Find("chips"), nullptr);
  EXPECT_NE(Node::Instantiate(stage.Layer(Layer::Table), "tables/Spots", "spots").Find("a"), nullptr);
}

// Counts the frames its scene has stepped, from its first.
struct FrameCounter : Component {
  int frames = 0;
  void Awake() override { SetUpdating(true); }
  void Update(float /*frameTime*/) override { ++frames; }
};

TEST(QtHost, ASceneLoadedWhileTheHostSleepsStepsAtOnceFromItsOwnStartAndTheOldOneGoesAfterItsFrame) {
  testing::QtStage stage({}, /*autoStep=*/true);
  World& world = stage.World();
  Ticker* ticker = nullptr;
  FrameCounter* counter = nullptr;
  world.Scenes().Register("Old", [&](Node& root) {
    Node& panel = Node::Create(root, "panel", RectVisual{Color::Hex(0xFF0000)});
    panel.SetSize(Vec2{400, 400});
    ticker = &panel.AddComponent<Ticker>();  // due once a second: the host sleeps between
  });
  world.Scenes().Register("New",
                          [&](Node& root) { counter = &Node::Create(root, "new").AddComponent<FrameCounter>(); });
  world.Scenes().Load("Old");
  stage.Host().Wake();
  Idle(600);  // asleep, half a second owed by the time of the switch
  ASSERT_TRUE(stage.Host().Stepping());
  QQuickItem* canvas = stage.Host().Views().Canvas();
  const qsizetype oldItems = canvas->findChildren<QQuickItem*>().size();

  const int framesBefore = stage.Host().FramesDrawn();
  int itemsAtFrame = -1;
  int stepsAtFrame = -1;
  QObject::connect(&stage.Host().Window(), &QQuickWindow::frameSwapped, canvas, [&] {
    if (itemsAtFrame >= 0 || counter == nullptr) return;
    itemsAtFrame = static_cast<int>(canvas->findChildren<QQuickItem*>().size());
    stepsAtFrame = counter->frames;
  });
  world.Scenes().Load("New");
  stage.Host().Wake();
  QCoreApplication::processEvents();
  EXPECT_NE(counter, nullptr) << "the load is answered at the next turn of the event loop, not a step later";
  QTRY_VERIFY_WITH_TIMEOUT(stage.Host().FramesDrawn() > framesBefore, 2000);
  EXPECT_LE(stepsAtFrame, 2) << "the new scene's first frame shows its start, not the old one's rest caught up";
  EXPECT_GT(itemsAtFrame, oldItems) << "the old scene's items are taken away after that frame, not before it";
  QTRY_VERIFY_WITH_TIMEOUT(canvas->findChildren<QQuickItem*>().size() < static_cast<qsizetype>(itemsAtFrame), 2000);
}

}  // namespace
}  // namespace baize::engine
