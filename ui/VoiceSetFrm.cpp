#include "VoiceSetFrm.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QTimer>

#include "FitCaptions.h"
#include "PasteRule.h"
#include "editors/DspTypeTable.h"

namespace quorvan::ui {
namespace {

constexpr int kRowHeight = 21;  // 315 twips
constexpr int kRowPitch = 24;
constexpr int kLabelWidth = 100;
constexpr int kSliderWidth = 133;
constexpr int kRowRight = 305;  // inside the frames, clear of their right edge
// The widest text a value box must show whole: "0000", which typing into an empty box
// accepts as 0; three-digit values and "-64" are narrower.
constexpr const char* kWidestValue = "0000";

QString Q(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A borderless strip with a label and a pair of option buttons; the strip makes the pair
// exclusive on its own.
std::array<QRadioButton*, 2> OptionPair(QWidget* parent, int y, const QString& label, const QString& first,
                                        const QString& second) {
  auto* strip = new QWidget(parent);
  strip->setGeometry(8, y, 300, 23);
  auto* caption = new QLabel(label, strip);
  caption->setGeometry(0, 3, kLabelWidth, 17);
  std::array<QRadioButton*, 2> pair{new QRadioButton(first, strip), new QRadioButton(second, strip)};
  pair[0]->setGeometry(104, 0, 64, 23);
  pair[1]->setGeometry(176, 0, 64, 23);
  return pair;
}

}  // namespace

VoiceSetValueEdit::VoiceSetValueEdit(VoiceSetState& state, std::size_t row, QWidget* parent)
    : QLineEdit(parent), state_(state), row_(row) {
  RoutePastes(this, [this](const QString& pasted) {
    const auto [start, length] = Selection();
    return QString::fromStdString(
        PastedAsTyped(text().toStdString(), start, length, pasted.toStdString(), VoiceSetRows()[row_]));
  });
}

int VoiceSetValueEdit::WidthFor(const QString& shown) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The text, the box's inner margin of 2 pixels a side, the caret and a pixel of air a side.
  const QMargins margins = textMargins();
  const QSize contents(fontMetrics().horizontalAdvance(shown) + 2 * 2 + 1 + 2 + margins.left() + margins.right(),
                       fontMetrics().height());
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
}

std::pair<std::size_t, std::size_t> VoiceSetValueEdit::Selection() const {
  if (!hasSelectedText()) return {static_cast<std::size_t>(cursorPosition()), 0};
  return {static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectedText().size())};
}

void VoiceSetValueEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  QTimer::singleShot(0, this, [this] {  // after a mouse press has placed the caret
    if (hasFocus()) selectAll();
  });
}

void VoiceSetValueEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    if (ArrowStep(state_, row_, event->key() == Qt::Key_Up ? 1 : -1)) emit Stepped();
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint()) {
    const char ch = typed[0].toLatin1();
    const bool ruled = (ch >= '0' && ch <= '9') || ch == '-';
    if (!ruled) return;
    const auto [start, length] = Selection();
    if (!AcceptsTypedChar(text().toStdString(), start, length, ch, VoiceSetRows()[row_])) return;
  }
  QLineEdit::keyPressEvent(event);
}

void VoiceSetValueEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) selectAll();
}

