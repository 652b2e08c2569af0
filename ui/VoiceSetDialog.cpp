#include "VoiceSetDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include "PasteRule.h"
#include "editors/DspTypeTable.h"

namespace quorvan::ui {
namespace {

constexpr int kRowHeight = 21;  // 315 twips
constexpr int kSpinWidth = 13;
constexpr int kSliderWidth = 133;
// The widest text a value box must show whole: "0000", which typing into an empty box
// accepts as 0; three-digit values and "-64" are narrower.
constexpr const char* kWidestValue = "0000";

// The rows' labels, from the top down (VoiceSetRows()).
constexpr const char* kRowLabels[kVoiceSetRowCount] = {
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Main Volume"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Reverb Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Chorus Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "DSP Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Low Pass Filter"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Amplitude"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO PMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO FMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO AMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Low Pass Filter"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Amplitude"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO PMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO FMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "LFO AMOD Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Vibrato Depth"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Vibrato Speed"),
    QT_TRANSLATE_NOOP("quorvan::ui::VoiceSetDialog", "Vibrato Delay"),
};

QString Q(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A row of a label and a pair of option buttons on `grid` at `row`; their own strip makes the
// pair exclusive.
std::array<QRadioButton*, 2> OptionPair(QWidget* parent, QGridLayout* grid, int row, const QString& label,
                                        const QString& first, const QString& second) {
  auto* strip = new QWidget(parent);
  auto* options = new QHBoxLayout(strip);
  options->setContentsMargins(0, 0, 0, 0);
  std::array<QRadioButton*, 2> pair{new QRadioButton(first, strip), new QRadioButton(second, strip)};
  options->addWidget(pair[0]);
  options->addWidget(pair[1]);
  options->addStretch();
  strip->setAccessibleName(label);
  grid->addWidget(new QLabel(label, parent), row, 0);
  grid->addWidget(strip, row, 1, 1, 3);
  return pair;
}

// The grid of label, value box, spin button and slider columns.
QGridLayout* RowGrid() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(3, 1);
  return grid;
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

VoiceSetDialog::VoiceSetDialog(VoiceSetState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle(Q(VoiceSetTitle(state.opened)));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // Two columns, so that the window fits a low screen: the voice's own rows, the DSP, the
  // vibrato and mono/poly on the left; the two joystick frames on the right.
  const auto rows = VoiceSetRows();
  std::size_t row = 0;
  auto* left = new QVBoxLayout;
  auto* top = RowGrid();
  for (int r = 0; row < rows.size() && rows[row].group == VoiceSetGroup::Top; ++row, ++r) BuildRow(row, this, top, r);
  const int dspRow = top->rowCount();
  auto* dspLabel = new QLabel(tr("DSP Type"), this);
  dspTypeBox = new QComboBox(this);
  dspTypeBox->setObjectName(QStringLiteral("dspTypeBox"));
  dspTypeBox->setEditable(false);
  // A list of 20 rows with a scroll bar, not a popup the height of the screen.
  dspTypeBox->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  dspTypeBox->setMaxVisibleItems(20);
  for (const DspType& type : DspTypes()) dspTypeBox->addItem(Q(type.name));
  dspTypeBox->setAccessibleName(dspLabel->text());
  dspLabel->setBuddy(dspTypeBox);
  top->addWidget(dspLabel, dspRow, 0);
  top->addWidget(dspTypeBox, dspRow, 1, 1, 3);
  dspSwitch = OptionPair(this, top, dspRow + 1, tr("DSP SW"), tr("On"), tr("Off"));
  left->addLayout(top);

  auto* right = new QVBoxLayout;
  const struct {
    VoiceSetGroup group;
    QString caption;
    QVBoxLayout* column;
  } frames[] = {{VoiceSetGroup::JoyUp, tr("Joy Stick Assign ( Up )"), right},
                {VoiceSetGroup::JoyDown, tr("Joy Stick Assign ( Down )"), right},
                {VoiceSetGroup::Vibrato, QString(), left}};  // its rows say "Vibrato"
  for (const auto& frame : frames) {
    auto* box = new QGroupBox(frame.caption, this);
    auto* grid = RowGrid();
    for (int r = 0; row < rows.size() && rows[row].group == frame.group; ++row, ++r) BuildRow(row, box, grid, r);
    box->setLayout(grid);
    frame.column->addWidget(box);
  }
  auto* options = RowGrid();
  monoPoly = OptionPair(this, options, 0, tr("Mono / Poly"), tr("Mono"), tr("Poly"));
  left->addLayout(options);
  left->addStretch();
  right->addStretch();

  buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the size its fonts and scale need

  // Opening: sliders at the shown values, the slider step once per row, options and type.
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    sliders[i]->setValue(state.value[i]);
    SliderStep(i, state.value[i]);
  }
  dspSwitch[state.dspOn ? 0 : 1]->setChecked(true);
  monoPoly[state.poly ? 1 : 0]->setChecked(true);
  dspTypeBox->setCurrentIndex(state.dspType ? static_cast<int>(*state.dspType) : -1);
  opening_ = false;

  // The picks only matter when the window closes; the state carries them until then.
  connect(dspTypeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    state_.dspType = index < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
  });
  connect(dspSwitch[0], &QRadioButton::toggled, this, [this](bool on) { state_.dspOn = on; });
  connect(monoPoly[1], &QRadioButton::toggled, this, [this](bool poly) { state_.poly = poly; });
}

void VoiceSetDialog::done(int result) {
  state_.cancelled = result != QDialog::Accepted;
  QDialog::done(result);
}

void VoiceSetDialog::BuildRow(std::size_t row, QWidget* parent, QGridLayout* grid, int at) {
  const VoiceSetRow& rowInfo = VoiceSetRows()[row];
  auto* label = new QLabel(tr(kRowLabels[row]), parent);

  auto* text = new VoiceSetValueEdit(state_, row, parent);
  text->setObjectName(QStringLiteral("valueBox_%1").arg(row));
  text->setFixedSize(std::max(25, text->WidthFor(QString::fromLatin1(kWidestValue))), kRowHeight);
  text->setAccessibleName(label->text());
  label->setBuddy(text);
  // The spin button: a small vertical scroll bar over the negated range, so that its upper
  // arrow (which lowers a scroll bar's value) raises the row's value.
  auto* spin = new QScrollBar(Qt::Vertical, parent);
  spin->setObjectName(QStringLiteral("spinButton_%1").arg(row));
  spin->setRange(-rowInfo.max, -rowInfo.min);
  spin->setSingleStep(1);
  spin->setPageStep(1);
  spin->setFixedSize(kSpinWidth, kRowHeight);
  spin->setAccessibleName(label->text());
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QStringLiteral("slider_%1").arg(row));
  slider->setRange(rowInfo.min, rowInfo.max);
  slider->setSingleStep(1);
  slider->setPageStep(5);
  slider->setTracking(true);
  slider->setFixedHeight(kRowHeight);
  slider->setMinimumWidth(kSliderWidth);
  slider->setAccessibleName(label->text());
  grid->addWidget(label, at, 0);
  grid->addWidget(text, at, 1);
  grid->addWidget(spin, at, 2);
  grid->addWidget(slider, at, 3);
  valueBoxes[row] = text;
  spinButtons[row] = spin;
  sliders[row] = slider;

  connect(slider, &QSlider::valueChanged, this, [this, row](int value) {
    if (!opening_) SetRowValue(state_, row, value);
    SliderStep(row, value);
  });
  connect(spin, &QScrollBar::valueChanged, this, [this, row](int negated) { sliders[row]->setValue(-negated); });
  // A value typed into the box moves slider and spin button; the box keeps what was typed.
  connect(text, &QLineEdit::textEdited, this, [this, row](const QString& typed) {
    if (!TextChanged(state_, row, typed.toStdString())) return;
    typing_ = true;
    sliders[row]->setValue(state_.value[row]);
    typing_ = false;
  });
  connect(text, &VoiceSetValueEdit::Stepped, this, [this, row] { sliders[row]->setValue(state_.value[row]); });
}

void VoiceSetDialog::SliderStep(std::size_t row, int value) {
  spinButtons[row]->setValue(-value);
  if (!typing_) valueBoxes[row]->setText(QString::fromStdString(SliderText(value)));
}

}  // namespace quorvan::ui
