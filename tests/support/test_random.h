#pragma once
// Random sources for the store's tests: a scripted one whose draws follow a
// rule, and a recorder that logs every request of a real source.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "problems/random_source.h"

namespace numoria::test {

// Answers Random(n) with script(n), kept inside 0..n-1 (0 when n <= 0), and
// logs every requested n in call order.
class ScriptedRandom final : public RandomSource {
 public:
  using Script = std::function<std::int32_t(std::int32_t n)>;
  explicit ScriptedRandom(Script script) : script_(std::move(script)) {}

  std::int32_t Random(std::int32_t n) override {
    requests_.push_back(n);
    if (n <= 0) return 0;
    return std::clamp(script_(n), 0, n - 1);
  }
  const std::vector<std::int32_t>& Requests() const { return requests_; }

 private:
  Script script_;
  std::vector<std::int32_t> requests_;
};

// Scripts: always the lowest value, always the highest, or a fixed value
// (clamped into the range requested).
inline ScriptedRandom::Script Lowest() {
  return [](std::int32_t) { return 0; };
}
inline ScriptedRandom::Script Highest() {
  return [](std::int32_t n) { return n - 1; };
}
inline ScriptedRandom::Script Fixed(std::int32_t v) {
  return [v](std::int32_t) { return v; };
}

// Passes every request on to a real source and logs the requested n.
class RecordingRandom final : public RandomSource {
 public:
  explicit RecordingRandom(RandomSource& inner) : inner_(inner) {}
  std::int32_t Random(std::int32_t n) override {
    requests_.push_back(n);
    return inner_.Random(n);
  }
  const std::vector<std::int32_t>& Requests() const { return requests_; }

 private:
  RandomSource& inner_;
  std::vector<std::int32_t> requests_;
};

}  // namespace numoria::test
