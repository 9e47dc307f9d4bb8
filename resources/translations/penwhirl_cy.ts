<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../about/aboutdialog.cpp" line="+90"/>
        <source>OK</source>
        <translation>Iawn</translation>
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
        <translation>Does dim modd agor Penwhirl. %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penwhirl keeps private files there because this session has no runtime folder (XDG_RUNTIME_DIR is not set). </source>
        <translation>Mae Penwhirl yn cadw ffeiliau preifat yno am nad oes gan y sesiwn hon ffolder rhedeg (nid yw XDG_RUNTIME_DIR wedi’i osod). </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please ask the administrator to remove that folder, or log out and log in again.</source>
        <translation>Gofynnwch i’r gweinyddwr dynnu’r ffolder honno, neu allgofnodwch a mewngofnodi eto.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl is already open, but it could not open %1.
Use File &gt; Open in the Penwhirl window to open it there.</source>
        <translation>Mae Penwhirl ar agor yn barod, ond doedd dim modd agor %1.
Defnyddiwch Ffeil &gt; Agor yn ffenestr Penwhirl i’w agor yno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Prosesydd Geiriau hawdd ei ddefnyddio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <translation>FFEIL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents to open (.rtf or .txt).</source>
        <translation>Dogfennau i’w hagor (.rtf neu .txt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sets the teacher&apos;s password of this computer (as root, or as a member of the group allowed to write it), asking for it twice.</source>
        <translation>Yn gosod cyfrinair yr athro ar y cyfrifiadur hwn (fel root, neu fel aelod o&apos;r grŵp sy&apos;n cael ei ysgrifennu), gan ofyn amdano ddwywaith.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asks for a password twice and prints the form in which it is stored, for copying to other computers.</source>
        <translation>Yn gofyn am gyfrinair ddwywaith ac yn argraffu&apos;r ffurf y caiff ei gadw ynddi, i&apos;w chopïo i gyfrifiaduron eraill.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--set-password and --password-hash are used alone.</source>
        <translation>Mae --set-password a --password-hash yn cael eu defnyddio ar eu pennau eu hunain.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../platform/atomicfile.cpp" line="+27"/>
        <source>The disk may be full.</source>
        <translation>Efallai fod y ddisg yn llawn.</translation>
    </message>
</context>
<context>
    <name>BigButton</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="+298"/>
        <source>Stop</source>
        <translation>Stopio</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+57"/>
        <source>New</source>
        <translation>Newydd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Agor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Cadw</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print</source>
        <translation>Argraffu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Dadwneud</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Torri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copïo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Gludo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font</source>
        <translation>Ffont</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bullets</source>
        <translation>Bwledi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spelling</source>
        <translation>Sillafu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words</source>
        <translation>Geiriau</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read</source>
        <translation>Darllen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Trwm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left</source>
        <translation>Chwith</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Canol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Justify</source>
        <translation>Unioni</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-7"/>
        <source>Stop Reading</source>
        <translation>Stopio Darllen</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="-121"/>
        <source>New Document</source>
        <translation>Dogfen Newydd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Document</source>
        <translation>Agor Dogfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Document</source>
        <translation>Cadw Dogfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print Document</source>
        <translation>Argraffu Dogfen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>Dadwneud</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <translation>Torri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copïo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Gludo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Font Style</source>
        <translation>Arddull Ffont</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bullet Points</source>
        <translation>Pwyntiau Bwled</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check Spelling</source>
        <translation>Gwirio Sillafu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word Bank</source>
        <translation>Banc Geiriau</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read Aloud</source>
        <translation>Darllen yn Uchel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bold</source>
        <translation>Trwm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left Justify</source>
        <translation>Alinio i’r Chwith</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Canoli</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Alinio i’r Dde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Full Justification</source>
        <translation>Unioni’n Llawn</translation>
    </message>
</context>
<context>
    <name>CHECKSPELLINGDLG</name>
    <message>
        <location filename="../spelling/CHECKSPELLINGDLG.ui" line="+6"/>
        <source>Check Spelling</source>
        <translation>Gwirio Sillafu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Change:</source>
        <translation>Newid:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Anwybyddu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;uggestions:</source>
        <translation>Awgr&amp;ymiadau:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Awgrymiadau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sa&amp;y</source>
        <translation>Dwe&amp;ud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word chosen in the list (with Shift: say the sentence)</source>
        <translation>Dweud y gair a ddewiswyd yn y rhestr (gyda Shift: dweud y frawddeg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the word</source>
        <translation>Dweud y gair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say Sen&amp;tence</source>
        <translation>Dweud y F&amp;rawddeg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the sentence with the word in it</source>
        <translation>Dweud y frawddeg sydd â’r gair ynddi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Change</source>
        <translation>&amp;Newid</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add Word</source>
        <translation>Ychwanegu &amp;Gair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Change A&amp;ll</source>
        <translation>Newid &amp;Pob Un</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ignore this word everywhere</source>
        <translation>Anwybyddu’r gair hwn ym mhobman</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ignore All</source>
        <translation>Anwybyddu Pob Un</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Suggest</source>
        <translation>A&amp;wgrymu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add &amp;words to:</source>
        <translation>Ychwanegu geiriau a&amp;t:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Undo</source>
        <translation>&amp;Dadwneud</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dictio&amp;naries...</source>
        <translation>Ge&amp;iriaduron...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Options...</source>
        <translation>Dewi&amp;siadau...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help...</source>
        <translation>&amp;Help...</translation>
    </message>
</context>
<context>
    <name>CheckSpelling</name>
    <message>
        <location filename="../../platform/spellengine/engine/checksession.cpp" line="+37"/>
        <source>Check Spelling</source>
        <translation>Gwirio Sillafu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The spelling check is finished.</source>
        <translation>Mae’r gwirio sillafu wedi gorffen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word in the Change box may be spelt wrong. It is marked in your writing.

Pick the right word from the list and press Change. Change All changes it everywhere.
Ignore leaves the word as it is. The second Ignore button leaves it everywhere.
Add Word puts the word in your own word list, so it counts as right from now on.
You can also type the word yourself in the Change box and press Suggest for ideas.
Undo takes back the last change.</source>
        <translation>Efallai fod y gair yn y blwch Newid wedi’i sillafu’n anghywir. Mae wedi’i farcio yn dy waith.

Dewisa’r gair cywir o’r rhestr a phwysa Newid. Mae Newid Pob Un yn ei newid ym mhobman.
Mae Anwybyddu yn gadael y gair fel mae. Mae’r ail fotwm Anwybyddu yn ei adael ym mhobman.
Mae Ychwanegu Gair yn rhoi’r gair yn dy restr eiriau dy hun, felly mae’n cyfrif yn gywir o hyn ymlaen.
Gelli di hefyd deipio’r gair dy hun yn y blwch Newid a phwyso Awgrymu i gael syniadau.
Mae Dadwneud yn mynd â’r newid olaf yn ôl.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Doubled word:</source>
        <translation>Gair ddwywaith:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change:</source>
        <translation>Newid:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(delete)</source>
        <translation>(dileu)</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>The word &quot;%1&quot; could not be saved in your word list %2. %3

It counts as right until Penwhirl closes. Ask a grown-up to check the folder %4.</source>
        <translation>Doedd dim modd cadw’r gair &quot;%1&quot; yn dy restr eiriau %2. %3

Mae’n cyfrif yn gywir nes bydd Penwhirl yn cau. Gofynna i oedolyn edrych ar y ffolder %4.</translation>
    </message>
</context>
<context>
    <name>ClipArtDialog</name>
    <message>
        <location filename="../../platform/clipart/clipartdialog.cpp" line="+66"/>
        <location line="+255"/>
        <source>Clip Art</source>
        <translation>Clip-luniau</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Find a picture</source>
        <translation>Chwilio am lun</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search:</source>
        <translation>&amp;Chwilio:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture groups</source>
        <translation>Grwpiau lluniau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures</source>
        <translation>Lluniau</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Insert</source>
        <translation>Mewnosod</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+102"/>
        <source>More pictures...</source>
        <translation>Mwy o luniau...</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>All the pictures of the collection (asks for the teacher&apos;s password)</source>
        <translation>Holl luniau’r casgliad (mae angen cyfrinair yr athro)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Children&apos;s pictures</source>
        <translation>Lluniau plant</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>There are no pictures of &quot;%1&quot;. Try another word.</source>
        <translation>Does dim lluniau o &quot;%1&quot;. Rho gynnig ar air arall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no pictures of &quot;%1&quot;. Did you mean:</source>
        <translation>Does dim lluniau o &quot;%1&quot;. Oeddet ti&apos;n meddwl:</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <location filename="../../document/datetime/datetimedialog.cpp" line="+53"/>
        <source>Date &amp; Time</source>
        <translation>Dyddiad ac Amser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date and time formats</source>
        <translation>Ffyrdd o ddangos y dyddiad a’r amser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Insert</source>
        <translation>Mewnosod</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
</context>
<context>
    <name>Dictionaries</name>
    <message>
        <location filename="../../platform/spellengine/engine/dictionariesdialog.cpp" line="+23"/>
        <source>Dictionaries</source>
        <translation>Geiriaduron</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word Lists (*.txt)|*.txt|All Files|*</source>
        <translation>Rhestrau Geiriau (*.txt)|*.txt|Pob Ffeil|*</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your own word lists hold words that the spelling check should know, like names of people and pets.

Pick a list under Files, type a word and press Add Word. Choose &quot;Change to other word&quot; to have a word changed every time, for example a slip you often make.</source>
        <translation>Mae dy restrau geiriau dy hun yn cadw geiriau y dylai’r gwirio sillafu eu gwybod, fel enwau pobl ac anifeiliaid anwes.

Dewisa restr o dan Ffeiliau, teipia air a phwysa Ychwanegu Gair. Dewisa &quot;Newid i air arall&quot; i newid gair bob tro, er enghraifft camgymeriad rwyt ti’n ei wneud yn aml.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Count as spelt right</source>
        <translation>Cyfrif yn gywir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to other word</source>
        <translation>Newid i air arall</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The word list %1 could not be saved. %2

Your words are kept until Penwhirl closes. Ask a grown-up to check the folder %3.</source>
        <translation>Doedd dim modd cadw’r rhestr eiriau %1. %2

Mae dy eiriau’n cael eu cadw nes bydd Penwhirl yn cau. Gofynna i oedolyn edrych ar y ffolder %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That word cannot be kept in a word list.</source>
        <translation>Does dim modd cadw’r gair hwnnw mewn rhestr eiriau.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import Words</source>
        <translation>Mewnforio Geiriau</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>The file %1 could not be read. %2</source>
        <translation>Doedd dim modd darllen y ffeil %1. %2</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Export Words</source>
        <translation>Allforio Geiriau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words could not be saved to %1. %2</source>
        <translation>Doedd dim modd cadw’r geiriau yn %1. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add File</source>
        <translation>Ychwanegu Ffeil</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There is already a file called %1.</source>
        <translation>Mae ffeil o’r enw %1 yno’n barod.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be made. %2</source>
        <translation>Doedd dim modd gwneud y ffeil %1. %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>New Dictionary</source>
        <translation>Geiriadur Newydd</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Type a name for the new word list, or press Browse to choose where it goes.</source>
        <translation>Teipia enw i’r rhestr eiriau newydd, neu pwysa Pori i ddewis ble mae’n mynd.</translation>
    </message>
    <message>
        <location filename="../../platform/spellengine/engine/lexicon.cpp" line="+72"/>
        <source>English (British)</source>
        <translation>Saesneg (Prydain)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welsh</source>
        <translation>Cymraeg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Sbaeneg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Ffrangeg</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../../document/documentfile.cpp" line="+40"/>
        <source>&apos;%1&apos; has not been saved.
Do you wish to save this document?</source>
        <translation>Dydy &apos;%1&apos; ddim wedi’i chadw.
Wyt ti eisiau cadw’r ddogfen hon?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&apos;%1&apos; is not a document that Penwhirl can open.
Penwhirl opens stories saved as RTF or plain text files.</source>
        <translation>Dydy &apos;%1&apos; ddim yn ddogfen y gall Penwhirl ei hagor.
Mae Penwhirl yn agor straeon sydd wedi’u cadw fel ffeiliau RTF neu destun plaen.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&apos;%1&apos; is a folder, not a document.
To open a story from it, choose File &gt; Open and pick the story there.</source>
        <translation>Ffolder yw &apos;%1&apos;, nid dogfen.
I agor stori sydd ynddi, dewisa Ffeil &gt; Agor a dewisa’r stori yno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Penwhirl cannot find &apos;%1&apos; in %2.
It may have been moved, renamed or deleted.</source>
        <translation>Dydy Penwhirl ddim yn gallu dod o hyd i &apos;%1&apos; yn %2.
Efallai ei bod wedi’i symud, wedi cael enw newydd neu wedi’i dileu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Penwhirl may not read &apos;%1&apos; in %2.
Ask your teacher to let you open it.</source>
        <translation>Dydy Penwhirl ddim yn cael darllen &apos;%1&apos; yn %2.
Gofynna i dy athro adael i ti ei hagor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; is too large for Penwhirl to open: it is larger than %2 MB, the most a story can be.</source>
        <translation>Mae &apos;%1&apos; yn rhy fawr i Penwhirl ei hagor: mae’n fwy na %2 MB, y mwyaf all stori fod.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Penwhirl could not open &apos;%1&apos; in %2.
%3</source>
        <translation>Doedd Penwhirl ddim yn gallu agor &apos;%1&apos; yn %2.
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; could not be saved in %2.
%3
Your work is still here. Try Save As to keep it somewhere else.</source>
        <translation>Doedd dim modd cadw &apos;%1&apos; yn %2.
%3
Mae dy waith yma o hyd. Rho gynnig ar Cadw Fel i’w gadw yn rhywle arall.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&apos;%1&apos; was made in another program. It has %2, which Penwhirl cannot keep.
If you save it here, they will be gone from the file.
To keep them, choose No and use Save As to give your work a new name.

Save it anyway?</source>
        <translation>Cafodd &apos;%1&apos; ei wneud mewn rhaglen arall. Mae ganddo %2, na all Penwhirl eu cadw.
Os byddwch chi&apos;n ei gadw yma, byddan nhw wedi mynd o&apos;r ffeil.
I&apos;w cadw, dewiswch Na a defnyddio Cadw Fel i roi enw newydd i&apos;ch gwaith.

Ei gadw beth bynnag?</translation>
    </message>
</context>
<context>
    <name>DocumentFileIo</name>
    <message>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+78"/>
        <source>The file is larger than %1 MB, the most a story can be.</source>
        <translation>Mae’r ffeil yn fwy na %1 MB, y mwyaf all stori fod.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not a document.</source>
        <translation>Dydy’r ffeil ddim yn ddogfen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The file could not be written.</source>
        <translation>Doedd dim modd ysgrifennu’r ffeil.</translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <location filename="../../document/documentpage.cpp" line="+39"/>
        <source>Header</source>
        <translation>Pennyn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footer</source>
        <translation>Troedyn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scroll the story</source>
        <translation>Sgrolio’r stori</translation>
    </message>
</context>
<context>
    <name>DocumentRecovery</name>
    <message>
        <location filename="../../frame/recovery.cpp" line="+24"/>
        <source>The word bank</source>
        <translation>Y banc geiriau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>    %1 (last changed %2)</source>
        <translation>    %1 (newid diwethaf %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
        from %1</source>
        <translation>
        o %1</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>

Some kept work could not be read and can&apos;t be opened (%1).</source>
        <translation>

Doedd dim modd darllen peth o’r gwaith a gadwyd, a does dim modd ei agor (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no unsaved work to recover.</source>
        <translation>Does dim gwaith heb ei gadw i’w adfer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Penwhirl has kept this work that was never saved:</source>
        <translation>Mae Penwhirl wedi cadw’r gwaith hwn na chafodd erioed ei gadw:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl was closed before some work was saved. It has kept a copy of:</source>
        <translation>Cafodd Penwhirl ei gau cyn i beth gwaith gael ei gadw. Mae wedi cadw copi o:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Do you want to open it again now?
If you choose No, it is kept for a week: use File &gt; Recover Unsaved Work... to open it later.</source>
        <translation>

Wyt ti eisiau ei agor eto nawr?
Os wyt ti’n dewis Na, mae’n cael ei gadw am wythnos: defnyddia Ffeil &gt; Adfer Gwaith heb ei Gadw... i’w agor wedyn.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Penwhirl could not read the kept copy of %1.</source>
        <translation>Doedd Penwhirl ddim yn gallu darllen y copi a gadwyd o %1.</translation>
    </message>
</context>
<context>
    <name>DocumentStatusBar</name>
    <message>
        <location filename="../../document/statusbar.cpp" line="+56"/>
        <source>Message</source>
        <translation>Neges</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock</source>
        <translation>Priflythrennau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock</source>
        <translation>Rhifau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Typing mode</source>
        <translation>Ffordd o deipio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Dyddiad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Amser</translation>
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
        <translation>Mae teipio yn cymryd lle llythrennau (pwysa Insert i newid)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typing adds letters (press Insert to change)</source>
        <translation>Mae teipio yn ychwanegu llythrennau (pwysa Insert i newid)</translation>
    </message>
</context>
<context>
    <name>DocumentTable</name>
    <message>
        <location filename="../../frame/documenttable.cpp" line="+22"/>
        <source>You cannot have more than eight documents open at once.
You need to close an open document first.</source>
        <translation>Does dim modd cael mwy nag wyth dogfen ar agor ar yr un pryd.
Rhaid i ti gau dogfen yn gyntaf.</translation>
    </message>
</context>
<context>
    <name>DocumentToolbar</name>
    <message>
        <location filename="../../document/toolbar.cpp" line="+93"/>
        <source>Toolbar, second row</source>
        <translation>Bar offer, ail res</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+7"/>
        <source>More Buttons</source>
        <translation>Mwy o Fotymau</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>mixed</source>
        <translation>cymysg</translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-232"/>
        <source>Document text</source>
        <translation>Testun y ddogfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Bar offer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Pren mesur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status bar</source>
        <translation>Bar statws</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Reading aloud. Press F5 to stop.</source>
        <translation>Yn darllen yn uchel. Pwysa F5 i stopio.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stopped reading.</source>
        <translation>Wedi stopio darllen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A picture.</source>
        <translation>Llun.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture of %1.</source>
        <translation>Llun o %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No loudspeaker: the words light up without sound.</source>
        <translation>Dim uchelseinydd: mae’r geiriau’n goleuo heb sŵn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so it lights up the words without saying them. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Dydy Penwhirl ddim yn gallu dod o hyd i uchelseinydd, felly mae’n goleuo’r geiriau heb eu dweud. Gwna’n siŵr fod y sain ymlaen a bod y seinyddion neu’r clustffonau wedi’u plygio i mewn.</translation>
    </message>
</context>
<context>
    <name>EDITLEXDLG</name>
    <message>
        <location filename="../spelling/EDITLEXDLG.ui" line="+6"/>
        <source>Dictionaries</source>
        <translation>Geiriaduron</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Words:</source>
        <translation>&amp;Geiriau:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Words in the dictionary</source>
        <translation>Geiriau yn y geiriadur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;ction:</source>
        <translation>&amp;Gweithred:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>O&amp;ther word:</source>
        <translation>Gair a&amp;rall:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Word</source>
        <translation>Ychwanegu &amp;Gair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Dileu Gair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;mport...</source>
        <translation>&amp;Mewnforio...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export...</source>
        <translation>&amp;Allforio...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>F&amp;iles:</source>
        <translation>&amp;Ffeiliau:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add &amp;File</source>
        <translation>Ychwanegu Ff&amp;eil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New File...</source>
        <translation>Ffeil &amp;Newydd...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Remove File</source>
        <translation>&amp;Tynnu Ffeil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Iaith:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cau</translation>
    </message>
</context>
<context>
    <name>FileLocations</name>
    <message>
        <location filename="../../services/filelocations.cpp" line="+17"/>
        <source>Open Document</source>
        <translation>Agor Dogfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Document</source>
        <translation>Cadw Dogfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Word Bank</source>
        <translation>Agor Banc Geiriau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Word Bank</source>
        <translation>Banc Geiriau Arferol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Word Bank</source>
        <translation>Cadw Banc Geiriau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Picture</source>
        <translation>Mewnosod Llun</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>An invalid folder ID was specified</source>
        <translation>Cafodd rhif ffolder annilys ei roi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder does not exist</source>
        <translation>Dydy’r ffolder ddim yn bod</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <location filename="../../platform/commondialog/filenamedialog.cpp" line="+59"/>
        <source>A name cannot have / in it. Please take it out.</source>
        <translation>Does dim lle i / mewn enw. Tynna fe allan, os gweli di’n dda.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This name is too long. Please make it shorter.</source>
        <translation>Mae’r enw yma’n rhy hir. Gwna fe’n fyrrach, os gweli di’n dda.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../aids/find/finddialog.cpp" line="+21"/>
        <source>The text you entered was not found.</source>
        <translation>Doedd dim modd dod o hyd i’r testun a deipiaist ti.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Find &amp; Replace</source>
        <translation>Canfod a Newid</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fin&amp;d:</source>
        <translation>&amp;Canfod:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Re&amp;place with:</source>
        <translation>Newid &amp;yn:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match &amp;Whole Word</source>
        <translation>Gair Cyfan yn &amp;Unig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation>Canfod y &amp;Nesaf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>Ne&amp;wid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;All</source>
        <translation>Newid &amp;Pob Un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
</context>
<context>
    <name>FolderBrowserDialog</name>
    <message>
        <location filename="../../options/folderbrowserdialog.cpp" line="+27"/>
        <source>Browse</source>
        <translation>Pori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Navigate to the required directory folder
then click on the OK button.</source>
        <translation>Cer i’r ffolder rwyt ti ei heisiau
yna clicia ar y botwm Iawn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>You cannot select this folder.</source>
        <translation>Does dim modd dewis y ffolder hon.</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <location filename="../../platform/foldertree/foldertree.cpp" line="+31"/>
        <source>Folders</source>
        <translation>Ffolderi</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <location filename="../../platform/commondialog/fontdialog.cpp" line="+83"/>
        <location line="+17"/>
        <source>Black</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <source>Grey</source>
        <translation>Llwyd</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+25"/>
        <source>Red</source>
        <translation>Coch</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+27"/>
        <source>Orange</source>
        <translation>Oren</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+28"/>
        <source>Yellow</source>
        <translation>Melyn</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Green</source>
        <translation>Gwyrdd</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+31"/>
        <source>Blue</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <source>Purple</source>
        <translation>Porffor</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+34"/>
        <source>Pink</source>
        <translation>Pinc</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+20"/>
        <source>Brown</source>
        <translation>Brown</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>White</source>
        <translation>Gwyn</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Dark %1</source>
        <comment>a colour: Dark Blue</comment>
        <translation>%1 tywyll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light %1</source>
        <comment>a colour: Light Blue</comment>
        <translation>%1 golau</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Regular</source>
        <translation>Arferol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>Italig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold</source>
        <translation>Trwm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bold Italic</source>
        <translation>Trwm Italig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fonts</source>
        <translation>Ffontiau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font styles</source>
        <translation>Arddulliau ffont</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sizes</source>
        <translation>Meintiau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effects</source>
        <translation>Effeithiau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Tanlinellu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;kethrough</source>
        <translation>&amp;Llinell drwodd</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+287"/>
        <source>Colour</source>
        <translation>Lliw</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>More colours...</source>
        <translation>Mwy o liwiau...</translation>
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
        <translation>Ffont</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Maint</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Font:</source>
        <translation>&amp;Ffont:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Arddull ffont:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Size:</source>
        <translation>&amp;Maint:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sample</source>
        <translation>Sampl</translation>
    </message>
</context>
<context>
    <name>InsertPicture</name>
    <message>
        <location filename="../../document/pictures/insertpicture.cpp" line="+74"/>
        <location line="+8"/>
        <source>Clipart not installed</source>
        <translation>Does dim clip-luniau ar y cyfrifiadur hwn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Picture of %1 put in the story.</source>
        <translation>Llun o %1 wedi&apos;i roi yn y stori.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../frame/mainframe.cpp" line="+71"/>
        <source>Documents</source>
        <translation>Dogfennau</translation>
    </message>
    <message numerus="yes">
        <location line="+502"/>
        <source>%1.
%2 was not opened. Close the dialog box, then open it again.</source>
        <translation>
            <numerusform>%1.
Chafodd %2 mo’i agor. Caea’r blwch deialog, yna agor e eto.</numerusform>
            <numerusform>%1.
Chafodd %2 mo’u hagor. Caea’r blwch deialog, yna agor nhw eto.</numerusform>
            <numerusform>%1.
Chafodd %2 mo’u hagor. Caea’r blwch deialog, yna agor nhw eto.</numerusform>
            <numerusform>%1.
Chafodd %2 mo’u hagor. Caea’r blwch deialog, yna agor nhw eto.</numerusform>
            <numerusform>%1.
Chafodd %2 mo’u hagor. Caea’r blwch deialog, yna agor nhw eto.</numerusform>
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
        <translation>&amp;Ffeil</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Golygu</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+2"/>
        <source>&amp;Insert</source>
        <translation>&amp;Mewnosod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>Ffo&amp;rmatio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../frame/mainframe.cpp" line="+3"/>
        <source>&amp;Tools</source>
        <translation>&amp;Offer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Cymorth</translation>
    </message>
</context>
<context>
    <name>MenuCommand</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-12"/>
        <location filename="../../document/documentactions.cpp" line="-143"/>
        <location filename="../../frame/mainframe.cpp" line="-13"/>
        <source>&amp;New</source>
        <translation>&amp;Newydd</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Agor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+5"/>
        <source>&amp;Save</source>
        <translation>Ca&amp;dw</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/documentactions.cpp" line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Cadw &amp;Fel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Word...</source>
        <translation>&amp;Ychwanegu Gair...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Word</source>
        <translation>&amp;Dileu Gair</translation>
    </message>
    <message>
        <location filename="../../document/documentwindow.cpp" line="-30"/>
        <source>Stop Re&amp;ading</source>
        <translation>S&amp;topio Darllen</translation>
    </message>
    <message>
        <location filename="../../document/documentactions.cpp" line="+66"/>
        <location filename="../../document/documentwindow.cpp" line="+1"/>
        <source>Read &amp;Aloud</source>
        <translation>Darllen yn &amp;Uchel</translation>
    </message>
    <message>
        <location line="-57"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>E&amp;xit</source>
        <translation>Gada&amp;el</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>&amp;Close</source>
        <translation>&amp;Cau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export File...</source>
        <translation>A&amp;llforio Ffeil...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>A&amp;rgraffu...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Recover Unsaved Work...</source>
        <translation>Adfer &amp;Gwaith heb ei Gadw...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Dadwneud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ail-wneud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Torri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copïo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>&amp;Gludo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lear</source>
        <translation>C&amp;lirio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>Dewis &amp;Popeth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find &amp;&amp; Replace...</source>
        <translation>Canfod a &amp;Newid...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Date &amp;&amp; Time...</source>
        <translation>&amp;Dyddiad ac Amser...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Picture...</source>
        <translation>&amp;Llun...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clipart...</source>
        <translation>&amp;Clip-lun...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Font Style...</source>
        <translation>&amp;Arddull Ffont...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bullet Points</source>
        <translation>&amp;Pwyntiau Bwled</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paragraph...</source>
        <translation>Para&amp;graff...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check &amp;Spelling...</source>
        <translation>Gwirio &amp;Sillafu...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Word &amp;Count...</source>
        <translation>&amp;Cyfrif Geiriau...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word &amp;Bank</source>
        <translation>&amp;Banc Geiriau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View &amp;Ruler</source>
        <translation>Dangos y &amp;Pren Mesur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Speak as You &amp;Type</source>
        <translation>Siarad wrth &amp;Deipio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Word &amp;Prediction</source>
        <translation>&amp;Rhagweld Geiriau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Language</source>
        <translation>&amp;Iaith</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;Options...</source>
        <translation>Dewisi&amp;adau...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../frame/mainframe.cpp" line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Ynghylch...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bold</source>
        <translation>Trwm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Italig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Underline</source>
        <translation>Tanlinellu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Toolbar</source>
        <translation>Bar offer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruler</source>
        <translation>Pren mesur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left Justify</source>
        <translation>Alinio i’r Chwith</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centre</source>
        <translation>Canoli</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Justify</source>
        <translation>Alinio i’r Dde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Justification</source>
        <translation>Unioni’n Llawn</translation>
    </message>
</context>
<context>
    <name>NEWLEXDLG</name>
    <message>
        <location filename="../spelling/NEWLEXDLG.ui" line="+6"/>
        <source>New Dictionary</source>
        <translation>Geiriadur Newydd</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File Name:</source>
        <translation>&amp;Enw’r Ffeil:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Pori...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Language</source>
        <translation>&amp;Iaith</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Language</source>
        <translation>Iaith</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
</context>
<context>
    <name>OPTIONSDLG</name>
    <message>
        <location filename="../spelling/OPTIONSDLG.ui" line="+6"/>
        <source>Options</source>
        <translation>Dewisiadau</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ignore &amp;capitalized words (e.g., Canada)</source>
        <translation>Anwybyddu geiriau â &amp;phriflythyren (e.e. Cymru)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore &amp;all-caps words (e.g., ASAP)</source>
        <translation>Anwybyddu geiriau mewn priflythrennau i &amp;gyd (e.e. BBC)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I&amp;gnore words with &amp;numbers (e.g., Win95)</source>
        <translation>Anwybyddu geiriau â &amp;rhifau (e.e. Win95)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ignore words with mi&amp;xed case (e.g., SuperBase)</source>
        <translation>Anwybyddu geiriau â llythrennau &amp;cymysg (e.e. SuperBase)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Ignore domain names (e.g., www.example.org)</source>
        <translation>Anwybyddu &amp;enwau parth (e.e. www.example.org)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Report &amp;doubled words (e.g., the the)</source>
        <translation>Dangos geiriau &amp;ddwywaith (e.e. y y)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cas&amp;e sensitive</source>
        <translation>Sylwi ar briflythrennau a llythrennau &amp;bach</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Phonetic suggestions</source>
        <translation>Awgrymiadau yn ôl y &amp;sain</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Typographical suggestions</source>
        <translation>Awgrymiadau am &amp;lithriadau teipio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Suggest sp&amp;lit words</source>
        <translation>Awgrymu &amp;hollti geiriau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A&amp;uto correct</source>
        <translation>C&amp;ywiro’n awtomatig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mai&amp;n Dictionary language:</source>
        <translation>Iaith y prif &amp;eiriadur:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suggestions</source>
        <translation>Awgrymiadau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fast but less accurate</source>
        <translation>Cyf&amp;lym ond llai cywir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Moderately fast and accurate</source>
        <translation>Eitha &amp;cyflym ac eitha cywir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slo&amp;w but accurate</source>
        <translation>&amp;Araf ond cywir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;OK</source>
        <translation>&amp;Iawn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../../options/optionsdialog.cpp" line="+48"/>
        <source>Ignore Capitalised words</source>
        <translation>Anwybyddu geiriau â phriflythyren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore All CAPS words</source>
        <translation>Anwybyddu geiriau mewn PRIFLYTHRENNAU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with numbers</source>
        <translation>Anwybyddu geiriau â rhifau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore words with mixed case</source>
        <translation>Anwybyddu geiriau â llythrennau cymysg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore domain names</source>
        <translation>Anwybyddu enwau parth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Case sensitive</source>
        <translation>Sylwi ar briflythrennau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto correct</source>
        <translation>Cywiro’n awtomatig</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Appearance</source>
        <translation>&amp;Golwg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File Locations</source>
        <translation>&amp;Lleoliadau Ffeiliau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spelling</source>
        <translation>&amp;Sillafu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password</source>
        <translation>&amp;Cyfrinair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Default Font:</source>
        <translation>Ffont Arferol:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Size:</source>
        <translation>Maint:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default font</source>
        <translation>Ffont arferol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default font size</source>
        <translation>Maint arferol y ffont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Ruler</source>
        <translation>Dangos y Pren Mesur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximise Document Window</source>
        <translation>Ffenestr Dogfen ar ei Mwyaf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Big Buttons and Large Text</source>
        <translation>Botymau Mawr a Thestun Mawr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Colours:</source>
        <translation>Lliwiau:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s colours</source>
        <translation>Lliwiau&apos;r cyfrifiadur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: black on white</source>
        <translation>Cyferbyniad uchel: du ar wyn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast: yellow on black</source>
        <translation>Cyferbyniad uchel: melyn ar ddu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File locations</source>
        <translation>Lleoliadau ffeiliau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Newid...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The spelling checker is not installed, so its options cannot be changed.</source>
        <translation>Dydy’r gwirydd sillafu ddim ar y cyfrifiadur hwn, felly does dim modd newid ei ddewisiadau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Main Dictionary:</source>
        <translation>Prif Eiriadur:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Iaith:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer&apos;s language</source>
        <translation>Iaith y cyfrifiadur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check words in the wrong place (there, their, they&apos;re...)</source>
        <translation>Gwirio geiriau Saesneg yn y lle anghywir (there, their, they’re...)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speak as You Type says a misspelt word:</source>
        <translation>Mae Siarad wrth Deipio yn dweud gair wedi’i gamsillafu:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>letter by letter</source>
        <translation>fesul llythyren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a short sound</source>
        <translation>ar ôl sŵn byr</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Cyfrinair Newydd:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm New Password:</source>
        <translation>Cyfrinair Newydd Eto:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A password has 6 to 12 letters from A to Z: no digits, spaces or other signs. Capital and small letters count the same.</source>
        <translation>Mae gan gyfrinair 6 i 12 llythyren o A i Z: dim rhifau, bylchau nac arwyddion eraill. Mae priflythrennau a llythrennau bach yn cyfrif yr un fath.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Change Password</source>
        <translation>&amp;Newid Cyfrinair</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>To change your password click on the Change Password button.</source>
        <translation>I newid eich cyfrinair, cliciwch ar y botwm Newid Cyfrinair.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>English (British)</source>
        <translation>Saesneg (Prydain)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>Cymraeg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spanish</source>
        <translation>Sbaeneg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Ffrangeg</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Enter your new password in the two fields below.
If you leave the fields blank then the default password will be used.</source>
        <translation>Teipiwch eich cyfrinair newydd yn y ddau flwch isod.
Os byddwch chi’n gadael y blychau’n wag, bydd y cyfrinair gwreiddiol yn cael ei ddefnyddio.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A password can have only the letters A to Z, and it needs at least six of them.
Digits, spaces and other signs were left out. Please type the password again.</source>
        <translation>Dim ond y llythrennau A i Z all fod mewn cyfrinair, ac mae angen o leiaf chwech ohonyn nhw.
Cafodd rhifau, bylchau ac arwyddion eraill eu gadael allan. Teipiwch y cyfrinair eto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password must be at least six characters long.</source>
        <translation>Rhaid i’r cyfrinair fod o leiaf chwe llythyren o hyd.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords do not match.
Please enter the password again.</source>
        <translation>Dydy’r cyfrineiriau ddim yr un fath.
Teipiwch y cyfrinair eto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Both boxes are empty, so the options will open again with the default password, which anyone who reads Penwhirl&apos;s README (%1) knows.
Do you want to use the default password?</source>
        <translation>Mae&apos;r ddau flwch yn wag, felly bydd yr opsiynau&apos;n agor eto gyda&apos;r cyfrinair diofyn, y mae unrhyw un sy&apos;n darllen README Penwhirl (%1) yn ei wybod.
Ydych chi eisiau defnyddio&apos;r cyfrinair diofyn?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new password could not be saved, so the old password still applies.
The administrator can let teachers change the password: see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %1.</source>
        <translation>Doedd dim modd cadw&apos;r cyfrinair newydd, felly mae&apos;r hen gyfrinair yn dal yn ddilys.
Gall y gweinyddwr adael i athrawon newid y cyfrinair: gweler &quot;Letting teachers change the options password&quot; yn README Penwhirl, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The default password has been set.</source>
        <translation>Mae’r cyfrinair gwreiddiol wedi’i osod.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font name is too long to be saved.
Please choose a font from the list.</source>
        <translation>Mae enw’r ffont yn rhy hir i’w gadw.
Dewiswch ffont o’r rhestr.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The font size must be a number of points from %1 to %2, such as 12pt.</source>
        <translation>Rhaid i faint y ffont fod yn nifer o bwyntiau o %1 i %2, fel 12pt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The location of &quot;%1&quot; is too long to be saved.
Please choose a folder with a shorter path.</source>
        <translation>Mae lleoliad &quot;%1&quot; yn rhy hir i’w gadw.
Dewiswch ffolder â llwybr byrrach.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Penwhirl will use %1 the next time it starts.</source>
        <translation>Y tro nesaf y bydd Penwhirl yn agor, bydd yn defnyddio’r iaith hon: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your options could not be saved, so the ones saved before still apply.
Please ask the administrator to check that your settings file can be written.</source>
        <translation>Doedd dim modd cadw eich dewisiadau, felly mae’r rhai a gadwyd o’r blaen yn dal i weithio.
Gofynnwch i’r gweinyddwr wneud yn siŵr bod modd ysgrifennu i’ch ffeil gosodiadau.</translation>
    </message>
    <message>
        <location filename="../../options/optionsdialog.h" line="+28"/>
        <source>Options</source>
        <translation>Dewisiadau</translation>
    </message>
</context>
<context>
    <name>PasswordBox</name>
    <message>
        <location filename="../../options/passwordbox.cpp" line="+104"/>
        <source>A password can have only the letters A to Z, so a space was left out.</source>
        <translation>Dim ond y llythrennau A i Z all fod mewn cyfrinair, felly cafodd bwlch ei adael allan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A password can have only the letters A to Z, so spaces were left out.</source>
        <translation>Dim ond y llythrennau A i Z all fod mewn cyfrinair, felly cafodd bylchau eu gadael allan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have only the letters A to Z, so &quot;%1&quot; was left out.</source>
        <translation>Dim ond y llythrennau A i Z all fod mewn cyfrinair, felly cafodd &quot;%1&quot; ei adael allan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A password can have at most %1 letters, so &quot;%2&quot; was left out.</source>
        <translation>Gall cyfrinair fod ag uchafswm o %1 llythyren, felly cafodd &quot;%2&quot; ei adael allan.</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <location filename="../../frame/passwordcommand.cpp" line="+65"/>
        <source>No password was typed. To go back to the default password, delete the Password line of %1 (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>Chafodd dim cyfrinair ei deipio. I fynd yn ôl at y cyfrinair diofyn, dilëwch y llinell Password yn %1 (gweler &quot;The teacher&apos;s password&quot; yn README Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A password can have only the letters A to Z: no digits, spaces or other signs.</source>
        <translation>Dim ond y llythrennau A i Z all fod mewn cyfrinair: dim digidau, bylchau nac arwyddion eraill.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password has %1 to %2 letters.</source>
        <translation>Mae gan gyfrinair %1 i %2 llythyren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The passwords do not match.</source>
        <translation>Dydy&apos;r cyfrineiriau ddim yr un fath.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>penwhirl: You may not change the teacher&apos;s password in %1. Run this as root (sudo penwhirl --set-password), or as a member of the group allowed to write it (see &quot;Letting teachers change the options password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>penwhirl: Chewch chi ddim newid cyfrinair yr athro yn %1. Rhedwch hyn fel root (sudo penwhirl --set-password), neu fel aelod o&apos;r grŵp sy&apos;n cael ei ysgrifennu (gweler &quot;Letting teachers change the options password&quot; yn README Penwhirl, %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New teacher&apos;s password: </source>
        <translation>Cyfrinair newydd yr athro: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The same password again: </source>
        <translation>Yr un cyfrinair eto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>penwhirl: Nothing was changed.</source>
        <translation>penwhirl: Chafodd dim byd ei newid.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was changed.</source>
        <translation>Chafodd dim byd ei newid.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>penwhirl: The password could not be saved in %1, so the old one still applies.</source>
        <translation>penwhirl: Doedd dim modd cadw&apos;r cyfrinair yn %1, felly mae&apos;r hen un yn dal yn ddilys.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The teacher&apos;s password is set. It is kept in %1.</source>
        <translation>Mae cyfrinair yr athro wedi&apos;i osod. Mae&apos;n cael ei gadw yn %1.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../../options/passworddialog.cpp" line="+23"/>
        <source>Enter Password:</source>
        <translation>Cyfrinair:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Canslo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter your password.</source>
        <translation>Teipiwch eich cyfrinair.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Incorrect password</source>
        <translation>Cyfrinair anghywir</translation>
    </message>
    <message>
        <location filename="../../options/passworddialog.h" line="+16"/>
        <source>Enter Password</source>
        <translation>Rhowch y Cyfrinair</translation>
    </message>
</context>
<context>
    <name>PredictionStrip</name>
    <message>
        <location filename="../../document/prediction/predictionstrip.cpp" line="+21"/>
        <source>Word prediction</source>
        <translation>Rhagweld geiriau</translation>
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
        <translation>Mae %1 yno’n barod.
Wyt ti eisiau rhoi hwn yn ei le?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../../platform/richtext/format/rtfreader.cpp" line="+384"/>
        <source>comments</source>
        <translation>sylwadau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>objects made in other programs (their pictures stay)</source>
        <translation>gwrthrychau a wnaed mewn rhaglenni eraill (mae eu lluniau&apos;n aros)</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreaderboxes.cpp" line="+312"/>
        <source>drawn lines and shapes</source>
        <translation>llinellau a siapiau wedi&apos;u tynnu</translation>
    </message>
    <message>
        <location filename="../../platform/richtext/format/rtfreadertables.cpp" line="+177"/>
        <source>the rows and columns of very large tables (their words stay)</source>
        <translation>rhesi a cholofnau tablau mawr iawn (mae eu geiriau&apos;n aros)</translation>
    </message>
</context>
<context>
    <name>Ruler</name>
    <message>
        <location filename="../../document/ruler.cpp" line="+22"/>
        <source>First Line Indent</source>
        <translation>Mewnoliad Llinell Gyntaf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanging Indent</source>
        <translation>Mewnoliad Crog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Indent</source>
        <translation>Mewnoliad Chwith</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right Indent</source>
        <translation>Mewnoliad De</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message>
        <location filename="../../document/rulermarkers.cpp" line="+83"/>
        <source>Tab Stop</source>
        <translation>Stop Tab</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../../services/settings.cpp" line="+265"/>
        <source>Your school has set this, so it cannot be changed here.</source>
        <translation>Mae dy ysgol wedi gosod hwn, felly does dim modd ei newid yma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings your school locked cannot be read from %1, so none of them hold now. Ask the technician to make that file readable by everyone and correct what is wrong in it.</source>
        <translation>Does dim modd darllen y gosodiadau a gloiodd dy ysgol o %1, felly dydy dim un ohonyn nhw’n dal nawr. Gofynna i’r technegydd wneud y ffeil honno’n ddarllenadwy i bawb a chywiro beth sydd o’i le ynddi.</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <location filename="../../platform/shellopen/shellopen.cpp" line="+160"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Does dim modd gwneud y ffolder %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 belongs to another user.</source>
        <translation>Mae’r ffolder %1 yn perthyn i ddefnyddiwr arall.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made private.</source>
        <translation>Does dim modd gwneud y ffolder %1 yn breifat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Does dim modd gwneud y ffolder %1.</translation>
    </message>
</context>
<context>
    <name>SpeechEngine</name>
    <message>
        <location filename="../../platform/speech/speechengine.cpp" line="+217"/>
        <source>the voice for reading aloud is not installed</source>
        <translation>dydy’r llais darllen yn uchel ddim ar y cyfrifiadur hwn</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <location filename="../../aids/spelling/spellcheck.cpp" line="+22"/>
        <source>The spelling checker is not installed.</source>
        <translation>Dydy’r gwirydd sillafu ddim ar y cyfrifiadur hwn.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>No loudspeaker: the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Dim uchelseinydd: does dim modd clywed y geiriau. Gwna’n siŵr fod y sain ymlaen a bod y seinyddion neu’r clustffonau wedi’u plygio i mewn.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No loudspeaker</source>
        <translation>Dim uchelseinydd</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>English</source>
        <translation>Saesneg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welsh</source>
        <translation>Cymraeg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Sbaeneg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Ffrangeg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no %1 dictionary on this computer, so the spelling cannot be checked.
Please ask the administrator to install it.</source>
        <translation>Does dim geiriadur %1 ar y cyfrifiadur hwn, felly does dim modd gwirio’r sillafu.
Gofynnwch i’r gweinyddwr ei osod.</translation>
    </message>
</context>
<context>
    <name>SpellingOptions</name>
    <message>
        <location filename="../../platform/spellengine/engine/optionsdialog.cpp" line="+34"/>
        <source>Tick a box to make the spelling check skip those words, or to change how it finds words to offer you.

Report doubled words finds the same word twice in a row, like &quot;the the&quot;.
Auto correct mends common slips (like &quot;teh&quot;) without asking.</source>
        <translation>Ticiwch flwch i wneud i’r gwirio sillafu neidio dros y geiriau hynny, neu i newid sut mae’n dod o hyd i eiriau i’w cynnig.

Mae Dangos geiriau ddwywaith yn dod o hyd i’r un gair ddwywaith yn olynol, fel &quot;y y&quot;.
Mae Cywiro’n awtomatig yn trwsio llithriadau cyffredin heb ofyn.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Options</source>
        <translation>Dewisiadau</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../../frame/startview.cpp" line="+38"/>
        <source>Start</source>
        <translation>Dechrau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New story</source>
        <translation>Stori newydd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a story</source>
        <translation>Agor stori</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My recent stories:</source>
        <translation>Fy straeon diweddar:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>My recent stories</source>
        <translation>Fy straeon diweddar</translation>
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
        <translation>Ynghylch %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <translation>Fersiwn: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An easy-to-use Word Processor</source>
        <translation>Prosesydd Geiriau hawdd ei ddefnyddio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written by the Penwhirl developers</source>
        <translation>Wedi’i ysgrifennu gan ddatblygwyr Penwhirl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Published by Barvosk Soft</source>
        <translation>Wedi’i gyhoeddi gan Barvosk Soft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling checked with Hunspell and its dictionaries</source>
        <translation>Sillafu’n cael ei wirio gyda Hunspell a’i eiriaduron</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must close any dialog boxes before opening another file</source>
        <translation>Rhaid cau pob blwch deialog cyn agor ffeil arall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unknown error occured: %1</source>
        <translation>Aeth rhywbeth o’i le (gwall %1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-51"/>
        <source>All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt</source>
        <translation>Pob Ffeil Destun|*.txt;*.rtf|Ffeiliau Testun Cyfoethog|*.rtf|Ffeiliau Testun|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Files</source>
        <translation>Ffeiliau Lluniau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Text</source>
        <translation>Allforio Testun</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="+4"/>
        <source>Text Documents (*.txt)|*.txt</source>
        <translation>Dogfennau Testun (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platform/richtext/format/documentfileio.cpp" line="-2"/>
        <source>Rich Text Documents (*.rtf)|*.rtf</source>
        <translation>Dogfennau Testun Cyfoethog (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word Banks (*.txt)|*.txt</source>
        <translation>Banciau Geiriau (*.txt)|*.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Cadw Fel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled:%1</source>
        <translation>Heb Enw:%1</translation>
    </message>
</context>
<context>
    <name>TeacherPassword</name>
    <message>
        <location filename="../../services/teacherpassword.cpp" line="+133"/>
        <source>The teacher&apos;s password cannot be read, so the options stay locked.
Please ask the technician to check that everyone may read %1 and that it is not damaged (see &quot;The teacher&apos;s password&quot; in Penwhirl&apos;s README, %2).</source>
        <translation>Does dim modd darllen cyfrinair yr athro, felly mae&apos;r opsiynau&apos;n aros ar glo.
Gofynnwch i&apos;r technegydd wirio bod pawb yn cael darllen %1 a&apos;i fod heb ei ddifrodi (gweler &quot;The teacher&apos;s password&quot; yn README Penwhirl, %2).</translation>
    </message>
</context>
<context>
    <name>TypingSpeech</name>
    <message>
        <location filename="../../document/speech/typingspeech.cpp" line="+62"/>
        <source>Oops: %1</source>
        <comment>a word spelt wrong, said after a short sound</comment>
        <translation>Wps: %1</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../../frame/windowmenu.cpp" line="+15"/>
        <source>&amp;Window</source>
        <translation>Ffe&amp;nestr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next Window</source>
        <translation>Ffenestr &amp;Nesaf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Previous Window</source>
        <translation>Ffenestr &amp;Flaenorol</translation>
    </message>
</context>
<context>
    <name>WordBankFormat</name>
    <message>
        <location filename="../../aids/wordbank/wordbankformat.cpp" line="+44"/>
        <source>It is larger than %1 MB, the most a word bank can be.</source>
        <translation>Mae’n fwy na %1 MB, y mwyaf y gall banc geiriau fod.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is not a text file.</source>
        <translation>Dydy hi ddim yn ffeil destun.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Line %1 holds an entry longer than %2 characters.</source>
        <translation>Mae gan linell %1 air sy’n hirach na %2 llythyren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds more than %1 entries.</source>
        <translation>Mae ganddi fwy na %1 gair.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It is a folder, not a word-bank file.</source>
        <translation>Ffolder yw hi, nid ffeil banc geiriau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file does not exist.</source>
        <translation>Dydy’r ffeil ddim yn bod.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not an ordinary file.</source>
        <translation>Dydy hi ddim yn ffeil gyffredin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>The file could not be read: %1.</source>
        <translation>Doedd dim modd darllen y ffeil: %1.</translation>
    </message>
</context>
<context>
    <name>WordBankWindow</name>
    <message>
        <location filename="../../aids/wordbank/wordbankwindow.cpp" line="-68"/>
        <source>Word Bank</source>
        <translation>Banc Geiriau</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Words</source>
        <translation>Geiriau</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The word bank has changed. Do you want to save the changes?</source>
        <translation>Mae’r banc geiriau wedi newid. Wyt ti eisiau cadw’r newidiadau?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The word bank &quot;%1&quot; has changed. Do you want to save the changes?</source>
        <translation>Mae’r banc geiriau &quot;%1&quot; wedi newid. Wyt ti eisiau cadw’r newidiadau?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Penwhirl could not open the word bank &quot;%1&quot;.

%2</source>
        <translation>Doedd Penwhirl ddim yn gallu agor y banc geiriau &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Word Bank - %1</source>
        <translation>Banc Geiriau - %1</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>No loudspeaker: no sound.</source>
        <translation>Dim uchelseinydd: dim sŵn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penwhirl cannot find a loudspeaker, so the words cannot be heard. Check that the sound is switched on and that the speakers or headphones are plugged in.</source>
        <translation>Dydy Penwhirl ddim yn gallu dod o hyd i uchelseinydd, felly does dim modd clywed y geiriau. Gwna’n siŵr fod y sain ymlaen a bod y seinyddion neu’r clustffonau wedi’u plygio i mewn.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the word(s) you wish to add to the word bank</source>
        <translation>Teipia’r gair (neu’r geiriau) rwyt ti eisiau eu rhoi yn y banc geiriau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That is too long for the word bank: an entry can have at most %1 characters.</source>
        <translation>Mae hwnna’n rhy hir i’r banc geiriau: gall gair fod ag uchafswm o %1 llythyren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The word bank is full: it can hold at most %1 entries.</source>
        <translation>Mae’r banc geiriau’n llawn: gall ddal uchafswm o %1 gair.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That word(s) is already in the list.</source>
        <translation>Mae hwnna yn y rhestr yn barod.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Are you sure you want to delete this word?</source>
        <translation>Wyt ti’n siŵr dy fod eisiau dileu’r gair hwn?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Penwhirl could not save the word bank &quot;%1&quot;: %2

The list is still here. Choose Save As to keep it somewhere else.</source>
        <translation>Doedd Penwhirl ddim yn gallu cadw’r banc geiriau &quot;%1&quot;: %2

Mae’r rhestr yma o hyd. Dewis Cadw Fel i’w chadw yn rhywle arall.</translation>
    </message>
</context>
<context>
    <name>WordCountDialog</name>
    <message>
        <location filename="../../aids/wordcount/wordcountdialog.cpp" line="+19"/>
        <source>Word Count</source>
        <translation>Cyfrif Geiriau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Counting Words...</source>
        <translation>Yn cyfrif geiriau...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No of words: %1</source>
        <translation>Nifer y geiriau: %1</translation>
    </message>
</context>
</TS>
