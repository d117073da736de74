// The test runner's entry: every test runs headless on the software renderer, with the source
// tree's assets, whatever the shell that started it set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_QUICK_BACKEND", "software", 0);
  setenv("BAIZE_ASSETS", BAIZE_SOURCE_ASSETS, 0);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // The application a test made owns the network manager, whose thread may still hold a request
  // to a silent host: ending it here stops that thread before the libraries' statics go.
  delete QCoreApplication::instance();
  return result;
}
