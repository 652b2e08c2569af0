<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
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
        <translation>Arquivo de origem: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Arquivo de destino: %1</translation>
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
        <translation>Arquivo inválido
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>A estrutura do arquivo está danificada: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>Não é possível ler o arquivo.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>Não é possível ler o arquivo.
Grande demais para um arquivo YEP: %1 bytes.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>Memória insuficiente para abrir %1 (precisa de cerca de %2 MB).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>Não foi possível salvar o arquivo: %1.
O arquivo no disco não foi alterado.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>Não foi possível salvar o arquivo: %1.
Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>A pasta dele não existe</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>Não é possível criar um arquivo novo na pasta dele: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>Sem permissão para gravar em %1.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>É um link que leva a si mesmo</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Remova a proteção contra gravação, por favor.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>O arquivo mudou no disco desde que foi lido; nada foi gravado.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>Este arquivo não tem a voz %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>Não há voz %1 para excluir.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>Não há voz %1 para copiar.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>A voz %1 foi indicada duas vezes.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>O arquivo de destino já contém 1000 vozes.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>O arquivo de destino já contém 999 entradas de parâmetros.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>Não é possível copiar a voz: no arquivo de destino, todos os números de programa de 0 a 255 do banco dela estão ocupados.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>Não é possível copiar a voz: nenhuma entrada de parâmetros do arquivo de origem tem os códigos dela.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>Não é possível copiar a voz: o arquivo de destino passaria de 4 GiB.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>Não é possível copiar a voz: o arquivo de destino teria mais de 32768 ondas.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>Não é possível copiar a voz: o arquivo de destino precisaria de um índice de cabeçalho de amostra acima de 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>A entrada de parâmetros da voz está danificada: um item não indica nenhuma onda do arquivo de origem.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Um nome de voz não pode conter caracteres de controle como tabulação, fim de linha ou escape.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>As vozes a mover devem ser indicadas em ordem crescente.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>Não há posição %1 para onde mover.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB deve estar entre 0 e 127</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB deve estar entre 0 e 127</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC deve estar entre 1 e 128</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Já em uso.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>O arquivo já contém 999 entradas de parâmetros, o máximo possível. Esta voz compartilha a entrada com outra voz e precisaria de uma própria, por isso os códigos dela não podem ser alterados.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Nada para converter.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Nada para salvar.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>O arquivo é grande demais.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>Não é possível ler o arquivo %1: %2
Nada foi copiado.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>O arquivo %1 não é mais um arquivo de vozes: %2
Nada foi copiado.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>O arquivo %1 mudou desde que a biblioteca o leu: a voz %2 não é mais &quot;%3&quot; (%4).
A biblioteca agora mostra o arquivo como ele está; nada foi copiado.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>O arquivo foi salvo, mas agora pertence a %1: só o dono ou um administrador pode manter o dono de um arquivo.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>uma etiqueta não pode ser vazia</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>uma etiqueta deve ser texto UTF-8</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>uma etiqueta tem no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>uma etiqueta não pode conter um caractere de controle</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>uma etiqueta não pode conter uma vírgula</translation>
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
        <translation>O medidor mostra o tamanho em MB de 1.048.576 bytes, mais 0,05 MB.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Excluir só esta voz libera %1 bytes.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>Destes, %1 bytes são ondas que nenhuma voz toca: a primeira exclusão que remove uma entrada de parâmetros as remove, por isso elas contam no número de cada voz cuja exclusão remove a entrada dela.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>Copiar adiciona ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>Copiar é recusado: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>Copiar adiciona %1, o arquivo da esquerda fica com %2, grande demais para salvar.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>Copiar adiciona %1, o arquivo da direita fica com %2, grande demais para salvar.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>Copiar adiciona %1, o arquivo da esquerda fica com %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>Copiar adiciona %1, o arquivo da direita fica com %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Nenhuma voz selecionada.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>1 voz selecionada: excluí-la libera %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>%Ln voz selecionada: excluí-la libera %1.</numerusform>
            <numerusform>%Ln vozes selecionadas: excluí-las libera %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Ondas não tocadas: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Os tamanhos contam KB de 1.024 e MB de 1.048.576 bytes. O tamanho do arquivo depois da cópia é o tamanho exato dele; o medidor de tamanho mostra esse tamanho mais 0,05 MB.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Ondas não tocadas: ondas que nenhuma voz toca. A primeira exclusão que remove uma entrada de parâmetros também as remove.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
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
    <name>quorvan::ui::LibraryFigures</name>
    <message>
        <source>No voice selected.</source>
        <translation>Nenhuma voz selecionada.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>1 voz selecionada:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>%n voz selecionada:</numerusform>
            <numerusform>%n vozes selecionadas:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Os números da cópia são calculados para até %1 de arquivos de uma vez.</translation>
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
        <translation>Mais 1 voz soa igual</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>Mais %Ln voz soa igual</numerusform>
            <numerusform>Mais %Ln vozes soam igual</numerusform>
        </translation>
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
        <source>Add to Favourites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiquetas...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>As etiquetas não foram alteradas: %1</translation>
    </message>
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
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln voz</numerusform>
            <numerusform>%Ln vozes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 em 1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 em %Ln arquivo</numerusform>
            <numerusform>%1 em %Ln arquivos</numerusform>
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
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 pasta</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln pasta</numerusform>
            <numerusform>%Ln pastas</numerusform>
        </translation>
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
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em “%1”?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>As alterações em “%1” não foram salvas.<byte value="xd"/>
Deseja salvá-las?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>Arquivos de vozes YEP (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Já existe um arquivo com este nome.<byte value="xd"/>
Deseja substituí-lo?</translation>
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
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>As alterações em “%1” não foram salvas.<byte value="xd"/>
Deseja descartá-las?</translation>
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
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Salvar as vozes selecionadas, na ordem da lista, como um novo arquivo do modelo do painel</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Exportar a lista de vozes...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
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
        <source>Show the active pane&apos;s voices as text</source>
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
    <message>
        <source>Remove from Favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiquetas...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>As etiquetas não foram alteradas: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>As etiquetas não foram alteradas: nenhuma voz selecionada tem um som para marcar (uma entrada de parâmetros).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>O arquivo %1 é um link que leva a si mesmo.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>é um link que leva a si mesmo</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 não foi salvo.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>Não é possível criar a lista de vozes: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Grande demais para um arquivo YEP: %1 bytes.</translation>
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
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>Resta %n de %1 caracteres</numerusform>
            <numerusform>Restam %n de %1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 caractere a mais</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n caractere a mais</numerusform>
            <numerusform>%n caracteres a mais</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>“%1” (U+%2) não pode fazer parte de um nome de voz: um nome só contém caracteres Latin-1 (letras como é, ö e ß, dígitos e sinais como &amp; e !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>O outro arquivo tem este som como a voz %1 %2</translation>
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
        <translation>&amp;Etiquetas, separadas por vírgulas:</translation>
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
    <message>
        <source>Main Volume</source>
        <translation>Volume principal</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Profundidade de reverb</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Profundidade de chorus</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>Profundidade de DSP</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Filtro passa-baixa</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>Profundidade LFO PMOD</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>Profundidade LFO FMOD</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>Profundidade LFO AMOD</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Profundidade do vibrato</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Velocidade do vibrato</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Atraso do vibrato</translation>
    </message>
</context>
</TS>
