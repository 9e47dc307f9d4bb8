/*
 * Drives insertPictureFile against a real RichTextBox, using a CommonDialog whose answers come
 * from the shared DialogScript and picture files the tests write into a temporary folder. init
 * builds a fresh, shown editor, resets and enables the script, and puts known text on the
 * clipboard. cleanup fails the test if any dialog came up without a scripted answer. Each test
 * scripts its answer before calling insertPictureFile. It then checks the returned flag, the
 * editor's text and picture formats, the dialogs recorded and the clipboard, and where it matters,
 * the saved RTF and undo.
 */
#include "document/pictures/insertpicture.h"
#include "picturetest.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/richtext/format/documentpictures.h"
#include "platform/richtext/richtextbox.h"
#include "services/filelocations.h"
#include "services/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureTest;

// Insert > Picture through the real editor, the shared file dialog (scripted)
// and real picture files written by the test.
class TestInsertPicture : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Rebuilt for each test in init and destroyed in cleanup, so no test sees another test's text
    // or undo history.
    std::unique_ptr<RichTextBox> m_editor;
    CommonDialog m_dialog;
    Settings m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The editor holding "ab" with the caret between the letters.
    void typeAb()
    {
        QTest::keyClicks(m_editor.get(), QStringLiteral("ab"));
        m_editor->setSelectionStart(1);
    }

