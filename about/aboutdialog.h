#pragma once
// The About box: the program's title and version, the pen picture, the credit
// lines, and a reseller's branding read afresh from the program folder each
// time it opens (see oemfiles.h). Modal; OK, Enter and Esc close it.
//
//     AboutDialog(owner, QCoreApplication::applicationDirPath()).exec();
#include <QDialog>
#include <QString>

class AnimationWidget;
class ClickableLabel;
class QLabel;
class QPushButton;
class QScrollArea;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget *owner, const QString &programFolder);

    // The hand shown over the address and over a logo that has one.
    static QCursor linkCursor();

private slots:
    void confirm();
    void openLogoLink();
    void openResellerLink();

private:
    void setUp();
    void openUrl(const QString &address);
    void fitTitle();

    QString m_programFolder;
    QLabel *m_imgPen = nullptr;
    QScrollArea *m_titleArea = nullptr;
    QLabel *m_lblTitle = nullptr;
    ClickableLabel *m_imgOEMLogo = nullptr;
    ClickableLabel *m_lblOEM_URL = nullptr;
    QLabel *m_lblDescription = nullptr;
    AnimationWidget *m_animation = nullptr;
    QPushButton *m_cmdOK = nullptr;
};
