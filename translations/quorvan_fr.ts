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
        <translation>Un fichier de ce nom existe déjà.</translation>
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
</context>
</TS>
