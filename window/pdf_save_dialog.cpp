/*
 * Lays out the choices for saving sheets as PDF and turns their state into a PdfSaveChoice. The
 * constructor sets the defaults and wires the buttons to accept and reject; Choice reads the same
 * widgets afterwards, so it has an answer only once the dialog has ended with OK.
 */
#include "window/pdf_save_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numoria {

PdfSaveDialog::PdfSaveDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("pdfSaveDialog"));
  setWindowTitle(tr("Save as PDF"));

  one_file_button_ = new QRadioButton(tr("One file"), this);
  one_file_button_->setObjectName(QStringLiteral("oneFileButton"));
  one_file_button_->setAccessibleDescription(tr("Saves every sheet as a page of one PDF file"));
  // Radio buttons with the same parent exclude each other, and one starts checked, so exactly one
  // is checked at any time and Choice needs to look at only one of them.
  one_file_button_->setChecked(true);
  each_sheet_button_ = new QRadioButton(tr("One file a sheet"), this);
  each_sheet_button_->setObjectName(QStringLiteral("eachSheetButton"));
  each_sheet_button_->setAccessibleDescription(
      tr("Saves each sheet as a PDF file of its own in a folder, named by its number in the set"));
  answer_key_box_ = new QCheckBox(tr("Save the answer key too"), this);
  answer_key_box_->setObjectName(QStringLiteral("answerKeyBox"));
  answer_key_box_->setAccessibleDescription(tr("Saves the answer key of the sheets as a PDF file beside them"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("pdfSaveOkButton"));
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("pdfSaveCancelButton"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(one_file_button_);
  layout->addWidget(each_sheet_button_);
  layout->addSpacing(6);
  layout->addWidget(answer_key_box_);
  layout->addWidget(buttons);
  // The dialog keeps to its size hint and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  one_file_button_->setFocus();
}

std::optional<PdfSaveChoice> PdfSaveDialog::Choice() const {
  // The result of a QDialog is Rejected until it is accepted, so a dialog that was never shown
  // gives nothing too.
  if (result() != QDialog::Accepted) return std::nullopt;
  return PdfSaveChoice{.EachSheet = each_sheet_button_->isChecked(), .WithAnswerKey = answer_key_box_->isChecked()};
}

}  // namespace numoria
