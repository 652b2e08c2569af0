<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Исходный файл: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Целевой файл: %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>Тембр %1: %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>Тембр %1 (%2): %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>Недопустимый файл
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>Структура файла повреждена: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>Файл не удаётся прочитать.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>Файл не удаётся прочитать.
Слишком большой для файла YEP: %1 байт.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>Недостаточно памяти, чтобы открыть %1 (нужно около %2 МБ).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>Файл не удалось сохранить: %1.
Файл на диске не изменён.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>Файл не удалось сохранить: %1.
Ни один файл не записан.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Это не папка</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>Его папка не существует</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>В его папке нельзя создать новый файл: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>Нет прав на запись в %1.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>Это ссылка, ведущая на саму себя</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Снимите, пожалуйста, защиту от записи.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>Файл на диске изменился после чтения; ничего не записано.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>В этом файле нет тембра %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>Нет тембра %1 для удаления.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>Нет тембра %1 для копирования.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>Тембр %1 указан дважды.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>В целевом файле уже 1000 тембров.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>В целевом файле уже 999 записей параметров.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>Тембр нельзя скопировать: в целевом файле для его банка заняты все номера программ от 0 до 255.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>Тембр нельзя скопировать: ни одна запись параметров исходного файла не имеет его кодов.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>Тембр нельзя скопировать: целевой файл превысил бы 4 ГиБ.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>Тембр нельзя скопировать: в целевом файле было бы больше 32768 волн.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>Тембр нельзя скопировать: целевому файлу понадобился бы индекс заголовка сэмпла больше 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>Запись параметров тембра повреждена: элемент не указывает ни на одну волну исходного файла.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Имя тембра не может содержать управляющие символы, такие как табуляция, конец строки или escape.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>Перемещаемые тембры нужно указывать по возрастанию.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>Нет позиции %1 для перемещения.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB должен быть в диапазоне от 0 до 127</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB должен быть в диапазоне от 0 до 127</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC должен быть в диапазоне от 1 до 128</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Уже занято.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>В файле уже 999 записей параметров — больше он вместить не может. Этот тембр делит свою запись с другим тембром, и ему понадобилась бы собственная, поэтому его коды изменить нельзя.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Нечего преобразовывать.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Нечего сохранять.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>Файл слишком большой.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>Файл %1 не удаётся прочитать: %2
Ничего не скопировано.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>Файл %1 больше не является файлом тембров: %2
Ничего не скопировано.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>Файл %1 изменился после того, как библиотека его прочитала: тембр %2 больше не «%3» (%4).
Теперь библиотека показывает файл таким, какой он есть; ничего не скопировано.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>Файл сохранён, но теперь принадлежит %1: сохранить владельца файла может только сам владелец или администратор.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>метка не может быть пустой</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>метка должна быть текстом UTF-8</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>в метке не больше %1 символов</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>метка не может содержать управляющий символ</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>метка не может содержать запятую</translation>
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
        <translation>В&amp;ставить</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 из %2 байт</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>Индикатор показывает длину в МБ по 1 048 576 байт плюс 0,05 МБ.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Удаление только этого тембра освобождает %1 байт.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>Из них %1 байт — волны, которые не играет ни один тембр: их убирает первое удаление, убирающее запись параметров, поэтому они учтены в числе каждого тембра, удаление которого убирает его запись.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>Копирование добавит ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>Копирование отклонено: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>Копирование добавит %1, левый файл станет %2 — слишком большой для сохранения.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>Копирование добавит %1, правый файл станет %2 — слишком большой для сохранения.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>Копирование добавит %1, левый файл станет %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>Копирование добавит %1, правый файл станет %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Тембр не выбран.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>Выбран 1 тембр: удаление освободит %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>Выбран %Ln тембр: удаление освободит %1.</numerusform>
            <numerusform>Выбрано %Ln тембра: удаление освободит %1.</numerusform>
            <numerusform>Выбрано %Ln тембров: удаление освободит %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Неиграемые волны: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Размеры считаются в КБ по 1 024 и МБ по 1 048 576 байт. Размер файла после копирования — его точная длина; индикатор размера показывает эту длину плюс 0,05 МБ.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Неиграемые волны: волны, которые не играет ни один тембр. Первое удаление, убирающее запись параметров, убирает и их.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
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
        <translation>Тембры не выбраны.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>Выбран 1 тембр:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>Выбран %n тембр:</numerusform>
            <numerusform>Выбрано %n тембра:</numerusform>
            <numerusform>Выбрано %n тембров:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Числа копирования вычисляются не более чем для %1 файлов за раз.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>Ещё 1 тембр звучит так же</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>Так же звучит ещё %Ln тембр</numerusform>
            <numerusform>Так же звучат ещё %Ln тембра</numerusform>
            <numerusform>Так же звучат ещё %Ln тембров</numerusform>
        </translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Имя тембра</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Освободит</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Одинаковое звучание</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Add to Favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Метки...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Метки не изменены: %1</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Библиотека тембров</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Папка: введите путь и нажмите Enter или выберите её</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Папка...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Прочитать снова</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Имя тембра, имя файла или коды, например 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>Почему?</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>Копировать в левую панель</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>Копировать в правую панель</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>По одному на звучание</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Скрыть тембры, звучащие как тембр выше в списке</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Тембры библиотеки</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Ход чтения</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Тембры в списке</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Сведения о копировании</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (чтение отменено)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Звучания: %v из %m файлов</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>Папка %1: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Показать одинаково звучащие</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Показать все тембры</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>Тембров: 1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln тембр</numerusform>
            <numerusform>%Ln тембра</numerusform>
            <numerusform>%Ln тембров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 в 1 файле</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 в %Ln файле</numerusform>
            <numerusform>%1 в %Ln файлах</numerusform>
            <numerusform>%1 в %Ln файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1, показан %Ln</numerusform>
            <numerusform>%1, показано %Ln</numerusform>
            <numerusform>%1, показано %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>Файлов: 1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>Папок: 1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln папка</numerusform>
            <numerusform>%Ln папки</numerusform>
            <numerusform>%Ln папок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Не прочитано: %1</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Нечего копировать.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>Открыть файл YEP</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>Сохранить файл YEP</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Тип синтезатора:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Тип синтезатора</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Тембры слева</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Тембры справа</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>Изменения в «%1» не сохранены.<byte value="xd"/>
