// Formatting commands on the selection: bullets, bold and italic, the font
// style dialog, and the font dialog itself.
#include "../support/appfixture.h"
#include "../support/modaldriver.h"
#include "commandhelpers.h"
#include "document/formatting.h"
#include "platform/richtext/format/documentfileio.h"
#include "platform/commondialog/fontdialog.h"
#include "platform/fontnames.h"

#include "platform/units.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextList>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QMenu>
#include <QTimer>

class TestFormatting : public QObject
{
    Q_OBJECT

private slots:
    void bulletsOverMixedSelectionGoOnThenOff_data()
    {
        // Each row uses either the toolbar button or the menu item, which share one action.
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("toolbar") << false;
        QTest::newRow("menu") << true;
    }
    void bulletsOverMixedSelectionGoOnThenOff()
    {
        QFETCH(bool, fromMenu);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        // Offset 4, length 1 is inside "two", so only the middle paragraph gets a bullet.
        select(ed, 4, 1);
        ed->setSelectionBullet(true);
        select(ed, 0, 13);
        // Over all three paragraphs the bullet state is mixed, so the optional is empty.
        QVERIFY(!ed->selectionBullet());
        QAction *toggle = fromMenu ? menuItem(doc, Command::Bullet) : button(doc, Command::Bullet);

        toggle->trigger();
        // On a mixed selection the first toggle turns bullets on everywhere, and the button is
        // then plainly pressed, not mixed.
        QCOMPARE(ed->selectionBullet(), std::optional<bool>(true));
        QVERIFY(button(doc, Command::Bullet)->isChecked());
        QVERIFY(!DocumentToolbar::isMixed(button(doc, Command::Bullet)));

        // The second toggle turns them off for all three paragraphs.
        toggle->trigger();
        QCOMPARE(ed->selectionBullet(), std::optional<bool>(false));
        QVERIFY(!button(doc, Command::Bullet)->isChecked());

        // Each toggle is one undo step.
        ed->undo();
        // The first undo restores the all-bulleted state and the second the mixed one.
        QCOMPARE(ed->selectionBullet(), std::optional<bool>(true));
        ed->undo();
        select(ed, 0, 13); // undo moves the caret
        QVERIFY(!ed->selectionBullet());
    }

    // A list made with the Bullet Points button, saved and opened again, is
    // the same list: the same indents, its text and bullets on the page, the
    // button pressed. Also with the ruler's indents moved.
    void bulletListComesBackAsItWas_data()
    {
        // firstLine and hanging are passed as twips to setSelectionIndent and
        // setSelectionHangingIndent; a row of 0 and 0 keeps the indents the button made.
        QTest::addColumn<int>("firstLine"); // ruler: twips
        QTest::addColumn<int>("hanging");
        QTest::newRow("as made") << 0 << 0;
        QTest::newRow("moved in") << 567 << 0;
        QTest::newRow("first line further in") << 1134 << -283;
        QTest::newRow("hanging") << 283 << 567;
    }
    void bulletListComesBackAsItWas()
    {
        QFETCH(int, firstLine);
        QFETCH(int, hanging);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        typeThreeParagraphs(ed);
        select(ed, 0, 7); // "one" and "two"
        // The Bullet Points button is triggered on "one" and "two"; the ruler indents are then
        // applied to that same selection.
        button(doc, Command::Bullet)->trigger();
        ed->setSelectionIndent(firstLine);
        ed->setSelectionHangingIndent(hanging);
        // One paragraph as it is compared before and after saving: bullet or not, list indent,
        // left margin and first-line indent in twips, and the pixel x where the first line's text
        // starts.
        struct Paragraph
        {
            bool bulleted;
            int indent, left, first; // list indent; twips
            double textX;            // where the first line's text starts, pixels
            // The defaulted operator makes QList comparison check every field of every paragraph.
            bool operator==(const Paragraph &) const = default;
        };
        auto paragraphs = [](RichTextBox *editor) {
            QList<Paragraph> out;
            // Asking for the document size lays out every block, so lineAt(0) has a valid line for
            // each paragraph.
            editor->document()->documentLayout()->documentSize(); // laid out to the end
            for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next()) {
                const QTextBlockFormat f = b.blockFormat();
                // Margins are converted from pixels to twips, so both documents are compared in
                // the same unit as the ruler values.
                out.append({b.textList() != nullptr, b.textList() ? b.textList()->format().indent() : 0,
                            Units::pixelsToTwips(f.leftMargin()), Units::pixelsToTwips(f.textIndent()),
                            b.layout()->lineAt(0).x()});
            }
            return out;
        };
        const QList<Paragraph> made = paragraphs(ed);
        // "three" is outside the selection and must have no bullet.
        QVERIFY(made[0].bulleted && made[1].bulleted && !made[2].bulleted);
        // The bullet stands left of the text, on the page.
        QVERIFY(made[0].textX >= Units::twipsToPixels(ed->bulletIndent()) - 1);

