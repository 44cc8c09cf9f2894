// numoria-contact-sheet: every glyph picture compiled into the program, at
// its own size and labelled with its name, followed by sample lines stamped
// the way a sheet stamps them (A4 at 600 dpi, fine-tunes 0, +16 and -16), so
// the set can be reviewed by eye.
//
//   numoria-contact-sheet <output.png>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <utility>
#include <vector>

#include "render/answer_strip.h"
#include "render/glyphs.h"
#include "render/painter_canvas.h"
#include "render/renderer.h"

using namespace numoria;

namespace {

// The cell sizes of an A4 page at 600 dpi for the given glyph width and
// answer width (the heights follow in the ratio 142:101).
PageMetrics SampleMetrics(int glyphWidth, int answerWidth) {
  PageMetrics m;
  m.BaseGlyphWidth = 76;
  m.BaseGlyphHeight = 106;
  m.HeaderGlyphWidth = 114;
  m.HeaderGlyphHeight = 159;
  m.GlyphWidth = glyphWidth;
  m.GlyphHeight = 142 * glyphWidth / 101;
  m.Pitch = m.GlyphWidth;
  m.AnswerGlyphWidth = answerWidth;
  m.AnswerGlyphHeight = 142 * answerWidth / 101;
  m.FractionGap = m.GlyphHeight / 10;
  m.BarWidth = m.GlyphHeight / 16;
  return m;
}

// One problem line and one answer line, in the manner of the sheet layouts:
// ① 3.5 + 12 × (4 − 2) ÷ 6 =  3/4   and the answer strip's ⑭ 7.25089,
// ⑤ 7 あまり 3 and ⑥ 7 R 3
int DrawSampleLines(Renderer& r, int x, int y) {
  const PageMetrics& m = r.Metrics();
  const GlyphTables& t = r.Tables();
  r.CursorX = x;
  r.CursorY = y;
  r.StampGlyph(t.Circled(1), CellKind::Full, StampCount::GridNumber);
  r.CursorX += m.GlyphWidth + m.GlyphWidth / 2;
  using G = GlyphId;
  auto glyph = [&](GlyphId id) {
    const bool narrow = id == G::DecimalMark || id == G::OpenParen || id == G::CloseParen;
    r.StampGlyph(t.Picture(id), narrow ? CellKind::Narrow : CellKind::Full, StampCount::Problem);
    r.CursorX += narrow ? m.GlyphWidth / 3 : m.Pitch;
  };
  for (GlyphId id : {G::Digit3, G::DecimalMark, G::Digit5, G::Plus, G::Digit1, G::Digit2, G::Times, G::OpenParen,
                     G::Digit4, G::Minus, G::Digit2, G::CloseParen, G::Divide, G::Digit6, G::Equals}) {
    glyph(id);
  }
  // A fraction: numerator, bar, denominator.
  const int fx = r.CursorX + m.GlyphWidth / 2;
  r.CursorX = fx;
  r.CursorY = y - m.GlyphHeight / 2 - m.FractionGap;
  r.StampGlyph(t.Digit(3), CellKind::Full, StampCount::Problem);
  r.SetPenWidth(m.BarWidth);
  r.MoveTo(fx, y + m.GlyphHeight / 2);
  r.LineTo(fx + m.GlyphWidth, y + m.GlyphHeight / 2);
  r.CursorY = y + m.GlyphHeight / 2 + m.FractionGap;
  r.StampGlyph(t.Digit(4), CellKind::Full, StampCount::Problem);

  // The answer strip.
  r.CursorX = x;
  r.CursorY = y + 2 * m.GlyphHeight;
  r.StampGlyph(t.Circled(14), CellKind::Answer, StampCount::Answer);
  r.CursorX += m.AnswerGlyphWidth;
  for (GlyphId id : {G::Digit7, G::DecimalMark, G::Digit2, G::Digit5, G::Digit0, G::Digit8, G::Digit9}) {
    const bool narrow = id == G::DecimalMark;
    r.StampGlyph(t.Picture(id), narrow ? CellKind::NarrowAnswer : CellKind::Answer, StampCount::Answer);
    r.CursorX += narrow ? m.AnswerGlyphWidth / 3 : m.AnswerGlyphWidth;
  }
  // Remainder answers in both languages, as the strip draws them.
  for (const auto& [k, word] : {std::pair{5, RemainderWord::Amari}, std::pair{6, RemainderWord::R}}) {
    r.CursorX += 3 * m.AnswerGlyphWidth;
    r.StampGlyph(t.Circled(k), CellKind::Answer, StampCount::Answer);
    r.CursorX += m.AnswerGlyphWidth + m.AnswerGlyphWidth / 2;
    DrawRemainderAnswer(r, 7, 3, word);
  }
  return y + 2 * m.GlyphHeight + m.AnswerGlyphHeight;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: numoria-contact-sheet <output.png>\n");
    return 2;
  }
  const GlyphStore store;
  const GlyphTables tables = LoadGlyphTables(store);

