#pragma once
// Printing to a PDF file: one document, one page a sheet, written whole.

#include <optional>

#include "printing/pdf/pdf_document.h"
#include "printing/run/print_device.h"
#include "printing/run/print_target.h"

namespace numoria {

// The sheets of a run (or the pages of the answer key) become the pages of
// one document, drawn in memory.
// Finish writes it under exactly the chosen name through QSaveFile: into a
// new file beside it, then renamed over it, so that either the complete new
// document is there or the earlier file of that name is untouched. A sheet
// thrown away, or a run that fails, writes nothing at all.
class PdfFileDevice final : public PrintDevice {
 public:
  // The document of sheets is titled `title`, or DocumentTitle of the run's
  // set when it is empty.
  explicit PdfFileDevice(const PrintTarget& target, QString title = {});

  QSize PageSize() override { return target_.PrintableSize(); }
  Canvas* BeginJob(int sheet, int count) override;
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) override;
  Canvas* NewPage() override;
  void SetSetNumber(std::int32_t set_number) override { set_number_ = set_number; }
  void SetFocus(Focus focus) override { focus_ = focus; }
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool Finish() override;
  int SheetsThrough() const override { return saved_; }
  PrintProblem Problem() const override { return problem_; }
  bool SavesToFile() const override { return true; }

  // The title of the document of a run's sheets, of the class set
  // `set_number` (none when 0) of `focus` (its words after the set's: "…,
  // set 482913, fractions ÷"); the answer key's is its job's name.
  static QString DocumentTitle(std::int32_t set_number, Focus focus = Focus::All);

  // Writes `bytes` to `file` whole or not at all; the problem if it failed.
  static PrintProblem WriteWhole(const QString& file, const QByteArray& bytes);

 private:
  // A new page of the document, made with `title` if there is none yet.
  Canvas* Page(const QString& title);

  PrintTarget target_;
  QString title_;
  std::optional<PdfDocument> document_;
  std::int32_t set_number_ = 0;
  Focus focus_ = Focus::All;
  int finished_ = 0;
  int saved_ = 0;
  bool aborted_ = false;
  PrintProblem problem_;
};

}  // namespace numoria
