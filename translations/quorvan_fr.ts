<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Fichier source : %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Fichier cible : %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>Sonorité %1 : %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>Sonorité %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>Fichier non valide
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>La structure du fichier est endommagée : %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>Le fichier ne peut pas être lu.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>Le fichier ne peut pas être lu.
Trop gros pour un fichier YEP : %1 octets.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>Pas assez de mémoire pour ouvrir %1 (il faut environ %2 Mo).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré : %1.
Le fichier sur le disque est inchangé.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré : %1.
Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>Son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>Aucun nouveau fichier ne peut être créé dans son dossier : %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>Pas d&apos;autorisation d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>C&apos;est un lien qui mène à lui-même</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Veuillez retirer la protection en écriture.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>Le fichier a changé sur le disque depuis qu&apos;il a été lu ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>Ce fichier n&apos;a pas de sonorité %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>Il n&apos;y a pas de sonorité %1 à supprimer.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>Il n&apos;y a pas de sonorité %1 à copier.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>La sonorité %1 est indiquée deux fois.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>Le fichier cible contient déjà 1000 sonorités.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>Le fichier cible contient déjà 999 entrées de paramètres.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>La sonorité ne peut pas être copiée : dans le fichier cible, tous les numéros de programme de 0 à 255 sont pris pour sa banque.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>La sonorité ne peut pas être copiée : aucune entrée de paramètres du fichier source n&apos;a ses codes.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>La sonorité ne peut pas être copiée : le fichier cible dépasserait 4 Gio.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>La sonorité ne peut pas être copiée : le fichier cible contiendrait plus de 32768 ondes.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>La sonorité ne peut pas être copiée : le fichier cible aurait besoin d&apos;un index d&apos;en-tête d&apos;échantillon supérieur à 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>L&apos;entrée de paramètres de la sonorité est endommagée : un élément ne désigne aucune onde du fichier source.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Un nom de sonorité ne peut pas contenir de caractères de contrôle comme une tabulation, une fin de ligne ou un échappement.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>Les sonorités à déplacer doivent être indiquées dans l&apos;ordre croissant.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>Il n&apos;y a pas de place %1 où déplacer.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB doit être compris entre 0 et 127</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB doit être compris entre 0 et 127</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC doit être compris entre 1 et 128</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Déjà utilisé.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>Le fichier contient déjà 999 entrées de paramètres, le maximum possible. Cette sonorité partage son entrée avec une autre sonorité et en aurait besoin d&apos;une à elle ; ses codes ne peuvent donc pas être modifiés.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Rien à convertir.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Rien à enregistrer.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>Le fichier est trop gros.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>Le fichier %1 ne peut pas être lu : %2
Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>Le fichier %1 n&apos;est plus un fichier de sonorités : %2
Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>Le fichier %1 a changé depuis que la bibliothèque l&apos;a lu : la sonorité %2 n&apos;est plus « %3 » (%4).
La bibliothèque montre maintenant le fichier tel qu&apos;il est ; rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>Le fichier a été enregistré, mais il appartient maintenant à %1 : seul son propriétaire ou un administrateur peut conserver le propriétaire d&apos;un fichier.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>une étiquette ne peut pas être vide</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>une étiquette doit être du texte UTF-8</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>une étiquette a au plus %1 caractères</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>une étiquette ne peut pas contenir de caractère de contrôle</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>une étiquette ne peut pas contenir de virgule</translation>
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
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 sur %2 octets</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>La jauge montre la longueur en Mo de 1 048 576 octets, plus 0,05 Mo.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Supprimer cette sonorité seule libère %1 octets.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>Dont %1 octets d&apos;ondes qu&apos;aucune sonorité ne joue : la première suppression qui retire une entrée de paramètres les retire ; ils sont donc comptés dans le chiffre de chaque sonorité dont la suppression retire son entrée.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>La copie ajoute ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>La copie est refusée : %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>La copie ajoute %1, le fichier de gauche fait alors %2, trop gros pour être enregistré.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>La copie ajoute %1, le fichier de droite fait alors %2, trop gros pour être enregistré.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>La copie ajoute %1, le fichier de gauche fait alors %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>La copie ajoute %1, le fichier de droite fait alors %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Aucune sonorité sélectionnée.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>1 sonorité sélectionnée : la supprimer libère %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>%Ln sonorité sélectionnée : la supprimer libère %1.</numerusform>
            <numerusform>%Ln sonorités sélectionnées : les supprimer libère %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Ondes non jouées : %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Les tailles comptent des Ko de 1 024 et des Mo de 1 048 576 octets. La taille du fichier après la copie est sa longueur exacte ; sa jauge montre cette longueur plus 0,05 Mo.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Ondes non jouées : ondes qu&apos;aucune sonorité ne joue. La première suppression qui retire une entrée de paramètres les retire aussi.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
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
        <translation>Aucune sonorité sélectionnée.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>1 sonorité sélectionnée :</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>%n sonorité sélectionnée :</numerusform>
            <numerusform>%n sonorités sélectionnées :</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Les chiffres de la copie sont calculés pour %1 de fichiers au plus à la fois.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>1 autre sonorité a le même son</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>%Ln autre sonorité a le même son</numerusform>
            <numerusform>%Ln autres sonorités ont le même son</numerusform>
        </translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Nom de la sonorité</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Même son</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Étiquettes...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Les étiquettes n&apos;ont pas été modifiées : %1</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Bibliothèque de sonorités</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Un dossier : tapez son chemin et appuyez sur Entrée, ou choisissez-le</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Dossier...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Nom de sonorité, nom de fichier ou codes tels que 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>Pourquoi ?</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>Copier dans le volet gauche</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>Copier dans le volet droit</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>Un de chaque son</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Masquer les sonorités qui ont le son d&apos;une sonorité listée avant elles</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Sonorités de la bibliothèque</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progression de la lecture</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Sonorités listées</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Chiffres de la copie</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (lecture annulée)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Sons : %v fichiers sur %m</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>Le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Afficher le même son</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Afficher toutes les sonorités</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>1 sonorité</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln sonorité</numerusform>
            <numerusform>%Ln sonorités</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 dans 1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 dans %Ln fichier</numerusform>
            <numerusform>%1 dans %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1, %Ln affichée</numerusform>
            <numerusform>%1, %Ln affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 dossier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln dossier</numerusform>
            <numerusform>%Ln dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 illisible(s)</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Rien à copier.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>Ouvrir un fichier YEP</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>Enregistrer le fichier YEP</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Type de clavier :</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Type de clavier</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Sonorités de gauche</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Sonorités de droite</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>Les modifications de « %1 » ne sont pas enregistrées.<byte value="xd"/>
Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>Fichiers de sonorités YEP (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Un fichier de ce nom existe déjà.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Rien à exporter.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Exporter les sonorités sélectionnées</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n sonorité exportée dans %1</numerusform>
            <numerusform>%n sonorités exportées dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Exporter la liste des sonorités</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Liste des sonorités exportée dans %1</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Aide [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Renommer [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Liste des sonorités [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>Copier [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>Supprimer [Suppr]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Bibliothèque [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>Pas assez de mémoire pour cela ; les deux volets sont restés tels quels.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rétablissement...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>fichier de %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>Les modifications de « %1 » ne sont pas enregistrées.<byte value="xd"/>
Voulez-vous les abandonner ?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Rien à renommer.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Nouveau nom de la sonorité :</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Rien à copier.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Copie des sonorités...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Rien à supprimer.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Suppression des sonorités...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>ce n&apos;est pas un fichier YEP du PSR-S650 ou du PSR-A2000, ou il est endommagé</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>Le fichier est trop gros.
Il fait %1 ; le %2 accepte au plus %3 : supprimez des sonorités qui libèrent %4.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Rien à modifier.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>Ce fichier n&apos;a aucune sonorité.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>L&apos;autre fichier a chaque son de ce fichier.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Aucune sonorité de ce fichier n&apos;a le son d&apos;une sonorité précédente.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Ouvrir à gauche...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Ouvrir un fichier YEP dans le volet gauche</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Ouvrir à droite...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Ouvrir un fichier YEP dans le volet droit</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Enregistrer le volet actif dans son fichier</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Enregistrer le volet actif sous un nom de votre choix</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Exporter les sonorités sélectionnées...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Enregistrer les sonorités sélectionnées, dans l&apos;ordre de la liste, comme nouveau fichier du modèle du volet</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Exporter la liste des sonorités...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Écrire les sonorités du volet actif en CSV pour un tableur, ou en page HTML à imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Annuler la dernière modification de l&apos;un des volets</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Sélectionner toutes les sonorités du volet actif</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Sélectionner les répétitions</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Sélectionner les sonorités qui ont le son d&apos;une sonorité précédente du fichier</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Sélectionner les manquantes</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Sélectionner les sonorités dont le son manque à l&apos;autre volet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Supprimer les sonorités sélectionnées</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>Copier dans l&apos;autre volet</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Copier les sonorités sélectionnées dans l&apos;autre volet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Renommer la sonorité sélectionnée</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Codes de la sonorité</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Modifier la banque MSB, LSB et le changement de programme de la sonorité sélectionnée</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Modifier les paramètres de la sonorité sélectionnée</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Liste des sonorités</translation>
    </message>
    <message>
        <source>Show the active pane&apos;s voices as text</source>
        <translation>Afficher les sonorités du volet actif en texte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Expliquer le fonctionnement de l&apos;éditeur</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>À propos de Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Afficher la version et la licence</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Bibliothèque de sonorités</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Trouver des sonorités dans chaque fichier YEP d&apos;un dossier</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Enregistrer ce volet sous un nom de votre choix (%1 pour le volet actif)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Convertir le fichier vers l&apos;autre type de clavier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Sonorité</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>La nouvelle langue s&apos;affichera au prochain démarrage de Quorvan.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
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

Un éditeur de fichiers de sonorités YEP pour les claviers PSR-S650 et PSR-A2000.

Licence : la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure. Le programme est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Étiquettes...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Les étiquettes n&apos;ont pas été modifiées : %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>Les étiquettes n&apos;ont pas été modifiées : aucune sonorité sélectionnée n&apos;a de son à marquer (une entrée de paramètres).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>Le fichier %1 est un lien qui mène à lui-même.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>c&apos;est un lien qui mène à lui-même</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>La liste des sonorités ne peut pas être créée : %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Trop gros pour un fichier YEP : %1 octets.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Nom de la sonorité</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>1 caractère restant sur %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>%n caractère restant sur %1</numerusform>
            <numerusform>%n caractères restants sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 caractère de trop</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n caractère de trop</numerusform>
            <numerusform>%n caractères de trop</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>« %1 » (U+%2) ne peut pas figurer dans un nom de sonorité : un nom ne contient que des caractères Latin-1 (lettres comme é, ö et ß, chiffres et signes comme &amp; et !).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>L&apos;autre fichier a ce son comme sonorité %1 %2</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Étiquettes : %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>É&amp;tiquettes, séparées par des virgules :</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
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
        <translation>Banque MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>Banque LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>N° de changement de programme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>Liste des sonorités</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Liste des sonorités</translation>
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
        <translation>Type de DSP</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Affectation du joystick ( Haut )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Affectation du joystick ( Bas )</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Main Volume</source>
        <translation>Volume principal</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Profondeur de réverbération</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Profondeur de chorus</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>Profondeur DSP</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Filtre passe-bas</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>Profondeur LFO PMOD</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>Profondeur LFO FMOD</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>Profondeur LFO AMOD</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Profondeur du vibrato</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Vitesse du vibrato</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Retard du vibrato</translation>
    </message>
</context>
</TS>
