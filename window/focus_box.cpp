#include "window/focus_box.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "window/caption_fitting.h"

namespace numoria {

QString FocusBox::Caption(Focus focus) {
  switch (focus) {
    case Focus::All: return tr("All fourteen kinds");
    case Focus::Decimals: return tr("Decimals: + and −");
    case Focus::FractionSums: return tr("Fractions: + and −");
    case Focus::FractionProducts: return tr("Fractions: ×");
    case Focus::FractionQuotients: return tr("Fractions: ÷");
    case Focus::WholeNumbers: return tr("Whole numbers");
  }
  return {};
}

QString FocusBox::Label() { return tr("Problems"); }

FocusBox::FocusBox(QWidget* parent) : QComboBox(parent) {
  for (const Focus focus : kFocuses) addItem(Caption(focus), FocusNumber(focus));
  setCurrentIndex(0);
}

void FocusBox::showPopup() {
  // The list shows every caption whole, in the box's font, however narrow
  // the box.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
  QComboBox::showPopup();
}

Focus FocusBox::Chosen() const {
  const int index = std::clamp(currentIndex(), 0, kFocusCount - 1);
  return kFocuses[static_cast<std::size_t>(index)];
}

void FocusBox::Choose(Focus focus) { setCurrentIndex(FocusNumber(focus)); }

void FocusBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
  QFont fitted = font();
  if (fitted.pixelSize() <= 0) fitted.setPixelSize(QFontInfo(fitted).pixelSize());
  while (QFontMetrics(fitted).horizontalAdvance(option.currentText) > room &&
         fitted.pixelSize() > kSmallestCaptionPixels) {
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  option.currentText = QFontMetrics(fitted).elidedText(option.currentText, Qt::ElideRight, room);
  painter.setFont(fitted);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace numoria
