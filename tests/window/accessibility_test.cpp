// What a screen reader hears of the window: every visible control by its
// name, its role and what it does, read through Qt's accessibility
// interface, in both languages.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "support/app_fakes.h"
#include "support/languages.h"
#include "version.h"

namespace numoria::test {
namespace {

struct Announced {
  const char* widget;  // the control, found by its object name
  QAccessible::Role role;
  QString japanese;               // its accessible name in Japanese
  QString english;                // and in English
  bool described;                 // whether it says what it does
  const char* caption = nullptr;  // the label that names it
  // A drop-down's chosen entry, which it says as its value (and which Qt
  // on Linux says as its name too).
  QString entry_japanese = {};
  QString entry_english = {};
};

// clang-format off
const Announced kControls[] = {
    {"sheetCountLabel",    QAccessible::StaticText, "枚数",             "Sheets",             false},
    {"sheetCountEdit",     QAccessible::SpinBox,    "枚数",             "Sheets",             true,  "sheetCountLabel"},
    {"goButton",           QAccessible::Button,     "GO",               "GO",                 true},
    {"answerStripBox",     QAccessible::CheckBox,   "答えつき",         "With answers",       true,  "answerStripLabel"},
    {"answerStripLabel",   QAccessible::StaticText, "答えつき",         "With answers",       false},
    {"answerBoxesBox",     QAccessible::CheckBox,   "答え枠",           "Answer boxes",       true,  "answerBoxesLabel"},
    {"answerBoxesLabel",   QAccessible::StaticText, "答え枠",           "Answer boxes",       false},
    {"printerSetupButton", QAccessible::Button,     "printersetup",     "printersetup",       true},
    {"glyphTuneLabel",     QAccessible::StaticText, "文字サイズ微調整", "Problem digit size", false},
    {"glyphTuneEdit",      QAccessible::SpinBox,    "文字サイズ微調整", "Problem digit size", true,  "glyphTuneLabel"},
    {"answerTuneLabel",    QAccessible::StaticText, "答えサイズ微調整", "Answer digit size",  false},
    {"answerTuneEdit",     QAccessible::SpinBox,    "答えサイズ微調整", "Answer digit size",  true,  "answerTuneLabel"},
    {"infoLabel",          QAccessible::StaticText, kInfoLine,          kInfoLine,            false},
    {"sheetMiniature",     QAccessible::Button,     "印刷されるプリントの見本", "Preview of the printed sheet", true},
    {"setNumberLabel",     QAccessible::StaticText, "まだセットを印刷していません", "No set printed yet", true},
    {"sheetNumbersBox",    QAccessible::CheckBox,   "番号つき",         "Sheet numbers",      true,  "sheetNumbersLabel"},
    {"sheetNumbersLabel",  QAccessible::StaticText, "番号つき",         "Sheet numbers",      false},
    {"printAgainButton",   QAccessible::Button,     "もう一度印刷…",    "Print again…",       true},
    {"savePdfButton",      QAccessible::Button,     "PDFに保存…",       "Save as PDF…",       true},
    {"focusLabel",         QAccessible::StaticText, "問題",             "Problems",           false},
    {"focusBox",           QAccessible::ComboBox,   "問題",             "Problems",           true,  "focusLabel", "14種類", "All fourteen kinds"},
};
// clang-format on

const Announced* Find(const QObject* object) {
  for (const Announced& a : kControls) {
    if (object && object->objectName() == QLatin1String(a.widget)) return &a;
  }
  return nullptr;
}

class Accessibility : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (English()) language_.emplace(test::English());
    window_.emplace();
    window_->Window->show();
  }
  bool English() const { return std::string(GetParam()) == "English"; }
  QAccessibleInterface* Interface(const char* widget) const {
    return QAccessible::queryAccessibleInterface(window_->Control<QWidget>(widget));
  }

  std::optional<ScopedLanguage> language_;
  std::optional<TestWindow> window_;
};

TEST_P(Accessibility, EveryVisibleControlIsAnnouncedByWhatItIs) {
  for (const Announced& a : kControls) {
    SCOPED_TRACE(a.widget);
    QAccessibleInterface* control = Interface(a.widget);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), a.role);
    const QString name = control->text(QAccessible::Name);
    if (a.entry_english.isEmpty()) {
      EXPECT_EQ(name, English() ? a.english : a.japanese);
    } else {
      const QString entry = English() ? a.entry_english : a.entry_japanese;
      EXPECT_EQ(control->text(QAccessible::Value), entry);
      EXPECT_TRUE(name == (English() ? a.english : a.japanese) || name == entry) << name.toStdString();
    }
    EXPECT_EQ(!control->text(QAccessible::Description).isEmpty(), a.described)
        << control->text(QAccessible::Description).toStdString();
    if (a.caption) {
      // The caption labels the field for the screen reader.
      bool labelled = false;
      for (const auto& [other, relation] : control->relations(QAccessible::Label)) {
        labelled = labelled || other->object() == window_->Control<QLabel>(a.caption);
      }
      EXPECT_TRUE(labelled) << "not labelled by " << a.caption;
    }
  }
}

// Walking the window as a screen reader does: every visible control is one
// of the table's, and none is announced by an internal name.
TEST_P(Accessibility, NothingVisibleGoesUnnamed) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_->Window.get());
  ASSERT_NE(window, nullptr);
  int visible = 0;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->state().invisible) continue;
    ++visible;
    const QString name = child->text(QAccessible::Name);
    const QString internal = child->object()->objectName();
    SCOPED_TRACE(internal.toStdString());
    EXPECT_NE(Find(child->object()), nullptr) << "a visible control the table does not know";
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, internal);
    EXPECT_NE(name, QString::fromLatin1(child->object()->metaObject()->className()));
  }
  EXPECT_EQ(visible, static_cast<int>(std::size(kControls)));
}

INSTANTIATE_TEST_SUITE_P(Languages, Accessibility, ::testing::Values("Japanese", "English"),
                         [](const auto& info) { return std::string(info.param); });

// What GO, printersetup and the settings do is told in the window's language.
TEST(AccessibleDescriptions, AreTranslated) {
  std::vector<QString> japanese;
  {
    TestWindow t;
    for (const Announced& a : kControls) {
      if (a.described)
        japanese.push_back(
            QAccessible::queryAccessibleInterface(t.Control<QWidget>(a.widget))->text(QAccessible::Description));
    }
  }
  const ScopedLanguage english(English());
  TestWindow t;
  std::size_t i = 0;
  for (const Announced& a : kControls) {
    if (!a.described) continue;
    SCOPED_TRACE(a.widget);
    const QString description =
        QAccessible::queryAccessibleInterface(t.Control<QWidget>(a.widget))->text(QAccessible::Description);
    EXPECT_NE(description, japanese[i]);
    // Japanese (key names such as Enter may stay as they are on the keys).
    EXPECT_TRUE(japanese[i].contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))))
        << "Japanese description not in Japanese: " << japanese[i].toStdString();
    ++i;
  }
}

}  // namespace
}  // namespace numoria::test
