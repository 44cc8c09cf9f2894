// The main of the suites of what runs without widgets (the command line and
// the printing beneath it): a QGuiApplication, as the program makes for its
// command line, so that a widget made by mistake ends the suite.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <chrono>

#include "printing/walk_away/walk_away.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // A question to the print service still under way is inside Qt: it ends
  // before Qt.
  numoria::WalkAwayThreads::WaitUntilNone(std::chrono::minutes(1));
  return status;
}
