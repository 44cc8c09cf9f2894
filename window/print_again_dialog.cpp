/*
 * Turns the text of three fields and a chosen focus into one print request. The constructor fills
 * the fields from the values it is given and ties the three printing buttons to slots that differ
 * only in the What they hand to Try. Try passes the text to Check, which touches no widget, and
 * then either shows the problem and stays open or stores the request and accepts. Close rejects
 * the dialog and stores nothing.
 */
#include "window/print_again_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "printing/run/typed_numbers.h"
#include "problems/problem.h"
#include "problems/set_number.h"
#include "window/focus_box.h"
#include "window/spin_edit.h"

namespace numoria {
namespace {

// A sheet number 1..36 in `text`, full-width digits and blanks allowed.
std::optional<int> SheetNumber(const QString& text) {
  const std::optional<std::int32_t> n = ParseWholeNumber(text);
  // Text that is no whole number and a number out of range end the same way, so the caller has one
  // message for both.
  if (!n || *n < 1 || *n > kSheets) return std::nullopt;
  return *n;
}

// The parent owns the field. The name has to end in "Edit": the constructor derives the name of
// the field's label from it.
QLineEdit* MakeField(QWidget* parent, const char* name, const QString& text, const QString& description) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleDescription(description);
  return field;
}

}  // namespace

// Translated at each call and used for the form's labels as well as in Check's messages, so that a
// message names a field just as the form does.
QString PrintAgainDialog::SetNumberCaption() { return tr("Set number"); }
QString PrintAgainDialog::FirstSheetCaption() { return tr("First sheet"); }
QString PrintAgainDialog::LastSheetCaption() { return tr("Last sheet"); }

// The fields are checked from top to bottom and the first one wrong ends the check, so one problem
// is reported at a time. Request stays empty on each of those paths, and Wrong and Problem are
// both set.
PrintAgainDialog::Checked PrintAgainDialog::Check(const QString& set_number, const QString& first_sheet,
                                                  const QString& last_sheet, PrintAgainRequest::What what) {
  Checked c;
  const std::optional<std::int32_t> set = ParseWholeNumber(set_number);
  // Comes before the range test so that an empty field, or one of blanks alone, gets its own
  // message.
  if (set_number.trimmed().isEmpty()) {
    c.Wrong = Field::SetNumber;
    c.Problem = tr("%1: type the six digits of the set, as the window shows them after GO.").arg(SetNumberCaption());
    return c;
  }
  if (!set || !IsSetNumber(*set)) {
    c.Wrong = Field::SetNumber;
    c.Problem = tr("%1: a set number is six digits, from 100000 to 999999.").arg(SetNumberCaption());
    return c;
  }
  const std::optional<int> first = SheetNumber(first_sheet);
  if (!first) {
    c.Wrong = Field::FirstSheet;
    c.Problem = tr("%1: type a sheet number from 1 to 36.").arg(FirstSheetCaption());
    return c;
  }
  const std::optional<int> last = SheetNumber(last_sheet);
  if (!last) {
    c.Wrong = Field::LastSheet;
    c.Problem = tr("%1: type a sheet number from 1 to 36.").arg(LastSheetCaption());
    return c;
  }
  // Both numbers are in range here, and only their order can be wrong. Equal numbers pass and mean
  // a single sheet.
  if (*first > *last) {
    c.Wrong = Field::FirstSheet;
    // One arg() call with all four values replaces the markers in a single pass, so nothing inside
    // a caption is taken for a marker.
    c.Problem = tr("%1 (%2) comes after %3 (%4): the first sheet cannot be later than the last.")
                    .arg(FirstSheetCaption(), QString::number(*first), LastSheetCaption(), QString::number(*last));
    return c;
  }
  // From the typed 1-based range to a 0-based start and a count: sheets 3 to 5 give FirstSheet 2
  // and Sheets 3. Focus keeps its default here; Try fills it in.
  c.Request =
      PrintAgainRequest{.Print = what, .SetNumber = *set, .FirstSheet = *first - 1, .Sheets = *last - *first + 1};
  return c;
}

