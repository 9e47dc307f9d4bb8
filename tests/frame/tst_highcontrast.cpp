// High contrast for children who see little: black on white or yellow on
// black, chosen in the options or preset by the school. Under it, and under
// any dark palette of the desktop, the story stays black on white paper and
// the ruler's numbers, the toolbar's pictures, the selection and the word
// prediction strip stay readable; the control with the keyboard wears a
// thick rim.
#include "../support/appfixture.h"
#include "document/documentactions.h"
#include "document/ruler.h"
#include "document/toolbar.h"
#include "options/optionsdialog.h"
#include "options/passworddialog.h"
#include "options/showoptions.h"
#include "services/windowcolours.h"

#include <QComboBox>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours (1 to 21; text wants 4.5, pictures 3).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of the image stand out against the background by at least ratio.
int standingOut(const QImage &image, const QColor &background, double ratio)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && contrast(c, background) >= ratio)
                ++n;
        }
    return n;
}

// A desktop whose theme is dark, without any choice in the program.
QPalette darkDesktop()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

} // namespace

class TestHighContrast : public QObject
{
    Q_OBJECT

private slots:
    void presetByTheSchool_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("choice");
        QTest::newRow("yellow on black") << "yellow on black" << int(Settings::Contrast::YellowOnBlack);
        QTest::newRow("black on white") << "Black On White" << int(Settings::Contrast::BlackOnWhite);
        QTest::newRow("yes") << "yes" << int(Settings::Contrast::BlackOnWhite);
        QTest::newRow("no") << "no" << int(Settings::Contrast::Usual);
        QTest::newRow("not understood") << "purple" << int(Settings::Contrast::Usual);
    }
    void presetByTheSchool()
    {
        QFETCH(QString, stored);
        QFETCH(int, choice);
        AppFixture app;
        regWriteString(QStringLiteral("High Contrast"), stored, Registry::HKEY_USERS,
                       Registry::DefaultUserPrefix + PenwhirlKey);
        app.start();
        QCOMPARE(int(app.frame->services().settings().contrast()), choice);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 WindowColours::palette(Settings::Contrast(choice)).color(QPalette::Window));
        QCOMPARE(WindowColours::thickFocusRims(), choice != int(Settings::Contrast::Usual));
        WindowColours::apply(Settings::Contrast::Usual);
    }

    void everythingStaysReadable_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("darkDesktop");
        QTest::newRow("yellow on black") << int(Settings::Contrast::YellowOnBlack) << false;
        QTest::newRow("black on white") << int(Settings::Contrast::BlackOnWhite) << false;
        QTest::newRow("a dark desktop") << int(Settings::Contrast::Usual) << true;
        QTest::newRow("the usual colours") << int(Settings::Contrast::Usual) << false;
    }
    void everythingStaysReadable()
    {
        QFETCH(int, choice);
        QFETCH(bool, darkDesktop);
        const QPalette desktop = QApplication::palette();
        if (darkDesktop)
            QApplication::setPalette(::darkDesktop());
        AppFixture app;
        app.start();
        Settings &settings = app.frame->services().settings();
        settings.setContrast(Settings::Contrast(choice));
        settings.save();
        const QPalette windows = QApplication::palette();
        DocumentWindow *doc = app.doc(0);
        RichTextBox *editor = doc->editor();

        // The story: black on white, its selection standing out.
        const QPalette paper = editor->palette();
        QCOMPARE(paper.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(paper.color(QPalette::Text), QColor(Qt::black));
        QVERIFY(contrast(paper.color(QPalette::Highlight), paper.color(QPalette::HighlightedText)) >= 4.5);
        QVERIFY(contrast(paper.color(QPalette::Highlight), Qt::white) >= 3);

        // The ruler: its numbers black on its white band.
        QImage ruler = doc->ruler()->grab().toImage();
        QVERIFY(standingOut(ruler, Qt::white, 4.5) > 20);

        // The formatting buttons' pictures against the toolbar.
        // The windows take their new colours as the change reaches them.
        QTRY_COMPARE(doc->toolbar()->palette().color(QPalette::Button), windows.color(QPalette::Button));
        const QColor bar = doc->toolbar()->palette().color(QPalette::Button);
        for (Command command : {Command::Bold, Command::JustifyCentre, Command::Bullet, Command::New}) {
            QToolButton *button = doc->toolbarButtons()->widgetFor(doc->actions()->action(command));
            const QImage picture = button->icon().pixmap(QSize(32, 32)).toImage();
            QVERIFY2(standingOut(picture, bar, 3) > 40, qPrintable(button->objectName()));
        }

        // Word prediction's words on its strip.
        const QPalette strip = doc->findChild<QWidget *>(QStringLiteral("picPrediction"))->palette();
        QVERIFY(contrast(strip.color(QPalette::Window), strip.color(QPalette::ButtonText)) >= 4.5);

        // The windows' own writing on their ground.
        QVERIFY(contrast(windows.color(QPalette::Window), windows.color(QPalette::WindowText)) >= 4.5);

        app.frame.reset();
        WindowColours::apply(Settings::Contrast::Usual);
        QApplication::setPalette(desktop);
    }

    // A thick rim of the highlight colour round the control with the keyboard.
    void thickFocusRim()
    {
        WindowColours::apply(Settings::Contrast::BlackOnWhite);
        QWidget window;
        auto *ok = new QPushButton(QStringLiteral("OK"), &window);
        auto *other = new QPushButton(QStringLiteral("Cancel"), &window);
        other->move(0, 60);
        window.resize(200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto rim = [ok] {
            const QImage image = ok->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == Qt::black;
            return n;
        };
        other->setFocus();
        const int without = rim();
        ok->setFocus();
        QTRY_VERIFY(ok->hasFocus());
        QVERIFY2(rim() > without + 2 * (ok->width() + ok->height()), qPrintable(QString::number(rim() - without)));
        WindowColours::apply(Settings::Contrast::Usual);
    }

    void chosenInTheOptions()
    {
        AppFixture app;
        app.start();
        Settings &settings = app.frame->services().settings();
        showOptions(app.frame.get(), app.frame->commonDialog(), settings);
        QTest::keyClicks(openPasswordGate()->findChild<QLineEdit *>(QStringLiteral("txtPassword")), DefaultPassword);
        openPasswordGate()->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        OptionsDialog *options = openOptionsDialog();
        QVERIFY(options);
        auto *colours = options->findChild<QComboBox *>(QStringLiteral("cmbContrast"));
        QVERIFY(colours);
        QCOMPARE(colours->currentText(), QStringLiteral("The computer's colours"));
        colours->setCurrentIndex(colours->findData(int(Settings::Contrast::YellowOnBlack)));
        options->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!openOptionsDialog());
        QCOMPARE(regReadString(QStringLiteral("High Contrast"), Registry::HKEY_CURRENT_USER, PenwhirlKey, QString()),
                 QStringLiteral("yellow on black"));
        // At once, in the open windows too.
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(app.doc(0)->editor()->palette().color(QPalette::Base), QColor(Qt::white));
        app.frame.reset();
        WindowColours::apply(Settings::Contrast::Usual);
    }
};

QTEST_MAIN(TestHighContrast)
#include "tst_highcontrast.moc"
