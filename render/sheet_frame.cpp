/*
 * Draws the fixed frame around a sheet's problems and computes the cells that column problems are
 * drawn in. The header and the grid loops set the renderer's shared cursor and then stamp; a stamp
 * leaves the cursor where it is, so later positions can build on it. Both frame functions draw the
 * header first and return with the cursor on the last grid cell.
 */
#include "render/sheet_frame.h"

#include "problems/problem.h"

namespace numoria {

void DrawSheetHeader(Renderer& r) {
  const PageMetrics& m = r.Metrics();
  const GlyphTables& t = r.Tables();

  r.CursorX = m.PageWidth / 3;
  r.CursorY = m.Margin;
  r.StampGlyph(t.Picture(GlyphId::Name), CellKind::Name, StampCount::Header);

  // Measured from the name's left edge: three header widths for the name, then a gap of a quarter
  // width. CursorY stays at Margin for all three header stamps.
  r.CursorX = r.CursorX + 3 * m.HeaderGlyphWidth + m.HeaderGlyphWidth / 4;
  r.StampGlyph(t.Picture(GlyphId::OpenParen), CellKind::HeaderParen, StampCount::Header);

  // The tuned GlyphWidth here, while the parenthesis cells use the untuned
  // header unit: the glyph fine-tune moves the closing parenthesis.
  r.CursorX = m.PageWidth - m.Margin - m.GlyphWidth;
  r.StampGlyph(t.Picture(GlyphId::CloseParen), CellKind::HeaderParen, StampCount::Header);
}

void DrawAnswerBox(Renderer& r, std::int32_t x, std::int32_t y) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t bw = m.BaseGlyphWidth;
  const std::int32_t bh = m.BaseGlyphHeight;
  const std::int32_t right = x + m.ColumnWidth - 3 * bw;
  const std::int32_t left = x + m.ColumnWidth - 10 * bw;
  const std::int32_t bottom = y + m.RowHeight - bh;
  // The halved height is truncated before it is subtracted: with bh = 41 the box is 123 + 20 - 41
  // = 102 high.
  const std::int32_t top = y + m.RowHeight - 3 * bh - bh / 2;

  r.SetPenWidth(m.BarWidth / 2 + 1);
  r.MoveTo(right, bottom);
  r.LineTo(right, top);
  r.LineTo(left, top);
  r.LineTo(left, bottom);
  r.LineTo(right, bottom);
}

void DrawSheetFrame(Renderer& r, bool answerBoxes) {
  const PageMetrics& m = r.Metrics();
  const GlyphTables& t = r.Tables();

  DrawSheetHeader(r);

  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      r.CursorX = m.ColumnWidth * column + m.Margin;
      r.CursorY = m.RowHeight * row + m.GridTop;
      // Row 3, column 1 gives 8, the same numbering as slot + 1 in the frame of fewer problems.
      r.StampGlyph(t.Circled(2 * row + column + 1), CellKind::Full, StampCount::GridNumber);
      if (answerBoxes) DrawAnswerBox(r, r.CursorX, r.CursorY);
    }
  }
}

int GridRows(int per_sheet) { return per_sheet / 2; }

std::int32_t GridRowHeight(const PageMetrics& m, int per_sheet) {
  if (per_sheet >= kProblemTypes) return m.RowHeight;
  // Multiplying before dividing keeps the loss below one unit a row: with RowHeight 100, six
  // problems get 700 / 3 = 233, so the three rows end at 699.
  return (kGridRows * m.RowHeight) / GridRows(per_sheet);
}

ColumnCell ColumnCellOf(const PageMetrics& m, int per_sheet, int slot) {
  const std::int32_t bw = m.BaseGlyphWidth;
  const std::int32_t row_height = GridRowHeight(m, per_sheet);
  ColumnCell cell;
  cell.Left = m.Margin + m.ColumnWidth * (slot % 2) + 2 * bw;
  cell.Top = m.GridTop + row_height * (slot / 2);
  cell.Width = m.ColumnWidth - 3 * bw;
  cell.Height = row_height;
  return cell;
}

void DrawSheetFrame(Renderer& r, bool answerBoxes, int per_sheet) {
  if (per_sheet >= kProblemTypes) {
    DrawSheetFrame(r, answerBoxes);
    return;
  }
  const PageMetrics& m = r.Metrics();
  DrawSheetHeader(r);
  const std::int32_t row_height = GridRowHeight(m, per_sheet);
  for (int slot = 0; slot < per_sheet; ++slot) {
    r.CursorX = m.ColumnWidth * (slot % 2) + m.Margin;
    r.CursorY = row_height * (slot / 2) + m.GridTop;
    r.StampGlyph(r.Tables().Circled(slot + 1), CellKind::Full, StampCount::GridNumber);
  }
}

}  // namespace numoria
