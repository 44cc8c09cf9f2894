#include "app/main_window.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/picture_button.h"
#include "app/spin_edit.h"
#include "app/version.h"

namespace numoria {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 128, 0);

// Faces with fallbacks: the Windows faces first, then the Debian ones that
// carry the Latin text (DejaVu Sans) and the Japanese captions (IPA Gothic;
// the proportional IPA P Gothic where the kana must be narrow to fit).
const QStringList kTahoma{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")};
const QStringList kGothic{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                          QStringLiteral("DejaVu Sans")};
const QStringList kPGothic{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                           QStringLiteral("IPAPGothic"), QStringLiteral("DejaVu Sans")};

QFont Face(const QStringList& families, int pixels, bool bold) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void Colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  // Where the fallback face runs a pixel or two wider than the box (the
  // emboldened kana of a caption), the letters move a little closer.
  QFont fitted = font;
  for (qreal spacing = -0.25; spacing >= -1.0 && QFontMetrics(fitted).tightBoundingRect(text).right() > geometry.width();
       spacing -= 0.25) {
    fitted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  }
  label->setFont(fitted);
  Colour(label, QPalette::WindowText, colour);
  return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, QRect geometry, int pixels) {
  auto* spin = new SpinEdit(minimum, maximum, minimum < 0 ? 0 : minimum, parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setGeometry(geometry);
  spin->setFont(Face(kPGothic, pixels, true));
  QPalette p = spin->palette();
  p.setColor(QPalette::Base, kNavy);
  p.setColor(QPalette::Text, kWhite);
  spin->setPalette(p);
  return spin;
}

QPushButton* MakeHiddenButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->hide();
  return b;
}

}  // namespace

TForm1::TForm1(const GlyphStore& glyphs, Services services, QWidget* parent)
    : QWidget(parent), glyphs_(glyphs), services_(std::move(services)) {
  random_ = services_.Random ? std::move(services_.Random) : std::make_unique<SeededRandom>();
  dialogs_ = services_.DialogBox ? std::move(services_.DialogBox) : std::make_unique<QtDialogs>();
  store_ = std::make_unique<ProblemStore>(*random_);
  Build();
}

TForm1::~TForm1() = default;

