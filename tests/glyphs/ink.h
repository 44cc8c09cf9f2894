#pragma once
// Measuring the ink of a grey picture.

#include <QImage>
#include <QRect>

namespace numoria::test {

// The box of all pixels darker than white (empty when there are none).
inline QRect InkBox(const QImage& grey, int threshold = 255) {
  int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (row[x] < threshold) {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
      }
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace numoria::test
