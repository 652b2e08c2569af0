/*
 * Builds a small fixed-size dialog from a line of text, an OK button that accepts it and a centred
 * version line, all placed by hand in pixels.
 */
#include "HelpFrm.h"

#include "FitCaptions.h"

#include <QLabel>
#include <QPushButton>

namespace quorvan::ui {

HelpFrm::HelpFrm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Help"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(304, 202);
  Label1 = new QLabel(QStringLiteral("There will be Help."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(100, 60, 105, 25);
  OKBut = new QPushButton(QStringLiteral("OK"), this);
  OKBut->setObjectName(QStringLiteral("OKBut"));
  OKBut->setGeometry(104, 140, 89, 33);
  VersionLbl = new QLabel(QStringLiteral("Quorvan " QUORVAN_VERSION), this);
  VersionLbl->setObjectName(QStringLiteral("VersionLbl"));
  VersionLbl->setGeometry(0, 178, 304, 20);
  VersionLbl->setAlignment(Qt::AlignCenter);
  connect(OKBut, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last because the font is shrunk to fit captions and sizes that must already be set.
  FitCaptions(this);
}

}  // namespace quorvan::ui
