#pragma once
// The enumeration rules of the fourteen problem types. Each appends every
// admissible problem of its type to the store, in its fixed loop order.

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

}  // namespace types
}  // namespace numoria
