#include "render/answer_key.h"

#include <algorithm>

#include "render/answer_strip.h"
#include "render/renderer.h"
#include "render/sheet_label.h"

namespace numoria {
namespace {

constexpr int kAnswersPerRow = 7;

}  // namespace

// A band, from its top T: the label in one cell row at T; the first answer
// row's top line where the numerators of its fractions (which rise half a
// cell and a gap above the line) keep half a cell below the label; the second
// row as far below the first as an answer is tall (from half a cell and a gap
// above the line to a cell and a half and a gap below it) plus half a cell;
// then a whole cell of room, in whose middle the rule runs.
AnswerKeyLayout ComputeAnswerKeyLayout(const PageMetrics& page) {
  AnswerKeyLayout k;
  k.Cells = page;
  k.ColumnStep = (page.PageWidth - 2 * page.Margin) / kAnswersPerRow;
  // The widest answer: circled number and half a cell, two whole digits and
  // a gap, and a bar of four cells, seven and a half cells and a gap: nine
  // cells to a step keeps room between neighbours.
  const std::int32_t aw = std::min(std::min(page.PageWidth, page.PageHeight) / 76, k.ColumnStep / 9);
  const std::int32_t ah = (142 * aw) / 101;
  const std::int32_t g = ah / 7;
  k.Cells.AnswerGlyphWidth = aw;
  k.Cells.AnswerGlyphHeight = ah;
  k.Cells.FractionGap = g;
  k.Cells.BarWidth = std::max<std::int32_t>(ah / 11, 1);

  k.FirstRow = ah + ah / 2 + ah / 2 + g;
  k.RowStep = 2 * ah + 2 * g + ah / 2;
  const std::int32_t content = k.FirstRow + k.RowStep + ah + ah / 2 + g;
  k.BandHeight = content + ah;
  // The last band on a page needs no room after it.
  k.SheetsPerPage = std::max<std::int32_t>((page.PageHeight - 2 * page.Margin + ah) / k.BandHeight, 1);
  return k;
}

int AnswerKeySheetsPerPage(const PageMetrics& page) { return ComputeAnswerKeyLayout(page).SheetsPerPage; }

int AnswerKeyPages(const PageMetrics& page, int sheet_count) {
  if (sheet_count <= 0) return 0;
  const int per_page = AnswerKeySheetsPerPage(page);
  return (sheet_count + per_page - 1) / per_page;
}

void DrawAnswerKeyPage(Canvas& canvas, const GlyphTables& tables, const PageMetrics& page, const SheetTable& sheets,
                       std::int32_t set_number, int first_sheet, int last_sheet, int page_index, Focus focus,
                       RemainderWord word) {
  const AnswerKeyLayout k = ComputeAnswerKeyLayout(page);
  const PageMetrics& m = k.Cells;
  const std::int32_t aw = m.AnswerGlyphWidth;
  const std::int32_t ah = m.AnswerGlyphHeight;
  first_sheet = std::max(first_sheet, 0);
  last_sheet = std::min(last_sheet, kSheets - 1);
  if (page_index < 0) return;
  const int page_first = first_sheet + page_index * k.SheetsPerPage;
  const int page_last = std::min(last_sheet, page_first + k.SheetsPerPage - 1);

  // Two rows: seven and seven, or a column unit's half and half, in steps
  // of the width inside the margins.
  const int answers = FocusProblemsPerSheet(focus);
  const int per_row = answers >= kProblemTypes ? kAnswersPerRow : (answers + 1) / 2;
  const std::int32_t step = per_row == kAnswersPerRow ? k.ColumnStep : (m.PageWidth - 2 * m.Margin) / per_row;

  Renderer r(canvas, tables, m);
  for (int s = page_first; s <= page_last; ++s) {
    const int band = s - page_first;
    const std::int32_t top = m.Margin + band * k.BandHeight;
    if (band > 0) {
      const std::int32_t rule_y = top - ah / 2;
      r.SetPenWidth(m.BarWidth);
      r.MoveTo(m.Margin, rule_y);
      r.LineTo(m.PageWidth - m.Margin, rule_y);
    }
    r.CursorX = m.Margin;
    r.CursorY = top;
    StampSheetLabel(r, set_number, s + 1, focus);

    const Sheet& sheet = sheets[static_cast<std::size_t>(s)];
    for (int answer = 1; answer <= answers; ++answer) {
      const int row = (answer - 1) / per_row;
      const int column = (answer - 1) % per_row;
      r.CursorX = m.Margin + column * step;
      r.CursorY = top + k.FirstRow + row * k.RowStep;
      r.StampGlyph(tables.Circled(answer), CellKind::Answer, StampCount::Answer);
      r.CursorX = r.CursorX + aw + aw / 2;
      DrawAnswerValue(r, SlotType(focus, answer - 1), SlotProblem(sheet, answer - 1), word,
                      step - aw - aw / 2 - aw / 8);
    }
  }
}

}  // namespace numoria
