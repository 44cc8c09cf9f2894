#pragma once
// The sample sheets that the window's pictures of the sheet show.

#include <cstdint>
#include <memory>

#include "problems/problem.h"

namespace numoria {

// The 36 sheets of one generation pass with a fixed seed, on a store and a
// random source of their own: the pictures show the same sheets on every
// run, and GO's store and random source are never touched. The pass runs the
// first time a sheet is asked for; only the dealt sheets are kept.
class SampleSheets {
 public:
  static constexpr std::uint32_t kSeed = 1;

  // Sheet `index` (0..35).
  const Sheet& At(int index);
  bool Made() const { return sheets_ != nullptr; }

 private:
  std::unique_ptr<SheetTable> sheets_;
};

}  // namespace numoria
