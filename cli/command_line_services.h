#pragma once
// How a command-line run is set up: what the program gives it at a terminal
// (command_line.h), and what tests change.

#include <atomic>
#include <chrono>
#include <functional>

namespace numoria {

struct CommandLineServices {
  // How long the print service may keep the program waiting for a reply.
  std::chrono::milliseconds ReplyLimit{std::chrono::seconds(30)};
  // Set (to the signal's number) when the run is to stop; null for never.
  // A run stops after the sheet being handed over, and walks away from a
  // wait for the print service within about half a second.
  const std::atomic<int>* StopSignal = nullptr;
  // Shows a line on the error stream that rewrites itself ("Printing sheet 12
  // of 36…"): for a person at a terminal.
  bool ShowProgress = false;
  // Told, on the run's thread, each time a sheet of a run is through (how
  // many are); the run goes on when it returns. Empty for nobody.
  std::function<void(int done)> AfterSheet;
};

}  // namespace numoria