VoiceSetFrm::VoiceSetFrm(VoiceSetState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle(Q(VoiceSetTitle(state.opened)));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(325, 621);  // 4875 x 9315 twips

  const auto rows = VoiceSetRows();
  int y = 8;
  std::size_t row = 0;
  auto* top = new QWidget(this);  // lines the top rows up with the framed ones
  for (; row < rows.size() && rows[row].group == VoiceSetGroup::Top; ++row, y += kRowPitch) BuildRow(row, top, y - 8);
  top->setGeometry(4, 8, 317, y - 8);

  auto* dspLabel = new QLabel(QStringLiteral("DSP Type"), this);
  dspLabel->setGeometry(8, y + 2, kLabelWidth, 17);
  DSPT = new QComboBox(this);
  DSPT->setObjectName(QStringLiteral("DSPT"));
  DSPT->setEditable(false);
  // A list of 20 rows with a scroll bar, not a popup the height of the screen.
  DSPT->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  DSPT->setMaxVisibleItems(20);
  for (const DspType& type : DspTypes()) DSPT->addItem(Q(type.name));
  DSPT->setGeometry(112, y, 177, 23);
  y += 28;
  DSPSW = OptionPair(this, y, QStringLiteral("DSP SW"), QStringLiteral("On"), QStringLiteral("Off"));
  y += 30;

  const struct {
    VoiceSetGroup group;
    const char* caption;
  } frames[] = {{VoiceSetGroup::JoyUp, "Joy Stick Assign ( Up )"},
                {VoiceSetGroup::JoyDown, "Joy Stick Assign ( Down )"},
                {VoiceSetGroup::Vibrato, ""}};
  for (const auto& frame : frames) {
    auto* box = new QGroupBox(QString::fromLatin1(frame.caption), this);
    int inner = frame.caption[0] == '\0' ? 8 : 20;  // below the caption
    for (; row < rows.size() && rows[row].group == frame.group; ++row, inner += kRowPitch) BuildRow(row, box, inner);
    box->setGeometry(4, y, 317, inner + 4);
    y += box->height() + 6;
  }

  MonoPoly = OptionPair(this, y, QStringLiteral("Mono / Poly"), QStringLiteral("Mono"), QStringLiteral("Poly"));

  // Opening: sliders at the shown values, the slider step once per row, options and type.
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    VSvalSl[i]->setValue(state.value[i]);
    SliderStep(i, state.value[i]);
  }
  DSPSW[state.dspOn ? 0 : 1]->setChecked(true);
  MonoPoly[state.poly ? 1 : 0]->setChecked(true);
  DSPT->setCurrentIndex(state.dspType ? static_cast<int>(*state.dspType) : -1);
  opening_ = false;

  // The picks only matter when the window closes; the state carries them until then.
  connect(DSPT, &QComboBox::currentIndexChanged, this, [this](int index) {
    state_.dspType = index < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
  });
  connect(DSPSW[0], &QRadioButton::toggled, this, [this](bool on) { state_.dspOn = on; });
  connect(MonoPoly[1], &QRadioButton::toggled, this, [this](bool poly) { state_.poly = poly; });
  FitCaptions(this);
}

void VoiceSetFrm::BuildRow(std::size_t row, QWidget* parent, int y) {
  const VoiceSetRow& rowInfo = VoiceSetRows()[row];
  auto* label = new QLabel(Q(rowInfo.label), parent);
  label->setGeometry(4, y + 2, kLabelWidth, 17);

  auto* text = new VoiceSetValueEdit(state_, row, parent);
  text->setObjectName(QStringLiteral("VSvalT_%1").arg(row));
  const int boxWidth = std::max(25, text->WidthFor(QString::fromLatin1(kWidestValue)));
  text->setGeometry(108, y, boxWidth, kRowHeight);
  const int spinX = 108 + boxWidth;
  const int sliderX = spinX + 13 + 6;
  // The spin button: a small vertical scroll bar over the negated range, so that its upper
  // arrow (which lowers a scroll bar's value) raises the row's value.
  auto* spin = new QScrollBar(Qt::Vertical, parent);
  spin->setObjectName(QStringLiteral("VSvalSp_%1").arg(row));
  spin->setRange(-rowInfo.max, -rowInfo.min);
  spin->setSingleStep(1);
  spin->setPageStep(1);
  spin->setGeometry(spinX, y, 13, kRowHeight);
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QStringLiteral("VSvalSl_%1").arg(row));
  slider->setRange(rowInfo.min, rowInfo.max);
  slider->setSingleStep(1);
  slider->setPageStep(5);
  slider->setTracking(true);
  slider->setGeometry(sliderX, y, std::min(kSliderWidth, kRowRight - sliderX), kRowHeight);
  VSvalT[row] = text;
  VSvalSp[row] = spin;
  VSvalSl[row] = slider;

  connect(slider, &QSlider::valueChanged, this, [this, row](int value) {
    if (!opening_) SetRowValue(state_, row, value);
    SliderStep(row, value);
  });
  connect(spin, &QScrollBar::valueChanged, this, [this, row](int negated) { VSvalSl[row]->setValue(-negated); });
  // A value typed into the box moves slider and spin button; the box keeps what was typed.
  connect(text, &QLineEdit::textEdited, this, [this, row](const QString& typed) {
    if (!TextChanged(state_, row, typed.toStdString())) return;
    typing_ = true;
    VSvalSl[row]->setValue(state_.value[row]);
    typing_ = false;
  });
  connect(text, &VoiceSetValueEdit::Stepped, this, [this, row] { VSvalSl[row]->setValue(state_.value[row]); });
}

void VoiceSetFrm::SliderStep(std::size_t row, int value) {
  VSvalSp[row]->setValue(-value);
  if (!typing_) VSvalT[row]->setText(QString::fromStdString(SliderText(value)));
}

}  // namespace quorvan::ui
