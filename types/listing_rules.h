#pragma once
// The enumeration rules of the problem types: the fourteen of the review
// sheet and the units' own (15 and above). Each appends every admissible
// problem of its type to the store, in its fixed loop order.

namespace numoria {

class ProblemStore;

namespace types {

// decimal_types.cpp: types 1 and 2
void DecimalPlusWhole(ProblemStore& store);
void DecimalMinusWhole(ProblemStore& store);
// fraction_sum.cpp: type 3
void CoprimeFractionSum(ProblemStore& store);
// fraction_differences.cpp: types 4 and 5
void LikeFractionDifference(ProblemStore& store);
void MultipleDenominatorDifference(ProblemStore& store);
// whole_minus_fraction.cpp: type 6
void WholeMinusFraction(ProblemStore& store);
// fraction_multiplication.cpp: types 7 and 8
void FractionTimesTwoDigit(ProblemStore& store);
void MixedTimesFraction(ProblemStore& store);
// fraction_division.cpp: types 9 and 10
void FractionDividedByDigit(ProblemStore& store);
void FractionDividedByFraction(ProblemStore& store);
// integer_plain.cpp: types 11 and 12
void QuotientTimesDigit(ProblemStore& store);
void NumberMinusQuotient(ProblemStore& store);
// integer_brackets.cpp: types 13 and 14 (type 14 draws Random(10) per candidate)
void BracketQuotientMinusDigit(ProblemStore& store);
void QuotientTimesBracketSum(ProblemStore& store);
// facts.cpp: types 15 to 21, the facts of grades 1 to 3 (field 0 the first
// operand a, field 1 the second b, field 6 the answer, field 7 the remainder)
void AddWithin10(ProblemStore& store);          // type 15: a + b ≤ 10
void SubtractWithin10(ProblemStore& store);     // type 16: a − b, a ≤ 10
void AddWithCarry(ProblemStore& store);         // type 17: a + b ≥ 11, one digit each
void SubtractWithBorrow(ProblemStore& store);   // type 18: a − b from the teens, borrowing
void TimesTables(ProblemStore& store);          // type 19: a × b, 1..9 each
void DivideByTheTables(ProblemStore& store);    // type 20: a ÷ b = q exactly
void DivideWithRemainder(ProblemStore& store);  // type 21: a ÷ b = q remainder r, r ≥ 1

}  // namespace types
}  // namespace numoria
