// Two hundred GOs of 36 sheets to PDF files in a row: the memory the program
// holds stays where it was after the first few.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/app_fakes.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// The sanitizer build runs several times slower; it still goes round often
// enough for LeakSanitizer, at exit, to see anything a GO leaves behind.
#ifdef NUMORIA_SANITIZED_BUILD
constexpr int kGos = 25;
#else
constexpr int kGos = 200;
#endif
constexpr int kWarmUp = 5;

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

TEST(RepeatedGo, MemoryStaysFlat) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Printer().setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf")));
  auto* spin = t.Control<SpinEdit>("sheetCountEdit");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, QStringLiteral("36"));

  long after_warm_up = 0;
  for (int go = 1; go <= kGos; ++go) {
    t.ClickGo();
    ASSERT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors[0].toStdString();
    if (go == kWarmUp) after_warm_up = StatusKb("VmRSS");
  }
  const long at_end = StatusKb("VmRSS");
  std::printf("VmRSS after %d GOs: %ld kB; after %d GOs: %ld kB; peak VmHWM %ld kB\n", kWarmUp, after_warm_up, kGos,
              at_end, StatusKb("VmHWM"));
  RecordProperty("VmRSSAfterWarmUpKb", std::to_string(after_warm_up));
  RecordProperty("VmRSSAtEndKb", std::to_string(at_end));
  EXPECT_LT(at_end - after_warm_up, 8 * 1024) << "resident memory grew over the GOs";
  EXPECT_GT(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("worksheet.pdf"))).size(), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("worksheet.pdf")});
}

}  // namespace
}  // namespace numoria::test
