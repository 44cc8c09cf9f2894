/*
 * Lets the style draw an empty push button, then paints the picture and the caption over it;
 * setPicture stores the pixmap and schedules the repaint that shows it.
 */
#include "window/picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace numoria {

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PictureButton::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Emptied so that the style draws no caption of its own under the one painted below.
  option.text.clear();
  option.icon = QIcon();
  p.drawControl(QStyle::CE_PushButton, option);

  const QRect inner = rect().adjusted(4, 4, -4, -4);
  const int text_height = fontMetrics().height();
  QRect text_rect(inner.left(), inner.bottom() - text_height - 4, inner.width(), text_height + 4);
  if (!picture_.isNull()) {
    const QRect room(inner.left(), inner.top(), inner.width(), text_rect.top() - inner.top());
    const int side = std::min({room.width(), room.height(), 40});
    // Scaled in device pixels to stay sharp: a side of 40 at a ratio of 2 asks for 80, drawn into
    // 40.
    const QPixmap scaled = picture_.scaled(side * devicePixelRatio(), side * devicePixelRatio(), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
    // QRect::center() rounds down, hence the + 1: a room 40 wide from x 0 has its centre at 19,
    // and 19 - 20 + 1 is 0.
    const QRect target(room.center().x() - side / 2 + 1, room.center().y() - side / 2 + 1, side, side);
    p.drawPixmap(target, scaled);
  } else {
    text_rect = inner;
  }
  p.drawItemText(text_rect, Qt::AlignCenter, palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace numoria
