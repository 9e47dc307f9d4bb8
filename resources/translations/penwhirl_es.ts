<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../about/aboutdialog.cpp" line="+90"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Penwhirl no puede empezar. %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penwhirl keeps private files there because this session has no runtime folder (XDG_RUNTIME_DIR is not set). </source>
        <translation>Penwhirl guarda allí archivos privados porque esta sesión no tiene carpeta de ejecución (XDG_RUNTIME_DIR no está definida). </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please ask the administrator to remove that folder, or log out and log in again.</source>
        <translation>Pida al administrador que quite esa carpeta, o cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl is already open, but it could not open %1.
Use File &gt; Open in the Penwhirl window to open it there.</source>
        <translation>Penwhirl ya está abierto, pero no pudo abrir %1.
Usa Archivo &gt; Abrir en la ventana de Penwhirl para abrirlo allí.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Un procesador de textos fácil de usar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents to open (.rtf or .txt).</source>
        <translation>Documentos que abrir (.rtf o .txt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the teacher&apos;s password of this computer (as root, or as a member of the group allowed to write it), asking for it twice.</source>
        <translation>Establece la contraseña del maestro de este ordenador (como root, o como miembro del grupo que puede escribirla), pidiéndola dos veces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asks for a password twice and prints the form in which it is stored, for copying to other computers.</source>
        <translation>Pide una contraseña dos veces y muestra la forma en que se guarda, para copiarla a otros ordenadores.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--set-password and --password-hash are used alone.</source>
        <translation>--set-password y --password-hash se usan solos.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../platform/atomicfile.cpp" line="+27"/>
        <source>The disk may be full.</source>
        <translation>Puede que el disco esté lleno.</translation>
    </message>
</context>
<context>
    <name>BigButton</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="+298"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+57"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-7"/>
        <source>Stop Reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="-121"/>
        <source>New Document</source>
        <translation>Documento nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Document</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font Style</source>
        <translation>Estilo de letra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet Points</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word Bank</source>
        <translation>Banco de palabras</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left Justify</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Full Justification</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>CHECKSPELLINGDLG</name>
    <message>
        <location filename="../spelling/CHECKSPELLINGDLG.ui" line="+6"/>
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Change:</source>
        <translation>Cambiar:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;uggestions:</source>
        <translation>Su&amp;gerencias:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sa&amp;y</source>
        <translation>Dec&amp;ir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word chosen in the list (with Shift: say the sentence)</source>
        <translation>Decir la palabra elegida en la lista (con Mayús: decir la frase)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word</source>
        <translation>Decir la palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say Sen&amp;tence</source>
        <translation>Decir la &amp;frase</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the sentence with the word in it</source>
        <translation>Decir la frase donde está la palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add Word</source>
        <translation>&amp;Añadir palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Change A&amp;ll</source>
        <translation>Cambiar &amp;todas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ignore this word everywhere</source>
        <translation>Omitir esta palabra en todas partes</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ignore All</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Suggest</source>
        <translation>&amp;Sugerir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add &amp;words to:</source>
        <translation>Añadir pala&amp;bras a:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dictio&amp;naries...</source>
        <translation>Diccio&amp;narios...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Options...</source>
        <translation>O&amp;pciones...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help...</source>
        <translation>A&amp;yuda...</translation>
    </message>
</context>
<context>
    <name>CheckSpelling</name>
    <message>
        <location filename="../../platform/spellengine/engine/checksession.cpp" line="+37"/>
        <source>Check Spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The spelling check is finished.</source>
        <translation>La revisión de la ortografía ha terminado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word in the Change box may be spelt wrong. It is marked in your writing.

Pick the right word from the list and press Change. Change All changes it everywhere.
Ignore leaves the word as it is. The second Ignore button leaves it everywhere.
Add Word puts the word in your own word list, so it counts as right from now on.
You can also type the word yourself in the Change box and press Suggest for ideas.
Undo takes back the last change.</source>
        <translation>Puede que la palabra de la casilla Cambiar esté mal escrita. Está marcada en tu texto.

Elige la palabra buena de la lista y pulsa Cambiar. Cambiar todas la cambia en todas partes.
Omitir deja la palabra como está. El segundo botón Omitir la deja en todas partes.
Añadir palabra pone la palabra en tu propia lista, y desde ahora cuenta como bien escrita.
También puedes escribir tú la palabra en la casilla Cambiar y pulsar Sugerir para tener ideas.
Deshacer quita el último cambio.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Doubled word:</source>
        <translation>Palabra repetida:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change:</source>
        <translation>Cambiar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(delete)</source>
        <translation>(borrar)</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>The word &quot;%1&quot; could not be saved in your word list %2. %3

It counts as right until Penwhirl closes. Ask a grown-up to check the folder %4.</source>
        <translation>No se pudo guardar la palabra &quot;%1&quot; en tu lista de palabras %2. %3

Cuenta como bien escrita hasta que se cierre Penwhirl. Pide a un adulto que mire la carpeta %4.</translation>
    </message>
</context>
<context>
    <name>ClipArtDialog</name>
    <message>
        <location filename="../../platform/clipart/clipartdialog.cpp" line="+66"/>
        <location line="+255"/>
        <source>Clip Art</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Find a picture</source>
        <translation>Buscar un dibujo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture groups</source>
        <translation>Grupos de dibujos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+102"/>
        <source>More pictures...</source>
        <translation>Más dibujos...</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>All the pictures of the collection (asks for the teacher&apos;s password)</source>
        <translation>Todos los dibujos de la colección (pide la contraseña del maestro)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Children&apos;s pictures</source>
        <translation>Dibujos para niños</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>There are no pictures of &quot;%1&quot;. Try another word.</source>
        <translation>No hay dibujos de &quot;%1&quot;. Prueba otra palabra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no pictures of &quot;%1&quot;. Did you mean:</source>
        <translation>No hay dibujos de &quot;%1&quot;. ¿Querías decir:</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <location filename="../../document/datetime/datetimedialog.cpp" line="+53"/>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date and time formats</source>
        <translation>Formas de escribir la fecha y la hora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Dictionaries</name>
    <message>
        <location filename="../../platform/spellengine/engine/dictionariesdialog.cpp" line="+23"/>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word Lists (*.txt)|*.txt|All Files|*</source>
        <translation>Listas de palabras (*.txt)|*.txt|Todos los archivos|*</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your own word lists hold words that the spelling check should know, like names of people and pets.

Pick a list under Files, type a word and press Add Word. Choose &quot;Change to other word&quot; to have a word changed every time, for example a slip you often make.</source>
        <translation>Tus propias listas guardan palabras que la revisión de ortografía debe conocer, como nombres de personas y de mascotas.

Elige una lista en Archivos, escribe una palabra y pulsa Añadir palabra. Elige &quot;Cambiar por otra palabra&quot; para que una palabra se cambie siempre, por ejemplo un error que haces a menudo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Count as spelt right</source>
        <translation>Contar como bien escrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to other word</source>
        <translation>Cambiar por otra palabra</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The word list %1 could not be saved. %2

Your words are kept until Penwhirl closes. Ask a grown-up to check the folder %3.</source>
        <translation>No se pudo guardar la lista de palabras %1. %2

Tus palabras se guardan hasta que se cierre Penwhirl. Pide a un adulto que mire la carpeta %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That word cannot be kept in a word list.</source>
        <translation>Esa palabra no se puede guardar en una lista de palabras.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import Words</source>
        <translation>Importar palabras</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>The file %1 could not be read. %2</source>
        <translation>No se pudo leer el archivo %1. %2</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Export Words</source>
        <translation>Exportar palabras</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words could not be saved to %1. %2</source>
        <translation>No se pudieron guardar las palabras en %1. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There is already a file called %1.</source>
        <translation>Ya hay un archivo que se llama %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be made. %2</source>
        <translation>No se pudo crear el archivo %1. %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>New Dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Type a name for the new word list, or press Browse to choose where it goes.</source>
        <translation>Escribe un nombre para la lista de palabras nueva, o pulsa Examinar para elegir dónde va.</translation>
    </message>
    <message>
        <location filename="../../platform/spellengine/engine/lexicon.cpp" line="+72"/>
        <source>English (British)</source>
        <translation>Inglés (británico)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../../document/documentfile.cpp" line="+40"/>
        <source>&apos;%1&apos; has not been saved.
Do you wish to save this document?</source>
        <translation>&apos;%1&apos; no se ha guardado.
¿Quieres guardar este documento?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&apos;%1&apos; is not a document that Penwhirl can open.
Penwhirl opens stories saved as RTF or plain text files.</source>
        <translation>&apos;%1&apos; no es un documento que Penwhirl pueda abrir.
Penwhirl abre cuentos guardados como archivos RTF o de texto.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&apos;%1&apos; is a folder, not a document.
To open a story from it, choose File &gt; Open and pick the story there.</source>
        <translation>&apos;%1&apos; es una carpeta, no un documento.
Para abrir un cuento que esté dentro, elige Archivo &gt; Abrir y busca allí el cuento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Penwhirl cannot find &apos;%1&apos; in %2.
It may have been moved, renamed or deleted.</source>
        <translation>Penwhirl no encuentra &apos;%1&apos; en %2.
Puede que lo hayan movido, le hayan cambiado el nombre o lo hayan borrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Penwhirl may not read &apos;%1&apos; in %2.
Ask your teacher to let you open it.</source>
        <translation>Penwhirl no tiene permiso para leer &apos;%1&apos; en %2.
Pide a tu maestro que te deje abrirlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is too large for Penwhirl to open: it is larger than %2 MB, the most a story can be.</source>
        <translation>&apos;%1&apos; es demasiado grande para que Penwhirl lo abra: tiene más de %2 MB, lo máximo que puede tener una historia.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Penwhirl could not open &apos;%1&apos; in %2.
%3</source>
        <translation>Penwhirl no pudo abrir &apos;%1&apos; en %2.
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; could not be saved in %2.
%3
Your work is still here. Try Save As to keep it somewhere else.</source>
        <translation>No se pudo guardar &apos;%1&apos; en %2.
%3
Tu trabajo sigue aquí. Prueba Guardar como para guardarlo en otro sitio.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&apos;%1&apos; was made in another program. It has %2, which Penwhirl cannot keep.
If you save it here, they will be gone from the file.
To keep them, choose No and use Save As to give your work a new name.

Save it anyway?</source>
        <translation>&apos;%1&apos; se hizo en otro programa. Tiene %2, que Penwhirl no puede guardar.
Si lo guardas aquí, desaparecerán del archivo.
Para conservarlos, elige No y usa Guardar como para dar un nombre nuevo a tu trabajo.

¿Guardarlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>DocumentFileIo</name>
    <message>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+78"/>
        <source>The file is larger than %1 MB, the most a story can be.</source>
        <translation>El archivo tiene más de %1 MB, lo máximo que puede tener una historia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a document.</source>
        <translation>El archivo no es un documento.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <location filename="../../document/documentpage.cpp" line="+39"/>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scroll the story</source>
        <translation>Desplazar la historia</translation>
    </message>
</context>
<context>
    <name>DocumentRecovery</name>
    <message>
        <location filename="../../frame/recovery.cpp" line="+24"/>
        <source>The word bank</source>
        <translation>El banco de palabras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>    %1 (last changed %2)</source>
        <translation>    %1 (último cambio: %2)</translation>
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

Una parte del trabajo guardado no se pudo leer y no se puede abrir (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no unsaved work to recover.</source>
        <translation>No hay trabajo sin guardar que recuperar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Penwhirl has kept this work that was never saved:</source>
        <translation>Penwhirl ha guardado este trabajo que nunca se guardó:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl was closed before some work was saved. It has kept a copy of:</source>
        <translation>Penwhirl se cerró antes de guardar un trabajo. Ha guardado una copia de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Do you want to open it again now?
If you choose No, it is kept for a week: use File &gt; Recover Unsaved Work... to open it later.</source>
        <translation>

¿Quieres abrirlo otra vez ahora?
Si eliges No, se guarda una semana: usa Archivo &gt; Recuperar trabajo sin guardar... para abrirlo más tarde.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Penwhirl could not read the kept copy of %1.</source>
        <translation>Penwhirl no pudo leer la copia guardada de %1.</translation>
    </message>
</context>
<context>
    <name>DocumentStatusBar</name>
    <message>
        <location filename="../../document/statusbar.cpp" line="+56"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Typing mode</source>
        <translation>Modo de escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Al escribir se cambian letras (pulsa Insert para cambiarlo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typing adds letters (press Insert to change)</source>
        <translation>Al escribir se añaden letras (pulsa Insert para cambiarlo)</translation>
    </message>
</context>
<context>
    <name>DocumentTable</name>
    <message>
        <location filename="../../frame/documenttable.cpp" line="+22"/>
        <source>You cannot have more than eight documents open at once.
You need to close an open document first.</source>
        <translation>No puedes tener más de ocho documentos abiertos a la vez.
Primero tienes que cerrar un documento.</translation>
    </message>
</context>
<context>
    <name>DocumentToolbar</name>
    <message>
        <location filename="../../document/toolbar.cpp" line="+93"/>
        <source>Toolbar, second row</source>
        <translation>Barra de herramientas, segunda fila</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+7"/>
        <source>More Buttons</source>
        <translation>Más botones</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>mixed</source>
        <translation>mezclado</translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-232"/>
        <source>Document text</source>
        <translation>Texto del documento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Reading aloud. Press F5 to stop.</source>
        <translation>Leyendo en voz alta. Pulsa F5 para parar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stopped reading.</source>
        <translation>Lectura parada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A picture.</source>
        <translation>Un dibujo.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture of %1.</source>
        <translation>Dibujo de %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No loudspeaker: the words light up without sound.</source>
        <translation>No hay altavoz: las palabras se iluminan sin sonido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so it lights up the words without saying them. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Penwhirl no encuentra ningún altavoz, así que ilumina las palabras sin decirlas. Comprueba que el sonido esté encendido y que los altavoces o los auriculares estén enchufados.</translation>
    </message>
</context>
<context>
    <name>EDITLEXDLG</name>
    <message>
        <location filename="../spelling/EDITLEXDLG.ui" line="+6"/>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Words in the dictionary</source>
        <translation>Palabras del diccionario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;ction:</source>
        <translation>A&amp;cción:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>O&amp;ther word:</source>
        <translation>O&amp;tra palabra:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Word</source>
        <translation>&amp;Añadir palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Borrar palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>F&amp;iles:</source>
        <translation>Arch&amp;ivos:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add &amp;File</source>
        <translation>Añadir ar&amp;chivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New File...</source>
        <translation>Archivo &amp;nuevo...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Remove File</source>
        <translation>&amp;Quitar archivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>FileLocations</name>
    <message>
        <location filename="../../services/filelocations.cpp" line="+17"/>
        <source>Open Document</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Word Bank</source>
        <translation>Abrir banco de palabras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Word Bank</source>
        <translation>Banco de palabras inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Word Bank</source>
        <translation>Guardar banco de palabras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>An invalid folder ID was specified</source>
        <translation>Se indicó un número de carpeta que no vale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <location filename="../../platform/commondialog/filenamedialog.cpp" line="+59"/>
        <source>A name cannot have / in it. Please take it out.</source>
        <translation>Un nombre no puede tener /. Quítala, por favor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This name is too long. Please make it shorter.</source>
        <translation>Este nombre es demasiado largo. Hazlo más corto, por favor.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../aids/find/finddialog.cpp" line="+21"/>
        <source>The text you entered was not found.</source>
        <translation>No se encontró el texto que escribiste.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Find &amp; Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fin&amp;d:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;place with:</source>
        <translation>Reem&amp;plazar por:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match &amp;Whole Word</source>
        <translation>Solo palabras &amp;enteras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FolderBrowserDialog</name>
    <message>
        <location filename="../../options/folderbrowserdialog.cpp" line="+27"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Navigate to the required directory folder
then click on the OK button.</source>
        <translation>Ve a la carpeta que quieres
y luego pulsa el botón Aceptar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>You cannot select this folder.</source>
        <translation>No puedes elegir esta carpeta.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <location filename="../../platform/foldertree/foldertree.cpp" line="+31"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <location filename="../../platform/commondialog/fontdialog.cpp" line="+83"/>
        <location line="+17"/>
        <source>Black</source>
        <translation>Negro</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+28"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+31"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+34"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+20"/>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Dark %1</source>
        <comment>a colour: Dark Blue</comment>
        <translation>%1 oscuro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light %1</source>
        <comment>a colour: Light Blue</comment>
        <translation>%1 claro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fonts</source>
        <translation>Letras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font styles</source>
        <translation>Estilos de letra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sizes</source>
        <translation>Tamaños</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;kethrough</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+287"/>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>More colours...</source>
        <translation>Más colores...</translation>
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
        <translation>Letra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Font:</source>
        <translation>&amp;Letra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font st&amp;yle:</source>
        <translation>Es&amp;tilo de letra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Size:</source>
        <translation>T&amp;amaño:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
</context>
<context>
    <name>InsertPicture</name>
    <message>
        <location filename="../../document/pictures/insertpicture.cpp" line="+74"/>
        <location line="+8"/>
        <source>Clipart not installed</source>
        <translation>No hay dibujos en este ordenador</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Picture of %1 put in the story.</source>
        <translation>Dibujo de %1 puesto en el cuento.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../frame/mainframe.cpp" line="+71"/>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message numerus="yes">
        <location line="+502"/>
        <source>%1.
%2 was not opened. Close the dialog box, then open it again.</source>
        <translation>
            <numerusform>%1.
%2 no se abrió. Cierra el cuadro de diálogo y vuelve a abrirlo.</numerusform>
            <numerusform>%1.
%2 no se abrieron. Cierra el cuadro de diálogo y vuelve a abrirlos.</numerusform>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+2"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../frame/mainframe.cpp" line="+3"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MenuCommand</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-12"/>
        <location filename="../../document/documentactions.cpp" line="-143"/>
        <location filename="../../frame/mainframe.cpp" line="-13"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Word...</source>
        <translation>&amp;Añadir palabra...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Borrar palabra</translation>
    </message>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-30"/>
        <source>Stop Re&amp;ading</source>
        <translation>&amp;Dejar de leer</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+66"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <location line="-57"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export File...</source>
        <translation>&amp;Exportar archivo...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Recover Unsaved Work...</source>
        <translation>&amp;Recuperar trabajo sin guardar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find &amp;&amp; Replace...</source>
        <translation>B&amp;uscar y reemplazar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Date &amp;&amp; Time...</source>
        <translation>&amp;Fecha y hora...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Picture...</source>
        <translation>&amp;Imagen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clipart...</source>
        <translation>&amp;Dibujos...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Font Style...</source>
        <translation>&amp;Estilo de letra...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bullet Points</source>
        <translation>&amp;Viñetas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paragraph...</source>
        <translation>&amp;Párrafo...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check &amp;Spelling...</source>
        <translation>&amp;Revisar ortografía...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word &amp;Count...</source>
        <translation>&amp;Contar palabras...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word &amp;Bank</source>
        <translation>&amp;Banco de palabras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View &amp;Ruler</source>
        <translation>Ver re&amp;gla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Speak as You &amp;Type</source>
        <translation>&amp;Hablar al escribir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Word &amp;Prediction</source>
        <translation>&amp;Predecir palabras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left Justify</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Justification</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>NEWLEXDLG</name>
    <message>
        <location filename="../spelling/NEWLEXDLG.ui" line="+6"/>
        <source>New Dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File Name:</source>
        <translation>&amp;Nombre del archivo:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OPTIONSDLG</name>
    <message>
        <location filename="../spelling/OPTIONSDLG.ui" line="+6"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ignore &amp;capitalized words (e.g., Canada)</source>
        <translation>Omitir palabras con &amp;mayúscula inicial (p. ej., Madrid)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore &amp;all-caps words (e.g., ASAP)</source>
        <translation>Omitir palabras en m&amp;ayúsculas (p. ej., ONU)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;gnore words with &amp;numbers (e.g., Win95)</source>
        <translation>Omitir palabras con &amp;números (p. ej., Win95)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore words with mi&amp;xed case (e.g., SuperBase)</source>
        <translation>Omitir palabras con mayúsculas y minúsculas me&amp;zcladas (p. ej., SuperBase)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Ignore domain names (e.g., www.example.org)</source>
        <translation>Omitir &amp;direcciones de internet (p. ej., www.example.org)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Report &amp;doubled words (e.g., the the)</source>
        <translation>Avisar de palabras &amp;repetidas (p. ej., el el)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cas&amp;e sensitive</source>
        <translation>Distinguir mayúsculas y m&amp;inúsculas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Phonetic suggestions</source>
        <translation>Sugerencias por el &amp;sonido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Typographical suggestions</source>
        <translation>Sugerencias por &amp;errores al teclear</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Suggest sp&amp;lit words</source>
        <translation>Sugerir se&amp;parar palabras</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;uto correct</source>
        <translation>&amp;Corregir solo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mai&amp;n Dictionary language:</source>
        <translation>Idioma del dicc&amp;ionario principal:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fast but less accurate</source>
        <translation>Rá&amp;pido pero menos exacto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Moderately fast and accurate</source>
        <translation>Bastante rápido y e&amp;xacto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slo&amp;w but accurate</source>
        <translation>&amp;Lento pero exacto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../../options/optionsdialog.cpp" line="+48"/>
        <source>Ignore Capitalised words</source>
        <translation>Omitir palabras con mayúscula inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore All CAPS words</source>
        <translation>Omitir palabras en MAYÚSCULAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with numbers</source>
        <translation>Omitir palabras con números</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with mixed case</source>
        <translation>Omitir palabras con mayúsculas y minúsculas mezcladas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore domain names</source>
        <translation>Omitir direcciones de internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto correct</source>
        <translation>Corregir solo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Appearance</source>
        <translation>A&amp;specto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File Locations</source>
        <translation>&amp;Carpetas de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spelling</source>
        <translation>&amp;Ortografía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password</source>
        <translation>Con&amp;traseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default Font:</source>
        <translation>Letra inicial:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default font</source>
        <translation>Letra inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default font size</source>
        <translation>Tamaño inicial de la letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Ruler</source>
        <translation>Ver regla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximise Document Window</source>
        <translation>Ventana del documento a pantalla completa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Big Buttons and Large Text</source>
        <translation>Botones grandes y letra grande</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s colours</source>
        <translation>Los colores del ordenador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: black on white</source>
        <translation>Alto contraste: negro sobre blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: yellow on black</source>
        <translation>Alto contraste: amarillo sobre negro</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File locations</source>
        <translation>Carpetas de archivos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The spelling checker is not installed, so its options cannot be changed.</source>
        <translation>El corrector de ortografía no está instalado, así que no se pueden cambiar sus opciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Main Dictionary:</source>
        <translation>Diccionario principal:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s language</source>
        <translation>El idioma del ordenador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check words in the wrong place (there, their, they&apos;re...)</source>
        <translation>Revisar palabras inglesas en el lugar equivocado (there, their, they’re...)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speak as You Type says a misspelt word:</source>
        <translation>Hablar al escribir dice una palabra mal escrita:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>letter by letter</source>
        <translation>letra por letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a short sound</source>
        <translation>después de un sonido corto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm New Password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A password has 6 to 12 letters from A to Z: no digits, spaces or other signs. Capital and small letters count the same.</source>
        <translation>Una contraseña tiene de 6 a 12 letras de la A a la Z: sin números, espacios ni otros signos. Las mayúsculas y las minúsculas cuentan igual.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Change Password</source>
        <translation>Ca&amp;mbiar contraseña</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>To change your password click on the Change Password button.</source>
        <translation>Para cambiar la contraseña, pulse el botón Cambiar contraseña.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>English (British)</source>
        <translation>Inglés (británico)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Enter your new password in the two fields below.
If you leave the fields blank then the default password will be used.</source>
        <translation>Escriba la contraseña nueva en las dos casillas de abajo.
Si las deja en blanco, se usará la contraseña de fábrica.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A password can have only the letters A to Z, and it needs at least six of them.
Digits, spaces and other signs were left out. Please type the password again.</source>
        <translation>Una contraseña solo puede tener las letras de la A a la Z, y necesita al menos seis.
Se han quitado los números, los espacios y los otros signos. Escriba otra vez la contraseña.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password must be at least six characters long.</source>
        <translation>La contraseña debe tener al menos seis letras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords do not match.
Please enter the password again.</source>
        <translation>Las contraseñas no son iguales.
Escriba otra vez la contraseña.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Both boxes are empty, so the options will open again with the default password, which anyone who reads Penwhirl&apos;s README (%1) knows.
Do you want to use the default password?</source>
        <translation>Las dos casillas están vacías, así que las opciones se abrirán de nuevo con la contraseña predeterminada, que conoce cualquiera que lea el README de Penwhirl (%1).
¿Quiere usar la contraseña predeterminada?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new password could not be saved, so the old password still applies.
The administrator can let teachers change the password: see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %1.</source>
        <translation>No se pudo guardar la contraseña nueva, así que sigue valiendo la anterior.
El administrador puede permitir que los maestros cambien la contraseña: vea &quot;Letting teachers change the options password&quot; en el README de Penwhirl, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The default password has been set.</source>
        <translation>Se ha puesto la contraseña de fábrica.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font name is too long to be saved.
Please choose a font from the list.</source>
        <translation>El nombre de la letra es demasiado largo para guardarlo.
Elija una letra de la lista.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font size must be a number of points from %1 to %2, such as 12pt.</source>
        <translation>El tamaño de la letra debe ser un número de puntos de %1 a %2, como 12pt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The location of &quot;%1&quot; is too long to be saved.
Please choose a folder with a shorter path.</source>
        <translation>La ruta de la carpeta de &quot;%1&quot; es demasiado larga para guardarla.
Elija una carpeta con una ruta más corta.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Penwhirl will use %1 the next time it starts.</source>
        <translation>La próxima vez que se abra, Penwhirl usará este idioma: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your options could not be saved, so the ones saved before still apply.
Please ask the administrator to check that your settings file can be written.</source>
        <translation>No se pudieron guardar sus opciones, así que siguen valiendo las de antes.
Pida al administrador que mire si se puede escribir en su archivo de configuración.</translation>
    </message>
    <message>
        <location filename="../../options/optionsdialog.h" line="+28"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../options/passwordbox.cpp" line="+104"/>
        <source>A password can have only the letters A to Z, so a space was left out.</source>
        <translation>Una contraseña solo puede tener las letras de la A a la Z, así que se ha quitado un espacio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A password can have only the letters A to Z, so spaces were left out.</source>
        <translation>Una contraseña solo puede tener las letras de la A a la Z, así que se han quitado los espacios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have only the letters A to Z, so &quot;%1&quot; was left out.</source>
        <translation>Una contraseña solo puede tener las letras de la A a la Z, así que se ha quitado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have at most %1 letters, so &quot;%2&quot; was left out.</source>
        <translation>Una contraseña puede tener como mucho %1 letras, así que se ha quitado &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <location filename="../../frame/passwordcommand.cpp" line="+65"/>
        <source>No password was typed. To go back to the default password, delete the Password line of %1 (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>No se escribió ninguna contraseña. Para volver a la contraseña predeterminada, borre la línea Password de %1 (vea &quot;The teacher&apos;s password&quot; en el README de Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A password can have only the letters A to Z: no digits, spaces or other signs.</source>
        <translation>Una contraseña solo puede tener las letras de la A a la Z: ni cifras, ni espacios, ni otros signos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password has %1 to %2 letters.</source>
        <translation>Una contraseña tiene de %1 a %2 letras.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>penwhirl: You may not change the teacher&apos;s password in %1. Run this as root (sudo penwhirl --set-password), or as a member of the group allowed to write it (see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>penwhirl: No puede cambiar la contraseña del maestro en %1. Ejecute esto como root (sudo penwhirl --set-password) o como miembro del grupo que puede escribirla (vea &quot;Letting teachers change the options password&quot; en el README de Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New teacher&apos;s password: </source>
        <translation>Nueva contraseña del maestro: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The same password again: </source>
        <translation>La misma contraseña otra vez: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>penwhirl: Nothing was changed.</source>
        <translation>penwhirl: No se cambió nada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>penwhirl: The password could not be saved in %1, so the old one still applies.</source>
        <translation>penwhirl: No se pudo guardar la contraseña en %1, así que sigue valiendo la anterior.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The teacher&apos;s password is set. It is kept in %1.</source>
        <translation>La contraseña del maestro está puesta. Se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../../options/passworddialog.cpp" line="+23"/>
        <source>Enter Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter your password.</source>
        <translation>Escriba su contraseña.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Incorrect password</source>
        <translation>La contraseña no es correcta</translation>
    </message>
    <message>
        <location filename="../../options/passworddialog.h" line="+16"/>
        <source>Enter Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
</context>
<context>
    <name>PredictionStrip</name>
    <message>
        <location filename="../../document/prediction/predictionstrip.cpp" line="+21"/>
        <source>Word prediction</source>
        <translation>Predicción de palabras</translation>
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
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../../platform/richtext/format/rtfreader.cpp" line="+384"/>
        <source>comments</source>
        <translation>comentarios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>objects made in other programs (their pictures stay)</source>
        <translation>objetos hechos en otros programas (sus imágenes se quedan)</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreaderboxes.cpp" line="+312"/>
        <source>drawn lines and shapes</source>
        <translation>líneas y formas dibujadas</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreadertables.cpp" line="+177"/>
        <source>the rows and columns of very large tables (their words stay)</source>
        <translation>las filas y columnas de tablas muy grandes (sus palabras se quedan)</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <location filename="../../document/ruler.cpp" line="+22"/>
        <source>First Line Indent</source>
        <translation>Sangría de primera línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanging Indent</source>
        <translation>Sangría francesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Indent</source>
        <translation>Sangría izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right Indent</source>
        <translation>Sangría derecha</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message>
        <location filename="../../document/rulermarkers.cpp" line="+83"/>
        <source>Tab Stop</source>
        <translation>Tabulación</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../../services/settings.cpp" line="+265"/>
        <source>Your school has set this, so it cannot be changed here.</source>
        <translation>Tu escuela ha elegido esto, así que no se puede cambiar aquí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings your school locked cannot be read from %1, so none of them hold now. Ask the technician to make that file readable by everyone and correct what is wrong in it.</source>
        <translation>No se pueden leer de %1 los ajustes que tu escuela bloqueó, así que ahora ninguno se aplica. Pide al técnico que haga ese archivo legible para todos y corrija lo que esté mal en él.</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <location filename="../../platform/shellopen/shellopen.cpp" line="+160"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 belongs to another user.</source>
        <translation>La carpeta %1 es de otro usuario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made private.</source>
        <translation>No se puede hacer privada la carpeta %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>SpeechEngine</name>
    <message>
        <location filename="../../platform/speech/speechengine.cpp" line="+217"/>
        <source>the voice for reading aloud is not installed</source>
        <translation>la voz para leer en voz alta no está instalada</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <location filename="../../aids/spelling/spellcheck.cpp" line="+22"/>
        <source>The spelling checker is not installed.</source>
        <translation>El corrector de ortografía no está instalado.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No loudspeaker: the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>No hay altavoz: no se pueden oír las palabras. Comprueba que el sonido esté encendido y que los altavoces o los auriculares estén enchufados.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No loudspeaker</source>
        <translation>No hay altavoz</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>galés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no %1 dictionary on this computer, so the spelling cannot be checked.
Please ask the administrator to install it.</source>
        <translation>No hay diccionario de %1 en este ordenador, así que no se puede revisar la ortografía.
Pide al administrador que lo instale.</translation>
    </message>
</context>
<context>
    <name>SpellingOptions</name>
    <message>
        <location filename="../../platform/spellengine/engine/optionsdialog.cpp" line="+34"/>
        <source>Tick a box to make the spelling check skip those words, or to change how it finds words to offer you.

Report doubled words finds the same word twice in a row, like &quot;the the&quot;.
Auto correct mends common slips (like &quot;teh&quot;) without asking.</source>
        <translation>Marque una casilla para que la revisión se salte esas palabras, o para cambiar cómo busca palabras que ofrecer.

Avisar de palabras repetidas encuentra la misma palabra dos veces seguidas, como &quot;el el&quot;.
Corregir solo arregla errores frecuentes sin preguntar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../../frame/startview.cpp" line="+38"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New story</source>
        <translation>Historia nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a story</source>
        <translation>Abrir una historia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My recent stories:</source>
        <translation>Mis últimas historias:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>My recent stories</source>
        <translation>Mis últimas historias</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Un procesador de textos fácil de usar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written by the Penwhirl developers</source>
        <translation>Escrito por los desarrolladores de Penwhirl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Published by Barvosk Soft</source>
        <translation>Publicado por Barvosk Soft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling checked with Hunspell and its dictionaries</source>
        <translation>Ortografía revisada con Hunspell y sus diccionarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must close any dialog boxes before opening another file</source>
        <translation>Tienes que cerrar los cuadros de diálogo antes de abrir otro archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unknown error occured: %1</source>
        <translation>Ha habido un error desconocido: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-51"/>
        <source>All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt</source>
        <translation>Todos los archivos de texto|*.txt;*.rtf|Archivos de texto enriquecido|*.rtf|Archivos de texto|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Text</source>
        <translation>Exportar texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+4"/>
        <source>Text Documents (*.txt)|*.txt</source>
        <translation>Documentos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-2"/>
        <source>Rich Text Documents (*.rtf)|*.rtf</source>
        <translation>Documentos de texto enriquecido (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word Banks (*.txt)|*.txt</source>
        <translation>Bancos de palabras (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled:%1</source>
        <translation>Sin título:%1</translation>
    </message>
</context>
<context>
    <name>TeacherPassword</name>
    <message>
        <location filename="../../services/teacherpassword.cpp" line="+133"/>
        <source>The teacher&apos;s password cannot be read, so the options stay locked.
Please ask the technician to check that everyone may read %1 and that it is not damaged (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>No se puede leer la contraseña del maestro, así que las opciones siguen bloqueadas.
Pida al técnico que compruebe que todos pueden leer %1 y que no está dañado (vea &quot;The teacher&apos;s password&quot; en el README de Penwhirl, %2).</translation>
    </message>
</context>
<context>
    <name>TypingSpeech</name>
    <message>
        <location filename="../../document/speech/typingspeech.cpp" line="+62"/>
        <source>Oops: %1</source>
        <comment>a word spelt wrong, said after a short sound</comment>
        <translation>Uy: %1</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../../frame/windowmenu.cpp" line="+15"/>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next Window</source>
        <translation>Ventana &amp;siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Previous Window</source>
        <translation>Ventana &amp;anterior</translation>
    </message>
</context>
<context>
    <name>WordBankFormat</name>
    <message>
        <location filename="../../aids/wordbank/wordbankformat.cpp" line="+44"/>
        <source>It is larger than %1 MB, the most a word bank can be.</source>
        <translation>Ocupa más de %1 MB, lo máximo que puede ocupar un banco de palabras.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is not a text file.</source>
        <translation>No es un archivo de texto.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Line %1 holds an entry longer than %2 characters.</source>
        <translation>La línea %1 tiene una palabra de más de %2 letras.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds more than %1 entries.</source>
        <translation>Tiene más de %1 palabras.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It is a folder, not a word-bank file.</source>
        <translation>Es una carpeta, no un archivo de banco de palabras.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>The file could not be read: %1.</source>
        <translation>No se pudo leer el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>WordBankWindow</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-68"/>
        <source>Word Bank</source>
        <translation>Banco de palabras</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The word bank has changed. Do you want to save the changes?</source>
        <translation>El banco de palabras ha cambiado. ¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The word bank &quot;%1&quot; has changed. Do you want to save the changes?</source>
        <translation>El banco de palabras &quot;%1&quot; ha cambiado. ¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl could not open the word bank &quot;%1&quot;.

%2</source>
        <translation>Penwhirl no pudo abrir el banco de palabras &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Word Bank - %1</source>
        <translation>Banco de palabras - %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>No loudspeaker: no sound.</source>
        <translation>No hay altavoz: no hay sonido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Penwhirl no encuentra ningún altavoz, así que no se pueden oír las palabras. Comprueba que el sonido esté encendido y que los altavoces o los auriculares estén enchufados.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the word(s) you wish to add to the word bank</source>
        <translation>Escribe la palabra o las palabras que quieres añadir al banco de palabras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That is too long for the word bank: an entry can have at most %1 characters.</source>
        <translation>Es demasiado largo para el banco de palabras: cada palabra puede tener como mucho %1 letras.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The word bank is full: it can hold at most %1 entries.</source>
        <translation>El banco de palabras está lleno: puede tener como mucho %1 palabras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That word(s) is already in the list.</source>
        <translation>Eso ya está en la lista.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Are you sure you want to delete this word?</source>
        <translation>¿Seguro que quieres borrar esta palabra?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Penwhirl could not save the word bank &quot;%1&quot;: %2

The list is still here. Choose Save As to keep it somewhere else.</source>
        <translation>Penwhirl no pudo guardar el banco de palabras &quot;%1&quot;: %2

La lista sigue aquí. Elige Guardar como para guardarla en otro sitio.</translation>
    </message>
</context>
<context>
    <name>WordCountDialog</name>
    <message>
        <location filename="../../aids/wordcount/wordcountdialog.cpp" line="+19"/>
        <source>Word Count</source>
        <translation>Contar palabras</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Counting Words...</source>
        <translation>Contando palabras...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No of words: %1</source>
        <translation>Número de palabras: %1</translation>
    </message>
</context>
</TS>
