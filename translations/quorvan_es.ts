<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Archivo de origen: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Archivo de destino: %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>Voz %1: %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>Voz %1 (%2): %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>Archivo no válido
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>La estructura del archivo está dañada: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>No se puede leer el archivo.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>No se puede leer el archivo.
Demasiado grande para un archivo YEP: %1 bytes.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>No hay memoria suficiente para abrir %1 (necesita unos %2 MB).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>No se pudo guardar el archivo: %1.
El archivo del disco no ha cambiado.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>No se pudo guardar el archivo: %1.
No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>Su carpeta no existe</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>No se puede crear ningún archivo nuevo en su carpeta: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>No hay permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>Es un enlace que lleva a sí mismo</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Quite la protección contra escritura, por favor.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>El archivo cambió en el disco desde que se leyó; no se escribió nada.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>Este archivo no tiene la voz %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>No hay ninguna voz %1 que eliminar.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>No hay ninguna voz %1 que copiar.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>La voz %1 está indicada dos veces.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>El archivo de destino ya contiene 1000 voces.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>El archivo de destino ya contiene 999 entradas de parámetros.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>No se puede copiar la voz: en el archivo de destino están ocupados todos los números de programa de 0 a 255 de su banco.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>No se puede copiar la voz: ninguna entrada de parámetros del archivo de origen tiene sus códigos.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>No se puede copiar la voz: el archivo de destino superaría 4 GiB.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>No se puede copiar la voz: el archivo de destino tendría más de 32768 ondas.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>No se puede copiar la voz: el archivo de destino necesitaría un índice de cabecera de muestra mayor que 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>La entrada de parámetros de la voz está dañada: un elemento no nombra ninguna onda del archivo de origen.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Un nombre de voz no puede contener caracteres de control como un tabulador, un fin de línea o un escape.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>Las voces que se mueven deben indicarse en orden creciente.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>No hay ninguna posición %1 a la que mover.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB debe estar entre 0 y 127</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB debe estar entre 0 y 127</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC debe estar entre 1 y 128</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Ya en uso.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>El archivo ya contiene 999 entradas de parámetros, el máximo posible. Esta voz comparte su entrada con otra voz y necesitaría una propia, así que sus códigos no se pueden cambiar.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Nada que convertir.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Nada que guardar.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>No se puede leer el archivo %1: %2
No se copió nada.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>El archivo %1 ya no es un archivo de voces: %2
No se copió nada.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>El archivo %1 cambió desde que la biblioteca lo leyó: la voz %2 ya no es «%3» (%4).
La biblioteca muestra ahora el archivo tal como está; no se copió nada.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>El archivo se guardó, pero ahora pertenece a %1: solo su propietario o un administrador puede conservar el propietario de un archivo.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>una etiqueta no puede estar vacía</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>una etiqueta debe ser texto UTF-8</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>una etiqueta tiene como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>una etiqueta no puede contener un carácter de control</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>una etiqueta no puede contener una coma</translation>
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
        <translation>&amp;Pegar</translation>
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
        <translation>%1 de %2 bytes</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>El indicador muestra la longitud en MB de 1.048.576 bytes, más 0,05 MB.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Eliminar solo esta voz libera %1 bytes.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>De ellos, %1 bytes son ondas que ninguna voz toca: la primera eliminación que quita una entrada de parámetros las quita, por lo que se cuentan en la cifra de cada voz cuya eliminación quita su entrada.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>Copiar añade ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>Copiar se rechaza: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>Copiar añade %1, el archivo izquierdo tendrá %2, demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>Copiar añade %1, el archivo derecho tendrá %2, demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>Copiar añade %1, el archivo izquierdo tendrá %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>Copiar añade %1, el archivo derecho tendrá %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Ninguna voz seleccionada.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>1 voz seleccionada: eliminarla libera %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>%Ln voz seleccionada: eliminarla libera %1.</numerusform>
            <numerusform>%Ln voces seleccionadas: eliminarlas libera %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Ondas sin tocar: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Los tamaños cuentan KB de 1.024 y MB de 1.048.576 bytes. El tamaño del archivo tras la copia es su longitud exacta; su indicador de tamaño muestra esa longitud más 0,05 MB.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Ondas sin tocar: ondas que ninguna voz toca. La primera eliminación que quita una entrada de parámetros también las quita.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Ninguna voz seleccionada.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>1 voz seleccionada:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>%n voz seleccionada:</numerusform>
            <numerusform>%n voces seleccionadas:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Las cifras de la copia se calculan para hasta %1 de archivos a la vez.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>1 voz más suena igual</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>%Ln voz más suena igual</numerusform>
            <numerusform>%Ln voces más suenan igual</numerusform>
        </translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Nombre de la voz</translation>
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
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Mismo sonido</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiquetas...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>No se cambiaron las etiquetas: %1</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Biblioteca de voces</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Una carpeta: escriba su ruta y pulse Intro, o elíjala</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Carpeta...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Nombre de voz, nombre de archivo o códigos como 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>Copiar al panel izquierdo</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>Copiar al panel derecho</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>Uno de cada sonido</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Ocultar las voces que suenan como una voz listada antes</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Voces de la biblioteca</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progreso de la lectura</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Voces listadas</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Cifras de la copia</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (lectura cancelada)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Sonidos: %v de %m archivos</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>La carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Mostrar el mismo sonido</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Mostrar todas las voces</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>1 voz</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln voz</numerusform>
            <numerusform>%Ln voces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 en 1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 en %Ln archivo</numerusform>
            <numerusform>%1 en %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1, %Ln mostrada</numerusform>
            <numerusform>%1, %Ln mostradas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 carpeta</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln carpeta</numerusform>
            <numerusform>%Ln carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 ilegible(s)</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nada que copiar.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>Abrir archivo YEP</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>Guardar archivo YEP</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Tipo de teclado:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Tipo de teclado</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Voces de la izquierda</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Voces de la derecha</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>Los cambios en «%1» no se han guardado.<byte value="xd"/>
¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>Archivos de voces YEP (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Ya existe un archivo con este nombre.<byte value="xd"/>
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Nada que exportar.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Exportar las voces seleccionadas</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n voz exportada a %1</numerusform>
            <numerusform>%n voces exportadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Exportar la lista de voces</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Lista de voces exportada a %1</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Ayuda [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Cambiar nombre [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Lista de voces [F3]</translation>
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
        <translation>Eliminar [Supr]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Biblioteca [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>No hay memoria suficiente para ello; los dos paneles siguen como estaban.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Ha fallado: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Deshaciendo...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rehaciendo...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>archivo de la %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>Los cambios en «%1» no se han guardado.<byte value="xd"/>
¿Desea descartarlos?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Nada que renombrar.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Nuevo nombre de la voz:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nada que copiar.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Copiando voces...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Nada que eliminar.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Eliminando voces...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>no es un archivo YEP del PSR-S650 ni del PSR-A2000, o está dañado</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>El archivo es demasiado grande.
Ocupa %1; el %2 admite como máximo %3: elimine voces que liberen %4.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Nada que editar.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>Este archivo no tiene voces.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>El otro archivo tiene todos los sonidos de este archivo.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Ninguna voz de este archivo suena como una anterior.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Abrir a la izquierda...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Abrir un archivo YEP en el panel izquierdo</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Abrir a la derecha...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Abrir un archivo YEP en el panel derecho</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recientes</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Guardar el panel activo en su archivo</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Guardar el panel activo con el nombre que elija</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Exportar las voces seleccionadas...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Guardar las voces seleccionadas, en el orden de la lista, como un archivo nuevo del modelo del panel</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Exportar la lista de voces...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Escribir las voces del panel activo como CSV para una hoja de cálculo, o como página HTML para imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Deshacer la última edición de cualquiera de los paneles</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Rehacer la última edición deshecha</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Seleccionar todas las voces del panel activo</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Seleccionar repeticiones</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Seleccionar las voces que suenan como una voz anterior del archivo</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Seleccionar las que faltan</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Seleccionar las voces cuyo sonido le falta al otro panel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Eliminar las voces seleccionadas</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>Copiar al otro panel</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Copiar las voces seleccionadas al otro panel</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Cambiar el nombre de la voz seleccionada</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Códigos de la voz</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Editar el banco MSB, LSB y el cambio de programa de la voz seleccionada</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Editar los parámetros de la voz seleccionada</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Lista de voces</translation>
    </message>
    <message>
        <source>Show the active pane&apos;s voices as text</source>
        <translation>Mostrar las voces del panel activo como texto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Mostrar cómo funciona el editor</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Acerca de Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Mostrar la versión y la licencia</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Biblioteca de voces</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Buscar voces en todos los archivos YEP de una carpeta</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Guardar este panel con el nombre que elija (%1 para el panel activo)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Convertir el archivo al otro tipo de teclado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>Ve&amp;r</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>El nuevo idioma se mostrará cuando Quorvan se inicie de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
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

Un editor de archivos de voces YEP para los teclados PSR-S650 y PSR-A2000.

Licencia: la GNU General Public License, versión 3 o (a su elección) cualquier versión posterior. El programa se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiquetas...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>No se cambiaron las etiquetas: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>No se cambiaron las etiquetas: ninguna voz seleccionada tiene un sonido que marcar (una entrada de parámetros).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>El archivo %1 es un enlace que lleva a sí mismo.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>es un enlace que lleva a sí mismo</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 no se ha guardado.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>No se puede crear la lista de voces: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Demasiado grande para un archivo YEP: %1 bytes.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Nombre de la voz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>Queda 1 de %1 caracteres</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>Queda %n de %1 caracteres</numerusform>
            <numerusform>Quedan %n de %1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 carácter de más</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n carácter de más</numerusform>
            <numerusform>%n caracteres de más</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>«%1» (U+%2) no puede estar en un nombre de voz: un nombre solo admite caracteres Latin-1 (letras como é, ö y ß, dígitos y signos como &amp; y !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>El otro archivo tiene este sonido como voz %1 %2</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>&amp;Etiquetas, separadas por comas:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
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
        <translation>N.º de cambio de programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Lista de voces</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Lista de voces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Asignación del joystick ( Arriba )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Asignación del joystick ( Abajo )</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Main Volume</source>
        <translation>Volumen principal</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Profundidad de reverberación</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Profundidad de chorus</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>Profundidad de DSP</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Filtro paso bajo</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>Profundidad LFO PMOD</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>Profundidad LFO FMOD</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>Profundidad LFO AMOD</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Profundidad de vibrato</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Velocidad de vibrato</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Retardo de vibrato</translation>
    </message>
</context>
</TS>
