// numoria-glyphgen: renders the glyph pictures of glyphs/ from the Klee One
// typeface. Run by hand when the artwork changes; the program itself only
// reads the PNGs compiled in as resources.
//
//   numoria-glyphgen <output directory> [font directory]
//
// The font directory defaults to /usr/share/fonts/truetype/klee (Debian
// package fonts-klee). Every picture is 8-bit grey: black strokes on white,
// grey anti-aliased edges, a white border. Placement is measured from the
// rendered ink, never guessed from font metrics.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double kEm = 1000.0;  // outlines are taken at this pixel size

struct Faces {
  QRawFont regular;
  QRawFont semibold;
};

// The outline of a string in one face, at kEm pixels, baseline at y = 0.
// `tracking` adds space between characters, in em units.
QPainterPath Outline(const QRawFont& face, const QString& text, double tracking = 0.0) {
  QPainterPath path;
  const QList<quint32> glyphs = face.glyphIndexesForString(text);
  const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
  double x = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    QPainterPath g = face.pathForGlyph(glyphs[i]);
    g.translate(x, 0);
    path.addPath(g);
    x += advances[i].x() + tracking * kEm;
  }
  path.setFillRule(Qt::WindingFill);
  return path;
}

// Ink of a rendered picture: pixels darker than white.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
  double CentreX() const { return (left + right + 1) / 2.0; }
  double CentreY() const { return (top + bottom + 1) / 2.0; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Ink MeasureInk(const QImage& grey) {
  Ink ink{grey.width(), grey.height(), -1, -1};
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (row[x] < 255) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

// How a picture is drawn: the outline is filled, and `embolden` (in picture
// pixels) thickens every stroke evenly by stroking the outline as well, with
// round joins so the pencil ends stay soft.
QImage Paint(QSize size, const QPainterPath& outline, const QTransform& toPicture, double embolden,
             const std::vector<std::pair<QPainterPath, double>>& extraStrokes = {}) {
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath mapped = toPicture.map(outline);
    p.fillPath(mapped, Qt::black);
    if (embolden > 0) {
      QPen pen(Qt::black, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.strokePath(mapped, pen);
    }
    for (const auto& [path, width] : extraStrokes) {
      QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.strokePath(path, pen);
    }
  }
  return canvas.convertToFormat(QImage::Format_Grayscale8);
}

// Where a glyph goes in its picture.
struct Placement {
  QSize size;           // picture size
  QPointF centre;       // where the centre of the ink lands
  double scale = 1.0;   // picture pixels per outline unit
  double embolden = 0;  // extra stroke width, picture pixels
};

QTransform TransformFor(const QPointF& inkCentreInOutline, const Placement& pl, QPointF shift = {}) {
  QTransform t;
  t.translate(pl.centre.x() + shift.x(), pl.centre.y() + shift.y());
  t.scale(pl.scale, pl.scale);
  t.translate(-inkCentreInOutline.x(), -inkCentreInOutline.y());
  return t;
}

// Renders the outline so that the centre of its rendered ink sits at
// pl.centre: a first rendering is measured, the error corrected, rendered
// again.
QImage Place(const QPainterPath& outline, const Placement& pl) {
  const QPointF c = outline.boundingRect().center();
  QImage first = Paint(pl.size, outline, TransformFor(c, pl), pl.embolden);
  const Ink ink = MeasureInk(first);
  if (ink.Empty()) return first;
  const QPointF error(pl.centre.x() - ink.CentreX(), pl.centre.y() - ink.CentreY());
  return Paint(pl.size, outline, TransformFor(c, pl, error), pl.embolden);
}

// The scale at which the rendered ink of `outline` is `height` pixels tall
// (or, with byWidth, that wide), found by rendering and measuring.
double ScaleForInk(const QPainterPath& outline, double extent, double embolden, bool byWidth = false) {
  const QRectF b = outline.boundingRect();
  double scale = extent / (byWidth ? b.width() : b.height());
  for (int round = 0; round < 4; ++round) {
    const QSize big(int(b.width() * scale + 60), int(b.height() * scale + 60));
    Placement pl{big, QPointF(big.width() / 2.0, big.height() / 2.0), scale, embolden};
    const Ink ink = MeasureInk(Place(outline, pl));
    const double got = byWidth ? ink.Width() : ink.Height();
    if (std::abs(got - extent) < 0.5) break;
    // The stroke and the anti-aliased fringe do not scale; correct only the
    // part that does.
    const double fixed = embolden + 1.0;
    scale *= (extent - fixed) / std::max(1.0, got - fixed);
  }
  return scale;
}

bool Save(const QImage& image, const QString& dir, const char* name) {
  const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  const Ink ink = MeasureInk(image);
  if (ink.Empty() || ink.left < 2 || ink.top < 2 || ink.right > image.width() - 3 || ink.bottom > image.height() - 3) {
    std::fprintf(stderr, "%s: ink %d,%d..%d,%d leaves no white border\n", name, ink.left, ink.top, ink.right,
                 ink.bottom);
    return false;
  }
  if (!image.save(path, "PNG", 100)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%-14s %3dx%-3d ink x %3d..%-3d y %3d..%-3d\n", name, image.width(), image.height(), ink.left, ink.right,
              ink.top, ink.bottom);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: numoria-glyphgen <output directory> [font directory]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString fontDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/usr/share/fonts/truetype/klee");
  Faces faces{QRawFont(fontDir + QStringLiteral("/KleeOne-Regular.ttf"), kEm),
              QRawFont(fontDir + QStringLiteral("/KleeOne-SemiBold.ttf"), kEm)};
  if (!faces.regular.isValid() || !faces.semibold.isValid()) {
    std::fprintf(stderr, "Klee One not found in %s (Debian package fonts-klee)\n", qPrintable(fontDir));
    return 1;
  }
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
    return 1;
  }
  bool ok = true;

  // Digits: one scale for all ten, so they read as one hand; the tallest
  // fills three quarters of the picture's height. Each is centred on its own
  // ink.
  const QRawFont& digitFace = faces.semibold;
  const double digitEmbolden = 2.0;
  const QSize cell(101, 142);
  const QPointF cellCentre(cell.width() / 2.0, cell.height() / 2.0);
  double digitScale = 1e9;
  for (char d = '0'; d <= '9'; ++d)
    digitScale =
        std::min(digitScale, ScaleForInk(Outline(digitFace, QString(QChar(d))), 0.75 * 142 - 2, digitEmbolden));
  for (char d = '0'; d <= '9'; ++d) {
    const QByteArray name = "digit-" + QByteArray(1, d);
    ok &= Save(Place(Outline(digitFace, QString(QChar(d))), {cell, cellCentre, digitScale, digitEmbolden}), out,
               name.constData());
  }

  // Operators: in the same hand, centred where the middle of a digit is, and
  // sized by the width of their ink so they balance the digits beside them.
  // The face's own minus sign is a short heavy dash that matches none of the
  // other bars, so the minus is the upper bar of its equals sign, at the
  // equals sign's scale: the same pencil stroke as the plus and the equals.
  struct Op {
    const char* name;
    QPainterPath outline;
    double inkWidth;
  };
  const QPainterPath equals = Outline(digitFace, QStringLiteral("="));
  QPainterPath upperBar;
  {
    const QRectF b = equals.boundingRect();
    QPainterPath upperHalf;
    upperHalf.addRect(b.left() - 10, b.top() - 10, b.width() + 20, b.height() / 2 + 10);
    upperBar = equals.intersected(upperHalf);
  }
  // Drawn smaller than the digits, the operators are thickened more so their
  // strokes are as heavy as a digit's (about 12 px).
  const double operatorEmbolden = 4.5;
  const double equalsScale = ScaleForInk(equals, 66, operatorEmbolden, /*byWidth=*/true);
  for (const Op& op : {Op{"plus", Outline(digitFace, QStringLiteral("+")), 66},
                       Op{"times", Outline(digitFace, QString(QChar(u'\u00D7'))), 58},
                       Op{"divide", Outline(digitFace, QString(QChar(u'\u00F7'))), 66}, Op{"equals", equals, 66}}) {
    const double scale = ScaleForInk(op.outline, op.inkWidth, operatorEmbolden, /*byWidth=*/true);
    ok &= Save(Place(op.outline, {cell, cellCentre, scale, operatorEmbolden}), out, op.name);
  }
  ok &= Save(Place(upperBar, {cell, cellCentre, equalsScale, operatorEmbolden}), out, "minus");

  // Parentheses fill their tall pictures. In a problem they are squeezed to
  // a third of a digit cell, which thins their stroke; start them heavier.
  const QSize parenSize(35, 113);
  const double parenEmbolden = 3.5;
  for (const auto& [name, ch] : {std::pair{"paren-open", u'('}, std::pair{"paren-close", u')'}}) {
    const QPainterPath outline = Outline(digitFace, QString(QChar(ch)));
    const double scale = ScaleForInk(outline, 113 - 8, parenEmbolden);
    ok &= Save(Place(outline, {parenSize, QPointF(35 / 2.0, 113 / 2.0), scale, parenEmbolden}), out, name);
  }

  // The word for name fills its wide picture.
  {
    const QSize size(264, 106);
    const QPainterPath outline = Outline(faces.semibold, QStringLiteral("名前"), 0.12);
    const double scale = ScaleForInk(outline, 106 - 12, 1.5);
    ok &= Save(Place(outline, {size, QPointF(132, 53), scale, 1.5}), out, "name");
  }

  // The decimal mark: the face's full stop, a short slanting pencil stroke,
  // in the same hand as the digits. It must stay in the lowest fifth of its
  // picture (white above), so it hangs from just above the digits' baseline
  // and reaches a little below it, where a pupil puts the point.
  {
    const QSize size(34, 142);
    const QPainterPath outline = Outline(digitFace, QStringLiteral("."));
    const double height = 15;
    const double scale = ScaleForInk(outline, height, digitEmbolden);
    const double top = std::ceil(142 * 4 / 5.0) + 1;
    ok &= Save(Place(outline, {size, QPointF(17, top + height / 2), scale, digitEmbolden}), out, "decimal-mark");
  }

  // The words of a remainder answer, 「7 あまり 3」 and "7 R 3". あまり
  // stands in a picture 2.4 digit cells wide, so that the answer fits its
  // column of the strip: its three kana, a little apart, fill the width and
  // stand on the middle of a digit, lower than a digit (about two thirds of
  // its height), thickened more, as the operators are, so that their strokes
  // weigh as much as a digit's beside them. R is the face's capital letter,
  // at the digits' own scale and weight, centred on its ink as a digit is.
  {
    const QSize size(242, 142);
    const double embolden = 3.0;
    const QPainterPath outline = Outline(faces.semibold, QStringLiteral("\u3042\u307E\u308A"), 0.06);
    const double scale = ScaleForInk(outline, 242 - 14, embolden, /*byWidth=*/true);
    ok &= Save(Place(outline, {size, QPointF(121, 71), scale, embolden}), out, "remainder-amari");
  }
  ok &= Save(Place(Outline(digitFace, QStringLiteral("R")), {cell, cellCentre, digitScale, digitEmbolden}), out,
             "remainder-r");

  // Long division's curved stroke, the left side of its 厂: one pencil
  // stroke bowing right like a closing bracket, from the top of its picture
  // (where the line over the dividend joins it) to the bottom. A problem
  // stretches it to half a digit cell wide and a little taller than a digit,
  // about the digits' own scale, so the stroke is as heavy as a digit's
  // (12 px). Drawn, not taken from the face: a bracket of the face would not
  // end where the line meets it.
  {
    const QSize size(50, 180);
    const double stroke = 12.0;
    QPainterPath bow;
    bow.moveTo(9, 9.5);
    bow.cubicTo(38, 55, 38, 125, 9, 170.5);
    ok &= Save(Paint(size, QPainterPath(), QTransform(), 0.0, {{bow, stroke}}), out, "division-bracket");
  }

  // Circled numbers: the face's own circled forms where it has them, else a
  // circle drawn in a pencil stroke round the number.
  // The face's circled forms are drawn lighter than its digits; thicken them
  // to the digits' weight so a grid number reads as firmly as the problem.
  const double circledEmbolden = 3.0;
  for (int n = 1; n <= 15; ++n) {
    const QByteArray name = "circled-" + QByteArray::number(n);
    const QChar circled(char16_t(0x2460 + n - 1));
    if (digitFace.supportsCharacter(circled)) {
      const QPainterPath outline = Outline(digitFace, QString(circled));
      const double scale = ScaleForInk(outline, 101 - 8, circledEmbolden, /*byWidth=*/true);
      ok &= Save(Place(outline, {cell, cellCentre, scale, circledEmbolden}), out, name.constData());
    } else {
      std::fprintf(stderr, "%s: no circled form in the face, drawing one\n", name.constData());
      const QPainterPath number = Outline(digitFace, QString::number(n));
      const double diameter = 101 - 10;
      const double stroke = 6.0;
      const double inner = diameter - 2 * stroke - 14;
      const QRectF nb = number.boundingRect();
      const double scale = std::min(inner * 0.72 / nb.height(), inner * 0.8 / nb.width());
      QTransform t = TransformFor(nb.center(), {cell, cellCentre, scale, 0});
      QPainterPath ring;
      ring.addEllipse(cellCentre, (diameter - stroke) / 2, (diameter - stroke) / 2);
      ok &= Save(Paint(cell, number, t, 1.0, {{ring, stroke}}), out, name.constData());
    }
  }
  return ok ? 0 : 1;
}