private slots:
    void initTestCase()
    {
        // Standard paths point to test folders, away from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Points the Insert Picture location at the temporary folder, which the Open dialog must
        // then start in.
        m_settings.setLocation(InsertPictureRow, m_dir.path());
    }
    void init()
    {
        DialogScript::instance().reset();
        DialogScript::instance().enable();
        m_editor = std::make_unique<RichTextBox>();
        m_editor->setRightMargin(9000); // a 6.25-inch line: 600 pixels
        m_editor->resize(800, 600);
        m_editor->show();
        // Known clipboard text: a successful insert replaces it with the picture, while a failure
        // or cancel must leave it unchanged.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied words"));
    }
    void cleanup()
    {
        // Any dialog the test didn't script fails the test here.
        QVERIFY(!DialogScript::instance().hadUnscripted());
        m_editor.reset();
    }

    void insertsFileAtCaretKeepsItsBytesAndSaves_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("blip");
        // The RTF picture keyword that each format must be saved under.
        QTest::newRow("png") << QByteArray("png") << QByteArray("\\pngblip");
        QTest::newRow("jpeg") << QByteArray("jpeg") << QByteArray("\\jpegblip");
    }
    void insertsFileAtCaretKeepsItsBytesAndSaves()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, blip);
        // A 120 × 80 red picture encoded in the row's format. These exact bytes must survive both
        // insertion and saving.
        const QByteArray bytes = encoded(filled(120, 80, QColor(200, 30, 30)), format);
        const QString file = path(QStringLiteral("red.") + format);
        QVERIFY(writeFile(file, bytes));
        typeAb();

        // The scripted Open dialog returns this file.
        DialogScript::instance().chooseFile(file);
        QVERIFY(insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));

        const ShownDialog shown = DialogScript::instance().shownOf(ShownDialog::Open).value(0);
        QCOMPARE(shown.title, QStringLiteral("Insert Picture"));
        QCOMPARE(shown.filter, QStringLiteral("Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.png;*.jpeg;*.svg"));
        QCOMPARE(shown.filterIndex, 1);
        QCOMPARE(shown.initDir, m_dir.path());
        QVERIFY(shown.flags & CommonDialog::OFN_FILEMUSTEXIST);
        // The dialog opens with no file name filled in.
        QVERIFY(shown.fileName.isEmpty());

        // At the caret, at its own size, the clipboard now holding the picture.
        QCOMPARE(m_editor->text(), QStringLiteral("a\uFFFCb"));
        // The text shows the picture as U+FFFC between a and b, so it went in at the caret.
        const QList<QTextImageFormat> pictures = images(*m_editor->document());
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].width(), 120.0);
        QCOMPARE(pictures[0].height(), 80.0);
        const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
        QVERIFY(clip->hasImage());
        QVERIFY(!clip->hasText());
        // The document keeps the file's original bytes alongside the decoded picture.
        QCOMPARE(DocumentPictures::original(*m_editor->document(), pictures[0].name())->bytes, bytes);

        // Saved with the file's own bytes, and read back as the same picture.
        const QString rtf = path(QStringLiteral("story.rtf"));
        QVERIFY(DocumentFileIo::save(*m_editor->document(), rtf, DocumentCodec::Format::Rtf));
        QFile saved(rtf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray content = saved.readAll();
        QVERIFY(content.contains(blip));
        // The first 48 bytes, in hex, must appear in the RTF, so the picture was saved as read and
        // not encoded again.
        QVERIFY(content.contains(bytes.left(48).toHex()));
        RichTextBox reopened;
        QVERIFY(DocumentFileIo::load(rtf, *reopened.document()));
        const QList<QTextImageFormat> back = images(*reopened.document());
        QCOMPARE(back.size(), 1);
        QCOMPARE(qRound(back[0].width()), 120);
        const QImage image = imageOf(*reopened.document(), back[0]);
        QCOMPARE(image.size(), QSize(120, 80));
        // Allowing the red value to be within 8 of 200 covers JPEG's lossy coding.
        QVERIFY(qAbs(qRed(image.pixel(60, 40)) - 200) < 8);

        // One undo takes it away again.
        m_editor->undo();
        // A single undo step brings the text back to ab.
        QCOMPARE(m_editor->text(), QStringLiteral("ab"));
    }

    void widePictureShrinksToTheLineAndReplacesSelection()
    {
        const QString file = path(QStringLiteral("wide.png"));
        QVERIFY(writeFile(file, encoded(filled(1500, 300, Qt::blue), "png")));
        typeAb();
        // The selection now covers a, which the picture replaces.
        m_editor->setSelectionStart(0);
        m_editor->setSelectionLength(1);
        DialogScript::instance().chooseFile(file);
        QVERIFY(insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));
        QCOMPARE(m_editor->text(), QStringLiteral("\uFFFCb"));
        const QTextImageFormat f = images(*m_editor->document()).value(0);
        // Scaled to the 600-pixel line while keeping its shape: 1500 × 300 times 600 / 1500 = 0.4
        // gives 600 × 120.
        QCOMPARE(f.width(), 600.0);
        QCOMPARE(f.height(), 120.0);
    }

    void svgPictureIsDrawn()
    {
        const QString file = path(QStringLiteral("sun.svg"));
        QVERIFY(writeFile(file, "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                "<rect width='100' height='50' fill='#00ff00'/></svg>"));
        DialogScript::instance().chooseFile(file);
        QVERIFY(insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));
        const QTextImageFormat f = images(*m_editor->document()).value(0);
        QCOMPARE(f.width(), 100.0);
        QCOMPARE(f.height(), 50.0);
        const QImage image = imageOf(*m_editor->document(), f);
        QCOMPARE(image.size(), QSize(200, 100)); // drawn at twice the size, for printing
        // The middle pixel must be the rectangle's pure green.
        QCOMPARE(QColor(image.pixel(100, 50)), QColor(0, 255, 0));
    }

    // Files that can't be shown end the command with no change and no message;
    // none of them may take long or much memory.
    void unshowableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        const QByteArray png = encoded(filled(64, 64, Qt::red), "png");
        QTest::newRow("truncated PNG") << png.left(png.size() / 2) << QStringLiteral("cut.png");
        // These headers claim sizes far larger than their data, so decoding them in full would
        // take huge amounts of memory.
        QTest::newRow("30000 x 30000") << pngClaiming(30000, 30000) << QStringLiteral("huge.png");
        QTest::newRow("bomb, 1-bit") << pngClaiming(60000, 60000, 1, 0) << QStringLiteral("bomb.png");
        QTest::newRow("not a picture") << QByteArray("just some words") << QStringLiteral("words.jpg");
        QTest::newRow("metafile") << QByteArray("\xd7\xcd\xc6\x9a\0\0", 6) << QStringLiteral("old.wmf");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty.png");
        QTest::newRow("broken SVG") << QByteArray("<svg><rect") << QStringLiteral("broken.svg");
        // The missing row writes nothing. Its content is never used, and the dialog returns
        // gone.png, which doesn't exist.
        QTest::newRow("missing") << QByteArray("-") << QStringLiteral("");
    }
    void unshowableFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QString file = path(QStringLiteral("gone.png"));
        if (!name.isEmpty()) {
            file = path(name);
            QVERIFY(writeFile(file, content));
        }
        typeAb();
        // Cleared so that isModified below can show the failed insert changed nothing.
        m_editor->setModified(false);
        DialogScript::instance().chooseFile(file);
        QVERIFY(!insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));
        QCOMPARE(m_editor->text(), QStringLiteral("ab"));
        QVERIFY(!m_editor->isModified());
        QCOMPARE(DialogScript::instance().shown().size(), 1); // the file dialog, no message
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied words"));
    }

    void cancelChangesNothing()
    {
        typeAb();
        DialogScript::instance().cancel();
        QVERIFY(!insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));
        QCOMPARE(m_editor->text(), QStringLiteral("ab"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied words"));
        // Even when another command left the shared dialog raising on cancel.
        m_dialog.cancelError = true;
        DialogScript::instance().cancel();
        QVERIFY(!insertPictureFile(*m_editor, m_dialog, m_settings, m_editor.get()));
        m_dialog.cancelError = false;
    }
};

QTEST_MAIN(TestInsertPicture)
#include "tst_insertpicture.moc"
