// baize-drive: plays the app headless from commands on standard input, one answer a line.
#include <QDateTime>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "tools/drive/driver.h"
#include "tools/drive/stand_in_tables.h"
#include "tools/drive/unopened_tables.h"

// Takes the driver's own options out of the arguments, hands the rest to the app's parser, and
// only then starts Qt and the driver. Exit code 2 means a bad command line, 1 a driver that did
// not start; otherwise the command loop decides.
int main(int argc, char** argv) {
  using namespace baize;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The driver's own option; the rest is the app's command line.
  const auto standIn = std::find(args.begin(), args.end(), "--stand-in-tables");
  // Kept as a bool before the erase, which invalidates the iterator and moves the end.
  const bool standInTables = standIn != args.end();
  if (standInTables) args.erase(standIn);
  const auto unopened = std::find(args.begin(), args.end(), "--unopened-tables");
  const bool unopenedTables = unopened != args.end();
  if (unopenedTables) args.erase(unopened);
  std::string trace;
  // Option and value leave together: {"--trace", "t.txt", "--help"} becomes {"--help"}. The end
  // check must come before the value is read.
  if (auto at = std::find(args.begin(), args.end(), "--trace"); at != args.end()) {
    if (at + 1 == args.end()) {
      std::fputs("baize-drive: --trace needs a file\n", stderr);
      return 2;
    }
    trace = *(at + 1);
    args.erase(at, at + 2);
  }
  std::optional<int64_t> calendar;
  if (auto at = std::find(args.begin(), args.end(), "--calendar"); at != args.end()) {
    // A missing value gives a null date, so it fails the same validity test as unreadable text.
    const QDateTime when =
        at + 1 == args.end() ? QDateTime() : QDateTime::fromString(QString::fromStdString(*(at + 1)), Qt::ISODate);
    if (!when.isValid()) {
      std::fputs("baize-drive: --calendar needs a date and time, e.g. 2026-06-01T12:00:00Z\n", stderr);
      return 2;
    }
    // Milliseconds since 1970 in UTC: 2026-06-01T12:00:00Z gives 1780315200000. Text without a
    // zone or offset is read as local time.
    calendar = when.toMSecsSinceEpoch();
    args.erase(at, at + 2);
  }
  app::AppOptions options = app::ParseAppOptions(args);
  if (!options.error.empty()) {
    std::fprintf(stderr, "baize-drive: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(
        "usage: baize-drive [--data-dir DIR] [--edition GAME] [--stand-in-tables] [--unopened-tables]\n"
        "                   [--trace FILE] [--calendar WHEN] < commands\n"
        "  --stand-in-tables  a bare table for every game, to play the menus before the tables exist\n"
        "  --unopened-tables  only the tables that nothing in the app opens (Boston 5), to play and\n"
        "                     picture them; one without a scene name opens as TexasHoldem\n"
        "  --trace FILE       appends the player's chips and rounds at every change, as it happens\n"
        "  --calendar WHEN    the app's date and time at the start (ISO 8601, e.g. 2026-06-01T12:00:00Z),\n"
        "                     then running with the steps: the same count-downs every run\n"
        "  commands: games, seed N, size W H, open GAME, scene NAME, buttons, texts, tap NAME,\n"
        "            choose NAME STEP, drag NAME NAME, type NAME TEXT, back, wait SECONDS, bankroll,\n"
        "            shot FILE, monkey N, explore N, memory\n"
        "  each is answered by one line starting 'ok' or 'error'; any error makes the exit code 1\n",
        stdout);
    return 0;
  }
  // Always headless: the driver's window is never shown on a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // Declared before the driver, so it is destroyed after it.
  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Baize"));
  drive::DriverOptions driverOptions;
  driverOptions.dataDir = options.dataDir;
  driverOptions.edition = options.edition;
  driverOptions.traceFile = trace;
  driverOptions.calendarStartMs = calendar;
  if (standInTables) driverOptions.games = drive::StandInTables();
  if (unopenedTables) driverOptions.games = drive::UnopenedTables();
  drive::Driver driver(driverOptions);
  // The constructor leaves its failure as text here, so this is checked before a command is read.
  if (!driver.StartError().empty()) {
    std::fprintf(stderr, "baize-drive: %s\n", driver.StartError().c_str());
    return 1;
  }
  return drive::RunCommandLoop(driver, std::cin, std::cout);
}
