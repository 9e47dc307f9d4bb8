// The engine library's calls as the program and the options dialog make them.
#include "spellfixture.h"

using namespace SpellEngine;

class TestSpellEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useFolders(m_dir);
        QVERIFY(engine());
    }

    void treeNameKeepsOptionsApart()
    {
        const Calls *e = engine();
        char key[256];
        e->SSCE_GetRegTreeName(key, 256);
        QVERIFY(QString::fromUtf8(key) != PenwhirlKey);
        // A short buffer gets a cut, terminated key.
        char tiny[5] = {'x', 'x', 'x', 'x', 'x'};
        e->SSCE_GetRegTreeName(tiny, 4);
        QCOMPARE(tiny[3], '\0');
        QCOMPARE(tiny[4], 'x');

        QVERIFY(initSpellEngine());
        e->SSCE_GetRegTreeName(key, 256);
        QCOMPARE(QString::fromUtf8(key), PenwhirlKey);
        const int16_t sid = e->SSCE_GetSid();
        e->SSCE_SetOption(sid, IgnoreAllCaps, 1);
        e->SSCE_SetOption(sid, CaseSensitive, 0);
        e->SSCE_SetAutoCorrect(1);
        QCOMPARE(regReadString(QStringLiteral("Spelling Auto Correct"), Registry::HKEY_CURRENT_USER, PenwhirlKey, {}),
                 QStringLiteral("yes"));

        // Another key has options of its own; going back reads the stored ones.
        e->SSCE_SetRegTreeName("Software\\Somewhere Else");
        e->SSCE_SetOption(sid, IgnoreAllCaps, 0);
        QCOMPARE(e->SSCE_GetOption(sid, IgnoreAllCaps), 0u);
        QVERIFY(initSpellEngine());
        QCOMPARE(e->SSCE_GetOption(sid, IgnoreAllCaps), 1u);
        QCOMPARE(e->SSCE_GetOption(sid, CaseSensitive), 0u);
        QCOMPARE(e->SSCE_GetAutoCorrect(), int16_t(1));
    }

    void unknownOptionsAndBadArguments()
    {
        const Calls *e = engine();
        const int16_t sid = e->SSCE_GetSid();
        QVERIFY(e->SSCE_SetOption(sid, 0x80000000u, 1) != 0);
        QCOMPARE(e->SSCE_GetOption(sid, 0x80000000u), 0u);
        QVERIFY(e->SSCE_SetRegTreeName(nullptr) != 0);
        QVERIFY(e->SSCE_SetRegTreeName("") != 0);
        QVERIFY(e->SSCE_GetRegTreeName(nullptr, 256) != 0);
        // A widget that is not a text editor is refused, not checked.
        QWidget notAnEditor;
        QCOMPARE(e->SSCE_CheckCtrlDlgTmplt(nullptr, &notAnEditor, 0, ":/spelling", "CHECKSPELLINGDLG", "EDITLEXDLG",
                                           "OPTIONSDLG", "NEWLEXDLG"),
                 int16_t(CheckNoEditor));
        // Template names that are missing or try to leave the folder.
        RichTextBox editor;
        editor.setPlainText(QStringLiteral("a frend"));
        QCOMPARE(e->SSCE_CheckCtrlDlgTmplt(nullptr, &editor, 0, ":/spelling", "../spelling/CHECKSPELLINGDLG",
                                           "EDITLEXDLG", "OPTIONSDLG", "NEWLEXDLG"),
                 int16_t(CheckNoTemplates));
        QCOMPARE(e->SSCE_CheckCtrlDlgTmplt(nullptr, &editor, 0, ":/spelling", "NEWLEXDLG", "EDITLEXDLG",
                                           "OPTIONSDLG", "NEWLEXDLG"),
                 int16_t(CheckNoTemplates));
        QCOMPARE(editor.toPlainText(), QStringLiteral("a frend"));
    }
};

QTEST_MAIN(TestSpellEngine)
#include "tst_spellengine.moc"
