<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../about/aboutdialog.cpp" line="+90"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../../frame/application.cpp" line="+84"/>
        <source>Penwhirl cannot start. %1
</source>
        <translation>Penwhirl ne peut pas démarrer. %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penwhirl keeps private files there because this session has no runtime folder (XDG_RUNTIME_DIR is not set). </source>
        <translation>Penwhirl y garde des fichiers privés, car cette session n’a pas de dossier d’exécution (XDG_RUNTIME_DIR n’est pas défini). </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please ask the administrator to remove that folder, or log out and log in again.</source>
        <translation>Demandez à l’administrateur d’enlever ce dossier, ou fermez la session puis rouvrez-la.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl is already open, but it could not open %1.
Use File &gt; Open in the Penwhirl window to open it there.</source>
        <translation>Penwhirl est déjà ouvert, mais il n’a pas pu ouvrir %1.
Utilise Fichier &gt; Ouvrir dans la fenêtre de Penwhirl pour l’ouvrir là.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Un traitement de texte facile à utiliser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents to open (.rtf or .txt).</source>
        <translation>Documents à ouvrir (.rtf ou .txt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the teacher&apos;s password of this computer (as root, or as a member of the group allowed to write it), asking for it twice.</source>
        <translation>Définit le mot de passe de l&apos;enseignant de cet ordinateur (en tant que root, ou membre du groupe autorisé à l&apos;écrire), en le demandant deux fois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asks for a password twice and prints the form in which it is stored, for copying to other computers.</source>
        <translation>Demande un mot de passe deux fois et affiche la forme sous laquelle il est enregistré, à copier sur d&apos;autres ordinateurs.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--set-password and --password-hash are used alone.</source>
        <translation>--set-password et --password-hash s&apos;utilisent seuls.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../platform/atomicfile.cpp" line="+27"/>
        <source>The disk may be full.</source>
        <translation>Le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>BigButton</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="+298"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+57"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-7"/>
        <source>Stop Reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="-121"/>
        <source>New Document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Document</source>
        <translation>Ouvrir un document</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Document</source>
        <translation>Enregistrer un document</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font Style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet Points</source>
        <translation>Puces</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word Bank</source>
        <translation>Banque de mots</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left Justify</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Full Justification</source>
        <translation>Justifier</translation>
    </message>
</context>
<context>
    <name>CHECKSPELLINGDLG</name>
    <message>
        <location filename="../spelling/CHECKSPELLINGDLG.ui" line="+6"/>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Change:</source>
        <translation>Changer :</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;uggestions:</source>
        <translation>S&amp;uggestions :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sa&amp;y</source>
        <translation>&amp;Dire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word chosen in the list (with Shift: say the sentence)</source>
        <translation>Dire le mot choisi dans la liste (avec Maj : dire la phrase)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word</source>
        <translation>Dire le mot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say Sen&amp;tence</source>
        <translation>Dire la &amp;phrase</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the sentence with the word in it</source>
        <translation>Dire la phrase où se trouve le mot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Change</source>
        <translation>&amp;Changer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add Word</source>
        <translation>&amp;Ajouter le mot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Change A&amp;ll</source>
        <translation>Changer &amp;tout</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ignore this word everywhere</source>
        <translation>Ignorer ce mot partout</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ignore All</source>
        <translation>Ignorer tout</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Suggest</source>
        <translation>Propo&amp;ser</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add &amp;words to:</source>
        <translation>Ajouter les &amp;mots à :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dictio&amp;naries...</source>
        <translation>Dictionnai&amp;res...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help...</source>
        <translation>Aid&amp;e...</translation>
    </message>
</context>
<context>
    <name>CheckSpelling</name>
    <message>
        <location filename="../../platform/spellengine/engine/checksession.cpp" line="+37"/>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The spelling check is finished.</source>
        <translation>La vérification de l’orthographe est terminée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word in the Change box may be spelt wrong. It is marked in your writing.

Pick the right word from the list and press Change. Change All changes it everywhere.
Ignore leaves the word as it is. The second Ignore button leaves it everywhere.
Add Word puts the word in your own word list, so it counts as right from now on.
You can also type the word yourself in the Change box and press Suggest for ideas.
Undo takes back the last change.</source>
        <translation>Le mot dans la case Changer est peut-être mal écrit. Il est marqué dans ton texte.

Choisis le bon mot dans la liste et appuie sur Changer. Changer tout le change partout.
Ignorer laisse le mot comme il est. Le deuxième bouton Ignorer le laisse partout.
Ajouter le mot met le mot dans ta liste de mots, et il compte comme juste à partir de maintenant.
Tu peux aussi écrire le mot toi-même dans la case Changer et appuyer sur Proposer pour avoir des idées.
Annuler enlève le dernier changement.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Doubled word:</source>
        <translation>Mot en double :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change:</source>
        <translation>Changer :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(delete)</source>
        <translation>(effacer)</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>The word &quot;%1&quot; could not be saved in your word list %2. %3

It counts as right until Penwhirl closes. Ask a grown-up to check the folder %4.</source>
        <translation>Le mot « %1 » n’a pas pu être gardé dans ta liste de mots %2. %3

Il compte comme juste jusqu’à la fermeture de Penwhirl. Demande à un adulte de regarder le dossier %4.</translation>
    </message>
</context>
<context>
    <name>ClipArtDialog</name>
    <message>
        <location filename="../../platform/clipart/clipartdialog.cpp" line="+66"/>
        <location line="+255"/>
        <source>Clip Art</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Find a picture</source>
        <translation>Chercher un dessin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture groups</source>
        <translation>Groupes de dessins</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+102"/>
        <source>More pictures...</source>
        <translation>Plus de dessins...</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>All the pictures of the collection (asks for the teacher&apos;s password)</source>
        <translation>Tous les dessins de la collection (demande le mot de passe de l’enseignant)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Children&apos;s pictures</source>
        <translation>Dessins pour enfants</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>There are no pictures of &quot;%1&quot;. Try another word.</source>
        <translation>Il n&apos;y a pas d&apos;images de « %1 ». Essaie un autre mot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no pictures of &quot;%1&quot;. Did you mean:</source>
        <translation>Il n&apos;y a pas d&apos;images de « %1 ». Voulais-tu dire :</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <location filename="../../document/datetime/datetimedialog.cpp" line="+53"/>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date and time formats</source>
        <translation>Façons d’écrire la date et l’heure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Dictionaries</name>
    <message>
        <location filename="../../platform/spellengine/engine/dictionariesdialog.cpp" line="+23"/>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word Lists (*.txt)|*.txt|All Files|*</source>
        <translation>Listes de mots (*.txt)|*.txt|Tous les fichiers|*</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your own word lists hold words that the spelling check should know, like names of people and pets.

Pick a list under Files, type a word and press Add Word. Choose &quot;Change to other word&quot; to have a word changed every time, for example a slip you often make.</source>
        <translation>Tes listes de mots gardent les mots que la vérification doit connaître, comme les noms des gens et des animaux.

Choisis une liste sous Fichiers, écris un mot et appuie sur Ajouter le mot. Choisis « Changer pour un autre mot » pour qu’un mot soit changé à chaque fois, par exemple une faute que tu fais souvent.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Count as spelt right</source>
        <translation>Compter comme juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to other word</source>
        <translation>Changer pour un autre mot</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The word list %1 could not be saved. %2

Your words are kept until Penwhirl closes. Ask a grown-up to check the folder %3.</source>
        <translation>La liste de mots %1 n’a pas pu être enregistrée. %2

Tes mots sont gardés jusqu’à la fermeture de Penwhirl. Demande à un adulte de regarder le dossier %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That word cannot be kept in a word list.</source>
        <translation>Ce mot ne peut pas être gardé dans une liste de mots.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import Words</source>
        <translation>Importer des mots</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>The file %1 could not be read. %2</source>
        <translation>Le fichier %1 n’a pas pu être lu. %2</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Export Words</source>
        <translation>Exporter des mots</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words could not be saved to %1. %2</source>
        <translation>Les mots n’ont pas pu être enregistrés dans %1. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There is already a file called %1.</source>
        <translation>Il y a déjà un fichier qui s’appelle %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be made. %2</source>
        <translation>Le fichier %1 n’a pas pu être créé. %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>New Dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Type a name for the new word list, or press Browse to choose where it goes.</source>
        <translation>Écris un nom pour la nouvelle liste de mots, ou appuie sur Parcourir pour choisir où elle va.</translation>
    </message>
    <message>
        <location filename="../../platform/spellengine/engine/lexicon.cpp" line="+72"/>
        <source>English (British)</source>
        <translation>Anglais (britannique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../../document/documentfile.cpp" line="+40"/>
        <source>&apos;%1&apos; has not been saved.
Do you wish to save this document?</source>
        <translation>« %1 » n’a pas été enregistré.
Veux-tu enregistrer ce document ?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&apos;%1&apos; is not a document that Penwhirl can open.
Penwhirl opens stories saved as RTF or plain text files.</source>
        <translation>« %1 » n’est pas un document que Penwhirl peut ouvrir.
Penwhirl ouvre les histoires enregistrées en fichiers RTF ou texte.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&apos;%1&apos; is a folder, not a document.
To open a story from it, choose File &gt; Open and pick the story there.</source>
        <translation>« %1 » est un dossier, pas un document.
Pour ouvrir une histoire qui s’y trouve, choisis Fichier &gt; Ouvrir et choisis l’histoire dans ce dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Penwhirl cannot find &apos;%1&apos; in %2.
It may have been moved, renamed or deleted.</source>
        <translation>Penwhirl ne trouve pas « %1 » dans %2.
Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Penwhirl may not read &apos;%1&apos; in %2.
Ask your teacher to let you open it.</source>
        <translation>Penwhirl n’a pas le droit de lire « %1 » dans %2.
Demande à ton enseignant de te laisser l’ouvrir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is too large for Penwhirl to open: it is larger than %2 MB, the most a story can be.</source>
        <translation>« %1 » est trop gros pour que Penwhirl l’ouvre : il fait plus de %2 Mo, le maximum pour une histoire.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Penwhirl could not open &apos;%1&apos; in %2.
%3</source>
        <translation>Penwhirl n’a pas pu ouvrir « %1 » dans %2.
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; could not be saved in %2.
%3
Your work is still here. Try Save As to keep it somewhere else.</source>
        <translation>« %1 » n’a pas pu être enregistré dans %2.
%3
Ton travail est toujours là. Essaie Enregistrer sous pour le garder ailleurs.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&apos;%1&apos; was made in another program. It has %2, which Penwhirl cannot keep.
If you save it here, they will be gone from the file.
To keep them, choose No and use Save As to give your work a new name.

Save it anyway?</source>
        <translation>« %1 » a été fait dans un autre programme. Il contient %2, que Penwhirl ne peut pas garder.
Si tu l&apos;enregistres ici, ils disparaîtront du fichier.
Pour les garder, choisis Non et utilise Enregistrer sous pour donner un nouveau nom à ton travail.

L&apos;enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>DocumentFileIo</name>
    <message>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+78"/>
        <source>The file is larger than %1 MB, the most a story can be.</source>
        <translation>Le fichier fait plus de %1 Mo, le maximum pour une histoire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a document.</source>
        <translation>Le fichier n’est pas un document.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <location filename="../../document/documentpage.cpp" line="+39"/>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scroll the story</source>
        <translation>Faire défiler l’histoire</translation>
    </message>
</context>
<context>
    <name>DocumentRecovery</name>
    <message>
        <location filename="../../frame/recovery.cpp" line="+24"/>
        <source>The word bank</source>
        <translation>La banque de mots</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>    %1 (last changed %2)</source>
        <translation>    %1 (dernier changement : %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
        from %1</source>
        <translation>
        de %1</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>

Some kept work could not be read and can&apos;t be opened (%1).</source>
        <translation>

Une partie du travail gardé n’a pas pu être lue et ne peut pas être ouverte (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no unsaved work to recover.</source>
        <translation>Il n’y a pas de travail non enregistré à récupérer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Penwhirl has kept this work that was never saved:</source>
        <translation>Penwhirl a gardé ce travail qui n’a jamais été enregistré :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl was closed before some work was saved. It has kept a copy of:</source>
        <translation>Penwhirl a été fermé avant qu’un travail soit enregistré. Il a gardé une copie de :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Do you want to open it again now?
If you choose No, it is kept for a week: use File &gt; Recover Unsaved Work... to open it later.</source>
        <translation>

Veux-tu le rouvrir maintenant ?
Si tu choisis Non, il est gardé une semaine : utilise Fichier &gt; Récupérer le travail non enregistré... pour l’ouvrir plus tard.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Penwhirl could not read the kept copy of %1.</source>
        <translation>Penwhirl n’a pas pu lire la copie gardée de %1.</translation>
    </message>
</context>
<context>
    <name>DocumentStatusBar</name>
    <message>
        <location filename="../../document/statusbar.cpp" line="+56"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Typing mode</source>
        <translation>Mode de frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>OVR</source>
        <translation>OVR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typing replaces letters (press Insert to change)</source>
        <translation>La frappe remplace les lettres (appuie sur Inser pour changer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typing adds letters (press Insert to change)</source>
        <translation>La frappe ajoute des lettres (appuie sur Inser pour changer)</translation>
    </message>
</context>
<context>
    <name>DocumentTable</name>
    <message>
        <location filename="../../frame/documenttable.cpp" line="+22"/>
        <source>You cannot have more than eight documents open at once.
You need to close an open document first.</source>
        <translation>Tu ne peux pas avoir plus de huit documents ouverts en même temps.
Ferme d’abord un document.</translation>
    </message>
</context>
<context>
    <name>DocumentToolbar</name>
    <message>
        <location filename="../../document/toolbar.cpp" line="+93"/>
        <source>Toolbar, second row</source>
        <translation>Barre d’outils, deuxième ligne</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+7"/>
        <source>More Buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>mixed</source>
        <translation>mélangé</translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-232"/>
        <source>Document text</source>
        <translation>Texte du document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Reading aloud. Press F5 to stop.</source>
        <translation>Lecture à voix haute. Appuie sur F5 pour arrêter.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stopped reading.</source>
        <translation>Lecture arrêtée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A picture.</source>
        <translation>Une image.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture of %1.</source>
        <translation>Image de %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No loudspeaker: the words light up without sound.</source>
        <translation>Pas de haut-parleur : les mots s’allument sans son.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so it lights up the words without saying them. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Penwhirl ne trouve pas de haut-parleur, alors il allume les mots sans les dire. Vérifie que le son est activé et que les haut-parleurs ou le casque sont branchés.</translation>
    </message>
</context>
<context>
    <name>EDITLEXDLG</name>
    <message>
        <location filename="../spelling/EDITLEXDLG.ui" line="+6"/>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Words:</source>
        <translation>&amp;Mots :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Words in the dictionary</source>
        <translation>Mots du dictionnaire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;ction:</source>
        <translation>A&amp;ction :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>O&amp;ther word:</source>
        <translation>Au&amp;tre mot :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Word</source>
        <translation>&amp;Ajouter le mot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Supprimer le mot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;mport...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>F&amp;iles:</source>
        <translation>F&amp;ichiers :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add &amp;File</source>
        <translation>Ajouter un &amp;fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New File...</source>
        <translation>&amp;Nouveau fichier...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Remove File</source>
        <translation>&amp;Retirer le fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cl&amp;ose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
<context>
    <name>FileLocations</name>
    <message>
        <location filename="../../services/filelocations.cpp" line="+17"/>
        <source>Open Document</source>
        <translation>Ouvrir un document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Document</source>
        <translation>Enregistrer un document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Word Bank</source>
        <translation>Ouvrir une banque de mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Word Bank</source>
        <translation>Banque de mots de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Word Bank</source>
        <translation>Enregistrer une banque de mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>An invalid folder ID was specified</source>
        <translation>Un numéro de dossier non valable a été donné</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <location filename="../../platform/commondialog/filenamedialog.cpp" line="+59"/>
        <source>A name cannot have / in it. Please take it out.</source>
        <translation>Un nom ne peut pas avoir de /. Enlève-la, s’il te plaît.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This name is too long. Please make it shorter.</source>
        <translation>Ce nom est trop long. Raccourcis-le, s’il te plaît.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../aids/find/finddialog.cpp" line="+21"/>
        <source>The text you entered was not found.</source>
        <translation>Le texte que tu as écrit n’a pas été trouvé.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Find &amp; Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fin&amp;d:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;place with:</source>
        <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match &amp;Whole Word</source>
        <translation>Mot &amp;entier seulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>Rempla&amp;cer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FolderBrowserDialog</name>
    <message>
        <location filename="../../options/folderbrowserdialog.cpp" line="+27"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Navigate to the required directory folder
then click on the OK button.</source>
        <translation>Va jusqu’au dossier que tu veux
puis clique sur le bouton OK.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>You cannot select this folder.</source>
        <translation>Tu ne peux pas choisir ce dossier.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <location filename="../../platform/foldertree/foldertree.cpp" line="+31"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <location filename="../../platform/commondialog/fontdialog.cpp" line="+83"/>
        <location line="+17"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+25"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+28"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+31"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+34"/>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+20"/>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Dark %1</source>
        <comment>a colour: Dark Blue</comment>
        <translation>%1 foncé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light %1</source>
        <comment>a colour: Light Blue</comment>
        <translation>%1 clair</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font styles</source>
        <translation>Styles de police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;kethrough</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+287"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>More colours...</source>
        <translation>Plus de couleurs...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
</context>
<context>
    <name>InsertPicture</name>
    <message>
        <location filename="../../document/pictures/insertpicture.cpp" line="+74"/>
        <location line="+8"/>
        <source>Clipart not installed</source>
        <translation>Il n’y a pas de dessins sur cet ordinateur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Picture of %1 put in the story.</source>
        <translation>Image de %1 mise dans l&apos;histoire.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../frame/mainframe.cpp" line="+71"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message numerus="yes">
        <location line="+502"/>
        <source>%1.
%2 was not opened. Close the dialog box, then open it again.</source>
        <translation>
            <numerusform>%1.
%2 n’a pas été ouvert. Ferme la boîte de dialogue, puis ouvre-le de nouveau.</numerusform>
            <numerusform>%1.
%2 n’ont pas été ouverts. Ferme la boîte de dialogue, puis ouvre-les de nouveau.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="+113"/>
        <location filename="../../document/documentactions.cpp" line="+10"/>
        <location filename="../../frame/mainframe.cpp" line="-435"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+2"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../frame/mainframe.cpp" line="+3"/>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MenuCommand</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-12"/>
        <location filename="../../document/documentactions.cpp" line="-143"/>
        <location filename="../../frame/mainframe.cpp" line="-13"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Word...</source>
        <translation>&amp;Ajouter un mot...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Supprimer le mot</translation>
    </message>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-30"/>
        <source>Stop Re&amp;ading</source>
        <translation>&amp;Arrêter la lecture</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+66"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Lire à voix haute</translation>
    </message>
    <message>
        <location line="-57"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export File...</source>
        <translation>E&amp;xporter le fichier...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Recover Unsaved Work...</source>
        <translation>&amp;Récupérer le travail non enregistré...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find &amp;&amp; Replace...</source>
        <translation>Rec&amp;hercher et remplacer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Date &amp;&amp; Time...</source>
        <translation>&amp;Date et heure...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Picture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clipart...</source>
        <translation>Dessi&amp;ns...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Font Style...</source>
        <translation>&amp;Style de police...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bullet Points</source>
        <translation>&amp;Puces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paragraph...</source>
        <translation>P&amp;aragraphe...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check &amp;Spelling...</source>
        <translation>&amp;Vérifier l’orthographe...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word &amp;Count...</source>
        <translation>&amp;Compter les mots...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word &amp;Bank</source>
        <translation>&amp;Banque de mots</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View &amp;Ruler</source>
        <translation>Afficher la &amp;règle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Speak as You &amp;Type</source>
        <translation>&amp;Dire en tapant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Word &amp;Prediction</source>
        <translation>&amp;Prédire les mots</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left Justify</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Justification</source>
        <translation>Justifier</translation>
    </message>
</context>
<context>
    <name>NEWLEXDLG</name>
    <message>
        <location filename="../spelling/NEWLEXDLG.ui" line="+6"/>
        <source>New Dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File Name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OPTIONSDLG</name>
    <message>
        <location filename="../spelling/OPTIONSDLG.ui" line="+6"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ignore &amp;capitalized words (e.g., Canada)</source>
        <translation>Ignorer les mots avec une &amp;majuscule (ex. : Paris)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore &amp;all-caps words (e.g., ASAP)</source>
        <translation>Ignorer les mots tout en m&amp;ajuscules (ex. : ONU)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;gnore words with &amp;numbers (e.g., Win95)</source>
        <translation>Ignorer les mots avec des &amp;chiffres (ex. : Win95)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore words with mi&amp;xed case (e.g., SuperBase)</source>
        <translation>Ignorer les mots avec des majuscules mélan&amp;gées (ex. : SuperBase)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Ignore domain names (e.g., www.example.org)</source>
        <translation>Ignorer les adresses &amp;internet (ex. : www.example.org)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Report &amp;doubled words (e.g., the the)</source>
        <translation>Signaler les mots en &amp;double (ex. : le le)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cas&amp;e sensitive</source>
        <translation>Respecter majuscules et minusc&amp;ules</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Phonetic suggestions</source>
        <translation>Suggestions selon le &amp;son</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Typographical suggestions</source>
        <translation>Suggestions pour les &amp;fautes de frappe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Suggest sp&amp;lit words</source>
        <translation>Proposer de &amp;séparer les mots</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;uto correct</source>
        <translation>Co&amp;rriger tout seul</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mai&amp;n Dictionary language:</source>
        <translation>Langue du dictionnaire &amp;principal :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fast but less accurate</source>
        <translation>Rapi&amp;de mais moins précis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Moderately fast and accurate</source>
        <translation>Assez rapide et pré&amp;cis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slo&amp;w but accurate</source>
        <translation>&amp;Lent mais précis</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../../options/optionsdialog.cpp" line="+48"/>
        <source>Ignore Capitalised words</source>
        <translation>Ignorer les mots avec une majuscule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore All CAPS words</source>
        <translation>Ignorer les mots en MAJUSCULES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with numbers</source>
        <translation>Ignorer les mots avec des chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with mixed case</source>
        <translation>Ignorer les mots avec des majuscules mélangées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore domain names</source>
        <translation>Ignorer les adresses internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Case sensitive</source>
        <translation>Respecter majuscules et minuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto correct</source>
        <translation>Corriger tout seul</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Appearance</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File Locations</source>
        <translation>&amp;Dossiers des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spelling</source>
        <translation>&amp;Orthographe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default Font:</source>
        <translation>Police de départ :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default font</source>
        <translation>Police de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default font size</source>
        <translation>Taille de la police de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximise Document Window</source>
        <translation>Fenêtre du document en grand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Big Buttons and Large Text</source>
        <translation>Gros boutons et grand texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s colours</source>
        <translation>Les couleurs de l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: black on white</source>
        <translation>Contraste élevé : noir sur blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: yellow on black</source>
        <translation>Contraste élevé : jaune sur noir</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File locations</source>
        <translation>Dossiers des fichiers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The spelling checker is not installed, so its options cannot be changed.</source>
        <translation>Le correcteur d’orthographe n’est pas installé, ses options ne peuvent donc pas être changées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Main Dictionary:</source>
        <translation>Dictionnaire principal :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s language</source>
        <translation>La langue de l’ordinateur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check words in the wrong place (there, their, they&apos;re...)</source>
        <translation>Vérifier les mots anglais mal placés (there, their, they’re...)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speak as You Type says a misspelt word:</source>
        <translation>Dire en tapant dit un mot mal écrit :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>letter by letter</source>
        <translation>lettre par lettre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a short sound</source>
        <translation>après un petit son</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm New Password:</source>
        <translation>Répétez le mot de passe :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A password has 6 to 12 letters from A to Z: no digits, spaces or other signs. Capital and small letters count the same.</source>
        <translation>Un mot de passe a de 6 à 12 lettres de A à Z : ni chiffres, ni espaces, ni autres signes. Les majuscules et les minuscules comptent pareil.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Change Password</source>
        <translation>&amp;Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>To change your password click on the Change Password button.</source>
        <translation>Pour changer votre mot de passe, cliquez sur le bouton Changer le mot de passe.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>English (British)</source>
        <translation>Anglais (britannique)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Enter your new password in the two fields below.
If you leave the fields blank then the default password will be used.</source>
        <translation>Tapez votre nouveau mot de passe dans les deux cases ci-dessous.
Si vous les laissez vides, le mot de passe d’origine sera utilisé.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A password can have only the letters A to Z, and it needs at least six of them.
Digits, spaces and other signs were left out. Please type the password again.</source>
        <translation>Un mot de passe ne peut avoir que les lettres de A à Z, et il lui en faut au moins six.
Les chiffres, les espaces et les autres signes ont été enlevés. Tapez de nouveau le mot de passe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password must be at least six characters long.</source>
        <translation>Le mot de passe doit avoir au moins six lettres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords do not match.
Please enter the password again.</source>
        <translation>Les mots de passe ne sont pas les mêmes.
Tapez de nouveau le mot de passe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Both boxes are empty, so the options will open again with the default password, which anyone who reads Penwhirl&apos;s README (%1) knows.
Do you want to use the default password?</source>
        <translation>Les deux cases sont vides : les options s&apos;ouvriront de nouveau avec le mot de passe par défaut, que connaît quiconque lit le README de Penwhirl (%1).
Voulez-vous utiliser le mot de passe par défaut ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new password could not be saved, so the old password still applies.
The administrator can let teachers change the password: see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %1.</source>
        <translation>Le nouveau mot de passe n&apos;a pas pu être enregistré : l&apos;ancien reste valable.
L&apos;administrateur peut permettre aux enseignants de changer le mot de passe : voir « Letting teachers change the options password » dans le README de Penwhirl, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The default password has been set.</source>
        <translation>Le mot de passe d’origine a été remis.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font name is too long to be saved.
Please choose a font from the list.</source>
        <translation>Le nom de la police est trop long pour être enregistré.
Choisissez une police dans la liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font size must be a number of points from %1 to %2, such as 12pt.</source>
        <translation>La taille de la police doit être un nombre de points de %1 à %2, comme 12pt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The location of &quot;%1&quot; is too long to be saved.
Please choose a folder with a shorter path.</source>
        <translation>Le chemin du dossier de « %1 » est trop long pour être enregistré.
Choisissez un dossier avec un chemin plus court.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Penwhirl will use %1 the next time it starts.</source>
        <translation>Penwhirl utilisera cette langue au prochain démarrage : %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your options could not be saved, so the ones saved before still apply.
Please ask the administrator to check that your settings file can be written.</source>
        <translation>Vos options n’ont pas pu être enregistrées, celles d’avant restent donc valables.
Demandez à l’administrateur de vérifier que votre fichier de réglages peut être écrit.</translation>
    </message>
    <message>
        <location filename="../../options/optionsdialog.h" line="+28"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../options/passwordbox.cpp" line="+104"/>
        <source>A password can have only the letters A to Z, so a space was left out.</source>
        <translation>Un mot de passe ne peut avoir que les lettres de A à Z, alors un espace a été enlevé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A password can have only the letters A to Z, so spaces were left out.</source>
        <translation>Un mot de passe ne peut avoir que les lettres de A à Z, alors les espaces ont été enlevés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have only the letters A to Z, so &quot;%1&quot; was left out.</source>
        <translation>Un mot de passe ne peut avoir que les lettres de A à Z, alors « %1 » a été enlevé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have at most %1 letters, so &quot;%2&quot; was left out.</source>
        <translation>Un mot de passe peut avoir au plus %1 lettres, alors « %2 » a été enlevé.</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <location filename="../../frame/passwordcommand.cpp" line="+65"/>
        <source>No password was typed. To go back to the default password, delete the Password line of %1 (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>Aucun mot de passe n&apos;a été saisi. Pour revenir au mot de passe par défaut, supprimez la ligne Password de %1 (voir « The teacher&apos;s password » dans le README de Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A password can have only the letters A to Z: no digits, spaces or other signs.</source>
        <translation>Un mot de passe ne peut avoir que les lettres A à Z : ni chiffres, ni espaces, ni autres signes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password has %1 to %2 letters.</source>
        <translation>Un mot de passe a de %1 à %2 lettres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>penwhirl: You may not change the teacher&apos;s password in %1. Run this as root (sudo penwhirl --set-password), or as a member of the group allowed to write it (see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>penwhirl : Vous ne pouvez pas changer le mot de passe de l&apos;enseignant dans %1. Lancez ceci en tant que root (sudo penwhirl --set-password), ou en tant que membre du groupe autorisé à l&apos;écrire (voir « Letting teachers change the options password » dans le README de Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New teacher&apos;s password: </source>
        <translation>Nouveau mot de passe de l&apos;enseignant : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The same password again: </source>
        <translation>Le même mot de passe à nouveau : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>penwhirl: Nothing was changed.</source>
        <translation>penwhirl : Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>penwhirl: The password could not be saved in %1, so the old one still applies.</source>
        <translation>penwhirl : Le mot de passe n&apos;a pas pu être enregistré dans %1 : l&apos;ancien reste valable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The teacher&apos;s password is set. It is kept in %1.</source>
        <translation>Le mot de passe de l&apos;enseignant est défini. Il est conservé dans %1.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../../options/passworddialog.cpp" line="+23"/>
        <source>Enter Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter your password.</source>
        <translation>Tapez votre mot de passe.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <location filename="../../options/passworddialog.h" line="+16"/>
        <source>Enter Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>PredictionStrip</name>
    <message>
        <location filename="../../document/prediction/predictionstrip.cpp" line="+21"/>
        <source>Word prediction</source>
        <translation>Prédiction des mots</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../../platform/commondialog/filenamedialog.cpp" line="+46"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../../platform/richtext/format/rtfreader.cpp" line="+384"/>
        <source>comments</source>
        <translation>des commentaires</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>objects made in other programs (their pictures stay)</source>
        <translation>des objets faits dans d&apos;autres programmes (leurs images restent)</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreaderboxes.cpp" line="+312"/>
        <source>drawn lines and shapes</source>
        <translation>des lignes et des formes dessinées</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreadertables.cpp" line="+177"/>
        <source>the rows and columns of very large tables (their words stay)</source>
        <translation>les lignes et les colonnes de très grands tableaux (leurs mots restent)</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <location filename="../../document/ruler.cpp" line="+22"/>
        <source>First Line Indent</source>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanging Indent</source>
        <translation>Retrait négatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Indent</source>
        <translation>Retrait à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right Indent</source>
        <translation>Retrait à droite</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message>
        <location filename="../../document/rulermarkers.cpp" line="+83"/>
        <source>Tab Stop</source>
        <translation>Taquet de tabulation</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../../services/settings.cpp" line="+265"/>
        <source>Your school has set this, so it cannot be changed here.</source>
        <translation>Ton école a choisi ce réglage, il ne peut donc pas être changé ici.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings your school locked cannot be read from %1, so none of them hold now. Ask the technician to make that file readable by everyone and correct what is wrong in it.</source>
        <translation>Les réglages verrouillés par ton école ne peuvent pas être lus dans %1 : aucun ne s’applique pour l’instant. Demande au technicien de rendre ce fichier lisible par tous et de corriger ce qui ne va pas dedans.</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <location filename="../../platform/shellopen/shellopen.cpp" line="+160"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 belongs to another user.</source>
        <translation>Le dossier %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made private.</source>
        <translation>Le dossier %1 ne peut pas être rendu privé.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>SpeechEngine</name>
    <message>
        <location filename="../../platform/speech/speechengine.cpp" line="+217"/>
        <source>the voice for reading aloud is not installed</source>
        <translation>la voix pour lire à voix haute n’est pas installée</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <location filename="../../aids/spelling/spellcheck.cpp" line="+22"/>
        <source>The spelling checker is not installed.</source>
        <translation>Le correcteur d’orthographe n’est pas installé.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No loudspeaker: the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Pas de haut-parleur : on ne peut pas entendre les mots. Vérifie que le son est activé et que les haut-parleurs ou le casque sont branchés.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No loudspeaker</source>
        <translation>Pas de haut-parleur</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>gallois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no %1 dictionary on this computer, so the spelling cannot be checked.
Please ask the administrator to install it.</source>
        <translation>Il n’y a pas de dictionnaire %1 sur cet ordinateur, l’orthographe ne peut donc pas être vérifiée.
Demande à l’administrateur de l’installer.</translation>
    </message>
</context>
<context>
    <name>SpellingOptions</name>
    <message>
        <location filename="../../platform/spellengine/engine/optionsdialog.cpp" line="+34"/>
        <source>Tick a box to make the spelling check skip those words, or to change how it finds words to offer you.

Report doubled words finds the same word twice in a row, like &quot;the the&quot;.
Auto correct mends common slips (like &quot;teh&quot;) without asking.</source>
        <translation>Cochez une case pour que la vérification saute ces mots, ou pour changer sa façon de trouver des mots à proposer.

Signaler les mots en double trouve le même mot deux fois de suite, comme « le le ».
Corriger tout seul répare les fautes courantes sans demander.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../../frame/startview.cpp" line="+38"/>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New story</source>
        <translation>Nouvelle histoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a story</source>
        <translation>Ouvrir une histoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My recent stories:</source>
        <translation>Mes dernières histoires :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>My recent stories</source>
        <translation>Mes dernières histoires</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../../services/resstring.cpp" line="+18"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Un traitement de texte facile à utiliser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written by the Penwhirl developers</source>
        <translation>Écrit par les développeurs de Penwhirl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Published by Barvosk Soft</source>
        <translation>Publié par Barvosk Soft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling checked with Hunspell and its dictionaries</source>
        <translation>Orthographe vérifiée avec Hunspell et ses dictionnaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must close any dialog boxes before opening another file</source>
        <translation>Tu dois fermer les boîtes de dialogue avant d’ouvrir un autre fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unknown error occured: %1</source>
        <translation>Une erreur inconnue s’est produite : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-51"/>
        <source>All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt</source>
        <translation>Tous les fichiers texte|*.txt;*.rtf|Fichiers RTF|*.rtf|Fichiers texte|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Text</source>
        <translation>Exporter le texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+4"/>
        <source>Text Documents (*.txt)|*.txt</source>
        <translation>Documents texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-2"/>
        <source>Rich Text Documents (*.rtf)|*.rtf</source>
        <translation>Documents RTF (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word Banks (*.txt)|*.txt</source>
        <translation>Banques de mots (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled:%1</source>
        <translation>Sans titre:%1</translation>
    </message>
</context>
<context>
    <name>TeacherPassword</name>
    <message>
        <location filename="../../services/teacherpassword.cpp" line="+133"/>
        <source>The teacher&apos;s password cannot be read, so the options stay locked.
Please ask the technician to check that everyone may read %1 and that it is not damaged (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>Le mot de passe de l&apos;enseignant ne peut pas être lu : les options restent verrouillées.
Demandez au technicien de vérifier que tout le monde peut lire %1 et qu&apos;il n&apos;est pas abîmé (voir « The teacher&apos;s password » dans le README de Penwhirl, %2).</translation>
    </message>
</context>
<context>
    <name>TypingSpeech</name>
    <message>
        <location filename="../../document/speech/typingspeech.cpp" line="+62"/>
        <source>Oops: %1</source>
        <comment>a word spelt wrong, said after a short sound</comment>
        <translation>Oups : %1</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../../frame/windowmenu.cpp" line="+15"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next Window</source>
        <translation>Fenêtre &amp;suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Previous Window</source>
        <translation>Fenêtre &amp;précédente</translation>
    </message>
</context>
<context>
    <name>WordBankFormat</name>
    <message>
        <location filename="../../aids/wordbank/wordbankformat.cpp" line="+44"/>
        <source>It is larger than %1 MB, the most a word bank can be.</source>
        <translation>Il fait plus de %1 Mo, le maximum pour une banque de mots.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is not a text file.</source>
        <translation>Ce n’est pas un fichier texte.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Line %1 holds an entry longer than %2 characters.</source>
        <translation>La ligne %1 a un mot de plus de %2 lettres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds more than %1 entries.</source>
        <translation>Il a plus de %1 mots.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It is a folder, not a word-bank file.</source>
        <translation>C’est un dossier, pas un fichier de banque de mots.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>The file could not be read: %1.</source>
        <translation>Le fichier n’a pas pu être lu : %1.</translation>
    </message>
</context>
<context>
    <name>WordBankWindow</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-68"/>
        <source>Word Bank</source>
        <translation>Banque de mots</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The word bank has changed. Do you want to save the changes?</source>
        <translation>La banque de mots a changé. Veux-tu enregistrer les changements ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The word bank &quot;%1&quot; has changed. Do you want to save the changes?</source>
        <translation>La banque de mots « %1 » a changé. Veux-tu enregistrer les changements ?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl could not open the word bank &quot;%1&quot;.

%2</source>
        <translation>Penwhirl n’a pas pu ouvrir la banque de mots « %1 ».

%2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Word Bank - %1</source>
        <translation>Banque de mots - %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>No loudspeaker: no sound.</source>
        <translation>Pas de haut-parleur : pas de son.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Penwhirl ne trouve pas de haut-parleur, alors on ne peut pas entendre les mots. Vérifie que le son est activé et que les haut-parleurs ou le casque sont branchés.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the word(s) you wish to add to the word bank</source>
        <translation>Écris le mot ou les mots que tu veux ajouter à la banque de mots</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That is too long for the word bank: an entry can have at most %1 characters.</source>
        <translation>C’est trop long pour la banque de mots : un mot peut avoir au plus %1 lettres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The word bank is full: it can hold at most %1 entries.</source>
        <translation>La banque de mots est pleine : elle peut avoir au plus %1 mots.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That word(s) is already in the list.</source>
        <translation>C’est déjà dans la liste.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Are you sure you want to delete this word?</source>
        <translation>Veux-tu vraiment supprimer ce mot ?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Penwhirl could not save the word bank &quot;%1&quot;: %2

The list is still here. Choose Save As to keep it somewhere else.</source>
        <translation>Penwhirl n’a pas pu enregistrer la banque de mots « %1 » : %2

La liste est toujours là. Choisis Enregistrer sous pour la garder ailleurs.</translation>
    </message>
</context>
<context>
    <name>WordCountDialog</name>
    <message>
        <location filename="../../aids/wordcount/wordcountdialog.cpp" line="+19"/>
        <source>Word Count</source>
        <translation>Compter les mots</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Counting Words...</source>
        <translation>Je compte les mots...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No of words: %1</source>
        <translation>Nombre de mots : %1</translation>
    </message>
</context>
</TS>