  const int pad = 14, labelHeight = 22, width = 2000;
  QImage sheet(width, 4000, QImage::Format_RGB32);
  sheet.fill(QColor(236, 238, 244));
  QPainter p(&sheet);
  QFont label;
  label.setPixelSize(13);
  p.setFont(label);

  // Every picture at its own size, framed by a thin line just outside it.
  int x = pad, y = pad, rowHeight = 0;
  for (int i = 0; i < kGlyphCount; ++i) {
    const GlyphPicture& picture = store.Picture(static_cast<GlyphId>(i));
    const QSize size = picture.Image.size();
    const int tileWidth = std::max(size.width(), 80);
    if (x + tileWidth > width - pad) {
      x = pad;
      y += rowHeight + labelHeight + pad;
      rowHeight = 0;
    }
    const QRect where(QPoint(x + (tileWidth - size.width()) / 2, y), size);
    p.setPen(QColor(150, 170, 210));
    p.drawRect(where.adjusted(-1, -1, 0, 0));
    p.drawImage(where, picture.Image);
    p.setPen(Qt::black);
    p.drawText(QRect(x - 6, y + size.height() + 2, tileWidth + 12, labelHeight), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromLatin1(GlyphStore::ResourceName(picture.Id)));
    x += tileWidth + pad;
    rowHeight = std::max(rowHeight, size.height());
  }
  y += rowHeight + labelHeight + 2 * pad;

  // Sample lines as stamped on a sheet, on white paper.
  struct Sample {
    const char* caption;
    int glyphWidth, answerWidth;
  };
  for (const Sample& s : {Sample{"A4 600 dpi, fine-tunes 0 (cells 76x106, answers 47x66), with the header", 76, 47},
                          Sample{"fine-tunes +16 (cells 116x163, answers 73x102)", 116, 73},
                          Sample{"fine-tunes -16 (cells 36x50, answers 21x29)", 36, 21}}) {
    p.setPen(Qt::black);
    p.drawText(pad, y + 14, QString::fromLatin1(s.caption));
    y += labelHeight;
    const PageMetrics m = SampleMetrics(s.glyphWidth, s.answerWidth);
    const int top = y;
    int extra = 0;
    if (s.glyphWidth == 76) extra = m.HeaderGlyphHeight * 4 / 3 + pad;
    const int height = extra + m.GlyphHeight * 3 + m.AnswerGlyphHeight + 2 * pad;
    p.fillRect(QRect(pad, top, width - 2 * pad, height), Qt::white);
    PainterCanvas canvas(p);
    Renderer r(canvas, tables, m);
    if (extra) {
      // The header: 名前 (               )
      r.CursorX = 2 * pad;
      r.CursorY = top + pad;
      r.StampGlyph(tables.Picture(GlyphId::Name), CellKind::Name, StampCount::Header);
      r.CursorX += 3 * m.HeaderGlyphWidth + m.HeaderGlyphWidth / 2;
      r.StampGlyph(tables.Picture(GlyphId::OpenParen), CellKind::HeaderParen, StampCount::Header);
      r.CursorX += 8 * m.HeaderGlyphWidth;
      r.StampGlyph(tables.Picture(GlyphId::CloseParen), CellKind::HeaderParen, StampCount::Header);
    }
    y = DrawSampleLines(r, 2 * pad, top + extra + pad + m.GlyphHeight / 2 + m.FractionGap) + 2 * pad;
    p.setRenderHints(QPainter::RenderHints());
  }
  p.end();
  const QImage out = sheet.copy(0, 0, width, y);
  if (!out.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