PrintAgainDialog::PrintAgainDialog(std::int32_t set_number, int sheet_count, Focus focus, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("printAgainDialog"));
  setWindowTitle(tr("Print again"));

  auto* intro = new QLabel(tr("The same set number prints the same sheets again."), this);
  intro->setObjectName(QStringLiteral("printAgainIntro"));
  // One short sentence: on one line, the dialog as wide as it needs.
  intro->setWordWrap(false);

  set_number_edit_ = MakeField(this, "setNumberEdit", set_number != 0 ? QString::number(set_number) : QString(),
                               tr("The six-digit number of the set, as the window shows it after GO"));
  if (set_number == 0) set_number_edit_->setPlaceholderText(tr("No GO yet: type a set number"));
  // The set is named by its number and its focus together.
  focus_box_ = new FocusBox(this);
  focus_box_->setObjectName(QStringLiteral("focusBox"));
  focus_box_->Choose(focus);
  focus_box_->setAccessibleDescription(tr("Which problems the sheets of the set practise, as GO dealt it"));
  // Keeps the range offered valid for Check: a count of 0 offers sheets 1 to 1.
  const int count = std::clamp(sheet_count, 1, kSheets);
  first_sheet_edit_ =
      MakeField(this, "firstSheetEdit", QStringLiteral("1"), tr("The first sheet printed, from 1 to 36"));
  last_sheet_edit_ =
      MakeField(this, "lastSheetEdit", QString::number(count), tr("The last sheet printed, from 1 to 36"));

  auto* form = new QFormLayout;
  const std::pair<QLineEdit*, QString> rows[] = {{set_number_edit_, SetNumberCaption()},
                                                 {first_sheet_edit_, FirstSheetCaption()},
                                                 {last_sheet_edit_, LastSheetCaption()}};
  for (const auto& [field, caption] : rows) {
    auto* label = new QLabel(caption, this);
    // "setNumberEdit" gives "setNumberLabel".
    label->setObjectName(field->objectName().replace(QStringLiteral("Edit"), QStringLiteral("Label")));
    label->setBuddy(field);
    form->addRow(label, field);
    // Puts the focus row straight after the set number, before the two sheet rows.
    if (field == set_number_edit_) {
      auto* focus_label = new QLabel(FocusBox::Label(), this);
      focus_label->setObjectName(QStringLiteral("focusLabel"));
      focus_label->setBuddy(focus_box_);
      focus_box_->setAccessibleName(FocusBox::Label());
      form->addRow(focus_label, focus_box_);
    }
  }

  // What is wrong with the fields; empty until a command finds something.
  problem_label_ = new QLabel(this);
  problem_label_->setObjectName(QStringLiteral("printAgainProblem"));
  problem_label_->setWordWrap(true);
  // Shown literally, without Qt guessing whether the text is markup.
  problem_label_->setTextFormat(Qt::PlainText);
  QPalette red = problem_label_->palette();
  red.setColor(QPalette::WindowText, QColor(176, 0, 0));
  problem_label_->setPalette(red);
  problem_label_->setAccessibleName(tr("Problem with the fields"));
  problem_label_->hide();

  auto* buttons = new QDialogButtonBox(this);
  print_sheets_button_ = buttons->addButton(tr("Print the sheets"), QDialogButtonBox::AcceptRole);
  print_sheets_button_->setObjectName(QStringLiteral("printSheetsButton"));
  print_sheets_button_->setAccessibleDescription(tr("Prints these sheets of the set again, as GO printed them"));
  print_key_button_ = buttons->addButton(tr("Print the answer key"), QDialogButtonBox::ActionRole);
  print_key_button_->setObjectName(QStringLiteral("printAnswerKeyButton"));
  print_key_button_->setAccessibleDescription(tr("Prints the answers of these sheets, several sheets to a page"));
  save_pdf_button_ = buttons->addButton(tr("Save as PDF…"), QDialogButtonBox::ActionRole);
  save_pdf_button_->setObjectName(QStringLiteral("savePdfButton"));
  save_pdf_button_->setAccessibleDescription(tr("Saves these sheets of the set, or their answer key too, as PDF"));
  close_button_ = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close_button_->setObjectName(QStringLiteral("closeButton"));
  // An auto-default button takes over as the default when it gets the focus. With that off, Enter
  // in a field stays with the default set below.
  for (QPushButton* b : {print_sheets_button_, print_key_button_, save_pdf_button_, close_button_}) {
    b->setAutoDefault(false);
  }
  print_sheets_button_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(problem_label_);
  layout->addWidget(buttons);
  // The dialog keeps to its size hint, so it grows by itself when the hidden problem label
  // appears, and the teacher cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The buttons do not close the dialog on their own: a command closes it
  // only when the fields are right.
  connect(print_sheets_button_, &QPushButton::clicked, this, &PrintAgainDialog::onPrintSheets);
  connect(print_key_button_, &QPushButton::clicked, this, &PrintAgainDialog::onPrintAnswerKey);
  connect(save_pdf_button_, &QPushButton::clicked, this, &PrintAgainDialog::onSavePdf);
  connect(close_button_, &QPushButton::clicked, this, &QDialog::reject);
  // Without a set number there is something to type first; with one, the fields are already filled
  // and printing is one key away.
  if (set_number == 0) {
    set_number_edit_->setFocus();
  } else {
    print_sheets_button_->setFocus();
  }
}

void PrintAgainDialog::onPrintSheets() { Try(PrintAgainRequest::What::Sheets); }

void PrintAgainDialog::onPrintAnswerKey() { Try(PrintAgainRequest::What::AnswerKey); }

void PrintAgainDialog::onSavePdf() { Try(PrintAgainRequest::What::SavePdf); }

void PrintAgainDialog::Try(PrintAgainRequest::What what) {
  const Checked c = Check(set_number_edit_->text(), first_sheet_edit_->text(), last_sheet_edit_->text(), what);
  // The fields and request_ are left as they are, so the teacher can correct the text and press
  // again.
  if (!c.Request) {
    problem_label_->setText(c.Problem);
    problem_label_->show();
    // Check names a field whenever it gives no request, so the last branch stands for FirstSheet
    // alone.
    QLineEdit* wrong = c.Wrong == Field::SetNumber   ? set_number_edit_
                       : c.Wrong == Field::LastSheet ? last_sheet_edit_
                                                     : first_sheet_edit_;
    wrong->setFocus();
    // With the text selected, the next key typed replaces it.
    wrong->selectAll();
    return;
  }
  // Stored before accept(), so that Request() already holds the answer for whoever reacts to the
  // dialog being accepted.
  request_ = c.Request;
  // Check is given only text and cannot know the focus; without this line the request would ask
  // for Focus::All whatever was chosen.
  request_->Focus = focus_box_->Chosen();
  accept();
}

}  // namespace numoria
