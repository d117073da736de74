// The app: checks what it needs, opens the window on the start scene and plays until quit.
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/app_scenes.h"
#include "app/game_registry.h"
#include "app/startup_checks.h"
#include "engine/qt/qt_audio.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/qt_platform.h"
#include "engine/qt/termination_signal.h"
#include "engine/world.h"
#include "online/cloud_hooks.h"

namespace {

// Prints the line and hands the code back, so that main can report and return in one statement.
// Main passes 2 for a bad option or an unknown game and 1 for a failed check of the machine.
int Fail(const std::string& line, int code) {
  std::fprintf(stderr, "baize: %s\n", line.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace baize;
  // Skips argv[0], the program's own name. Parsing comes before Qt starts, so help and option
  // errors work without a display.
  app::AppOptions options = app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) return Fail(options.error, 2);
  if (options.help) {
    std::fputs(app::AppUsage("baize").c_str(), stdout);
    return 0;
  }
  const app::GameEntry* edition = options.edition.empty() ? nullptr : app::FindGame(options.edition);
  // A null edition means either that none was asked for or that none was found; only the second is
  // an error.
  if (!options.edition.empty() && !edition) return Fail(app::UnknownGameMessage(options.edition), 2);
  // Has to precede QGuiApplication, which aborts the process when it cannot start a display
  // platform.
  if (std::string why = app::CheckDisplay(); !why.empty()) return Fail(why, 1);

  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Baize"));
  std::filesystem::path dataDir = options.dataDir;
  // Qt builds this path from the application name, so the name must be set first.
  if (dataDir.empty()) dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  if (std::string why = app::PrepareDataFolder(dataDir); !why.empty()) return Fail(why, 1);

  engine::WorldOptions worldOptions;
  worldOptions.dataDir = dataDir;
  worldOptions.assetsDir = app::FindAssets(QGuiApplication::applicationDirPath().toStdString());
  engine::World world(std::move(worldOptions));
  if (std::string why = world.Prefs().Open(); !why.empty()) return Fail(why, 1);
  world.SetPlatform(std::make_unique<engine::QtPlatform>());
  world.SetAudio(std::make_unique<engine::QtAudio>(world.GetResources()));
  app::RegisterAppScenes(world);

  engine::QtHost host(world);
  // The cloud's answers arrive between frames; the host then steps what they started.
  ConnectCloudHooks(world, [&host] { host.Wake(); });
  // SIGTERM quits like closing the window: the scene goes first, the final save last.
  engine::TerminationSignal termination([] { QGuiApplication::quit(); });
  // Runs while the event loop is ending, when world and host still stand: both are locals,
  // destroyed only after exec has returned.
  QObject::connect(&qt, &QGuiApplication::aboutToQuit, &qt, [&world] { world.Quit(); });
  world.Scenes().Load(app::StartScene(world, edition));
  host.Wake();
  return QGuiApplication::exec();
}
