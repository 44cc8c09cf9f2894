#pragma once
// Printing to a folder: one PDF file a sheet, each written whole.

#include <QString>
#include <QStringList>
#include <optional>

#include "printing/pdf/pdf_file_device.h"
#include "printing/run/print_device.h"
#include "printing/run/print_target.h"

namespace numoria {

// Each sheet of a run becomes a document of its own, a one-page PDF file in
// `folder` named by the sheet's number in the class set (SheetFileName:
// numoria-482913-01.pdf ... numoria-482913-36.pdf; the sheets of a rest
// 13..36 keep their numbers) and titled with the sheet's job name. The
// answer key is one file of all its pages, `answer_key_file` (in `folder`
// when the name is relative), or AnswerKeyFileName of the set when none is
// given.
//
// A sheet's file is written as the sheet ends (EndJob), through QSaveFile
// as PdfFileDevice writes its one file: the complete document or, when
// writing fails, nothing, and an earlier file of that name is left as it
// was. So when sheet 5's file cannot be written, the files of sheets 1-4
// are saved and count as through (SheetsThrough() is 4), the run stops with
// the problem (FileNotWritable, DiskFull or FileWriteFailed, the file in
// Where), and a rest starts at sheet 5. A sheet thrown away (AbortJob)
// writes nothing. There is nothing left to write when the run finishes:
// sheets saved before a cancel, or before the program gave the run up
// (AbandonableDevice), stay saved, each a whole file.
class PdfFolderDevice final : public PrintDevice {
 public:
  PdfFolderDevice(const PrintTarget& target, QString folder, QString answer_key_file = {});

  QSize PageSize() override { return target_.PrintableSize(); }
  Canvas* BeginJob(int sheet, int count) override;
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) override;
  Canvas* NewPage() override;
  void SetSetNumber(std::int32_t set_number) override { set_number_ = set_number; }
  void SetFocus(Focus focus) override { focus_ = focus; }
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool Finish() override { return true; }
  // Files saved: sheets, or 1 for the answer key.
  int SheetsThrough() const override { return static_cast<int>(saved_files_.size()); }
  PrintProblem Problem() const override { return problem_; }
  bool SavesToFile() const override { return true; }

  // The paths of the files saved so far, in the order they were written.
  const QStringList& SavedFiles() const { return saved_files_; }

 private:
  // Makes the job's document, to be saved as `file` (titled `title`, or
  // as the answer key's job when empty), and opens it with `begin`; null
  // (and the problem) when it cannot be drawn.
  template <typename Begin>
  Canvas* Open(const QString& file, const QString& title, Begin begin);

  PrintTarget target_;
  QString folder_;
  QString answer_key_file_;
  std::int32_t set_number_ = 0;
  Focus focus_ = Focus::All;
  // The open job: its document, and where it goes.
  std::optional<PdfFileDevice> job_;
  QString job_file_;
  QStringList saved_files_;
  PrintProblem problem_;
};

}  // namespace numoria
