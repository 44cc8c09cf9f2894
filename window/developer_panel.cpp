/*
 * Builds hidden buttons and counter fields on the main window and ties each button's click to a
 * slot of the panel. Generating and printing are passed to the window through its commands, while
 * the other slots work on the store or the fields directly. The widgets are children of the
 * window, which owns them, so the panel's field pointers hold only as long as the window does.
 */
#include "window/developer_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "printing/run/typed_numbers.h"
#include "problems/classifier.h"

namespace numoria {
namespace {

QPushButton* MakeHiddenButton(QWidget& parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), &parent);
  b->setObjectName(QString::fromLatin1(name));
  // Without this, Enter in a dialog could trigger the button; NoFocus likewise keeps it out of the
  // Tab order.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  // A child hidden explicitly stays hidden when its window is shown later.
  b->hide();
  return b;
}

}  // namespace

DeveloperPanel::DeveloperPanel(QWidget& window, ProblemStore& store, WindowCommands commands)
    : store_(store), commands_(std::move(commands)) {
  const std::pair<const char*, const char*> names[] = {{"generateButton", "mondai"}, {"printButton", "print"},
                                                       {"classifyButton", "e"},      {"shuffleButton", "swap"},
                                                       {"clearButton", "clear"},     {"sampleFillButton", "samples"}};
  // Runs parallel to `names`: entry i is the slot for button i, so both lists must change together
  // and in the same order.
  void (DeveloperPanel::*const operations[])() = {&DeveloperPanel::onGenerate, &DeveloperPanel::onPrint,
                                                  &DeveloperPanel::onClassify, &DeveloperPanel::onShuffle,
                                                  &DeveloperPanel::onClear,    &DeveloperPanel::onSampleFill};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    connect(MakeHiddenButton(window, names[i].first, names[i].second), &QPushButton::clicked, this, operations[i]);
  }
  constexpr int kTops[ProblemStore::kCounterBoxes] = {22, 49, 74, 99, 126, 153, 180, 207, 234, 261, 288, 315, 342};
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    auto* field = new QLineEdit(&window);
    // Object names count from 1 like the problem types, while the array counts from 0:
    // typeCounter1 is element 0.
    field->setObjectName(QStringLiteral("typeCounter%1").arg(k + 1));
    field->setGeometry(42, kTops[k], 121, 21);
    field->setFocusPolicy(Qt::NoFocus);
    field->hide();
    type_counter_fields_[static_cast<std::size_t>(k)] = field;
    auto* label = new QLabel(QString::number(k + 1), &window);
    label->setObjectName(QStringLiteral("typeCounterLabel%1").arg(k + 1));
    label->setGeometry(24, kTops[k] + 4, 16, 13);
    label->hide();
  }
}

void DeveloperPanel::ShowCounters() {
  // A field shows the count of its type once the type has produced a record.
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    const std::int32_t n = store_.Counters()[static_cast<std::size_t>(k)];
    if (n > 0) type_counter_fields_[static_cast<std::size_t>(k)]->setText(QString::number(n));
  }
}

// Both commands must be set, as calling an empty std::function throws.
void DeveloperPanel::onGenerate() { commands_.Generate(); }

void DeveloperPanel::onPrint() { commands_.Print(); }

void DeveloperPanel::onClassify() {
  // The counter fields double as input and output here, so the results replace the counts shown in
  // fields 3 to 5 until ShowCounters writes a positive count there again.
  const auto a = ParseWholeNumber(type_counter_fields_[0]->text());
  const auto b = ParseWholeNumber(type_counter_fields_[1]->text());
  if (!a || !b) return;
  // A pair whose divisor or multiple does not fit 32 bits leaves the fields
  // as they are.
  const std::optional<PairClass> c = ClassifyPairChecked(*a, *b);
  if (!c) return;
  type_counter_fields_[2]->setText(QString::number(c->Gcd));
  type_counter_fields_[3]->setText(QString::number(c->Lcm));
  type_counter_fields_[4]->setText(QString::number(c->ReductionClass));
}

// This slot and the two below act on the store at once, without going through the window's
// commands, and leave the counter fields as they are.
void DeveloperPanel::onShuffle() { store_.ShufflePool(); }

void DeveloperPanel::onClear() { store_.ClearPool(); }

void DeveloperPanel::onSampleFill() { store_.SampleFill(); }

}  // namespace numoria
