#pragma once
// A device that hands every call on to another one: the base of devices that
// watch or change a few calls of a real device and leave the rest alone.

#include <memory>
#include <utility>

#include "printing/run/print_device.h"

namespace numoria {

// Every call goes to the inner device, unless a subclass overrides it. Every
// PrintDevice function is forwarded here, so that a wrapper cannot drop one
// (a set number, a page of the answer key, a sheet whose outcome is unknown) by forgetting it.
class ForwardingDevice : public PrintDevice {
 public:
  explicit ForwardingDevice(std::unique_ptr<PrintDevice> inner) : inner_(std::move(inner)) {}

  QSize PageSize() override { return inner_->PageSize(); }
  Canvas* BeginJob(int sheet, int count) override { return inner_->BeginJob(sheet, count); }
  Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) override {
    return inner_->BeginAnswerKeyJob(first_sheet, last_sheet);
  }
  Canvas* NewPage() override { return inner_->NewPage(); }
  void SetSetNumber(std::int32_t set_number) override { inner_->SetSetNumber(set_number); }
  void SetFocus(Focus focus) override { inner_->SetFocus(focus); }
  bool EndJob() override { return inner_->EndJob(); }
  void AbortJob() noexcept override { inner_->AbortJob(); }
  bool Settle() override { return inner_->Settle(); }
  bool Finish() override { return inner_->Finish(); }
  int SheetsThrough() const override { return inner_->SheetsThrough(); }
  PrintProblem Problem() const override { return inner_->Problem(); }
  bool SavesToFile() const override { return inner_->SavesToFile(); }
  int SheetsUnsure() const override { return inner_->SheetsUnsure(); }
  bool HandsToDriver() const override { return inner_->HandsToDriver(); }

 protected:
  PrintDevice& Inner() { return *inner_; }
  const PrintDevice& Inner() const { return *inner_; }

 private:
  std::unique_ptr<PrintDevice> inner_;
};

}  // namespace numoria
