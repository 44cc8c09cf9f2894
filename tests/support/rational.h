/*
 * Values are reduced to lowest terms with a positive denominator on construction, and the
 * operators return through that constructor, so the defaulted == can compare the fields directly.
 */
#pragma once
// Exact fractions for checking answers, independent of the program's own
// arithmetic.

#include <cstdint>
#include <numeric>
#include <ostream>

namespace numoria::test {

struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;

  Rational(std::int64_t n = 0, std::int64_t d = 1) : num(n), den(d) {
    if (den < 0) {
      num = -num;
      den = -den;
    }
    // The sum 1/6 + 1/3 arrives as 9/18 and leaves as 1/2. Zero becomes 0/1, since gcd(0, den) is
    // den.
    const std::int64_t g = std::gcd(num, den);
    if (g > 1) {
      num /= g;
      den /= g;
    }
  }
  friend Rational operator+(Rational a, Rational b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
  friend Rational operator-(Rational a, Rational b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
  friend Rational operator*(Rational a, Rational b) { return {a.num * b.num, a.den * b.den}; }
  friend Rational operator/(Rational a, Rational b) { return {a.num * b.den, a.den * b.num}; }
  friend bool operator==(const Rational&, const Rational&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rational& r) { return os << r.num << '/' << r.den; }
};

}  // namespace numoria::test
