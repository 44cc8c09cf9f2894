#pragma once
// The class set of a column unit, dealt by position: its list
// (types/column_lists.h) is never materialised, a permutation drawn from the
// set number (problems/position_shuffle.h) says which position each slot of
// each sheet shows.
//
// The deal, fixed here so that another implementation reproduces it: for set
// number n, column list L of P problems, and k problems a sheet,
//   - the generator is SetRandom(n), fresh (problems/set_number.h);
//   - the shuffle is PositionShuffle(P, generator): its six round keys are
//     the generator's first six words, and nothing else is drawn;
//   - slot j (0..k-1) of sheet s (0..35) shows the record at list position
//         shuffle.At((k * s + j) mod P)
//     (ColumnProblemAt(L, that position)).
// The set takes places 0..36k-1 of the shuffled order in turn, so one class
// set shows a problem twice only once it has used the whole list; every
// column list holds more than 36 x 14 problems, so none ever does.

#include <cstdint>
#include <vector>

#include "problems/position_shuffle.h"
#include "problems/problem.h"
#include "types/column_lists.h"

namespace numoria {

class ColumnDeal {
 public:
  // per_sheet, the problems a sheet shows, is 1..kProblemTypes; outside that
  // range std::invalid_argument is thrown.
  ColumnDeal(ColumnList list, std::int32_t set_number, int per_sheet);

  ColumnList List() const { return list_; }
  int PerSheet() const { return per_sheet_; }

  // The list position shown in slot 0..PerSheet()-1 of sheet 0..kSheets-1;
  // std::out_of_range outside them.
  std::int32_t PositionAt(int sheet, int slot) const;
  // The record shown there.
  Problem At(int sheet, int slot) const;

 private:
  ColumnList list_;
  int per_sheet_;
  PositionShuffle shuffle_;
};

// The whole class set: element k * s + j is slot j of sheet s.
std::vector<Problem> DealColumnSet(ColumnList list, std::int32_t set_number, int per_sheet);

}  // namespace numoria
