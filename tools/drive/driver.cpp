#include "tools/drive/driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/app_scenes.h"
#include "app/game_registry.h"
#include "app/startup_checks.h"
#include "engine/clock.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/qt_node_view.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/rich_text.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "online/cloud_hooks.h"
#include "shell/messenger_define.h"
#include "shell/my_scene_manager.h"
#include "shell/user_controller.h"
#include "stats/base_stat_reporter.h"
#include "stats/stat_controller.h"
#include "tools/drive/pointer.h"

namespace baize::drive {

using engine::Node;

namespace {

// The longest of the look's own transitions, in real milliseconds.
constexpr int kLookSettleMs = 250;
// How long `monkey` waits for something to tap before it gives up.
constexpr double kStarvedSeconds = 120;
// The table's own buttons are tapped this many times as often as the bars' and menus'.
constexpr double kTableWeight = 3;
// A game's tile in the menu leaves the table, and the round with it: the monkey rarely takes one,
// so that a table plays many rounds however many games the menu offers.
constexpr double kOtherGameWeight = 0.05;
// A button that covers the table with a panel (a menu, the statistics, a dialog) keeps this share
// of a table button's weight once the monkey has seen it do so: every panel is still opened over
// the rounds, but the taps go to the rounds.
constexpr double kDetourShare = 0.1;
// Over a panel, a button seen to uncover the table gains this many times its weight in the
// measure that it did so, so that a panel is left after a few taps instead of a few dozen.
constexpr double kWayBackWeight = 10;

template <class F>
void Walk(Node& node, const F& fn) {
  fn(node);
  for (const auto& child : node.Children()) Walk(*child, fn);
}

bool IsButton(const Node& node) {
  return node.GetComponent<engine::Button>() != nullptr || node.GetComponent<engine::Toggle>() != nullptr;
}

// What is hidden can be neither seen nor tapped, and is placed when it shows.
void PolishTree(QQuickItem* item) {
  if (!item->isVisible()) return;
  for (QQuickItem* child : item->childItems()) PolishTree(child);
  item->ensurePolished();
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// What the app's event loop does between frames. Qt Quick leaves destroyed items and their
// bindings to be deleted there, and the driver runs no loop: without this, memory grows with
// every panel and table it opens.
void Pump() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string Error(const std::string& why) { return "error " + OneLine(why); }

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.dataDir.empty()) {
    tempDir_ = std::make_unique<QTemporaryDir>();
    options_.dataDir = tempDir_->path().toStdString();
  }
  if (std::string why = app::PrepareDataFolder(options_.dataDir); !why.empty()) {
    startError_ = why;
    return;
  }
  engine::WorldOptions worldOptions;
  worldOptions.dataDir = options_.dataDir;
  worldOptions.assetsDir = options_.assetsDir.empty()
                               ? app::FindAssets(QCoreApplication::applicationDirPath().toStdString())
                               : options_.assetsDir;
  worldOptions.seed = options_.seed;
  if (options_.calendarStartMs) {
    worldOptions.utcNow = [this, start = *options_.calendarStartMs] {
      return start + (world_ ? std::llround(world_->GetClock().RealTime() * 1000) : 0);
    };
  }
  world_ = std::make_unique<engine::World>(std::move(worldOptions));
  if (std::string why = world_->Prefs().Open(); !why.empty()) {
    startError_ = why;
    return;
  }
  world_->Bus().AddListener<>(MessengerDefine::RoundEnded, [this] { ++rounds_; }, true);
  ConnectCloudHooks(*world_);
  if (options_.games) {
    app::RegisterAppScenes(*world_, *options_.games);
  } else {
    app::RegisterAppScenes(*world_);
  }
  const app::GameEntry* edition = options_.edition.empty() ? nullptr : app::FindGame(options_.edition);
  if (!options_.edition.empty() && !edition) {
    startError_ = app::UnknownGameMessage(options_.edition);
    return;
  }
  if (!options_.traceFile.empty()) {
    traceFd_ = ::open(options_.traceFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (traceFd_ < 0) {
      startError_ = "cannot write the trace " + options_.traceFile.string();
      return;
    }
  }
  // A flush may come in the middle of a step, with a state the step's end no longer shows.
  if (traceFd_ >= 0) world_->Prefs().OnFlush([this] { Trace(true); });
  host_ = std::make_unique<engine::QtHost>(*world_, engine::HostOptions{false, options_.size, true});
  world_->Scenes().Load(app::StartScene(*world_, edition));
  Settle();
}

Driver::~Driver() {
  if (world_) world_->Prefs().OnFlush({});  // the player's state goes before the last flush
  host_.reset();
  if (world_) world_->Quit();
  if (traceFd_ >= 0) ::close(traceFd_);
}

std::string Driver::Execute(std::string_view line) {
  if (!host_) return Error(startError_);
  std::istringstream words{std::string(line)};
  std::string command;
  words >> command;
  std::string rest;
  std::getline(words >> std::ws, rest);
  std::istringstream args(rest);
  std::string a;
  std::string b;
  args >> a >> b;
  if (command == "games") return Games();
  if (command == "seed") {
    auto seed = Number(a);
    if (!seed || *seed < 0) return Error("seed needs a whole number");
    world_->GetRandom().Seed(static_cast<uint64_t>(*seed));
    random_.seed(static_cast<uint64_t>(*seed));
    return "ok";
  }
  if (command == "size") {
    auto width = Number(a);
    auto height = Number(b);
    if (!width || !height || *width < 320 || *height < 240) return Error("size needs a width and a height in pixels");
    return Size(static_cast<int>(*width), static_cast<int>(*height));
  }
  if (command == "open") return Open(a);
  if (command == "scene") return Scene(a);
  if (command == "buttons") return Buttons();
  if (command == "texts") return Texts();
  if (command == "tap") return Tap(a);
  if (command == "drag") return DragNodes(a, b);
  if (command == "choose") {
    auto index = Number(b);
    if (!index || *index < 0) return Error("choose needs a name and a step");
    return Choose(a, static_cast<int>(*index));
  }
  if (command == "type") return Type(a, rest.size() > a.size() ? rest.substr(a.size() + 1) : std::string());
  if (command == "back") return Back();
  if (command == "wait") {
    auto seconds = Number(a);
    if (!seconds || *seconds < 0) return Error("wait needs seconds");
    return Wait(*seconds);
  }
  if (command == "bankroll") return "ok " + PlayerState();
  if (command == "memory") return "ok " + Memory();
  if (command == "shot") return a.empty() ? Error("shot needs a file name") : Shot(rest);
  if (command == "monkey" || command == "explore") {
    auto taps = Number(a);
    if (!taps || *taps < 1) return Error(command + " needs a number of taps");
    return Monkey(static_cast<int>(*taps), command == "explore");
  }
  return Error("unknown command '" + command + "'");
}

void Driver::Step() {
  const auto start = std::chrono::steady_clock::now();
  host_->Step();
  if (timingSteps_) {
    stepMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Trace(false);
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  const size_t at = std::clamp<size_t>(rank, 1, samples.size()) - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at];
}

void Driver::Trace(bool flushing) {
  if (traceFd_ < 0) return;
  // A line at every change, and a beat each second of the world's real time (what the autosave
  // counts), so that the trace tells until when the last state was held.
  std::string state = PlayerState();
  const double now = world_->GetClock().RealTime();
  if (!flushing && state == traced_ && now - tracedAt_ < 1.0) return;
  traced_ = state;
  tracedAt_ = now;
  // A line at once, by the kernel's own write: a kill a moment later keeps it.
  const std::string line = "t=" + std::to_string(now) + " " + state + "\n";
  if (::write(traceFd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    ::close(traceFd_);
    traceFd_ = -1;
  }
}

std::string Driver::PlayerState() const {
  const UserController& user = UserController::GetInstance();
  int64_t rounds = 0;  // a stored count may stand at the top of its range
  for (const app::GameEntry& game : app::Games()) {
    if (const auto* reporter = StatController::GetReporter(game.type)) rounds += reporter->GetRound();
  }
  return "bankroll=" + user.BankRoll().ToString() + " money=" + user.UserMoney().ToString() +
         " rounds=" + std::to_string(rounds);
}

std::string Driver::Memory() const {
  // The second field of statm is the resident set, in pages.
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long size = 0;
    if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2) pages = 0;
    std::fclose(statm);
  }
  // What a table holds, so that a growing figure can be told from a held one.
  size_t items = 0;
  size_t pixels = 0;
  std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
    ++items;
    if (auto* painted = qobject_cast<QQuickPaintedItem*>(item)) {
      pixels +=
          static_cast<size_t>(painted->textureSize().width()) * static_cast<size_t>(painted->textureSize().height());
    }
    for (QQuickItem* child : item->childItems()) count(child);
  };
  count(host_->Window().contentItem());
  size_t nodes = 0;
  auto countNode = [&](Node&) { ++nodes; };
  Walk(world_->SceneRoot(), countNode);
  Walk(world_->PersistentRoot(), countNode);
  return "rss_kb=" + std::to_string(pages * (sysconf(_SC_PAGESIZE) / 1024)) + " nodes=" + std::to_string(nodes) +
         " items=" + std::to_string(items) + " painted_mb=" + std::to_string(pixels * 4 / (1024 * 1024));
}

