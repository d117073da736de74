// baize-drive: plays the app headless from commands on standard input, one answer a line.
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  using namespace baize;
  app::AppOptions options = app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "baize-drive: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(
        "usage: baize-drive [--data-dir DIR] [--edition GAME] < commands\n"
        "  commands: games, seed N, size W H, open GAME, buttons, texts, tap NAME, drag NAME NAME,\n"
        "            type NAME TEXT, back, wait SECONDS, bankroll, shot FILE, monkey N\n"
        "  each is answered by one line starting 'ok' or 'error'; any error makes the exit code 1\n",
        stdout);
    return 0;
  }
  // Always headless: the driver's window is never shown on a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Baize"));
  drive::DriverOptions driverOptions;
  driverOptions.dataDir = options.dataDir;
  driverOptions.edition = options.edition;
  drive::Driver driver(driverOptions);
  if (!driver.StartError().empty()) {
    std::fprintf(stderr, "baize-drive: %s\n", driver.StartError().c_str());
    return 1;
  }
  return drive::RunCommandLoop(driver, std::cin, std::cout);
}
