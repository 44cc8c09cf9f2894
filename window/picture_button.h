#pragma once
// A push button with a small picture above its caption.

#include <QPixmap>
#include <QPushButton>

namespace numoria {

class PictureButton : public QPushButton {
  Q_OBJECT

 public:
  explicit PictureButton(const QString& caption, QWidget* parent = nullptr);
  // A null picture leaves the caption alone on the button.
  void setPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace numoria