void Driver::Settle() {
  Step();
  Pump();
  // Rows and grids place their items when polished, just before a frame is drawn; a person sees
  // that frame before tapping, so the driver's taps aim at where it puts them.
  PolishTree(host_->Window().contentItem());
}

std::vector<Node*> Driver::Named(const std::string& name) const {
  std::vector<Node*> found;
  auto collect = [&](Node& node) {
    if (node.Name() == name) found.push_back(&node);
  };
  Walk(world_->SceneRoot(), collect);
  Walk(world_->PersistentRoot(), collect);
  return found;
}

std::vector<Node*> Driver::Tappable() const {
  std::vector<Node*> buttons;
  auto collect = [&](Node& node) {
    if (IsButton(node)) buttons.push_back(&node);
  };
  Walk(world_->SceneRoot(), collect);
  Walk(world_->PersistentRoot(), collect);
  const std::vector<Reach> reaches = CheckReach(host_->Window(), buttons);
  std::vector<Node*> found;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (reaches[i].ok) found.push_back(buttons[i]);
  }
  return found;
}

std::string Driver::Games() const {
  std::string answer = "ok";
  for (const app::GameEntry& game : app::Games()) answer += " " + app::GameId(game);
  return answer;
}

std::string Driver::Open(const std::string& game) {
  const app::GameEntry* entry = app::FindGame(game);
  if (!entry) return Error(app::UnknownGameMessage(game));
  if (!MySceneManager::Load(entry->type, false)) return Error("game " + game + " has no scene");
  Settle();
  return "ok";
}

