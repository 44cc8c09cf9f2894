#pragma once
// The sample sheets that the window's pictures of the sheet show.

#include <array>
#include <cstdint>
#include <memory>

#include "problems/focus.h"
#include "problems/problem.h"

namespace numoria {

// The 36 sheets of one generation pass with a fixed seed, on a store and a
// random source of their own: the pictures show the same sheets on every
// run, and GO's store and random source are never touched. A focus's
// samples are the focus set of a fixed number. Each focus's sheets are made
// the first time one of them is asked for; only the dealt sheets are kept.
class SampleSheets {
 public:
  static constexpr std::uint32_t kSeed = 1;
  static constexpr std::int32_t kFocusSet = 123456;

  // Sheet `index` (0..35) of `focus`'s samples.
  const Sheet& At(Focus focus, int index);
  bool Made(Focus focus = Focus::All) const { return sheets_[static_cast<std::size_t>(FocusNumber(focus))] != nullptr; }

 private:
  std::array<std::unique_ptr<SheetTable>, kFocusCount> sheets_;
};

}  // namespace numoria
