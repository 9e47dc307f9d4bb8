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
    if (!m_name || !grid || m_tooLong)
        return;
    m_tooLong = new QLabel(QCoreApplication::translate("FileNameDialog", "This name is too long. Please make it shorter."),
                           this);
    m_tooLong->setObjectName(QStringLiteral("lblNameTooLong"));
    m_tooLong->setWordWrap(true);
    m_tooLong->hide();
    grid->addWidget(m_tooLong, grid->rowCount(), 0, 1, grid->columnCount());
    connect(m_name, &QLineEdit::textChanged, this, &FileNameDialog::showNameLength);
}

QString FileNameDialog::chosenFile() const
{
    if (!m_typed.isEmpty())
        return m_typed;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

bool FileNameDialog::nameTooLong(const QString &name) const
{
    if (acceptMode() != AcceptSave || name.isEmpty())
        return false;
    const QFileInfo typed(QDir(directory()).absoluteFilePath(name));
    const QString whole = FileFilter::withDefaultExtension(typed.filePath(), m_defaultExtension);
    const QByteArray folder = QFile::encodeName(typed.absolutePath());
    long most = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (most <= 0)
        most = DefaultNameMax;
    return QFile::encodeName(QFileInfo(whole).fileName()).size() > most;
}

void FileNameDialog::showNameLength()
{
    if (!m_tooLong)
        return;
    const bool tooLong = nameTooLong(m_name->text());
    if (tooLong == m_tooLong->isVisible())
        return;
    m_tooLong->setVisible(tooLong);
    if (tooLong)
        Accessibility::announce(this, m_tooLong->text());
}

void FileNameDialog::accept()
{
    m_typed.clear();
    const QString text = m_name ? m_name->text() : QString();
    if (acceptMode() != AcceptSave || !m_tooLong || text.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    if (nameTooLong(text)) {
        m_tooLong->show();
        Accessibility::announce(this, m_tooLong->text());
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!text.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    // The name as typed, quotes and all, as Linux allows.
    const QString path = QDir(directory()).absoluteFilePath(text);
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
    QDialog::accept();
}
