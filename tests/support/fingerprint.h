#pragma once
// A fingerprint of what was drawn or dealt (FNV-1a over 64 bits), for golden
// values taken from an earlier build: a single changed coordinate, pen width,
// picture or field changes it.

#include <cstdint>

#include "problems/problem.h"

namespace numoria::test {

class Fingerprint {
 public:
  void Add(std::int64_t v) {
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (u >> (8 * i)) & 0xFFu;
      hash_ *= 0x100000001B3ull;
    }
  }
  void Add(const SheetTable& table) {
    for (const Sheet& sheet : table)
      for (const Slot& slot : sheet)
        for (std::int32_t v : slot) Add(v);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace numoria::test
