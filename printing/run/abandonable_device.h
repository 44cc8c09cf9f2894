#pragma once
// A device whose run the program may give up without anyone having stopped
// it: the window that owned the run goes, or the command line is told by a
// signal to stop. A PDF file such a run was saving is then not written at
// all, so no part of a set ever stands under the file's name and an earlier
// file of that name stays as it was. Printers are not affected: the sheets
// already handed over are on their way.

#include <functional>
#include <memory>
#include <utility>

#include "printing/run/forwarding_device.h"

namespace numoria {

class AbandonableDevice final : public ForwardingDevice {
 public:
  // `abandoned` is asked, on the run's thread, as the run finishes.
  AbandonableDevice(std::unique_ptr<PrintDevice> device, std::function<bool()> abandoned)
      : ForwardingDevice(std::move(device)), abandoned_(std::move(abandoned)) {}

  bool Finish() override {
    if (abandoned_() && Inner().SavesToFile()) {
      Inner().AbortJob();
      return true;
    }
    return Inner().Finish();
  }

 private:
  std::function<bool()> abandoned_;
};

}  // namespace numoria
