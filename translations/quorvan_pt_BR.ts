<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system's language</source>
        <translation>Idioma do sistema</translation>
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
        <translation>C&amp;olar</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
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
        <translation>Mais 1 voz soa igual</translation>
    </message>
    <message>
        <source>%L1 other voices sound the same</source>
        <translation>Mais %L1 vozes soam igual</translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Nome da voz</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Libera</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Mesmo som</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Voice Library</source>
        <translation>Biblioteca de vozes</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Uma pasta: digite o caminho e pressione Enter, ou escolha-a</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Pasta...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Ler de novo</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Nome da voz, nome do arquivo ou códigos como 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>Por quê?</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>Copiar para o painel esquerdo</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>Copiar para o painel direito</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>Um de cada som</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Ocultar as vozes que soam como uma voz listada antes delas</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Vozes da biblioteca</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progresso da leitura</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Vozes listadas</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Números da cópia</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (leitura cancelada)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Sons: %v de %m arquivos</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>A pasta %1: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Mostrar o mesmo som</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Mostrar todas as vozes</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>1 voz</translation>
    </message>
    <message>
        <source>%L1 voices</source>
        <translation>%L1 vozes</translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 em 1 arquivo</translation>
    </message>
    <message>
        <source>%1 in %L2 files</source>
        <translation>%1 em %L2 arquivos</translation>
    </message>
    <message>
        <source>%1, %L2 shown</source>
        <translation>%1, %L2 mostradas</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%L1 files</source>
        <translation>%L1 arquivos</translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 pasta</translation>
    </message>
    <message>
        <source>%L1 folders</source>
        <translation>%L1 pastas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 ilegível(is)</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nada para copiar.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>Abrir arquivo YEP</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>Salvar arquivo YEP</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudar</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Tipo de teclado:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Tipo de teclado</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Vozes da esquerda</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Vozes da direita</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd" />
Do you want to overwrite it?</source>
        <translation>Já existe um arquivo com este nome.</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Nada para exportar.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Exportar as vozes selecionadas</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n voz exportada para %1</numerusform>
            <numerusform>%n vozes exportadas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Exportar a lista de vozes</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Lista de vozes exportada para %1</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Ajuda [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Renomear [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Lista de vozes [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>Copiar [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>Excluir [Del]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Biblioteca [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>Não há memória suficiente para isso; os dois painéis continuam como estavam.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Desfazendo...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Refazendo...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>arquivo da %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd" />
Do you want to discard them?</source>
        <translation>As alterações em “%1” não foram salvas.<byte value="xd" />
Deseja descartá-las?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd" />
Do you want to save them?</source>
        <translation>As alterações em “%1” não foram salvas.<byte value="xd" />
Deseja salvá-las?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Nada para renomear.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Novo nome da voz:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nada para copiar.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Copiando vozes...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Nada para excluir.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Excluindo vozes...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>não é um arquivo YEP do PSR-S650 nem do PSR-A2000, ou está danificado</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>O arquivo é grande demais.
Ele tem %1; o %2 aceita no máximo %3: exclua vozes que liberem %4.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Nada para editar.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>Este arquivo não tem vozes.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>O outro arquivo tem todos os sons deste arquivo.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Nenhuma voz deste arquivo soa como uma anterior.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Abrir à esquerda...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Abrir um arquivo YEP no painel esquerdo</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Abrir à direita...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Abrir um arquivo YEP no painel direito</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Salvar o painel ativo no seu arquivo</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Salvar o painel ativo com um nome de sua escolha</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Exportar as vozes selecionadas...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane's model</source>
        <translation>Salvar as vozes selecionadas, na ordem da lista, como um novo arquivo do modelo do painel</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Exportar a lista de vozes...</translation>
    </message>
    <message>
        <source>Write the active pane's voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Gravar as vozes do painel ativo como CSV para uma planilha, ou como página HTML para imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Desfazer a última edição de qualquer um dos painéis</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Refazer a última edição desfeita</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Selecionar todas as vozes do painel ativo</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Selecionar repetições</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Selecionar as vozes que soam como uma voz anterior do arquivo</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Selecionar as que faltam</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Selecionar as vozes cujo som falta no outro painel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Excluir as vozes selecionadas</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>Copiar para o outro painel</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Copiar as vozes selecionadas para o outro painel</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Renomear a voz selecionada</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Códigos da voz</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Editar o banco MSB, LSB e a mudança de programa da voz selecionada</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Editar os parâmetros da voz selecionada</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Lista de vozes</translation>
    </message>
    <message>
        <source>Show the active pane's voices as text</source>
        <translation>Mostrar as vozes do painel ativo como texto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Mostrar como o editor funciona</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Sobre o Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Mostrar a versão e a licença</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Biblioteca de vozes</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Encontrar vozes em todos os arquivos YEP de uma pasta</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Salvar este painel com um nome de sua escolha (%1 para o painel ativo)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Converter o arquivo para o outro tipo de teclado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>O novo idioma aparece quando o Quorvan for iniciado de novo.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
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

Um editor de arquivos de vozes YEP para os teclados PSR-S650 e PSR-A2000.

Licença: a GNU General Public License, versão 3 ou (a seu critério) qualquer versão posterior. O programa vem sem nenhuma garantia.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Nome da voz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>Resta 1 de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 of %2 characters left</source>
        <translation>Restam %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 caractere a mais</translation>
    </message>
    <message>
        <source>%1 characters too many</source>
        <translation>%1 caracteres a mais</translation>
    </message>
    <message>
        <source>"%1" (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>“%1” (U+%2) não pode fazer parte de um nome de voz: um nome só contém caracteres Latin-1 (letras como é, ö e ß, dígitos e sinais como &amp; e !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>O outro arquivo tem este som como a voz %1 %2</translation>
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
        <translation>Banco MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>Banco LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>Nº da mudança de programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>Lista de vozes</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Lista de vozes</translation>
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
        <translation>Tipo de DSP</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Atribuição do joystick ( Cima )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Atribuição do joystick ( Baixo )</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
</TS>