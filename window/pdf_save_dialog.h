#pragma once
// Save as PDF: one file holding the sheets, or one file a sheet, and whether
// the answer key is saved beside them.

#include <QDialog>
#include <optional>

class QCheckBox;
class QRadioButton;

namespace numoria {

// How the teacher wants the sheets saved.
struct PdfSaveChoice {
  bool EachSheet = false;  // one file a sheet in a folder, not one file of them all
  bool WithAnswerKey = false;
  friend bool operator==(const PdfSaveChoice&, const PdfSaveChoice&) = default;
};

// A small dialog asked before the file or folder: two choices (one file,
// one file a sheet), a check box for the answer key, OK and Cancel.
class PdfSaveDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PdfSaveDialog(QWidget* parent = nullptr);

  // The choice once the dialog was accepted; nothing otherwise (Cancel,
  // Escape, closing it).
  std::optional<PdfSaveChoice> Choice() const;

 private:
  QRadioButton* one_file_button_ = nullptr;
  QRadioButton* each_sheet_button_ = nullptr;
  QCheckBox* answer_key_box_ = nullptr;
};

}  // namespace numoria