std::string Driver::Scene(const std::string& name) {
  if (!world_->Scenes().Load(name)) return Error("no scene named " + name);
  Settle();
  return "ok";
}

std::string Driver::Buttons() const {
  std::vector<std::string> names;
  for (Node* node : Tappable()) {
    if (std::find(names.begin(), names.end(), node->Name()) == names.end()) names.push_back(node->Name());
  }
  std::string answer = "ok";
  for (const std::string& name : names) answer += " " + name;
  return answer;
}

std::string Driver::Texts() const {
  std::string answer;
  auto collect = [&](Node& node) {
    bool label = std::holds_alternative<engine::LabelVisual>(node.GetVisual());
    if (!label || !node.ActiveInHierarchy() || node.EffectiveAlpha() <= 0 || node.Text().empty()) return;
    const auto& visual = std::get<engine::LabelVisual>(node.GetVisual());
    std::string text = visual.rich ? engine::StripRichText(node.Text()) : node.Text();
    answer += (answer.empty() ? " " : " | ") + node.Name() + "=" + text;
  };
  Walk(world_->SceneRoot(), collect);
  Walk(world_->PersistentRoot(), collect);
  return "ok" + OneLine(answer);
}

std::string Driver::Tap(const std::string& name) {
  std::string why;
  for (Node* node : Named(name)) {
    if (!IsButton(*node)) continue;
    Reach reach = CheckReach(host_->Window(), *node);
    if (!reach.ok) {
      if (why.empty()) why = reach.why;
      continue;
    }
    Click(host_->Window(), reach.at);
    // A tap that reached its button waits in the input queue for the next step.
    if (host_->Views().Input().Empty()) return Error(name + " did not take the tap");
    Settle();
    return "ok";
  }
  return Error(why.empty() ? "no button named " + name : name + " cannot be tapped: " + why);
}

