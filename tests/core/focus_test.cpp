// Focus sets: the class set of one unit's problem types, named by its set
// number and its focus.

#include <gtest/gtest.h>

#include <memory>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "support/fingerprint.h"
#include "types/generation.h"

namespace numoria {
namespace {

std::unique_ptr<ProblemStore> MakeStore(RandomSource& random) { return std::make_unique<ProblemStore>(random); }

// The fourteen-type class set of a number, whole (all 36 sheets, all fifteen
// slots of twenty integers), against fingerprints taken from the build
// before sets had a focus.
TEST(FocusAll, DealsTheClassSetAsBefore) {
  struct Case {
    std::int32_t set_number;
    std::uint64_t golden;
  };
  const Case cases[] = {{kFirstSetNumber, 0xb4df1aef73463c88ull},
                        {482913, 0x4890bfe00fbdc518ull},
                        {731001, 0xbbc9a069ed8810b2ull},
                        {kLastSetNumber, 0x8d7598e1fbc8d89bull}};
  SeededRandom own(7);
  auto store = MakeStore(own);
  for (const Case& c : cases) {
    DealSet(*store, c.set_number);
    test::Fingerprint print;
    print.Add(store->Sheets());
    EXPECT_EQ(print.Value(), c.golden) << c.set_number << std::hex << ": 0x" << print.Value() << "ull";
  }
}

}  // namespace
}  // namespace numoria
