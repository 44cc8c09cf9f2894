#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>

#include "printing/walk_away/walk_away.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // A window's printer still being made is inside Qt: it ends before Qt.
  numoria::WalkAwayThreads::WaitUntilNone(std::chrono::minutes(1));
  return status;
}