Сохранить их?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>Файлы тембров YEP (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Файл с таким именем уже есть.<byte value="xd"/>
Заменить его?</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Нечего экспортировать.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Экспорт выбранных тембров</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n тембр экспортирован в %1</numerusform>
            <numerusform>%n тембра экспортированы в %1</numerusform>
            <numerusform>%n тембров экспортировано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Экспорт списка тембров</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Список тембров экспортирован в %1</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Справка [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Переименовать [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Список тембров [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>Копировать [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>Удалить [Del]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Библиотека [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>Для этого не хватает памяти; обе панели остались как были.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Не удалось: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Повтор...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левый</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правый</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>%1 файл</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>Изменения в «%1» не сохранены.<byte value="xd"/>
Отказаться от них?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Нечего переименовывать.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Новое имя тембра:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Нечего копировать.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Копирование тембров...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Нечего удалять.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Удаление тембров...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>это не файл YEP для PSR-S650 или PSR-A2000, либо он повреждён</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Нельзя открыть %1: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>Файл слишком большой.
Его размер %1; %2 принимает не более %3: удалите тембры, которые освободят %4.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Нечего изменять.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>В этом файле нет тембров.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>В другом файле есть каждое звучание этого файла.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Ни один тембр этого файла не звучит как более ранний.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Открыть слева...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Открыть файл YEP в левой панели</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Открыть справа...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Открыть файл YEP в правой панели</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Сохранить активную панель в её файл</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Сохранить активную панель под выбранным именем</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Экспорт выбранных тембров...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Сохранить выбранные тембры в порядке списка как новый файл модели этой панели</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Экспорт списка тембров...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Записать тембры активной панели в CSV для электронной таблицы или в страницу HTML для печати</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Отменить последнее изменение любой из панелей</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Выбрать все тембры активной панели</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Выбрать повторы</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Выбрать тембры, звучащие как более ранний тембр файла</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Выбрать недостающие</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Выбрать тембры, звучания которых нет в другой панели</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Удалить выбранные тембры</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>Копировать в другую панель</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Копировать выбранные тембры в другую панель</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Переименовать выбранный тембр</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Коды тембра</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Изменить банк MSB, LSB и смену программы выбранного тембра</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Изменить параметры выбранного тембра</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Список тембров</translation>
    </message>
    <message>
        <source>Show the active pane&apos;s voices as text</source>
        <translation>Показать тембры активной панели текстом</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Показать, как работает редактор</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>О программе Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Показать версию и лицензию</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Библиотека тембров</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Найти тембры во всех файлах YEP папки</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Сохранить эту панель под выбранным именем (%1 для активной панели)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Преобразовать файл для другого типа синтезатора</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Тембр</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>Новый язык появится при следующем запуске Quorvan.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Библиотека</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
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

Редактор файлов тембров YEP для синтезаторов PSR-S650 и PSR-A2000.

Лицензия: GNU General Public License версии 3 или (по вашему выбору) любой более поздней версии. Программа поставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Метки...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Метки не изменены: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>Метки не изменены: ни у одного выбранного тембра нет звучания, которое можно отметить (записи параметров).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>Файл %1 — ссылка, ведущая на саму себя.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>это ссылка, ведущая на саму себя</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>Файл %1 не сохранён.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>Не удаётся составить список тембров: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Слишком большой для файла YEP: %1 байт.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Имя тембра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>Осталось символов: 1 из %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>Остался %n символ из %1</numerusform>
            <numerusform>Осталось %n символа из %1</numerusform>
            <numerusform>Осталось %n символов из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>Лишних символов: 1</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n лишний символ</numerusform>
            <numerusform>%n лишних символа</numerusform>
            <numerusform>%n лишних символов</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>«%1» (U+%2) не может входить в имя тембра: имя состоит только из символов Latin-1 (буквы вроде é, ö и ß, цифры и знаки вроде &amp; и !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>В другом файле это звучание есть как тембр %1 %2</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Метки: %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>&amp;Метки через запятую:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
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
        <translation>Банк MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>Банк LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>Номер смены программы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>Список тембров</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Список тембров</translation>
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
        <translation>Тип DSP</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Назначение джойстика ( Вверх )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Назначение джойстика ( Вниз )</translation>
    </message>
    <message>
        <source>Mono / Poly</source>
        <translation>Моно / Поли</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Поли</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Main Volume</source>
        <translation>Общая громкость</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Глубина реверберации</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Глубина хоруса</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>Глубина DSP</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Фильтр НЧ</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>Глубина LFO PMOD</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>Глубина LFO FMOD</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>Глубина LFO AMOD</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Глубина вибрато</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Скорость вибрато</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Задержка вибрато</translation>
    </message>
</context>
</TS>
