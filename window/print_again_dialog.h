#pragma once
// Print again: sheets of a class set, or their answer key, by the set's
// number and a range of sheets.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

#include "problems/focus.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numoria {

// What the teacher asked the dialog to print.
struct PrintAgainRequest {
  enum class What { Sheets, AnswerKey, SavePdf };
  What Print = What::Sheets;
  std::int32_t SetNumber = 0;
  int FirstSheet = 0;                          // 0-based
  int Sheets = 0;                              // how many, from FirstSheet on
  numoria::Focus Focus = numoria::Focus::All;  // the set's focus: which problems its sheets hold
  friend bool operator==(const PrintAgainRequest&, const PrintAgainRequest&) = default;
};

class FocusBox;

// A small dialog: the set number and its focus, the first and the last sheet (1..36), and
// three commands: one printing those sheets, one their answer key, one
// saving them as PDF (the window then asks how). A command
// with something wrong in the fields prints nothing: the dialog says what is
// wrong, naming the field, puts the cursor there and keeps what was typed.
// The fields take what a Japanese input method types (full-width digits and
// blanks) as SpinEdit does.
class PrintAgainDialog : public QDialog {
  Q_OBJECT

 public:
  // `set_number` is the last GO's (0 before any: the field starts empty, and
  // says so); the sheets offered are 1 to `sheet_count`, the last GO's count;
  // the focus offered first is `focus`, the last GO's.
  PrintAgainDialog(std::int32_t set_number, int sheet_count, Focus focus = Focus::All, QWidget* parent = nullptr);

  // What a command finds in the fields: the request, or which field is wrong
  // and what to tell the teacher about it, in the language in force.
  enum class Field { None, SetNumber, FirstSheet, LastSheet };
  struct Checked {
    std::optional<PrintAgainRequest> Request;
    Field Wrong = Field::None;
    QString Problem;
  };
  static Checked Check(const QString& set_number, const QString& first_sheet, const QString& last_sheet,
                       PrintAgainRequest::What what);

  // The captions of the fields, as the messages name them.
  static QString SetNumberCaption();
  static QString FirstSheetCaption();
  static QString LastSheetCaption();

  // What to print, once a command found the fields right (the dialog is then
  // accepted); nothing otherwise.
  const std::optional<PrintAgainRequest>& Request() const { return request_; }

 public slots:
  void onPrintSheets();
  void onPrintAnswerKey();
  void onSavePdf();

 private:
  void Try(PrintAgainRequest::What what);

  QLineEdit* set_number_edit_ = nullptr;
  FocusBox* focus_box_ = nullptr;
  QLineEdit* first_sheet_edit_ = nullptr;
  QLineEdit* last_sheet_edit_ = nullptr;
  QLabel* problem_label_ = nullptr;
  QPushButton* print_sheets_button_ = nullptr;
  QPushButton* print_key_button_ = nullptr;
  QPushButton* save_pdf_button_ = nullptr;
  QPushButton* close_button_ = nullptr;
  std::optional<PrintAgainRequest> request_;
};

}  // namespace numoria
