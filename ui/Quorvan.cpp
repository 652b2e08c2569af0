#include "Quorvan.h"

#include <cmath>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FitCaptions.h"
#include "HelpFrm.h"
#include "PaneList.h"
#include "VoiceListFrm.h"
#include "format/BlankTemplate.h"
#include "format/Model.h"
#include "format/ParsePane.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/RenameMove.h"

namespace quorvan::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(x, y, w, h);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(x, y, w, h);
  return label;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setGeometry(x, y, w, h);
  return box;
}

QString Indexed(const char* name, int p) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(p); }

// The part of a path after its last separator.
QString FileNamePart(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

}  // namespace

Quorvan::Quorvan(Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Quorvan"));
  setWindowTitle(kAppTitle);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(747, 575);
  BuildControls();
  FitCaptions(this);
  StartUp(programFolder);
}

Quorvan::~Quorvan() = default;

void Quorvan::BuildControls() {
  for (int p = 0; p < 2; ++p) {
    const int dx = p == 0 ? 0 : 376;
    OpBut[p] = Button(this, "", QStringLiteral("Open YEP file"), 32 + dx, 8, 129, 25);
    SavBut[p] = Button(this, "", QStringLiteral("Save YEP file"), 176 + dx, 8, 129, 25);
    Label(this, p == 0 ? "Label1" : "Label2", QStringLiteral("File name:"), 16 + dx, 48, 57, 17);
    filename[p] = ReadOnlyBox(this, Indexed("filename", p), 80 + dx, 44, 233, 19);
    Label(this, p == 0 ? "Label3" : "Label4", QStringLiteral("Keyboard type:"), 16 + dx, 80, 81, 17);
    KbType[p] = ReadOnlyBox(this, Indexed("KbType", p), 104 + dx, 76, 105, 19);
    ChanBtn[p] = Button(this, "", QStringLiteral("Change"), 224 + dx, 72, 89, 25);
    List1[p] = new PaneList(this);
    List1[p]->setGeometry(8 + (p == 0 ? 0 : 368), 104, 361, 433);
    SizeLabel[p] = Label(this, "", QString(), p == 0 ? 8 : 656, 544, 81, 17);
    SizeLabel[p]->setFrameStyle(QFrame::Box | QFrame::Plain);
    SizeLabel[p]->setAlignment(Qt::AlignCenter);
    SizeLabel[p]->setAutoFillBackground(true);
    OpBut[p]->setObjectName(Indexed("OpBut", p));
    SavBut[p]->setObjectName(Indexed("SavBut", p));
    ChanBtn[p]->setObjectName(Indexed("ChanBtn", p));
    List1[p]->setObjectName(Indexed("List1", p));
    SizeLabel[p]->setObjectName(Indexed("SizeLabel", p));
    WirePane(p);
  }
  HLPBtn = Button(this, "HLPBtn", QStringLiteral("Help [F1]"), 96, 544, 65, 25);
  RenBtn = Button(this, "RenBtn", QStringLiteral("Rename [F2]"), 168, 544, 73, 25);
  VLBtn = Button(this, "VLBtn", QStringLiteral("Voice List [F3]"), 248, 544, 81, 25);
  VSBtn = Button(this, "VSBtn", QStringLiteral("Voice Set [F4]"), 336, 544, 81, 25);
  CopyBtn = Button(this, "CopyBtn", QStringLiteral("Copy [F5]"), 424, 544, 57, 25);
  VoiceCodesBtn = Button(this, "VoiceCodesBtn", QStringLiteral("MSB LSB PC"), 488, 544, 81, 25);
  DelBtn = Button(this, "DelBtn", QStringLiteral("Delete [Del]"), 576, 544, 73, 25);
  connect(HLPBtn, &QPushButton::clicked, this, [this] { Run([this] { Help(); }); });
  connect(RenBtn, &QPushButton::clicked, this, [this] { Run([this] { Rename(); }); });
  connect(VLBtn, &QPushButton::clicked, this, [this] { Run([this] { ShowVoiceList(); }); });
  connect(VSBtn, &QPushButton::clicked, this, [this] { Run([this] { EditVoiceSet(); }); });
  connect(CopyBtn, &QPushButton::clicked, this, [this] { Run([this] { Copy(); }); });
  connect(VoiceCodesBtn, &QPushButton::clicked, this, [this] { Run([this] { EditVoiceCodes(); }); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { Run([this] { Delete(); }); });
}

void Quorvan::WirePane(int p) {
  connect(OpBut[p], &QPushButton::clicked, this, [this, p] { Run([this, p] { Open(p); }); });
  connect(SavBut[p], &QPushButton::clicked, this, [this, p] { Run([this, p] { Save(p); }); });
  connect(ChanBtn[p], &QPushButton::clicked, this, [this, p] { Run([this, p] { Change(p); }); });
  PaneList* list = List1[p];
  connect(list, &PaneList::FocusGained, this, [this, p](bool byMouse) { ListFocusGained(p, byMouse); });
  connect(list, &PaneList::FocusLost, this, [this, p] { rememberedIndex_[p] = List1[p]->SelectedIndex(); });
  connect(list, &PaneList::Pressed, this, [this, p](bool gaveFocus) { ListPressed(p, gaveFocus); });
  connect(list, &PaneList::Released, this, [this, p] { Run([this, p] { MoveVoiceOnRelease(p); }); });
  connect(list, &PaneList::KeyReleased, this, [this](int key) { FunctionKey(key); });
  connect(list, &PaneList::FileDropped, this, [this, p](const QString& path) { OpenFile(p, path); });
}

void Quorvan::Run(const std::function<void()>& command) {
  if (busy_) return;
  busy_ = true;
  command();
  busy_ = false;
}

void Quorvan::FunctionKey(int key) {
  switch (key) {
    case Qt::Key_Delete: Run([this] { Delete(); }); break;
    case Qt::Key_F1: Run([this] { Help(); }); break;
    case Qt::Key_F2: Run([this] { Rename(); }); break;
    case Qt::Key_F3: Run([this] { ShowVoiceList(); }); break;
    case Qt::Key_F4: Run([this] { EditVoiceSet(); }); break;
    case Qt::Key_F5: Run([this] { Copy(); }); break;
    default: break;
  }
}

// The focus rule. A press that gives the list the focus keeps the pressed item: it counts as
// having cleared RestoreOnFocus before the focus arrived.
void Quorvan::ListFocusGained(int p, bool byMouse) {
  if (byMouse) restoreOnFocus_[p] = false;
  activePane_ = p;
  List1[1 - p]->SelectIndex(-1);
  PaneList* list = List1[p];
  if (restoreOnFocus_[p] && rememberedIndex_[p] < list->count()) list->SelectIndex(rememberedIndex_[p]);
  if (list->SelectedIndex() < 0 && list->count() > 0) list->SelectIndex(0);
  restoreOnFocus_ = {true, true};
}

void Quorvan::ListPressed(int p, bool gaveFocus) {
  if (!gaveFocus) restoreOnFocus_[p] = false;
  dragSource_ = List1[p]->SelectedIndex();
}

void Quorvan::Refuse(const QString& text) { dialogs_.Message(this, text, MessageIcon::Warning); }

std::size_t Quorvan::SelectedVoice(const QString& refusal) {
  const int row = List1[activePane_]->SelectedIndex();
  if (row < 0) {
    Refuse(refusal);
    return 0;
  }
  return static_cast<std::size_t>(row) + 1;
}

void Quorvan::Help() {
  HelpFrm help(this);
  help.exec();
}

void Quorvan::Rename() {
  const std::size_t n = SelectedVoice(QStringLiteral("Nothing to rename."));
  if (n == 0) return;
  const int p = activePane_;
  PaneList* list = List1[p];
  const QString answer = dialogs_.InputText(this, QStringLiteral("Enter new voice name:"), kAppTitle,
                                            list->item(static_cast<int>(n) - 1)->text());
  bool changed = false;
  const Status status = RenameVoice(doc_[p], n, S(answer), changed);
  if (!status.ok()) {
    Refuse(Q(status.message()));
    return;
  }
  if (!changed) return;
  list->item(static_cast<int>(n) - 1)->setText(Q(VoiceName(doc_[p].image, doc_[p].index, n)));
  list->setFocus();
}

void Quorvan::Copy() {
  const std::size_t n = SelectedVoice(QStringLiteral("Nothing to copy."));
  if (n == 0) return;
  const int s = activePane_;
  const int t = 1 - s;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Status status = CopyVoice(doc_[s], n, doc_[t]);
  QApplication::restoreOverrideCursor();
  if (!status.ok()) {
    Refuse(Q(status.message()));
    return;
  }
  List1[t]->addItem(List1[s]->item(static_cast<int>(n) - 1)->text());
  UpdateSizeGauge(t);
}

void Quorvan::Delete() {
  const std::size_t n = SelectedVoice(QStringLiteral("Nothing to delete."));
  if (n == 0) return;
  const int p = activePane_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Status status = DeleteVoice(doc_[p], n);
  QApplication::restoreOverrideCursor();
  if (!status.ok()) {
    Refuse(Q(status.message()));
    return;
  }
  PaneList* list = List1[p];
  const int row = static_cast<int>(n) - 1;
  delete list->takeItem(row);
  list->SelectIndex(row < list->count() ? row : row - 1);
  list->setFocus();
  UpdateSizeGauge(p);
}

void Quorvan::MoveVoiceOnRelease(int p) {
  PaneList* list = List1[p];
  if (list->count() == 0) return;
  const int s = dragSource_;
  const int t = list->SelectedIndex();
  if (t == s || s < 0 || t < 0) return;
  const Status status = MoveVoice(doc_[p], static_cast<std::size_t>(s) + 1, static_cast<std::size_t>(t) + 1);
  if (!status.ok()) {
    list->SelectIndex(s);
    dragSource_ = s;
    Refuse(Q(status.message()));
    return;
  }
  list->insertItem(t, list->takeItem(s));
  list->SelectIndex(t);
  dragSource_ = t;
}

void Quorvan::Change(int p) {
  if (panePath_[p].empty()) {
    Refuse(QStringLiteral("Nothing to convert."));
    return;
  }
  const Status status = ConvertModel(doc_[p]);
  if (!status.ok()) {
    Refuse(Q(status.message()));
    return;
  }
  KbType[p]->setText(Q(doc_[p].model));
  UpdateSizeGauge(p);
}

void Quorvan::OpenFile(int p, const QString& path) {
  Run([this, p, path] {
    const std::string previous = panePath_[p];
    panePath_[p] = S(path);
    if (QFileInfo(path).isFile()) {
      LoadPaneFile(p, previous);
    } else {
      dialogs_.Message(this, QStringLiteral("The file %1 does not exist.").arg(path), MessageIcon::Error);
    }
  });
}

void Quorvan::Open(int p) {
  const std::string previous = panePath_[p];
  const std::optional<QString> name = dialogs_.OpenName(this, lastPath_);
  panePath_[p] = name ? S(*name) : std::string();
  if (!name) return;
  lastPath_.clear();
  if (!name->isEmpty() && QFileInfo(*name).isFile()) LoadPaneFile(p, previous);
}

void Quorvan::ShowPane(int p) {
  filename[p]->setText(FileNamePart(Q(panePath_[p])));
  KbType[p]->setText(Q(doc_[p].model));
  FillList(p);
  UpdateSizeGauge(p);
}

void Quorvan::FillList(int p) {
  PaneList* list = List1[p];
  list->clear();
  QStringList names;
  for (const std::string& name : VoiceNames(doc_[p].image, doc_[p].index)) names.push_back(Q(name));
  list->addItems(names);
  rememberedIndex_[p] = 0;
  if (list->count() > 0) list->SelectIndex(0);
}

// ---- Calls into the core that wait for app/ (start-up, load, save, gauge, voice list) ----

void Quorvan::StartUp(const QString& programFolder) {
  lastPath_ = programFolder;
  if (!lastPath_.endsWith(QLatin1Char('/'))) lastPath_ += QLatin1Char('/');
  std::string model(kModelS650);
  QFile settings(lastPath_ + QStringLiteral("settings.ini"));
  if (settings.open(QIODevice::ReadOnly)) {
    const std::string line = S(QString::fromLatin1(settings.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')));
    model = line == "S650" || line == kModelS650 ? std::string(kModelS650) : std::string(kModelA2000);
  }
  for (int p = 0; p < 2; ++p) {
    FileImage image(BlankTemplate());
    ParseResult parsed = ParsePane(image);
    doc_[p] = Document{std::move(image), *parsed.index, parsed.model};
    if (model != kModelS650) (void)ConvertModel(doc_[p]);
    panePath_[p] = "No name.yep";
    ShowPane(p);
  }
}

void Quorvan::LoadPaneFile(int p, const std::string& previousPath) {
  rememberedIndex_[p] = -1;
  List1[p]->clear();
  List1[p]->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QFile file(Q(panePath_[p]));
  if (!file.open(QIODevice::ReadOnly)) {
    QApplication::restoreOverrideCursor();
    dialogs_.Message(this, QStringLiteral("The file cannot be read."), MessageIcon::Error);
    panePath_[p] = previousPath;
    ShowPane(p);
    return;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  FileImage image(std::vector<Byte>(bytes.begin(), bytes.end()));
  ParseResult parsed = ParsePane(image);
  QApplication::restoreOverrideCursor();
  if (!parsed.index) {
    dialogs_.Message(this, Q(parsed.error), MessageIcon::Error);
    panePath_[p] = previousPath;
    ShowPane(p);
    return;
  }
  doc_[p] = Document{std::move(image), *parsed.index, parsed.model};
  ShowPane(p);
}

void Quorvan::Save(int p) {
  if (panePath_[p].empty()) {
    Refuse(QStringLiteral("Nothing to save."));
    return;
  }
  if (doc_[p].image.Length() >= SizeLimit(doc_[p].model)) {
    Refuse(QStringLiteral("File is too big."));
    return;
  }
  savePath_[p] = panePath_[p].substr(0, panePath_[p].size() - std::min<std::size_t>(4, panePath_[p].size())) + "-new.yep";
  const std::optional<QString> name = dialogs_.SaveName(this, Q(savePath_[p]));
  if (name) {
    savePath_[p] = S(*name);
    lastPath_ = *name;
    const bool cancelled =
        QFileInfo::exists(*name) &&
        !dialogs_.AskYesNo(this, QStringLiteral("A file with this name already exists.\r\nDo you want to overwrite it?"),
                           QStringLiteral("Save As"), MessageIcon::Warning);
    if (!cancelled) WritePaneFile(p);
  }
  List1[p]->setFocus();
}

void Quorvan::WritePaneFile(int p) {
  QSaveFile file(Q(savePath_[p]));
  const auto& bytes = doc_[p].image.Bytes();
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    dialogs_.Message(this, QStringLiteral("Remove the write protection please."), MessageIcon::Error);
    return;
  }
  dialogs_.Message(this, QStringLiteral("YEP file is saved"), MessageIcon::None);
}

void Quorvan::UpdateSizeGauge(int p) {
  const std::size_t length = doc_[p].image.Length();
  const double x = std::nearbyint((static_cast<double>(length) / 1048576.0 + 0.05) * 100.0) / 100.0;
  SizeLabel[p]->setText(locale().toString(x, 'g', 15) + QStringLiteral(" MB"));
  QPalette palette = SizeLabel[p]->palette();
  palette.setColor(QPalette::Window, length < SizeLimit(doc_[p].model) ? QColor(0, 255, 0) : QColor(255, 0, 0));
  SizeLabel[p]->setPalette(palette);
}

void Quorvan::ShowVoiceList() {
  const int p = activePane_;
  QString text = filename[p]->text() + QStringLiteral("\r\n\r\nMSB-LSB-PC   Voice name\r\n") +
                 QString(23, QLatin1Char('=')) + QStringLiteral("\r\n");
  const Document& doc = doc_[p];
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const Pos d = doc.index.VoiceData(n);
    text += QStringLiteral("%1-%2-%3  %4\r\n")
                .arg(doc.image.At(d + 24), 3, 10, QLatin1Char('0'))
                .arg(doc.image.At(d + 25), 3, 10, QLatin1Char('0'))
                .arg(doc.image.At(d + 26) + 1, 3, 10, QLatin1Char('0'))
                .arg(Q(VoiceName(doc.image, doc.index, n)));
  }
  VoiceListFrm frm(text, this);
  frm.exec();
}

void Quorvan::EditVoiceSet() {
  const std::size_t n = SelectedVoice(QStringLiteral("Nothing to edit."));
  if (n == 0) return;
  Refuse(QStringLiteral("The voice set editor is not available yet."));
}

void Quorvan::EditVoiceCodes() {
  const std::size_t n = SelectedVoice(QStringLiteral("Nothing to edit."));
  if (n == 0) return;
  Refuse(QStringLiteral("The voice codes editor is not available yet."));
}

}  // namespace quorvan::ui
