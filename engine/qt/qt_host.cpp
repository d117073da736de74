#include "engine/qt/qt_host.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/qt/felt_item.h"
#include "engine/qt/heap_trim.h"
#include "engine/qt/qt_platform.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/world.h"

namespace baize::engine {

namespace {
// After a stall (a debugger, a suspended laptop) the missed steps are not replayed in a burst.
// Enough to catch up a sleep between the ticks of a count-down, not a night in the background.
constexpr int kMaxCatchUpSteps = 150;
constexpr int kTimerIntervalMs = 16;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
  }
}
}  // namespace

// Sees every event of the window after Qt Quick has delivered it to the items.
class QtHost::HostWindow final : public QQuickWindow {
 public:
  explicit HostWindow(QtHost& host) : host_(host) {}

 protected:
  bool event(QEvent* event) override {
    bool handled = QQuickWindow::event(event);
    host_.OnWindowEvent(event, event->isAccepted());
    return handled;
  }
  void resizeEvent(QResizeEvent* event) override {
    QQuickWindow::resizeEvent(event);
    host_.Layout();
  }

 private:
  QtHost& host_;
};

QtHost::QtHost(World& world, HostOptions options) : world_(world), options_(options) {
  clock_.start();
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  window_ = std::make_unique<HostWindow>(*this);
  window_->setTitle(QStringLiteral("Baize"));
  window_->setColor(QColor(0x06, 0x30, 0x1F));
  views_ = std::make_unique<QtViewFactory>(world);
  felt_ = new FeltItem(window_->contentItem());
  felt_->setZ(-1);
  views_->Canvas()->setParentItem(window_->contentItem());
  views_->Canvas()->setTransformOrigin(QQuickItem::TopLeft);
  views_->Input().SetWake([this] { Wake(); });
  world.SetViewFactory(views_.get());

  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kTimerIntervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  QObject::connect(window_.get(), &QQuickWindow::frameSwapped, window_.get(), [this] {
    if (!firstFrame_) firstFrame_ = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    ++frames_;
    // The pictures the frame's synchronisation let go of are freed by now; the trim waits
    // until whatever else awaited this frame has run.
    QTimer::singleShot(0, window_.get(), [this] {
      if (views_) HeapTrim::Released(views_->Art().LetIdleGo());
      HeapTrim::TrimIfWorthIt();
    });
    PrepareWhileStill();
  });
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, window_.get(),
                   [this](Qt::ApplicationState state) { OnApplicationState(state); });

  window_->resize(options.size);
  Layout();
  if (options.show) window_->show();
  Wake();
}

QtHost::~QtHost() {
  timer_.stop();
  views_.reset();  // detaches from the world and takes every item with it
}

QQuickWindow& QtHost::Window() const { return *window_; }

void QtHost::Step() {
  StepWorld();
  views_->Stepped();
}

void QtHost::StepWorld() {
  views_->Input().Drain();
  world_.Step();
}

void QtHost::StepSeconds(double seconds) {
  int steps = static_cast<int>(std::lround(seconds / Clock::kStep));
  for (int i = 0; i < steps; ++i) Step();
}

void QtHost::Wake() {
  if (!options_.autoStep) return;
  // What woke the world is answered at the next turn of the event loop, not a frame later; the
  // tick sets the timer's pace again.
  if (timer_.isActive()) {
    if (timer_.interval() > kTimerIntervalMs) timer_.start(0);  // cut a sleep short
    return;
  }
  lastTick_ = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  owed_ = Clock::kStep;  // the first tick steps at once
  timer_.start(0);
}