std::string Driver::Choose(const std::string& name, int step) {
  for (Node* node : Named(name)) {
    const auto* slider = node->GetComponent<engine::Slider>();
    if (!slider) continue;
    Reach reach = CheckReach(host_->Window(), *node);
    if (!reach.ok) return Error(name + " cannot be tapped: " + reach.why);
    const int steps = static_cast<int>(slider->Max() - slider->Min()) + 1;
    if (step >= steps) return Error(name + " has " + std::to_string(steps) + " steps");
    QQuickItem* item = engine::QtViewFactory::ViewOf(*node)->TapTarget();
    const QPointF at = item->mapToScene(QPointF(item->width() * (step + 0.5) / steps, item->height() / 2));
    Click(host_->Window(), at);
    Settle();
    if (slider->Value() != slider->Min() + static_cast<float>(step)) return Error(name + " did not take the tap");
    return "ok";
  }
  return Error("no slider named " + name);
}

std::string Driver::DragNodes(const std::string& from, const std::string& to) {
  std::vector<Node*> sources = Named(from);
  std::vector<Node*> targets = Named(to);
  if (sources.empty() || targets.empty()) return Error("no node named " + (sources.empty() ? from : to));
  Reach start = CheckReach(host_->Window(), *sources.front());
  if (!start.ok) return Error(from + " cannot be dragged: " + start.why);
  engine::Vec2 end = targets.front()->WorldPosition();
  Drag(host_->Window(), start.at, host_->Views().CanvasToScene(end), [this] { Settle(); });
  return "ok";
}

std::string Driver::Type(const std::string& name, const std::string& text) {
  for (Node* node : Named(name)) {
    auto* field = node->GetComponent<engine::InputField>();
    if (!field) continue;
    Reach reach = CheckReach(host_->Window(), *node);
    if (!reach.ok) return Error(name + " cannot be typed in: " + reach.why);
    Click(host_->Window(), reach.at);
    Settle();
    TypeText(host_->Window(), QString::fromStdString(text));
    PressKey(host_->Window(), Qt::Key_Return);
    Settle();
    if (field->Text() != text) return Error(name + " did not take the text");
    return "ok";
  }
  return Error("no input field named " + name);
}

std::string Driver::Back() {
  PressKey(host_->Window(), Qt::Key_Escape);
  Settle();
  return "ok";
}

std::string Driver::Wait(double seconds) {
  const long steps = std::lround(seconds / engine::Clock::kStep);
  for (long i = 0; i < steps; ++i) Step();
  Pump();
  // Buttons that came up meanwhile are placed by their rows as the next frame is drawn.
  PolishTree(host_->Window().contentItem());
  return "ok";
}

std::string Driver::Shot(const std::string& file) {
  // The look's own feedback (a tab sliding over, a pressed button) runs on Qt's clock, not the
  // world's: give it the moment it takes, so that the picture shows where it settles.
  QTest::qWait(kLookSettleMs);
  QImage image = host_->Window().grabWindow();
  if (image.isNull() || !image.save(QString::fromStdString(file))) return Error("cannot write " + file);
  return "ok " + file + " " + std::to_string(image.width()) + "x" + std::to_string(image.height());
}

