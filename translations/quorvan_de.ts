<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The system's language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>&lt;h3&gt;Quorvan&lt;/h3&gt;
&lt;p&gt;Quorvan puts two voice files (.yep) of the PSR-S650 and PSR-A2000 keyboards side by side,
one in each pane, so that you can copy voices from one to the other, delete, rename and
reorder them, and change their sound and their codes.&lt;/p&gt;

&lt;h4&gt;The two panes&lt;/h4&gt;
&lt;p&gt;Each pane shows one file: its name, its keyboard model, its voices and a size gauge.
A pane without a file holds an empty file, "No name.yep". The pane whose list you last
clicked (or reached with Tab) is the &lt;b&gt;active pane&lt;/b&gt;: the buttons along the bottom and
the function keys act on its selected voices. Only the active pane's list shows a
selection.&lt;/p&gt;

&lt;h4&gt;Buttons and keys&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Open YEP file&lt;/b&gt; reads a file into that pane; you can also drop a .yep file from
the file manager onto a list.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Save YEP file&lt;/b&gt; writes the pane to a file; it proposes the name with "-new.yep"
and asks before it replaces a file. A save replaces the file with a new one, so another
hard link of the old file keeps the old bytes; the new file keeps the old one's permissions,
its group and, where the system allows, its owner (else the status bar names
the file's new owner).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Change&lt;/b&gt; converts the pane's whole file to the other keyboard model
(PSR-S650 &amp;harr; PSR-A2000).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Help [F1]&lt;/b&gt;: this window.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rename [F2]&lt;/b&gt;: a new name for the current voice, of 16 characters at most: the box
says how many are left, and names a character that a voice name cannot hold (the names hold
the characters of Latin-1: letters such as &amp;eacute;, &amp;ouml; and &amp;szlig;, digits and signs).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Voice List [F3]&lt;/b&gt;: the active pane's voices as text with their codes, to read or
to copy (A selects all, Ctrl+C copies).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Voice Set [F4]&lt;/b&gt;: the current voice's sound: volume, effect depths, DSP effect,
joystick assignments, vibrato, mono or poly. OK keeps the changes.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy [F5]&lt;/b&gt;: the selected voices go into the other pane, as its last voices, with
all the waves they need. A voice whose codes the other file uses already gets the next free
program number.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;MSB LSB PC&lt;/b&gt;: the current voice's bank and program codes, which select it on the
keyboard. Enter in a box, or OK, keeps them.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Delete [Del]&lt;/b&gt;: the selected voices go, with the waves and wave data that no other
voice uses.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Select Repeats [Ctrl+R]&lt;/b&gt; (also on a list's right-click menu): selects, in the
active pane, every voice that sounds the same as an earlier voice of its file (see "Same
sound" below). The status line then shows what deleting them frees; Delete removes them
all as one edit.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Select Missing [Ctrl+M]&lt;/b&gt; (Edit menu, and a list's right-click menu): selects, in
the active pane, every voice whose sound no voice of the other pane has. The status line
then shows what copying them adds; Copy then gives the other file every sound of this one,
as one edit.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Library [F6]&lt;/b&gt;: the Voice Library, every voice of the YEP files in a folder and
its subfolders (type the folder's path and press Enter, or choose it with Folder...), to
search by name, file name or codes ("063-000-001"; letters of any language match without
case) and to copy into either pane without opening the file there: select rows and click a
copy button, or drag them from the library onto either list. The voices go in the order the
rows are shown, and under the table the library tells what the copy adds to each pane and
that file's size then, red when it would be too big to save. A double-click on a row, or
Enter, opens the row's file in the active pane. Escape closes the library window.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt; undoes the last edit (of either pane), &lt;b&gt;Ctrl+Y&lt;/b&gt; or
&lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; redoes it. Opening a file starts its pane's history anew, and before
unsaved edits would be lost Quorvan asks.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The function keys and the other shortcuts work wherever the focus is in the main window,
except that keys typed into a text field go to the field.&lt;/p&gt;

&lt;h4&gt;Cancel and Escape&lt;/h4&gt;
&lt;p&gt;A copy or delete of many voices shows its progress; &lt;b&gt;Cancel&lt;/b&gt; there stops it and
leaves both files exactly as they were. Cancel in the library stops reading its folder and
keeps the voices read so far. Before unsaved edits would be lost (closing the window, or
opening a file over them), Quorvan asks: Enter and Escape both answer No and keep the
edits. Escape closes Help and the Voice List; in Rename, MSB LSB PC and Voice Set, Escape or
Cancel changes nothing.&lt;/p&gt;

&lt;h4&gt;Several voices at once&lt;/h4&gt;
&lt;p&gt;Select several voices with Ctrl+click, Shift+click, Shift+arrow keys or Ctrl+A: Copy
and Delete then act on all of them, in list order, as one edit that one Ctrl+Z undoes.
Rename, Voice Set and MSB LSB PC act on the current voice. Drag voices within a list to
move them to another place; drag them onto the other list to copy them there. Shift+click
and Shift+arrow keys select from the voice last clicked (or reached with the arrow keys) to
the one clicked or reached now. Ctrl+Z and Ctrl+Y select again the voices they changed.&lt;/p&gt;

&lt;h4&gt;Sizes and the status line&lt;/h4&gt;
&lt;p&gt;Beside each voice, in grey, stands what deleting that voice alone frees (B, KB, MB).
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
maximised; they open again at the size and place they had.&lt;/p&gt;

&lt;h4&gt;Same sound&lt;/h4&gt;
&lt;p&gt;Files built from shared packs often hold one voice twice, under other names and codes.
Two voices &lt;b&gt;sound the same&lt;/b&gt; when, each taken as it would be in a PSR-S650 file (a
PSR-A2000 voice's sample headers converted as a copy converts them):&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;their parameters are equal, apart from the name, the codes and the bytes that depend on
the keyboard model;&lt;/li&gt;
&lt;li&gt;both have a parameter entry, and the entries are equal apart from their codes and the
numbers of the waves they name;&lt;/li&gt;
&lt;li&gt;item by item they play the same waves: as many sample headers, equal apart from their
links and where their wave data lies, and wave data of the same length and bytes.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;A voice without a parameter entry sounds like no other. Quorvan first compares a
fingerprint of these bytes and then the bytes themselves, so two voices are never called
the same by chance.&lt;/p&gt;
&lt;p&gt;In the Voice Library, once the files are listed, Quorvan reads each of them once more
in the background and fills the &lt;b&gt;Same sound&lt;/b&gt; column: how many other voices of the
library sound the same (empty when none). &lt;b&gt;One of each sound&lt;/b&gt; hides every voice whose
sound a voice before it (by folder and file, then in its file) has, so that copying the
rows shown copies one voice per sound. Right-click a row and choose &lt;b&gt;Show the same
sound&lt;/b&gt; to see only the voices that sound like it; typing a search, or &lt;b&gt;Show every
voice&lt;/b&gt; on the same menu, shows the others again.&lt;/p&gt;
&lt;p&gt;In the main window, a voice whose sound the other pane also holds shows &lt;b&gt;=&lt;/b&gt; left of
its size, and its tooltip says which: "The other file has this sound as voice 12 Strings".
The marks are worked out again in the background after every edit of either pane.&lt;/p&gt;

&lt;h4&gt;Exports&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Export Selected Voices...&lt;/b&gt; (File menu) saves the selected voices of the active pane,
in list order, as a new file of that pane's keyboard model ("NAME-selection.yep" is
proposed): the same bytes as copying them into a blank file. &lt;b&gt;Export Voice List...&lt;/b&gt;
(File menu) writes the active pane's voices with their numbers, MSB, LSB, PC, names, what
deleting each frees and another voice of the file with the same sound: as CSV for a
spreadsheet (UTF-8 with a byte order mark, so that accents show), or, for a name ending in
.html or .htm, as one page to print, with the file's name, model, size and date on top.&lt;/p&gt;

&lt;h4&gt;The two models and their limits&lt;/h4&gt;
&lt;p&gt;A PSR-S650 file can be saved up to 16,777,215 bytes (just under 16 MB), a PSR-A2000 file
up to 67,108,863 bytes (just under 64 MB). The gauge is green below the limit and red at or
above it; a red pane cannot be saved ("File is too big."). Voices copied between files of
different models are converted to the target's model.&lt;/p&gt;

&lt;h4&gt;On the command line&lt;/h4&gt;
&lt;p&gt;&lt;code&gt;quorvan-cli&lt;/code&gt; does the same from a terminal: &lt;code&gt;info&lt;/code&gt;,
&lt;code&gt;list&lt;/code&gt;, &lt;code&gt;check&lt;/code&gt;, &lt;code&gt;delete&lt;/code&gt;, &lt;code&gt;copy&lt;/code&gt;,
&lt;code&gt;rename&lt;/code&gt;, &lt;code&gt;move&lt;/code&gt;, &lt;code&gt;codes&lt;/code&gt;, &lt;code&gt;show&lt;/code&gt;,
&lt;code&gt;set&lt;/code&gt;, &lt;code&gt;convert&lt;/code&gt;, &lt;code&gt;sizes&lt;/code&gt;, &lt;code&gt;find&lt;/code&gt; (with
&lt;code&gt;--same&lt;/code&gt;, the first voice of each sound), &lt;code&gt;repeats&lt;/code&gt; (the voices of
a file that sound like an earlier one), &lt;code&gt;missing&lt;/code&gt; (the voices of one file whose
sound another lacks), &lt;code&gt;extract&lt;/code&gt; (voices as a file of their own) and &lt;code&gt;list
--csv&lt;/code&gt; (the voice list as CSV); run &lt;code&gt;quorvan-cli --help&lt;/code&gt; for the
details.&lt;/p&gt;

&lt;h4&gt;Licence&lt;/h4&gt;
&lt;p&gt;Quorvan is free software: you can redistribute it and/or modify it under the terms of
the GNU General Public License as published by the Free Software Foundation, either
version 3 of the License, or (at your option) any later version. It is distributed in the
hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty
of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence's text comes with the
program (LICENSE.txt beside it on Windows, /usr/share/common-licenses/GPL-3 on Debian);
the notices of the libraries it ships with, Qt under the GNU LGPL among them, are in
THIRD-PARTY-NOTICES.txt beside it on Windows.&lt;/p&gt;
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quorvan %1</source>
        <translation>Quorvan %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>1 andere Voice klingt gleich</translation>
    </message>
    <message>
        <source>%L1 other voices sound the same</source>
        <translation>%L1 andere Voices klingen gleich</translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Voice-Name</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Gleicher Klang</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Voice Library</source>
        <translation>Voice-Bibliothek</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Ein Ordner: Pfad eingeben und Enter drücken, oder auswählen</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Ordner...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Neu durchsuchen</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Voice-Name, Dateiname oder Codes wie 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>In den linken Bereich kopieren</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>In den rechten Bereich kopieren</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>Jeder Klang einmal</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Voices ausblenden, die wie eine weiter oben gelistete Voice klingen</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Voices der Bibliothek</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Fortschritt des Durchsuchens</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Gelistete Voices</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Angaben zum Kopieren</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (Durchsuchen abgebrochen)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Klänge: %v von %m Dateien</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>Der Ordner %1: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Gleichen Klang zeigen</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Alle Voices zeigen</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>1 Voice</translation>
    </message>
    <message>
        <source>%L1 voices</source>
        <translation>%L1 Voices</translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 in 1 Datei</translation>
    </message>
    <message>
        <source>%1 in %L2 files</source>
        <translation>%1 in %L2 Dateien</translation>
    </message>
    <message>
        <source>%1, %L2 shown</source>
        <translation>%1, %L2 angezeigt</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%L1 files</source>
        <translation>%L1 Dateien</translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <source>%L1 folders</source>
        <translation>%L1 Ordner</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nichts zu kopieren.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>YEP-Datei öffnen</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>YEP-Datei speichern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Keyboard-Typ:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Keyboard-Typ</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Voices links</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Voices rechts</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd" />
Do you want to overwrite it?</source>
        <translation>Eine Datei mit diesem Namen gibt es schon.</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Nichts zu exportieren.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Ausgewählte Voices exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n Voice nach %1 exportiert</numerusform>
            <numerusform>%n Voices nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Voice-Liste exportieren</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Voice-Liste nach %1 exportiert</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Hilfe [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Umbenennen [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Voice-Liste [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>Kopieren [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>Löschen [Entf]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Bibliothek [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>Dafür reicht der Speicher nicht; beide Bereiche sind wie vorher.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Das ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Wird wiederholt...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>der Datei %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd" />
Do you want to discard them?</source>
        <translation>Die Änderungen an %1 sind nicht gespeichert.<byte value="xd" />
Möchten Sie sie verwerfen?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd" />
Do you want to save them?</source>
        <translation>Die Änderungen an %1 sind nicht gespeichert.<byte value="xd" />
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Nichts umzubenennen.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Neuer Voice-Name:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nichts zu kopieren.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Voices werden kopiert...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Nichts zu löschen.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Voices werden gelöscht...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>sie ist keine YEP-Datei des PSR-S650 oder des PSR-A2000, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>Die Datei ist zu groß.
Sie hat %1; das %2 nimmt höchstens %3: löschen Sie Voices, die %4 frei machen.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Nichts zu bearbeiten.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>Diese Datei hat keine Voices.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>Die andere Datei hat jeden Klang dieser Datei.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Keine Voice dieser Datei klingt wie eine frühere.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Links öffnen...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Eine YEP-Datei im linken Bereich öffnen</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Rechts öffnen...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Eine YEP-Datei im rechten Bereich öffnen</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Den aktiven Bereich in seine Datei speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Den aktiven Bereich unter einem Namen Ihrer Wahl speichern</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Ausgewählte Voices exportieren...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane's model</source>
        <translation>Die ausgewählten Voices in Listenreihenfolge als neue Datei des Modells dieses Bereichs speichern</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Voice-Liste exportieren...</translation>
    </message>
    <message>
        <source>Write the active pane's voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Die Voices des aktiven Bereichs als CSV für eine Tabellenkalkulation oder als HTML-Seite zum Drucken schreiben</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Die letzte Änderung eines der beiden Bereiche rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Alle Voices des aktiven Bereichs auswählen</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Wiederholungen auswählen</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Die Voices auswählen, die wie eine frühere Voice der Datei klingen</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Fehlende auswählen</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Die Voices auswählen, deren Klang dem anderen Bereich fehlt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Die ausgewählten Voices löschen</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>In den anderen Bereich kopieren</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Die ausgewählten Voices in den anderen Bereich kopieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Die ausgewählte Voice umbenennen</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Voice-Codes</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Bank-MSB, Bank-LSB und Programmwechsel der ausgewählten Voice bearbeiten</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Die Parameter der ausgewählten Voice bearbeiten</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Voice-Liste</translation>
    </message>
    <message>
        <source>Show the active pane's voices as text</source>
        <translation>Die Voices des aktiven Bereichs als Text zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Zeigen, wie der Editor arbeitet</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Über Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Version und Lizenz zeigen</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Voice-Bibliothek</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Voices in allen YEP-Dateien eines Ordners finden</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Diesen Bereich unter einem Namen Ihrer Wahl speichern (%1 für den aktiven Bereich)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Die Datei in den anderen Keyboard-Typ umwandeln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voice</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>Die neue Sprache erscheint beim nächsten Start von Quorvan.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>Bi&amp;bliothek</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quorvan %1

An editor of YEP voice files for the PSR-S650 and PSR-A2000 keyboards.

Licence: the GNU General Public License, version 3 or (at your option) any later version. The program comes with no warranty.</source>
        <translation>Quorvan %1

Ein Editor für YEP-Voice-Dateien der Keyboards PSR-S650 und PSR-A2000.

Lizenz: die GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede spätere Version. Das Programm wird ohne jede Gewährleistung geliefert.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Voice-Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>Noch 1 von %1 Zeichen frei</translation>
    </message>
    <message>
        <source>%1 of %2 characters left</source>
        <translation>Noch %1 von %2 Zeichen frei</translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 Zeichen zu viel</translation>
    </message>
    <message>
        <source>%1 characters too many</source>
        <translation>%1 Zeichen zu viel</translation>
    </message>
    <message>
        <source>"%1" (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>„%1“ (U+%2) kann nicht in einem Voice-Namen stehen: ein Name enthält nur Zeichen von Latin-1 (Buchstaben wie é, ö und ß, Ziffern und Zeichen wie &amp; und !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>Die andere Datei hat diesen Klang als Voice %1 %2</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceCodesDialog</name>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Bank MSB</source>
        <translation>Bank-MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>Bank-LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>Programmwechsel-Nr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>Voice-Liste</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Voice-Liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceSetDialog</name>
    <message>
        <source>DSP Type</source>
        <translation>DSP-Typ</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Joystick-Zuweisung ( Auf )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Joystick-Zuweisung ( Ab )</translation>
    </message>
    <message>
        <source>Mono / Poly</source>
        <translation>Mono / Poly</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Poly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>