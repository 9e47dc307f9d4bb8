// A long story opens before it is laid out: the window shows its first page
// and the rest is laid out while the child reads or types. Whatever she does
// meanwhile must come out as if the layout had finished: typing, Find,
// Replace All and its undo, the word count and printing.
#include "aids/find/textsearch.h"
#include "aids/wordcount/wordcounter.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

constexpr int Words = 40000; // about 250,000 characters in 400 paragraphs
const char *const Vocabulary[] = {"the", "dragon", "flew", "over", "a", "tall", "green", "hill", "and", "sang"};

// The story as RTF: 100-word paragraphs, every 20th word "kitten", the last word "Finally".
QByteArray storyRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\fs24 ";
    for (int i = 0; i < Words - 1; ++i) {
        rtf += i % 20 == 7 ? "kitten" : Vocabulary[(i * 7 + i / 100) % 10];
        rtf += i % 11 == 0 ? " {\\b bold} " : " ";
        if (i % 100 == 99)
            rtf += "\\par\r\n";
    }
    rtf += "Finally\\par}";
    return rtf;
}

bool laidOut(const QTextBlock &block) { return block.layout() && block.layout()->lineCount() > 0; }

// Where each printed page starts, for pages of the given size in twips.
QList<int> pageStarts(RichTextBox &editor, const QRect &page)
{
    QImage paper(page.width() / 15, page.height() / 15, QImage::Format_RGB32);
    QList<int> starts;
    const int end = editor.document()->characterCount() - 1;
    for (int first = 0; first < end && starts.size() < 10000;) {
        starts.append(first);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        first = editor.formatRange(painter, page, first);
    }
    return starts;
}

} // namespace

class TestLongStory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensBeforeItIsLaidOut();
    void editsWhileLayingOut();
    void printsWholeWhileLayingOut();
    void undoOfReplaceAllLaysOutLater();

private:
    QTemporaryDir m_dir;
    RichTextBox *m_editor = nullptr;
    int m_wordsWithBold = 0;
    // Whether the story's end was laid out when loading returned, read at
    // once, before anything else could run.
    bool m_endLaidOutByLoad = true;
};

void TestLongStory::init()
{
    m_editor = new RichTextBox;
    m_editor->resize(700, 500);
    m_editor->setRightMargin(9000);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    const QString path = m_dir.filePath(QStringLiteral("story.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(storyRtf());
    file.close();
    DocumentFileIo::Result loaded;
    m_editor->replaceStory([&](QTextDocument &document) {
        loaded = DocumentFileIo::load(path, document);
        return loaded.ok();
    });
    m_endLaidOutByLoad = laidOut(m_editor->document()->lastBlock());
    QVERIFY(loaded.ok());
    m_wordsWithBold = Words + (Words - 1 + 10) / 11;
}

void TestLongStory::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
}

void TestLongStory::opensBeforeItIsLaidOut()
{
    QTextDocument *doc = m_editor->document();
    QVERIFY(!m_endLaidOutByLoad); // the window is live before the story's end is laid out
    // Painting lays out the first page, not the rest (the background goes
    // on only while the event loop turns, which nothing here lets it do).
    m_editor->viewport()->repaint();
    QVERIFY(laidOut(doc->firstBlock()));
    QVERIFY(!laidOut(doc->lastBlock()));
    // The rest follows while idle, the scroll bar growing with it, to the
    // same place as a layout done all at once.
    QTRY_VERIFY_WITH_TIMEOUT(laidOut(doc->lastBlock()), 120000);
    const double height = doc->documentLayout()->documentSize().height();
    doc->markContentsDirty(0, doc->characterCount());
    QCOMPARE(doc->documentLayout()->documentSize().height(), height);
    QTRY_VERIFY_WITH_TIMEOUT(m_editor->verticalScrollBar()->maximum() > 100 * m_editor->viewport()->height(), 10000);
    const int range = m_editor->verticalScrollBar()->maximum();
    QVERIFY(range > 100 * m_editor->viewport()->height());
    const int full = qRound(doc->documentLayout()->documentSize().height()) - m_editor->viewport()->height();
    QVERIFY2(qAbs(full - range) <= 2, qPrintable(QStringLiteral("%1 %2").arg(full).arg(range)));
}

void TestLongStory::editsWhileLayingOut()
{
    QTextDocument *doc = m_editor->document();
    QVERIFY(!laidOut(doc->lastBlock())); // the edits start while the end waits to be laid out
    QTest::keyClicks(m_editor, QStringLiteral("Once "));
    QVERIFY(m_editor->text().startsWith(QStringLiteral("Once the ")));
    QCOMPARE(countWords(m_editor->text()), m_wordsWithBold + 1);

    // Find goes to the story's end, which is laid out for the caret to show.
    const int last = m_editor->findText(QStringLiteral("Finally"), 0);
    QCOMPARE(last, int(m_editor->text().lastIndexOf(QStringLiteral("Finally"))));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("Finally"));

    m_editor->setSelectionStart(0);
    const TextSearch kitten(QStringLiteral("kitten"), true);
    const QList<int> matches = kitten.findAll(*doc, 0);
    QCOMPARE(matches.size(), Words / 20);
    kitten.replaceAll(*doc, matches, QStringLiteral("puppy"));
    QCOMPARE(m_editor->text().count(QStringLiteral("puppy")), Words / 20);
    QVERIFY(!m_editor->text().contains(QStringLiteral("kitten")));
    QCOMPARE(countWords(m_editor->text()), m_wordsWithBold + 1);
}

void TestLongStory::printsWholeWhileLayingOut()
{
    const QRect page(0, 0, 9000, 6000);
    const QList<int> whileLayingOut = pageStarts(*m_editor, page);
    QVERIFY(whileLayingOut.size() > 20);
    m_editor->document()->documentLayout()->documentSize(); // the whole layout, done
    QCOMPARE(pageStarts(*m_editor, page), whileLayingOut);
}

void TestLongStory::undoOfReplaceAllLaysOutLater()
{
    QTextDocument *doc = m_editor->document();
    doc->documentLayout()->documentSize();
    const QString before = m_editor->text();
    const TextSearch kitten(QStringLiteral("kitten"), true);
    kitten.replaceAll(*doc, kitten.findAll(*doc, 0), QStringLiteral("puppy"));
    doc->documentLayout()->documentSize();
    QVERIFY(laidOut(doc->lastBlock()));

    m_editor->undo();
    QCOMPARE(m_editor->text(), before);
    QVERIFY(!laidOut(doc->lastBlock())); // the undo returned before laying the story out again
    QVERIFY(!m_editor->canUndo());
    QTRY_VERIFY_WITH_TIMEOUT(laidOut(doc->lastBlock()), 120000);
    // A small change is laid out as it is made.
    QTest::keyClicks(m_editor, QStringLiteral("x"));
    m_editor->undo();
    QCOMPARE(m_editor->text(), before);
    QVERIFY(laidOut(doc->lastBlock()));
}

QTEST_MAIN(TestLongStory)
#include "tst_longstory.moc"