std::string Driver::Size(int width, int height) {
  host_->Window().resize(width, height);
  Pump();
  Settle();
  return "ok";
}

std::string Driver::Monkey(int count, bool explore) {
  const engine::Log& log = world_->GetLog();
  const uint64_t warnings = log.WarningCount();
  const int roundsBefore = rounds_;
  const std::string table = world_->Scenes().CurrentName();
  double starved = 0;
  int taps = 0;
  stepMs_.clear();
  lastTap_.clear();  // what came between two runs is no tap of the monkey's
  timingSteps_ = true;
  struct StopTiming {
    bool& on;
    ~StopTiming() { on = false; }
  } stopTiming{timingSteps_};
  while (taps < count) {
    // The monkey plays this table: a tap that led elsewhere (the menu, say) is walked back.
    if (world_->Scenes().CurrentName() != table && world_->Scenes().Load(table)) Settle();
    std::vector<Node*> nodes = Tappable();
    if (nodes.empty()) {
      if (starved >= kStarvedSeconds)
        return Error("nothing could be tapped for 120 s after " + std::to_string(taps) + " taps");
      Wait(1);
      starved += 1;
      continue;
    }
    starved = 0;
    const auto onTable = [this](const Node* node) {
      return node->IsDescendantOf(world_->LayerRoot(engine::Layer::Table)) ||
             node->IsDescendantOf(world_->LayerRoot(engine::Layer::GameUi));
    };
    const bool tableShown = std::any_of(nodes.begin(), nodes.end(), onTable);
    if (!lastTap_.empty()) detours_.Learn(lastTap_, lastTapOnTable_, tableShown);
    std::vector<double> weights;
    for (Node* node : nodes) {
      const bool otherGame = std::any_of(app::Games().begin(), app::Games().end(), [node](const app::GameEntry& game) {
        return app::GameId(game) == node->Name();
      });
      const bool table = onTable(node);
      const double staying = explore ? 1 : std::max(kDetourShare, 1 - detours_.Covers(node->Name()));
      const double leaving = explore ? 0 : kWayBackWeight * detours_.Uncovers(node->Name());
      weights.push_back(otherGame ? kOtherGameWeight : table ? kTableWeight * staying : 1 + leaving);
    }
    Node* node = nodes[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    const std::string name = node->Name();
    lastTap_ = name;
    lastTapOnTable_ = tableShown;
    Click(host_->Window(), CheckReach(host_->Window(), *node).at);
    ++taps;
    // Some taps come at once, as quick fingers do; the others after a pause of up to 3 s, which
    // ends on a settled frame of its own: the frame just after the tap would show nobody anything.
    if (std::uniform_int_distribution<int>(0, 2)(random_) != 0) {
      Step();
      Wait(std::uniform_real_distribution<double>(0.1, 3.0)(random_));
    } else {
      Settle();
    }
    if (log.WarningCount() != warnings) {
      const std::string error =
          Error("after " + std::to_string(taps) + " taps (last " + name + "): " + log.LastWarning());
      // A tap that led elsewhere is walked back before the monkey stops too, so that the next run
      // plays this table again.
      if (world_->Scenes().CurrentName() != table && world_->Scenes().Load(table)) Settle();
      return error;
    }
  }
  char steps[160];
  std::snprintf(steps, sizeof steps, " steps=%zu step_p50_ms=%.3f step_p99_ms=%.3f step_max_ms=%.3f", stepMs_.size(),
                Percentile(stepMs_, 0.5), Percentile(stepMs_, 0.99), Percentile(stepMs_, 1.0));
  return "ok taps=" + std::to_string(taps) + " rounds=" + std::to_string(rounds_ - roundsBefore) + steps;
}

int RunCommandLoop(Driver& driver, std::istream& in, std::ostream& out) {
  bool failed = false;
  std::string line;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
    std::string answer = driver.Execute(line);
    failed = failed || answer.rfind("ok", 0) != 0;
    out << answer << '\n' << std::flush;
  }
  return failed ? 1 : 0;
}

}  // namespace baize::drive
