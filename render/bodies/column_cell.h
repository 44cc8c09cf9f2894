#pragma once
// Column problems (筆算): the room a body has in its cell, and the one entry
// that draws a column unit's problem into it.

#include <cstdint>

#include "problems/problem.h"
#include "render/renderer.h"

namespace numoria {

// The body's room in its grid cell, in device units: right of the cell's
// circled number, from the cell's top edge down to the next row's.
struct ColumnCell {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The problem `p` of column type `type` (kFirstColumnType..kLastProblemType)
// in `cell`, as the textbook writes it: the numbers right-aligned in columns
// with the operator left of the lower one and a rule under it, or long
// division's 厂 (render/bodies/columns.cpp).
void DrawColumnProblem(Renderer& r, int type, const Problem& p, const ColumnCell& cell);

}  // namespace numoria