        const QString file = app.path(QStringLiteral("List.rtf"));
        // The document is written as RTF and opened through the frame, giving a second document
        // window.
        QVERIFY(DocumentFileIo::save(*ed->document(), file, DocumentCodec::Format::Rtf));
        QVERIFY(app.frame->openDocumentFile(file));
        QCOMPARE(app.documents().count(), 2);
        DocumentWindow *again = app.doc(1);
        QVERIFY(again);
        // Every paragraph read back must equal the one made, field for field.
        QCOMPARE(paragraphs(again->editor()), made);
        QVERIFY(button(again, Command::Bullet)->isChecked());
    }

    void boldAndItalicToggle_data()
    {
        QTest::addColumn<Command>("command");
        // before also picks the length formatted: 1 covers all 9 characters and 2 only "big",
        // which makes the text mixed.
        QTest::addColumn<int>("before"); // 0 plain, 1 whole selection, 2 the first word only
        QTest::addColumn<bool>("after");
        // Each command gets three rows named after it, such as "bold on mixed".
        for (const auto &[command, name] : {std::pair{Command::Bold, "bold"}, {Command::Italic, "italic"}}) {
            QTest::addRow("%s on plain", name) << command << 0 << true;
            QTest::addRow("%s on wholly %s", name, name) << command << 1 << false;
            QTest::addRow("%s on mixed", name) << command << 2 << true;
        }
    }
    void boldAndItalicToggle()
    {
        QFETCH(Command, command);
        QFETCH(int, before);
        QFETCH(bool, after);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        const bool bold = command == Command::Bold;
        auto read = [&] { return bold ? ed->selectionBold() : ed->selectionItalic(); };
        QTest::keyClicks(ed, QStringLiteral("big small"));
        if (before) {
            select(ed, 0, before == 1 ? 9 : 3);
            bold ? ed->setSelectionBold(true) : ed->setSelectionItalic(true);
        }
        select(ed, 0, 9);
        QAction *b = button(doc, command);
        // The button shows the mixed look only for the partly formatted row.
        QCOMPARE(DocumentToolbar::isMixed(b), before == 2);

        // On a mixed selection the toggle turns the style on for all of it, and on a wholly styled
        // one it turns it off.
        b->trigger();
        QCOMPARE(read(), std::optional<bool>(after));
        QCOMPARE(b->isChecked(), after);
        QVERIFY(!DocumentToolbar::isMixed(b));
        // One undo step gives the old formatting back.
        ed->undo();
        select(ed, 0, 9);
        // Undo must bring back the exact state before the toggle: mixed reads as an empty
        // optional, otherwise the old on or off value.
        const std::optional<bool> old = before == 2 ? std::nullopt : std::optional<bool>(before == 1);
        QCOMPARE(read(), old);
    }

    void fontStyleGivesTwoFontSelectionOneFont()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("big small"));
        select(ed, 0, 3);
        // Only "big" gets another family, size and colour, so over the whole text name and size
        // are mixed.
        ed->setSelectionFontName(QStringLiteral("Liberation Serif"));
        ed->setSelectionFontSize(20);
        ed->setSelectionColor(Qt::blue);
        select(ed, 0, 9);
        QVERIFY(!ed->selectionFontName());

        CommonDialog &cd = app.frame->commonDialog();
        // Values left in the common dialog from an earlier use are set on purpose; with a mixed
        // selection the dialog must show no family name instead of this one.
        cd.fontName = QStringLiteral("Left From Last Time");
        cd.dialogTitle = QStringLiteral("Save As");
        FontChoice choice;
        choice.name = QStringLiteral("Liberation Mono");
        choice.size = 18;
        choice.bold = true;
        choice.underline = true;
        choice.strikethrough = true;
        choice.color = QColor(220, 30, 30);
        // The dialog script answers the Font dialog with this choice, without showing it.
        DialogScript::instance().chooseFont(choice);
        menuItem(doc, Command::TextStyle)->trigger();

        const QList<ShownDialog> shown = DialogScript::instance().shownOf(ShownDialog::Font);
        QCOMPARE(shown.size(), 1);
        // For a Font dialog, the recorded fileName field holds the family shown; it is empty
        // because the selection mixes two names.
        QVERIFY(shown.first().fileName.isEmpty()); // two names: none is shown
        QCOMPARE(shown.first().flags, Formatting::FontFlags);
        QCOMPARE(ed->selectionFontName(), std::optional<QString>(choice.name));
        QCOMPARE(ed->selectionFontSize(), std::optional<double>(18));
        QCOMPARE(ed->selectionBold(), std::optional<bool>(true));
        // The choice leaves italic unset, and the result is not italic.
        QCOMPARE(ed->selectionItalic(), std::optional<bool>(false));
        QCOMPARE(ed->selectionUnderline(), std::optional<bool>(true));
        QCOMPARE(ed->selectionStrikeOut(), std::optional<bool>(true));
        // The chosen colour is written over the whole selection.
        QCOMPARE(ed->selectionColor(), std::optional<QColor>(choice.color));
        // The Bold button follows the new formatting.
        QVERIFY(button(doc, Command::Bold)->isChecked());

        // One undo step gives back both fonts.
        ed->undo();
        select(ed, 0, 9);
        // The single undo restores the mixed name and size, and the text is no longer bold.
        QVERIFY(!ed->selectionFontName());
        QVERIFY(!ed->selectionFontSize());
        QCOMPARE(ed->selectionBold(), std::optional<bool>(false));
    }

    void fontStyleStartsFromSelection()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("words"));
        select(ed, 0, 5);
        ed->setSelectionFontName(QStringLiteral("Liberation Serif"));
        ed->setSelectionItalic(true);
        ed->setSelectionColor(Qt::darkGreen);
        CommonDialog &cd = app.frame->commonDialog();
        // italic is set false first so the check below shows it was taken from the selection.
        cd.fontItalic = false;
        DialogScript::instance().cancel();
        button(doc, Command::TextStyle)->trigger();
        // Before the dialog opens, the common dialog is filled from the selection: its family,
        // italic, colour, and the size of the typed text.
        QCOMPARE(DialogScript::instance().shownOf(ShownDialog::Font).first().fileName,
                 QStringLiteral("Liberation Serif"));
        QVERIFY(cd.fontItalic);
        QCOMPARE(cd.color, QColor(Qt::darkGreen));
        QCOMPARE(cd.fontSize, 12.0);
    }

    void fontStyleCancelChangesNothing()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("big small"));
        select(ed, 0, 3);
        ed->setSelectionFontName(QStringLiteral("Liberation Serif"));
        select(ed, 0, 9);
        // The modified flag is cleared and canUndo recorded so the checks below can show that
        // cancelling added no change and no undo step.
        ed->setModified(false);
        const bool couldUndo = ed->canUndo();
        DialogScript::instance().cancel();
        button(doc, Command::TextStyle)->trigger();
        // The family is still mixed after cancelling.
        QVERIFY(!ed->selectionFontName());
        QVERIFY(!ed->isModified());
        QCOMPARE(ed->canUndo(), couldUndo);
    }

    // The font lists offer families a child can read, the school letterforms first.
    void readableFontFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("readable");
        QTest::newRow("Liberation Sans") << "Liberation Sans" << true;
        QTest::newRow("Andika") << "Andika" << true;
        QTest::newRow("a dingbat font") << "D050000L" << false;
        QTest::newRow("a mathematics font") << "DejaVu Math TeX Gyre" << false;
        QTest::newRow("a symbol font") << "OpenSymbol" << false;
        QTest::newRow("a chancery script") << "Z003" << false;
    }
    void readableFontFamilies()
    {
        QFETCH(QString, family);
        QFETCH(bool, readable);
        // A family's readability decides whether it is offered in the family list.
        QCOMPARE(FontNames::isReadable(family), readable);
        QCOMPARE(FontNames::families().contains(family), readable);
        // Andika comes first in the list.
        QCOMPARE(FontNames::families().value(0), QStringLiteral("Andika"));
    }

    // Colours are named as a child says them, never "#dc1e1e".
    void coloursHaveNames_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("name");
        // The first ten swatches, in order, are named as this list gives them.
        const QStringList swatches{"Black", "Grey", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink", "Brown"};
        for (int i = 0; i < swatches.size(); ++i)
            QTest::addRow("swatch %s", qPrintable(swatches.at(i))) << FontDialog::swatchColors().at(i) << swatches.at(i);
        QTest::newRow("navy") << QColor(0, 0, 128) << "Dark blue";
        QTest::newRow("sky") << QColor(135, 206, 250) << "Light blue";
        QTest::newRow("white") << QColor(Qt::white) << "White";
        QTest::newRow("silver") << QColor(200, 200, 200) << "Light grey";
        QTest::newRow("forest") << QColor(20, 80, 20) << "Dark green";
        // Colours that are not swatches get the nearest plain name, lighter or darker where it
        // fits; this teal is called "Blue".
        QTest::newRow("teal") << QColor(0, 160, 160) << "Blue";
        QTest::newRow("maroon") << QColor(128, 0, 0) << "Dark red";
    }
    void coloursHaveNames()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, name);
        QCOMPARE(FontDialog::colourName(colour), name);
    }

    void commonDialogShowsFontDialogWithColour()
    {
        // The real dialog, as a user meets it: no script.
        DialogScript::instance().disable();
        // A separate CommonDialog, not the frame's; its leftover title "Save As" must not reach
        // the font dialog, which is titled "Font".
        CommonDialog cd;
        cd.dialogTitle = QStringLiteral("Save As");
        cd.fontName = QStringLiteral("Liberation Serif");
        cd.fontSize = 14;
        cd.color = Qt::black;
        cd.flags = Formatting::FontFlags;
        QString title;
        // A zero-delay timer fires once the modal loop inside showFont is running, so the lambda
        // finds the dialog as the active modal widget.
        QTimer::singleShot(0, this, [&title] {
            auto *dialog = qobject_cast<FontDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            QFont font = dialog->currentFont();
            font.setBold(true);
            font.setStrikeOut(true);
            dialog->setCurrentFont(font);
            // Clicks swatch button 6 in the dialog's colour group, then accepts.
            dialog->findChild<QButtonGroup *>()->button(6)->click();
            dialog->accept();
        });
        // showFont returns true on accept and copies the dialog's font and colour into the common
        // dialog's fields.
        QVERIFY(cd.showFont());
        QCOMPARE(title, QStringLiteral("Font"));
        QCOMPARE(cd.fontName, QStringLiteral("Liberation Serif"));
        QCOMPARE(cd.fontSize, 14.0);
        // Only what the lambda changed differs: bold and strike-out are on, while name, size and
        // italic keep their starting values.
        QVERIFY(cd.fontBold);
        QVERIFY(cd.fontStrikeOut);
        QVERIFY(!cd.fontItalic);
        QCOMPARE(cd.color, FontDialog::swatchColors().at(6));

        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        // Closing the dialog counts as a cancel: showFont returns false and the colour from the
        // accepted run stays.
        QVERIFY(!cd.showFont());
        QCOMPARE(cd.color, FontDialog::swatchColors().at(6));
    }

    // The real Font Style dialog over a selection: it shows the selection's
    // own family, style and size, family names without foundry tags, once
    // each, and no writing-system box; Enter is OK, and OK keeps whatever
    // the child did not change (a part the selection mixes stays mixed).
    void fontDialogShowsTheSelectionAndKeepsIt_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("mixedBold");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << false << false << false << "Regular";
        QTest::newRow("bold") << true << false << false << "Bold";
        QTest::newRow("italic") << false << true << false << "Italic";
        QTest::newRow("bold italic") << true << true << false << "Bold Italic";
        // Only "big" is bold in the last row, so no style can be shown and none should be
        // selected.
        QTest::newRow("partly bold") << false << false << true << "";
    }
    void fontDialogShowsTheSelectionAndKeepsIt()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, mixedBold);
        QFETCH(QString, style);
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("big small"));
        select(ed, 0, 9);
        // The editor keeps the name Arial even where the system lacks that family, and the dialog
        // is expected to show it.
        ed->setSelectionFontName(QStringLiteral("Arial")); // found through another font where Arial is missing
        ed->setSelectionFontSize(14);
        ed->setSelectionBold(bold);
        ed->setSelectionItalic(italic);
        if (mixedBold) {
            select(ed, 0, 3);
            ed->setSelectionBold(true);
            // With mixedBold, "big" is made bold and the whole text is selected again, leaving the
            // bold state mixed.
            select(ed, 0, 9);
        }
        ed->setModified(false);
        // The HTML taken here is compared after the dialog closes, so any change to the formatting
        // fails the test.
        const QString before = ed->document()->toHtml();

        DialogScript::instance().disable();
        QString shownFamily, shownStyle, shownSize;
        QStringList families;
        // Starts at -1 so a dialog that never ran does not read as 0; it becomes the number of
        // combo boxes plus labels that mention "Writing".
        int writingSystemBoxes = -1;
        ModalDriver driver({[&](QDialog *dialog) {
            auto *family = dialog->findChild<QLineEdit *>(QStringLiteral("txtFont"));
            auto *styles = dialog->findChild<QListWidget *>(QStringLiteral("lstFontStyle"));
            auto *size = dialog->findChild<QLineEdit *>(QStringLiteral("txtSize"));
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstFont"));
            // If any named widget is missing, the dialog is rejected so the test fails on the
            // later checks instead of waiting on an open dialog.
            if (!family || !styles || !size || !list) {
                dialog->reject();
                return;
            }
            shownFamily = family->text();
            QListWidgetItem *current = styles->currentItem();
            // A style counts as shown only if the current item is also selected, so a mixed
            // selection reads as the empty string.
            shownStyle = current && current->isSelected() ? current->text() : QString();
            shownSize = size->text();
            for (int i = 0; i < list->count(); ++i)
                families << list->item(i)->text();
            writingSystemBoxes = int(dialog->findChildren<QComboBox *>().size());
            for (QLabel *label : dialog->findChildren<QLabel *>())
                writingSystemBoxes += label->text().contains(QStringLiteral("Writing"), Qt::CaseInsensitive);
            // Return goes to the focused widget, or to the dialog if none has focus, to check that
            // Enter acts as OK.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        }});
        menuItem(doc, Command::TextStyle)->trigger();
        // The driver handled exactly one dialog, and no further dialog was opened.
        QCOMPARE(driver.done(), 1);
        QCOMPARE(driver.extra(), 0);
        QCOMPARE(shownFamily, QStringLiteral("Arial"));
        QCOMPARE(shownStyle, style);
        QCOMPARE(shownSize, QStringLiteral("14"));
        QCOMPARE(writingSystemBoxes, 0);
        QVERIFY(families.contains(QStringLiteral("Arial")));
        QStringList folded;
        // No family name may carry a foundry tag in brackets.
        for (const QString &family : std::as_const(families)) {
            QVERIFY2(!family.contains(QLatin1Char('[')), qPrintable(family));
            folded << family.toCaseFolded();
        }
        folded.removeDuplicates();
        // After case folding and removing duplicates the count is unchanged, so each family is
        // listed once, case ignored.
        QCOMPARE(folded.size(), families.size());

        // Enter was OK, and OK changed nothing.
        QCOMPARE(ed->document()->toHtml(), before);
        QVERIFY(!ed->isModified());
    }

    // One part changed: only that part is written. A family typed with a
    // foundry tag is kept by its name alone.
    void fontDialogWritesOnlyWhatChanged()
    {
        AppFixture app;
        app.start();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *ed = doc->editor();
        QTest::keyClicks(ed, QStringLiteral("red blue"));
        select(ed, 0, 3);
        // Only "red" is coloured, so the colour over the whole text is mixed.
        ed->setSelectionColor(QColor(200, 0, 0));
        select(ed, 0, 8);
        ed->setSelectionBold(true);
        DialogScript::instance().disable();
        ModalDriver driver({[](QDialog *dialog) {
            auto *sizes = dialog->findChild<QListWidget *>(QStringLiteral("lstSize"));
            auto *family = dialog->findChild<QLineEdit *>(QStringLiteral("txtFont"));
            if (!sizes || !family) {
                dialog->reject();
                return;
            }
            // The size is picked from the list and the family typed over the field's text; Return
            // in the family field accepts the dialog.
            sizes->setCurrentItem(sizes->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
            family->selectAll();
            QTest::keyClicks(family, QStringLiteral("Liberation Sans [1ASC]"));
            QTest::keyClick(family, Qt::Key_Return);
        }});
        button(doc, Command::TextStyle)->trigger();
        QCOMPARE(driver.done(), 1);
        QCOMPARE(ed->selectionFontSize(), std::optional<double>(20));
        QCOMPARE(ed->selectionFontName(), std::optional<QString>(QStringLiteral("Liberation Sans")));
        QCOMPARE(ed->selectionBold(), std::optional<bool>(true));
        // The colour the child never touched is not written: it stays mixed, and "red" keeps its
        // own colour.
        QVERIFY(!ed->selectionColor()); // still red and black
        select(ed, 0, 3);
        QCOMPARE(ed->selectionColor(), std::optional<QColor>(QColor(200, 0, 0)));
        // The common dialog also keeps the family without its tag.
        QCOMPARE(app.frame->commonDialog().fontName, QStringLiteral("Liberation Sans"));
    }

    void fontDialogColour()
    {
        FontDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Font"));
        const QColor swatch = FontDialog::swatchColors().at(2);
        // Setting a swatch colour checks that swatch's button, whose id is its index in
        // swatchColors.
        dialog.setColor(swatch);
        QCOMPARE(dialog.color(), swatch);
        auto *group = dialog.findChild<QButtonGroup *>();
        QVERIFY(group && group->checkedButton());
        QCOMPARE(group->checkedId(), 2);

        // A colour of its own is kept, and no swatch claims it.
        dialog.setColor(QColor(1, 2, 3));
        QCOMPARE(dialog.color(), QColor(1, 2, 3));
        // A colour matching no swatch leaves no button checked, and the dialog still returns the
        // exact colour.
        QCOMPARE(group->checkedId(), -1);
        // Clicking a swatch sets the dialog's colour to that swatch.
        group->button(5)->click();
        QCOMPARE(dialog.color(), FontDialog::swatchColors().at(5));

        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(16);
        font.setUnderline(true);
        // The current font round-trips through the dialog with its point size and underline.
        dialog.setCurrentFont(font);
        QCOMPARE(dialog.currentFont().pointSize(), 16);
        QVERIFY(dialog.currentFont().underline());
    }
};

QTEST_MAIN(TestFormatting)
#include "tst_formatting.moc"