void TForm1::Build() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kInfoLine));
  if (QFile::exists(QStringLiteral(":/app/numoria.png"))) setWindowIcon(QIcon(QStringLiteral(":/app/numoria.png")));
  setFont(Face(kTahoma, 11, false));
  setAutoFillBackground(true);
  Colour(this, QPalette::Window, kNavy);
  // The controls stand where they stand; a larger frame only shows more navy.
  resize(296, 393);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  const QFont caption = Face(kTahoma, 19, true);
  Label14 = MakeLabel(this, "Label14", QStringLiteral("枚数"), {91, 20, 40, 23}, caption, kWhite);
  SpinEdit1 = MakeSpinEdit(this, "SpinEdit1", 1, 36, {137, 15, 50, 31}, 21);

  BitBtn4 = new PictureButton(QStringLiteral("GO"), this);
  BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
  BitBtn4->setGeometry(203, 14, 73, 84);
  BitBtn4->setFont(Face(kTahoma, 21, false));
  Colour(BitBtn4, QPalette::ButtonText, kGreen);
  if (QFile::exists(QStringLiteral(":/app/go.png"))) BitBtn4->setPicture(QPixmap(QStringLiteral(":/app/go.png")));

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(93, 59, 15, 17);
  CheckBox1->setChecked(true);
  Label15 = MakeLabel(this, "Label15", QStringLiteral("答えつき"), {114, 53, 67, 23}, caption, kWhite);

  // Its caption is cut off by its width, so only the box shows.
  CheckBox2 = new QCheckBox(QStringLiteral("CheckBox2"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setGeometry(93, 84, 17, 17);
  CheckBox2->setChecked(false);
  Label19 = MakeLabel(this, "Label19", QStringLiteral("答え枠"), {116, 80, 56, 23}, caption, kWhite);

  BitBtn3 = new QPushButton(QStringLiteral("printersetup"), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->setGeometry(203, 120, 73, 41);

  const QFont gothic = Face(kGothic, 12, true);
  Label16 = MakeLabel(this, "Label16", QStringLiteral("文字サイズ微調整"), {19, 126, 104, 12}, gothic, kWhite);
  SpinEdit2 = MakeSpinEdit(this, "SpinEdit2", -16, 16, {131, 119, 50, 26}, 16);
  Label17 = MakeLabel(this, "Label17", QStringLiteral("答えサイズ微調整"), {21, 158, 104, 12}, gothic, kWhite);
  SpinEdit3 = MakeSpinEdit(this, "SpinEdit3", -16, 16, {131, 151, 50, 26}, 16);
  Label18 = MakeLabel(this, "Label18", QString::fromUtf8(kInfoLine), {33, 183, 249, 13}, Face(kTahoma, 11, false),
                      kYellow);

  // No default button and no accelerators.
  for (QPushButton* b : {static_cast<QPushButton*>(BitBtn4), BitBtn3}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QLabel* l : {Label14, Label15, Label19, Label16, Label17, Label18}) l->setFocusPolicy(Qt::NoFocus);

  QWidget* order[] = {SpinEdit1, BitBtn3, CheckBox1, BitBtn4, SpinEdit2, SpinEdit3, CheckBox2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

  // The developer panel: never shown, never reachable by the user.
  connect(MakeHiddenButton(this, "Button1", "mondai"), &QPushButton::clicked, this,
          [this] { RunCommand([this] { Generate(); }); });
  connect(MakeHiddenButton(this, "BitBtn1", "print"), &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(MakeHiddenButton(this, "Button2", "e"), &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(MakeHiddenButton(this, "Button3", "swap"), &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(MakeHiddenButton(this, "Button4", "clear"), &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(MakeHiddenButton(this, "BitBtn2", "samples"), &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  constexpr int kTops[ProblemStore::kCounterBoxes] = {22, 49, 74, 99, 126, 153, 180, 207, 234, 261, 288, 315, 342};
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    auto* edit = new QLineEdit(QStringLiteral("Edit1"), this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    edit->setGeometry(42, kTops[k], 121, 21);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->hide();
    edits_[static_cast<std::size_t>(k)] = edit;
    auto* label = new QLabel(QString::number(k + 1), this);
    label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    label->setGeometry(24, kTops[k] + 4, 16, 13);
    label->hide();
  }
}

PrintSettings TForm1::Settings() const {
  return {SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), CheckBox1->isChecked(),
          CheckBox2->isChecked()};
}

void TForm1::BitBtn4Click() {
  // GO takes the focus first, so a field being edited is committed and every
  // value GO reads is within its range.
  BitBtn4->setFocus(Qt::OtherFocusReason);
  for (SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit3}) spin->commit();
  RunCommand([this] {
    Generate();
    Print();
  });
}

void TForm1::BitBtn3Click() { dialogs_->SetupPrinter(this, printer_.Get()); }

void TForm1::Button1Click() { RunCommand([this] { Generate(); }); }

void TForm1::BitBtn1Click() { RunCommand([this] { Print(); }); }

void TForm1::Button2Click() {
  const auto a = SpinEdit::ParseWholeNumber(edits_[0]->text());
  const auto b = SpinEdit::ParseWholeNumber(edits_[1]->text());
  if (!a || !b || *b == 0) return;
  const PairClass c = ClassifyPair(*a, *b);
  edits_[2]->setText(QString::number(c.Gcd));
  edits_[3]->setText(QString::number(c.Lcm));
  edits_[4]->setText(QString::number(c.ReductionClass));
}

void TForm1::Button3Click() { store_->ShufflePool(); }

void TForm1::Button4Click() { store_->ClearPool(); }

void TForm1::BitBtn2Click() { store_->SampleFill(); }

void TForm1::Generate() {
  store_->GenerateProblems();
  RefreshCounters();
}

void TForm1::Print() { PrintRun(Device(), glyphs_, store_->SheetTable(), Settings(), services_.Draw); }

void TForm1::RefreshCounters() {
  // A box shows the count of its type once the type has produced a record.
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    const std::int32_t n = store_->Counters()[static_cast<std::size_t>(k)];
    if (n > 0) edits_[static_cast<std::size_t>(k)]->setText(QString::number(n));
  }
}

void TForm1::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const PrintFailure& failure) {
    dialogs_->ShowError(this, failure.Message());
  } catch (const std::bad_alloc&) {
    dialogs_->ShowError(this, QStringLiteral("Printing stopped: the computer ran out of memory.\n\n"
                                             "Close other programs, then press GO again."));
  } catch (const std::exception& e) {
    dialogs_->ShowError(this, QStringLiteral("Printing stopped: %1\n\nPress GO again to retry.")
                                  .arg(QString::fromLocal8Bit(e.what())));
  }
}

PrintDevice& TForm1::Device() {
  if (!device_) {
    device_ = services_.MakeDevice ? services_.MakeDevice(printer_) : std::make_unique<PrinterDevice>(printer_);
  }
  return *device_;
}

}  // namespace numoria
