#include "HelpWindow.h"

#include "UserSettings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvan::ui {
namespace {

const QString kPlaceKey = QStringLiteral("window/help");

const char* const kHelp = QT_TRANSLATE_NOOP("quorvan::ui::HelpWindow", R"(<h3>Quorvan</h3>
<p>Quorvan puts two voice files (.yep) of the PSR-S650 and PSR-A2000 keyboards side by side,
one in each pane, so that you can copy voices from one to the other, delete, rename and
reorder them, and change their sound and their codes.</p>

<h4>The two panes</h4>
<p>Each pane shows one file: its name, its keyboard model, its voices and a size gauge.
A pane without a file holds an empty file, "No name.yep". The pane whose list you last
clicked (or reached with Tab) is the <b>active pane</b>: the buttons along the bottom and
the function keys act on its selected voices. Only the active pane's list shows a
selection.</p>

<h4>Buttons and keys</h4>
<ul>
<li><b>Open YEP file</b> reads a file into that pane; you can also drop a .yep file from
the file manager onto a list.</li>
<li><b>Save YEP file</b> writes the pane to a file; it proposes the name with "-new.yep"
and asks before it replaces a file. A save replaces the file with a new one, so another
hard link of the old file keeps the old bytes; the new file keeps the old one's permissions,
its group and, where the system allows, its owner (else the status bar names
the file's new owner).</li>
<li><b>Change</b> converts the pane's whole file to the other keyboard model
(PSR-S650 &harr; PSR-A2000).</li>
<li><b>Help [F1]</b>: this window.</li>
<li><b>Rename [F2]</b>: a new name for the current voice, of 16 characters at most: the box
says how many are left, and names a character that a voice name cannot hold (the names hold
the characters of Latin-1: letters such as &eacute;, &ouml; and &szlig;, digits and signs).</li>
<li><b>Voice List [F3]</b>: the active pane's voices as text with their codes, to read or
to copy (A selects all, Ctrl+C copies).</li>
<li><b>Voice Set [F4]</b>: the current voice's sound: volume, effect depths, DSP effect,
joystick assignments, vibrato, mono or poly. OK keeps the changes.</li>
<li><b>Copy [F5]</b>: the selected voices go into the other pane, as its last voices, with
all the waves they need. A voice whose codes the other file uses already gets the next free
program number.</li>
<li><b>MSB LSB PC</b>: the current voice's bank and program codes, which select it on the
keyboard. Enter in a box, or OK, keeps them.</li>
<li><b>Delete [Del]</b>: the selected voices go, with the waves and wave data that no other
voice uses.</li>
<li><b>Select Repeats [Ctrl+R]</b> (also on a list's right-click menu): selects, in the
active pane, every voice that sounds the same as an earlier voice of its file (see "Same
sound" below). The status line then shows what deleting them frees; Delete removes them
all as one edit.</li>
<li><b>Select Missing [Ctrl+M]</b> (Edit menu, and a list's right-click menu): selects, in
the active pane, every voice whose sound no voice of the other pane has. The status line
then shows what copying them adds; Copy then gives the other file every sound of this one,
as one edit.</li>
<li><b>Library [F6]</b>: the Voice Library, every voice of the YEP files in a folder and
its subfolders (type the folder's path and press Enter, or choose it with Folder...), to
search by name, file name or codes ("063-000-001"; letters of any language match without
case) and to copy into either pane without opening the file there: select rows and click a
copy button, or drag them from the library onto either list. The voices go in the order the
rows are shown, and under the table the library tells what the copy adds to each pane and
that file's size then, red when it would be too big to save. A double-click on a row, or
Enter, opens the row's file in the active pane. Escape closes the library window.</li>
<li><b>Ctrl+Z</b> undoes the last edit (of either pane), <b>Ctrl+Y</b> or
<b>Ctrl+Shift+Z</b> redoes it. Opening a file starts its pane's history anew, and before
unsaved edits would be lost Quorvan asks.</li>
</ul>
<p>The function keys and the other shortcuts work wherever the focus is in the main window,
except that keys typed into a text field go to the field.</p>

<h4>Cancel and Escape</h4>
<p>A copy or delete of many voices shows its progress; <b>Cancel</b> there stops it and
leaves both files exactly as they were. Cancel in the library stops reading its folder and
keeps the voices read so far. Before unsaved edits would be lost (closing the window, or
opening a file over them), Quorvan asks: Enter and Escape both answer No and keep the
edits. Escape closes Help and the Voice List; in Rename, MSB LSB PC and Voice Set, Escape or
Cancel changes nothing.</p>

<h4>Several voices at once</h4>
<p>Select several voices with Ctrl+click, Shift+click, Shift+arrow keys or Ctrl+A: Copy
and Delete then act on all of them, in list order, as one edit that one Ctrl+Z undoes.
Rename, Voice Set and MSB LSB PC act on the current voice. Drag voices within a list to
move them to another place; drag them onto the other list to copy them there. Shift+click
and Shift+arrow keys select from the voice last clicked (or reached with the arrow keys) to
the one clicked or reached now. Ctrl+Z and Ctrl+Y select again the voices they changed.</p>

<h4>Sizes and the status line</h4>
<p>Beside each voice, in grey, stands what deleting that voice alone frees (B, KB, MB).
A voice that shares its codes with another voice frees only its own 104 bytes; a voice
whose waves nobody else plays frees them too. The status line under the buttons speaks of
the active pane's selection: how many voices, what deleting them frees, what copying them
adds to the other pane and how large that file would then be. It turns red when that file
would be too big to save, and says why when the copy would be refused. When a file holds
waves that no voice plays, the status line says how much they take: the first delete that
removes a parameter entry removes them too, so they are counted in the figure of every
voice whose delete removes its entry. Hold the pointer over a voice for its exact figure.
The size gauge under each pane shows the file's length in MB plus 0.05 MB; hold the pointer
over it for the exact bytes and the limit. The window and Help can be resized and
maximised; they open again at the size and place they had.</p>

<h4>Same sound</h4>
<p>Files built from shared packs often hold one voice twice, under other names and codes.
Two voices <b>sound the same</b> when, each taken as it would be in a PSR-S650 file (a
PSR-A2000 voice's sample headers converted as a copy converts them):</p>
<ul>
<li>their parameters are equal, apart from the name, the codes and the bytes that depend on
the keyboard model;</li>
<li>both have a parameter entry, and the entries are equal apart from their codes and the
numbers of the waves they name;</li>
<li>item by item they play the same waves: as many sample headers, equal apart from their
links and where their wave data lies, and wave data of the same length and bytes.</li>
</ul>
<p>A voice without a parameter entry sounds like no other. Quorvan first compares a
fingerprint of these bytes and then the bytes themselves, so two voices are never called
the same by chance.</p>
<p>In the Voice Library, once the files are listed, Quorvan reads each of them once more
in the background and fills the <b>Same sound</b> column: how many other voices of the
library sound the same (empty when none). <b>One of each sound</b> hides every voice whose
sound a voice before it (by folder and file, then in its file) has, so that copying the
rows shown copies one voice per sound. Right-click a row and choose <b>Show the same
sound</b> to see only the voices that sound like it; typing a search, or <b>Show every
voice</b> on the same menu, shows the others again.</p>
<p>In the main window, a voice whose sound the other pane also holds shows <b>=</b> left of
its size, and its tooltip says which: "The other file has this sound as voice 12 Strings".
The marks are worked out again in the background after every edit of either pane.</p>

<h4>Exports</h4>
<p><b>Export Selected Voices...</b> (File menu) saves the selected voices of the active pane,
in list order, as a new file of that pane's keyboard model ("NAME-selection.yep" is
proposed): the same bytes as copying them into a blank file. <b>Export Voice List...</b>
(File menu) writes the active pane's voices with their numbers, MSB, LSB, PC, names, what
deleting each frees and another voice of the file with the same sound: as CSV for a
spreadsheet (UTF-8 with a byte order mark, so that accents show), or, for a name ending in
.html or .htm, as one page to print, with the file's name, model, size and date on top.</p>

<h4>The two models and their limits</h4>
<p>A PSR-S650 file can be saved up to 16,777,215 bytes (just under 16 MB), a PSR-A2000 file
up to 67,108,863 bytes (just under 64 MB). The gauge is green below the limit and red at or
above it; a red pane cannot be saved ("File is too big."). Voices copied between files of
different models are converted to the target's model.</p>

<h4>On the command line</h4>
<p><code>quorvan-cli</code> does the same from a terminal: <code>info</code>,
<code>list</code>, <code>check</code>, <code>delete</code>, <code>copy</code>,
<code>rename</code>, <code>move</code>, <code>codes</code>, <code>show</code>,
<code>set</code>, <code>convert</code>, <code>sizes</code>, <code>find</code> (with
<code>--same</code>, the first voice of each sound), <code>repeats</code> (the voices of
a file that sound like an earlier one), <code>missing</code> (the voices of one file whose
sound another lacks), <code>extract</code> (voices as a file of their own) and <code>list
--csv</code> (the voice list as CSV); run <code>quorvan-cli --help</code> for the
details.</p>

<h4>Licence</h4>
<p>Quorvan is free software: you can redistribute it and/or modify it under the terms of
the GNU General Public License as published by the Free Software Foundation, either
version 3 of the License, or (at your option) any later version. It is distributed in the
hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty
of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence's text comes with the
program (LICENSE.txt beside it on Windows, /usr/share/common-licenses/GPL-3 on Debian);
the notices of the libraries it ships with, Qt under the GNU LGPL among them, are in
THIRD-PARTY-NOTICES.txt beside it on Windows.</p>
)");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Help"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  helpText = new QTextBrowser(this);
  helpText->setObjectName(QStringLiteral("helpText"));
  helpText->setAccessibleName(tr("Help text"));
  helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  helpText->setHtml(tr(kHelp));
  // Room for lines of some 40 characters and a few of them: the rest scrolls.
  const QFontMetrics metrics = helpText->fontMetrics();
  helpText->setMinimumSize(metrics.averageCharWidth() * 40, metrics.lineSpacing() * 6);
  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  versionLabel = new QLabel(tr("Quorvan %1").arg(QStringLiteral(QUORVAN_VERSION)), this);
  versionLabel->setObjectName(QStringLiteral("versionLabel"));
  versionLabel->setAlignment(Qt::AlignCenter);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  okButton->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(helpText, 1);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
  layout->addWidget(versionLabel);
  // The first size: 520 x 500, or less on a screen that has not the room (a frame and a title
  // bar beside it).
  QSize first(520, 500);
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    first = first.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  }
  resize(first.expandedTo(minimumSizeHint()));
  RestorePlace(*this, kPlaceKey);
}

void HelpWindow::done(int result) {
  SavePlace(*this, kPlaceKey);
  QDialog::done(result);
}

}  // namespace quorvan::ui
