<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Quelldatei: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Zieldatei: %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>Voice %1: %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>Voice %1 (%2): %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>Ungültige Datei
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>Der Aufbau der Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>Die Datei kann nicht gelesen werden.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>Die Datei kann nicht gelesen werden.
Zu groß für eine YEP-Datei: %1 Bytes.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>Nicht genug Speicher, um %1 zu öffnen (braucht etwa %2 MB).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1.
Die Datei auf dem Datenträger ist unverändert.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1.
Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>Ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>In ihrem Ordner kann keine neue Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>Keine Berechtigung, in %1 zu schreiben.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>Es ist eine Verknüpfung, die auf sich selbst zeigt</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Bitte entfernen Sie den Schreibschutz.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>Die Datei wurde auf dem Datenträger geändert, seit sie gelesen wurde; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>Diese Datei hat keine Voice %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>Es gibt keine Voice %1 zum Löschen.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>Es gibt keine Voice %1 zum Kopieren.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>Voice %1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>Die Zieldatei enthält bereits 1000 Voices.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>Die Zieldatei enthält bereits 999 Parametereinträge.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>Die Voice kann nicht kopiert werden: In der Zieldatei ist für ihre Bank jede Programmnummer von 0 bis 255 belegt.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>Die Voice kann nicht kopiert werden: Kein Parametereintrag der Quelldatei hat ihre Codes.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>Die Voice kann nicht kopiert werden: Die Zieldatei würde größer als 4 GiB.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>Die Voice kann nicht kopiert werden: Die Zieldatei hätte mehr als 32768 Waves.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>Die Voice kann nicht kopiert werden: Die Zieldatei bräuchte einen Sample-Header-Index über 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>Der Parametereintrag der Voice ist beschädigt: Ein Element nennt keine Wave der Quelldatei.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Ein Voice-Name kann keine Steuerzeichen wie Tabulator, Zeilenende oder Escape enthalten.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>Die zu verschiebenden Voices müssen aufsteigend angegeben werden.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>Es gibt keinen Platz %1 zum Verschieben.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB muss zwischen 0 und 127 liegen</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB muss zwischen 0 und 127 liegen</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC muss zwischen 1 und 128 liegen</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Bereits vergeben.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>Die Datei enthält bereits 999 Parametereinträge, so viele, wie sie fassen kann. Diese Voice teilt ihren Eintrag mit einer anderen Voice und bräuchte einen eigenen; ihre Codes können daher nicht geändert werden.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Nichts zu konvertieren.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Nichts zu speichern.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2
Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>Die Datei %1 ist keine Voice-Datei mehr: %2
Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>Die Datei %1 wurde geändert, seit die Bibliothek sie gelesen hat: Voice %2 ist nicht mehr „%3“ (%4).
Die Bibliothek zeigt die Datei jetzt, wie sie ist; nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>Die Datei wurde gespeichert, gehört jetzt aber %1: Nur ihr Eigentümer oder ein Administrator kann den Eigentümer einer Datei behalten.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>ein Tag darf nicht leer sein</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>ein Tag muss UTF-8-Text sein</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>ein Tag hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>ein Tag darf kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>ein Tag darf kein Komma enthalten</translation>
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
    <name>SizeTexts</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>Die Anzeige zeigt die Länge in MB zu 1.048.576 Bytes, plus 0,05 MB.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Diese Voice allein zu löschen macht %1 Bytes frei.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>Davon sind %1 Bytes Waves, die keine Voice spielt: Das erste Löschen, das einen Parametereintrag entfernt, entfernt sie. Daher zählen sie in der Zahl jeder Voice mit, deren Löschen ihren Eintrag entfernt.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>Kopieren fügt ... hinzu</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>Kopieren wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>Kopieren fügt %1 hinzu, die linke Datei hat dann %2, zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>Kopieren fügt %1 hinzu, die rechte Datei hat dann %2, zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>Kopieren fügt %1 hinzu, die linke Datei hat dann %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>Kopieren fügt %1 hinzu, die rechte Datei hat dann %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Keine Voice ausgewählt.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>1 Voice ausgewählt: Löschen macht %1 frei.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>%Ln Voice ausgewählt: Löschen macht %1 frei.</numerusform>
            <numerusform>%Ln Voices ausgewählt: Löschen macht %1 frei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Ungespielte Waves: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Größen zählen KB zu 1.024 und MB zu 1.048.576 Bytes. Die Größe der Datei nach dem Kopieren ist ihre genaue Länge; ihre Größenanzeige zeigt diese Länge plus 0,05 MB.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Ungespielte Waves: Waves, die keine Voice spielt. Das erste Löschen, das einen Parametereintrag entfernt, entfernt sie mit.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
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
    <name>quorvan::ui::LibraryFigures</name>
    <message>
        <source>No voice selected.</source>
        <translation>Keine Voice ausgewählt.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>1 Voice ausgewählt:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>%n Voice ausgewählt:</numerusform>
            <numerusform>%n Voices ausgewählt:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Die Zahlen des Kopierens werden für bis zu %1 an Dateien auf einmal berechnet.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>1 andere Voice klingt gleich</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>%Ln andere Voice klingt gleich</numerusform>
            <numerusform>%Ln andere Voices klingen gleich</numerusform>
        </translation>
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
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Tags...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Die Tags wurden nicht geändert: %1</translation>
    </message>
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
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln Voice</numerusform>
            <numerusform>%Ln Voices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 in 1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 in %Ln Datei</numerusform>
            <numerusform>%1 in %Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1, %Ln angezeigt</numerusform>
            <numerusform>%1, %Ln angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln Ordner</numerusform>
            <numerusform>%Ln Ordner</numerusform>
        </translation>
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
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>Die Änderungen an %1 sind nicht gespeichert.<byte value="xd"/>
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>YEP-Voice-Dateien (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Eine Datei mit diesem Namen gibt es schon.<byte value="xd"/>
Möchten Sie sie überschreiben?</translation>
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
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>Die Änderungen an %1 sind nicht gespeichert.<byte value="xd"/>
Möchten Sie sie verwerfen?</translation>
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
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Die ausgewählten Voices in Listenreihenfolge als neue Datei des Modells dieses Bereichs speichern</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Voice-Liste exportieren...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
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
        <source>Show the active pane&apos;s voices as text</source>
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
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Tags...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Die Tags wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>Die Tags wurden nicht geändert: Keine der ausgewählten Voices hat einen Klang zum Markieren (einen Parametereintrag).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>Die Datei %1 ist eine Verknüpfung, die auf sich selbst zeigt.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>sie ist eine Verknüpfung, die auf sich selbst zeigt</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>Die Voice-Liste kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Zu groß für eine YEP-Datei: %1 Bytes.</translation>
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
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>Noch %n von %1 Zeichen frei</numerusform>
            <numerusform>Noch %n von %1 Zeichen frei</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 Zeichen zu viel</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n Zeichen zu viel</numerusform>
            <numerusform>%n Zeichen zu viel</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>„%1“ (U+%2) kann nicht in einem Voice-Namen stehen: ein Name enthält nur Zeichen von Latin-1 (Buchstaben wie é, ö und ß, Ziffern und Zeichen wie &amp; und !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>Die andere Datei hat diesen Klang als Voice %1 %2</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Tags: %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>&amp;Tags, durch Kommas getrennt:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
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
    <message>
        <source>Main Volume</source>
        <translation>Hauptlautstärke</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Reverb-Tiefe</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Chorus-Tiefe</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>DSP-Tiefe</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Tiefpassfilter</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>LFO-PMOD-Tiefe</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>LFO-FMOD-Tiefe</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>LFO-AMOD-Tiefe</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Vibrato-Tiefe</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Vibrato-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Vibrato-Verzögerung</translation>
    </message>
</context>
</TS>
