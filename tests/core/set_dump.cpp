// numoria-set-dump <set number> [<focus>]: prints the deal of a set number
// (of the focus named as on the command line, else the fourteen-type set),
// one line per sheet and slot, so that a test can compare the deal of
// another process with its own.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "support/sheet_text.h"
#include "types/generation.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: numoria-set-dump <set number> [<focus>]\n");
    return 2;
  }
  const std::optional<numoria::Focus> focus = argc == 3 ? numoria::FocusFromName(argv[2]) : numoria::Focus::All;
  if (!focus) {
    std::fprintf(stderr, "numoria-set-dump: not a focus: %s\n", argv[2]);
    return 2;
  }
  char* end = nullptr;
  const long number = std::strtol(argv[1], &end, 10);
  if (*end != '\0') {
    std::fprintf(stderr, "numoria-set-dump: not a number: %s\n", argv[1]);
    return 2;
  }
  numoria::SeededRandom own(1);
  auto store = std::make_unique<numoria::ProblemStore>(own);
  numoria::DealSet(*store, static_cast<std::int32_t>(number), *focus);
  std::fputs(numoria::test::SheetTableText(store->Sheets()).c_str(), stdout);
  return 0;
}
