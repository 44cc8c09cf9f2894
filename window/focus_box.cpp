/*
 * Fills a combo box with the focuses and their grade headings in one model, and paints the closed
 * box with a caption fitted to its width. Each entry carries its focus's number under Qt::UserRole
 * and a heading carries none; Chosen, Choose and IsHeading all go by that, so row positions can
 * shift as headings come between. Painting asks Shown for the text and font each time, and nothing
 * measured is kept between paints.
 */
#include "window/focus_box.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <optional>

#include "printing/run/unit_titles.h"
#include "window/caption_fitting.h"

namespace numoria {

QString FocusBox::Label() { return tr("Problems"); }

FocusBox::FocusBox(QWidget* parent) : QComboBox(parent) {
  auto* entries = new QStandardItemModel(this);
  // Focuses of grade 0 at the front get no heading. A heading is added wherever the grade changes,
  // so a grade's units must stand together in kOfferedFocuses to share one.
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
    // The nested call emits the signal again, so a heading followed by another moves on too: row 5
    // leads to row 6, and a heading in the last row to row 0.
    if (IsHeading(index)) setCurrentIndex(index + 1 < count() ? index + 1 : 0);
  });
}

void FocusBox::showPopup() {
  // The list shows every caption whole, in the box's font, however narrow
  // the box.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
  QComboBox::showPopup();
}

// An index outside the list, such as -1 for no choice, counts as no heading.
bool FocusBox::IsHeading(int index) const {
  return index >= 0 && index < count() && !itemData(index, Qt::UserRole).isValid();
}

Focus FocusBox::Chosen() const {
  const QVariant number = itemData(currentIndex(), Qt::UserRole);
  if (!number.isValid()) return Focus::All;
  // The number serves as a position in kFocuses, so the two must keep the same order.
  return kFocuses[static_cast<std::size_t>(std::clamp(number.toInt(), 0, kFocusCount - 1))];
}

void FocusBox::Choose(Focus focus) {
  const int index = findData(FocusNumber(focus), Qt::UserRole);
  // A focus that is not offered falls back to the first entry.
  setCurrentIndex(index >= 0 ? index : 0);
}

FocusBox::ShownCaption FocusBox::Shown() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const QString text = option.currentText;
  QFont home = font();
  // A font set in points reports a pixel size of -1; the search below steps down in pixels and
  // needs the real one.
  if (home.pixelSize() <= 0) home.setPixelSize(QFontInfo(home).pixelSize());
  const auto fits = [&](const QStringList& lines, const QFont& f) {
    const QFontMetrics metrics(f);
    // One line stands in the field as the style places it; more must fit its height.
    if (lines.size() > 1 && metrics.lineSpacing() * lines.size() > room.height()) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= room.width(); });
  };
  // The largest font from the box's own down that shows `lines`, if any.
  const auto largest = [&](const QStringList& lines) -> std::optional<QFont> {
    for (QFont f = home; f.pixelSize() >= kSmallestCaptionPixels; f.setPixelSize(f.pixelSize() - 1)) {
      if (fits(lines, f)) return f;
    }
    return std::nullopt;
  };
  if (const std::optional<QFont> one = largest({text})) return {text, *one};
  // Two lines, broken at the space that leaves the longer line shortest.
  const QFontMetrics smallest([&] {
    QFont f = home;
    f.setPixelSize(kSmallestCaptionPixels);
    return f;
  }());
  qsizetype best = -1;
  int best_width = 0;
  for (qsizetype at = text.indexOf(u' '); at > 0; at = text.indexOf(u' ', at + 1)) {
    const int width = std::max(smallest.horizontalAdvance(text.left(at)), smallest.horizontalAdvance(text.mid(at + 1)));
    // Breaks leaving lines of 30 and 70 pixels, then 55 and 45, score 70 and 55: the second wins.
    // On a tie the earlier space stays.
    if (best < 0 || width < best_width) {
      best = at;
      best_width = width;
    }
  }
  // A caption without a space leaves best at -1 and goes straight to being cut.
  if (best > 0) {
    const QStringList lines{text.left(best), text.mid(best + 1)};
    if (const std::optional<QFont> two = largest(lines)) return {lines.join(u'\n'), *two};
  }
  QFont cut = home;
  cut.setPixelSize(kSmallestCaptionPixels);
  return {QFontMetrics(cut).elidedText(text, Qt::ElideRight, room.width()), cut};
}

void FocusBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const ShownCaption shown = Shown();
  // Replaced only in this option: Shown fills its own and so starts from the whole caption at
  // every paint.
  option.currentText = shown.Text;
  painter.setFont(shown.Font);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace numoria
