// The main of the window's tests: a QApplication (offscreen unless told
// otherwise) that speaks Japanese, the window's own language, whatever the
// locale the tests are started in.

#include <gtest/gtest.h>

#include <QApplication>

#include "support/languages.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  numoria::test::TestTranslations();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