void QtHost::Tick() {
  ++wakeups_;
  double now = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  owed_ += now - lastTick_;
  lastTick_ = now;
  int steps = 0;
  const int loads = world_.Scenes().LoadCount();
  while (owed_ >= Clock::kStep && steps < kMaxCatchUpSteps) {
    StepWorld();
    owed_ -= Clock::kStep;
    ++steps;
    // A new scene starts from its first frame: the time the last one rested is not its to catch up.
    if (world_.Scenes().LoadCount() != loads) owed_ = 0;
  }
  if (steps == kMaxCatchUpSteps) owed_ = 0;
  // Once a tick, not a step: a tick's steps come before its frame, which the old items wait for.
  views_->Stepped();
  if (!views_->Input().Empty() || pointerDown_) {
    timer_.setInterval(kTimerIntervalMs);
    return;
  }
  // Nothing moves, nothing is due, no finger is down: no timer spins and no frame is drawn.
  if (world_.IsIdle()) {
    timer_.stop();
    PrepareWhileStill();
    return;
  }
  // Only timed waits are pending: sleep until the next is due, then catch up the steps owed.
  const int sleepMs = SleepMs(world_.SecondsUntilDue() - owed_);
  if (timer_.interval() != sleepMs) timer_.setInterval(sleepMs);
  PrepareWhileStill();
}

void QtHost::PrepareWhileStill() {
  // Tests and the driver step by hand and read what they use when they use it.
  if (!options_.autoStep || preparing_ || allPrepared_ || !firstFrame_) return;
  preparing_ = true;
  QTimer::singleShot(0, window_.get(), [this] {
    preparing_ = false;
    // Moving at 60 Hz, or a finger down: a read now could cost a frame; the next rest resumes.
    if (timer_.isActive() && timer_.interval() <= kTimerIntervalMs) return;
    allPrepared_ = !views_->PrepareAnother();
    PrepareWhileStill();
  });
}

int QtHost::SleepMs(double due) {
  // Rounded up, so that the steps owed on waking include the one that is due: a motion drawn
  // every second step wakes the app once a draw, not once a step.
  if (due <= Clock::kStep) return kTimerIntervalMs;
  return static_cast<int>(std::ceil(due * 1000));
}

void QtHost::Layout() {
  QSizeF window = window_->size();
  if (window.isEmpty()) return;
  qreal scale = std::min(window.width() / QtViewFactory::kCanvasWidth, window.height() / QtViewFactory::kCanvasHeight);
  QQuickItem* canvas = views_->Canvas();
  canvas->setScale(scale);
  canvas->setPosition(QPointF((window.width() - QtViewFactory::kCanvasWidth * scale) / 2,
                              (window.height() - QtViewFactory::kCanvasHeight * scale) / 2));
  felt_->setSize(window);
  // Negative insets: the window shows felt beyond the canvas there, and the bars may reach it.
  // Qt 6.4 tells nothing of notches and system bars, so the window's edges are the safe edges.
  auto beyond = [scale](qreal windowLength, qreal canvasLength) {
    return static_cast<float>(-(windowLength / scale - canvasLength) / 2);
  };
  float sideways = beyond(window.width(), QtViewFactory::kCanvasWidth);
  float upDown = beyond(window.height(), QtViewFactory::kCanvasHeight);
  safeArea_ = SafeArea{sideways, upDown, sideways, upDown};
  views_->SetSafeArea(safeArea_);
  views_->SetPixelScale(scale * window_->devicePixelRatio());
  if (auto* platform = dynamic_cast<QtPlatform*>(&world_.GetPlatform())) platform->SetSafeArea(safeArea_);
  if (auto* platform = dynamic_cast<HeadlessPlatform*>(&world_.GetPlatform())) platform->safeArea = safeArea_;
  views_->Input().Post([this] { world_.Bus().Broadcast("SafeAreaChanged"); });
}

void QtHost::OnWindowEvent(QEvent* event, bool accepted) {
  QEvent::Type type = event->type();
  if (!IsInput(type)) return;
  if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) pointerDown_ = true;
  if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd || type == QEvent::TouchCancel)
    pointerDown_ = false;
  if (type == QEvent::KeyPress && !accepted) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Back) views_->Input().Post([this] { world_.SendBackKey(); });
  }
  Wake();
}

void QtHost::OnApplicationState(Qt::ApplicationState state) {
  // A phone may end a suspended app without a word, so the player's data is saved on the way out.
  if (state != Qt::ApplicationActive) world_.Prefs().Flush();
  bool paused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
  if (paused == paused_) return;
  paused_ = paused;
  world_.SendPause(paused);
  Wake();
}

}  // namespace baize::engine
