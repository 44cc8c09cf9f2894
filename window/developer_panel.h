#pragma once
// The developer panel: never shown, never reachable by the teacher. The
// program's internal steps as buttons on the main window (the generation
// pass, a print run of the store's sheets, classifying a pair, shuffling and
// clearing the pool, filling the sheets with sample values), and a field per
// problem type with how many problems of that type the last pass listed.

#include <QObject>
#include <array>
#include <functional>

#include "problems/problem_store.h"

class QLineEdit;
class QWidget;

namespace numoria {

class DeveloperPanel : public QObject {
  Q_OBJECT

 public:
  // What the panel asks of the window it stands on; each is ignored while
  // the window is busy printing.
  struct WindowCommands {
    std::function<void()> Generate;  // the generation pass on the store
    std::function<void()> Print;     // a print run of the store's sheets
  };

  // Puts the panel's hidden buttons and fields on `window`; they work on `store`.
  DeveloperPanel(QWidget& window, ProblemStore& store, WindowCommands commands);

  // The count of each type the store has counted, in its field (a type that
  // has produced no record keeps what its field shows).
  void ShowCounters();

 public slots:
  void onGenerate();
  void onPrint();
  void onClassify();    // classifies the pair in counter fields 1 and 2 into fields 3..5
  void onShuffle();     // shuffles the pool
  void onClear();       // clears the pool
  void onSampleFill();  // fills the sheet table with sample values

 private:
  ProblemStore& store_;
  WindowCommands commands_;
  // The running count of each problem type (type 14 shares the field of
  // type 13).
  std::array<QLineEdit*, ProblemStore::kCounterBoxes> type_counter_fields_{};
};

}  // namespace numoria
