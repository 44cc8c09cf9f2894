#pragma once
// The dealt part of a sheet table as text, for comparing deals made in
// different processes.

#include <sstream>
#include <string>

#include "problems/problem.h"

namespace numoria::test {

// One line per sheet and problem type: "<sheet> <type>:" and the twelve
// fields of the record, sheets 1..36, types 1..14.
inline std::string SheetTableText(const SheetTable& table) {
  std::ostringstream out;
  for (int s = 0; s < kSheets; ++s) {
    for (int k = 0; k < kProblemTypes; ++k) {
      out << s + 1 << ' ' << k + 1 << ':';
      const Problem p = SlotProblem(table[static_cast<std::size_t>(s)], k);
      for (int f = 0; f < 12; ++f) out << ' ' << p[f];
      out << '\n';
    }
  }
  return out.str();
}

}  // namespace numoria::test
