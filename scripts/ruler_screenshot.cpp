// Renders a document window with indents and three tab stops on its ruler
// into a PNG, for the documentation. Run headless through ruler-screenshot.sh.
#include "document/documentwindow.h"
#include "frame/documenttable.h"
#include "frame/mainframe.h"
#include "platform/dialogs/dialogscript.h"
#include "platform/registry/registry.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // Default settings, without touching the user's own.
    QTemporaryDir settings;
    qputenv(Registry::DirectoryVariable, QFile::encodeName(settings.path()));
    // (A build without the test hooks keeps the user's settings in her config folder.)
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    DialogScript::instance().enable();

    MainFrame frame;
    frame.resize(900, 520);
    frame.show();
    frame.startUp();
    DocumentWindow *doc = frame.documents().find(0);
    if (!doc)
        return 1;
    doc->subWindow()->showMaximized();

    RichTextBox &editor = *doc->editor();
    editor.setPlainText(QStringLiteral(
        "My Pets\n"
        "Name\tAnimal\tAge\n"
        "Biscuit\tdog\t4\n"
        "Pip\thamster\t1\n"
        "Our dog Biscuit likes to run in the park and chase the ball. When it rains he sleeps by the "
        "door and waits for us to come home from school."));
    // Every paragraph gets the three tab stops; the story has a first-line
    // indent and a right indent, and the caret in it puts them on the ruler.
    QTextCursor all(editor.document());
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor.setTextCursor(all);
    editor.setSelectionTabs({2272, 4544, 6248});
    editor.setSelectionFontSize(14);
    for (int block : {0, 4}) {
        editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(block)));
        editor.setSelectionIndent(568);
        editor.setSelectionHangingIndent(-568);
        editor.setSelectionRightIndent(1136);
    }
    doc->updateRuler();
    app.processEvents();

    if (!frame.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
