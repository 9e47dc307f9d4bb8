/*
 * Extends QFileDialog so that a save name is checked while it is typed and again on Save, and a
 * name holding a double quote is kept whole. mendNameBox must run after setup: it finds Qt's name
 * box, adds a hidden problem label under the grid and connects typing to showNameProblem.
 * nameProblem serves both the live check and accept. accept stores a quoted name in m_typed, which
 * chosenFile then prefers over Qt's selectedFiles.
 */
#include "platform/commondialog/filenamedialog.h"

#include "platform/accessibility/announcer.h"
#include "platform/commondialog/filefilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <unistd.h>

namespace {

// Linux's own limit where the file system does not tell.
constexpr long DefaultNameMax = 255;

} // namespace

FileNameDialog::FileNameDialog(QWidget *owner, const QString &title, const QString &defaultExtension)
    : QFileDialog(owner, title)
    , m_defaultExtension(defaultExtension)
{
}

void FileNameDialog::mendNameBox()
{
    // Qt's own dialog only: the desktop's has neither fault.
    m_name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *grid = qobject_cast<QGridLayout *>(layout());
    // Without Qt's name box or grid layout nothing is added and m_problem stays null, so
    // showNameProblem and accept skip their checks. A second call adds no second label.
    if (!m_name || !grid || m_problem)
        return;
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblNameProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    grid->addWidget(m_problem, grid->rowCount(), 0, 1, grid->columnCount());
    connect(m_name, &QLineEdit::textChanged, this, &FileNameDialog::showNameProblem);
}

QString FileNameDialog::chosenFile() const
{
    // m_typed is set only by accept's quoted-name path and is cleared at every accept; otherwise
    // Qt's own selection is given.
    if (!m_typed.isEmpty())
        return m_typed;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString FileNameDialog::nameProblem(const QString &name) const
{
    if (acceptMode() != AcceptSave || name.isEmpty())
        return QString();
    const QFileInfo typed(QDir(directory()).absoluteFilePath(name));
    // A / parts folders: in a name, where no such folder is, it is a slip.
    if (name.contains(QLatin1Char('/')) && !QFileInfo(typed.absolutePath()).isDir())
        return QCoreApplication::translate("FileNameDialog", "A name cannot have / in it. Please take it out.");
    const QString whole = FileFilter::withDefaultExtension(typed.filePath(), m_defaultExtension);
    const QByteArray folder = QFile::encodeName(typed.absolutePath());
    // The limit counts the encoded bytes of the last name part with the default extension added.
    // With a limit of 255, a 252-byte name plus ".txt" is 256 bytes and fails. A folder that does
    // not exist gives no limit, so 255 is used.
    long most = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (most <= 0)
        most = DefaultNameMax;
    if (QFile::encodeName(QFileInfo(whole).fileName()).size() > most)
        return QCoreApplication::translate("FileNameDialog", "This name is too long. Please make it shorter.");
    return QString();
}

void FileNameDialog::showNameProblem()
{
    if (!m_problem)
        return;
    const QString problem = nameProblem(m_name->text());
    // Nothing changes when the same text is already shown with the same visibility, so each
    // problem is announced once and not at every keystroke.
    if (problem == m_problem->text() && !problem.isEmpty() == m_problem->isVisible())
        return;
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        Accessibility::announce(this, problem);
}

void FileNameDialog::accept()
{
    m_typed.clear();
    const QString text = m_name ? m_name->text() : QString();
    // In open mode, with an empty box, or with no problem label, Qt handles everything.
    if (acceptMode() != AcceptSave || !m_problem || text.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    if (const QString problem = nameProblem(text); !problem.isEmpty()) {
        m_problem->setText(problem);
        m_problem->show();
        Accessibility::announce(this, problem);
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A name with no quote is one Qt reads correctly, so Qt still does its own accept.
    if (!text.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    // The name as typed, quotes and all, as Linux allows.
    const QString path = QDir(directory()).absoluteFilePath(text);
    // A quoted name that is a folder opens that folder and empties the box.
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        m_name->clear();
        return;
    }
    const QString whole = FileFilter::withDefaultExtension(path, m_defaultExtension);
    if (QFileInfo::exists(whole) && !testOption(DontConfirmOverwrite)) {
        // Qt's own question, in Qt's own words and languages.
        const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(whole).fileName());
        if (QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    m_typed = whole;
    // QDialog::accept skips QFileDialog's own reading of the typed text, so the name stays whole
    // and chosenFile reports m_typed.
    QDialog::accept();
}
