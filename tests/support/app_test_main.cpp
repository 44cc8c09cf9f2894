// The main of the window's tests: a QApplication (offscreen unless told
// otherwise) that speaks Japanese, the window's own language, whatever the
// locale the tests are started in.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>

#include "printing/walk_away/walk_away.h"
#include "support/languages.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  numoria::test::TestTranslations();
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // A window's printer still being made is inside Qt: it ends before Qt.
  numoria::WalkAwayThreads::WaitUntilNone(std::chrono::minutes(1));
  return status;
}
