// The QPainter canvas: what a PDF job receives, and opaque stamps in images.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "render/glyphs.h"
#include "render/painter_canvas.h"
#include "render/renderer.h"

namespace numoria {
namespace {

PageMetrics SheetMetrics() {
  // An A4 page at 600 dpi, fine-tunes 0.
  PageMetrics m;
  m.GlyphWidth = 76;
  m.GlyphHeight = 106;
  m.Pitch = 76;
  m.AnswerGlyphWidth = 47;
  m.AnswerGlyphHeight = 66;
  m.HeaderGlyphWidth = 114;
  m.HeaderGlyphHeight = 159;
  return m;
}

// The image objects of a PDF: the dictionary of each, as written.
QStringList ImageDictionaries(const QByteArray& pdf) {
  QStringList dicts;
  const QString text = QString::fromLatin1(pdf);
  static const QRegularExpression kImage(QStringLiteral("<<[^>]*/Subtype\\s*/Image[^>]*>>"));
  for (auto it = kImage.globalMatch(text); it.hasNext();) dicts << it.next().captured(0);
  return dicts;
}

class PainterCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { store_ = new GlyphStore(); }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }
  static GlyphStore* store_;
};
GlyphStore* PainterCanvasTest::store_ = nullptr;

// A PDF job through the printer path. However often and in whatever cells a
// picture is stamped, it is embedded once, compressed losslessly. Qt 6.4
// writes a grey picture as /DeviceRGB unless the job is in grey-scale mode,
// when it writes /DeviceGray.
TEST_F(PainterCanvasTest, PdfEmbedsEachPictureOnceLosslessly) {
  struct Case {
    const char* name;
    QPrinter::ColorMode mode;
    QStringList colourSpaces;  // accepted
  };
  // clang-format off
  const Case cases[] = {
      {"colour job", QPrinter::Color, {QStringLiteral("/DeviceGray"), QStringLiteral("/DeviceRGB")}},
      {"grey-scale job", QPrinter::GrayScale, {QStringLiteral("/DeviceGray")}},
  };
  // clang-format on
  const GlyphTables tables = LoadGlyphTables(*store_);
  const GlyphPicture& seven = tables.Digit(7);
  const qint64 sevenKey = seven.Image.cacheKey();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setColorMode(c.mode);
      printer.setPageSize(QPageSize(QPageSize::A4));
      QPainter painter(&printer);
      PainterCanvas canvas(painter);
      Renderer r(canvas, tables, SheetMetrics());
      // Sevens in two cell sizes, many times over, and a plus in between.
      for (int i = 0; i < 20; ++i) {
        r.CursorX = 100 + i * 76;
        r.CursorY = 400;
        r.StampGlyph(seven, CellKind::Full, StampCount::Problem);
        r.CursorY = 600;
        r.StampGlyph(seven, CellKind::Answer, StampCount::Answer);
        r.StampGlyph(tables.Picture(GlyphId::Plus), CellKind::Narrow, StampCount::Problem);
      }
      r.SetPenWidth(6);
      r.MoveTo(100, 800);
      r.LineTo(400, 800);
    }
    EXPECT_EQ(seven.Image.cacheKey(), sevenKey);  // drawing did not convert or detach it

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/DCTDecode")) << "a picture went into the PDF as JPEG";

    const QStringList images = ImageDictionaries(pdf);
    ASSERT_EQ(images.size(), 2) << images.join(QLatin1Char('\n')).toStdString();
    for (const QString& dict : images) {
      SCOPED_TRACE(dict.toStdString());
      static const QRegularExpression kSpace(QStringLiteral("/ColorSpace\\s*(/\\w+)"));
      EXPECT_TRUE(c.colourSpaces.contains(kSpace.match(dict).captured(1)));
      EXPECT_TRUE(dict.contains(QStringLiteral("/BitsPerComponent 8")));
      EXPECT_TRUE(dict.contains(QStringLiteral("/Filter /FlateDecode")));
      EXPECT_FALSE(dict.contains(QStringLiteral("/SMask")));
      EXPECT_TRUE(dict.contains(QStringLiteral("/Width 101")));
      EXPECT_TRUE(dict.contains(QStringLiteral("/Height 142")));
    }
  }
}

TEST_F(PainterCanvasTest, StampsAreOpaqueAndFillExactlyTheirRectangle) {
  // Ink everywhere first; a stamp's white ground must cover it inside its
  // rectangle and leave it outside.
  QImage page(300, 200, QImage::Format_RGB32);
  page.fill(Qt::black);
  const GlyphTables tables = LoadGlyphTables(*store_);
  const DeviceRect rect{40, 30, 40 + 76, 30 + 106};
  {
    QPainter painter(&page);
    PainterCanvas canvas(painter);
    canvas.StretchDraw(rect, tables.Digit(1));
  }
  auto grey = [&](int x, int y) { return qGray(page.pixel(x, y)); };
  // The picture's white corners land on the rectangle's corners.
  EXPECT_GT(grey(rect.Left, rect.Top), 240);
  EXPECT_GT(grey(rect.Right - 1, rect.Top), 240);
  EXPECT_GT(grey(rect.Left, rect.Bottom - 1), 240);
  EXPECT_GT(grey(rect.Right - 1, rect.Bottom - 1), 240);
  // Just outside, the earlier ink is untouched.
  EXPECT_EQ(grey(rect.Left - 1, rect.Top), 0);
  EXPECT_EQ(grey(rect.Right, rect.Top), 0);
  EXPECT_EQ(grey(rect.Left, rect.Top - 1), 0);
  EXPECT_EQ(grey(rect.Left, rect.Bottom), 0);
  // And the digit's own ink is there.
  int dark = 0;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) dark += grey(x, y) < 64;
  EXPECT_GT(dark, 50);
  EXPECT_LT(dark, 76 * 106 / 3);

  // A second stamp over the first replaces it entirely within its rectangle.
  QImage twice = page;
  {
    QPainter painter(&twice);
    PainterCanvas canvas(painter);
    canvas.StretchDraw(rect, tables.Digit(8));
  }
  QImage eightAlone(300, 200, QImage::Format_RGB32);
  eightAlone.fill(Qt::black);
  {
    QPainter painter(&eightAlone);
    PainterCanvas canvas(painter);
    canvas.StretchDraw(rect, tables.Digit(8));
  }
  EXPECT_EQ(twice, eightAlone);
}

}  // namespace
}  // namespace numoria
