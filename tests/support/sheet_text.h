#pragma once
// The dealt part of a sheet table as text, and what another process printed,
// for comparing deals made in different processes.

#include <cstdio>
#include <optional>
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

// What `command` (another process: the set dump) writes on its standard
// output; nothing when it could not be started or did not end with status 0.
inline std::optional<std::string> OutputOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string printed;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.append(buffer, got);
  if (pclose(pipe) != 0) return std::nullopt;
  return printed;
}

}  // namespace numoria::test
