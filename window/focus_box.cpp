#include "window/focus_box.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "printing/unit_titles.h"
#include "window/caption_fitting.h"

namespace numoria {

QString FocusBox::Label() { return tr("Problems"); }

FocusBox::FocusBox(QWidget* parent) : QComboBox(parent) {
  auto* entries = new QStandardItemModel(this);
  int grade = 0;
  for (const Focus focus : kOfferedFocuses) {
    if (FocusGrade(focus) != grade) {
      grade = FocusGrade(focus);
      auto* heading = new QStandardItem(GradeHeading(grade));
      heading->setFlags(Qt::NoItemFlags);
      heading->setData(GradeHeading(grade), Qt::AccessibleTextRole);
      heading->setData(tr("The heading of grade %1's units, not one to choose").arg(grade),
                       Qt::AccessibleDescriptionRole);
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      entries->appendRow(heading);
    }
    auto* entry = new QStandardItem(FocusTitle(focus));
    entry->setData(FocusNumber(focus), Qt::UserRole);
    entry->setData(FocusTitle(focus), Qt::AccessibleTextRole);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    entries->appendRow(entry);
  }
  setModel(entries);
  setCurrentIndex(0);
  // Chosen in code, a heading gives way to the first entry after it.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (IsHeading(index)) setCurrentIndex(index + 1 < count() ? index + 1 : 0);
  });
}

void FocusBox::showPopup() {
  // The list shows every caption whole, in the box's font, however narrow
  // the box.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
  QComboBox::showPopup();
}

bool FocusBox::IsHeading(int index) const {
  return index >= 0 && index < count() && !itemData(index, Qt::UserRole).isValid();
}

Focus FocusBox::Chosen() const {
  const QVariant number = itemData(currentIndex(), Qt::UserRole);
  if (!number.isValid()) return Focus::All;
  return kFocuses[static_cast<std::size_t>(std::clamp(number.toInt(), 0, kFocusCount - 1))];
}

void FocusBox::Choose(Focus focus) {
  const int index = findData(FocusNumber(focus), Qt::UserRole);
  setCurrentIndex(index >= 0 ? index : 0);
}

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
