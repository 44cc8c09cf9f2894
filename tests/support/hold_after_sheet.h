#pragma once
// The hold of the command line's tests of an interrupted run: run as
// numoria_cli_test_program with a sheet count in this variable, a run writes
// "held" on the error stream once that many sheets are through, and waits
// there until a stop signal arrives, so that a test can send SIGINT or
// SIGTERM in the middle of a run without guessing when that is.

namespace numoria::test {

inline constexpr const char* kHoldAfterSheetVariable = "NUMORIA_TEST_HOLD_AFTER_SHEET";

}  // namespace numoria::test
