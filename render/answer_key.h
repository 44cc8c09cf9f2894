#pragma once
// The answer key of a class set: for each sheet, its label (482913-12) and
// its fourteen answers behind their circled numbers, in two rows of seven,
// drawn in the very forms of the answer strip (a column unit's 10 or 6
// answers in two rows of 5 or 3, each row's steps a fifth or a third of the
// width inside the margins, so a remainder answer has its natural size). As many sheets as fit stand
// one below the other on a page, a thin rule between them.

#include <cstdint>

#include "problems/focus.h"
#include "problems/problem.h"
#include "render/answer_strip.h"
#include "render/canvas.h"
#include "render/glyphs.h"
#include "render/page_metrics.h"

namespace numoria {

// Where the key stands on a page, from the page's metrics alone; neither
// fine-tune changes it. All in device units, divisions truncating.
struct AnswerKeyLayout {
  // The page's metrics with the key's own answer cell, fraction gap and bar
  // pen in place of the strip's: a cell width of a 76th of the page's
  // shorter side (less if seven answers would not fit across), its height
  // in the pictures' 142:101, the gap a seventh and the pen an eleventh of
  // the cell's height.
  PageMetrics Cells;
  // From one answer's circled number to the next: a seventh of the width
  // inside the margins.
  std::int32_t ColumnStep = 0;
  std::int32_t FirstRow = 0;    // the first row's top line, below the top of a sheet's band
  std::int32_t RowStep = 0;     // from the first row's top line to the second's
  std::int32_t BandHeight = 0;  // from one sheet's band to the next
  int SheetsPerPage = 0;        // at least 1
};

AnswerKeyLayout ComputeAnswerKeyLayout(const PageMetrics& page);

// How many sheets one page of the key holds, and how many pages the key of
// sheet_count sheets takes (0 for none).
int AnswerKeySheetsPerPage(const PageMetrics& page);
int AnswerKeyPages(const PageMetrics& page, int sheet_count);

// Page `page` (0-based) of the key of sheets first_sheet..last_sheet
// (0-based, inclusive) of `sheets`, which are the class set `set_number` of
// `focus`: the page holds the sheets from first_sheet + page *
// AnswerKeySheetsPerPage on, each under its label as its sheet carries it,
// answer k in the form of slot k - 1's type, a remainder with `word`
// between quotient and remainder, as on the sheets. A page beyond the key's
// last draws nothing.
void DrawAnswerKeyPage(Canvas& canvas, const GlyphTables& tables, const PageMetrics& page, const SheetTable& sheets,
                       std::int32_t set_number, int first_sheet, int last_sheet, int page_index,
                       Focus focus = Focus::All, RemainderWord word = RemainderWord::Amari);

}  // namespace numoria
