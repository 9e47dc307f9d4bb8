#include "options/folderbrowserdialog.h"

#include "platform/dialogs/dialogs.h"
#include "platform/foldertree/foldertree.h"
#include "services/filelocations.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A visible folder the user can write.
constexpr int PlainFolder = FolderTree::Directory;
// A visible folder the user can only read.
constexpr int ReadOnlyFolder = FolderTree::Directory | FolderTree::ReadOnly;
constexpr int TreeWidth = 360;
constexpr int TreeHeight = 300;
} // namespace

FolderBrowserDialog::FolderBrowserDialog(const QString &startPath, Use use, QWidget *parent)
    : QDialog(parent)
    , m_use(use)
{
    setObjectName(QStringLiteral("frmExplore"));
    setWindowTitle(tr("Browse"));

    m_lblInstruct = new QLabel(tr("Navigate to the required directory folder\n"
                                              "then click on the OK button."),
                               this);
    m_lblInstruct->setObjectName(QStringLiteral("lblInstruct"));

    m_treTreeView = new FolderTree(this);
    m_treTreeView->setFixedSize(TreeWidth, TreeHeight);
    m_lblInstruct->setBuddy(m_treTreeView);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cmdOK, &QPushButton::clicked, this, &FolderBrowserDialog::confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FolderBrowserDialog::cancel);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblInstruct);
    layout->addWidget(m_treTreeView);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opens at the row's folder.
    m_treTreeView->setPath(startPath);
    m_treTreeView->setFocus();
}

void FolderBrowserDialog::confirm()
{
    if (m_treTreeView->itemKind() != FolderTree::Folder)
        return refuse();
    const QString path = m_treTreeView->path();
    if (path.isEmpty())
        return refuse();
    // The documents folder is the rows' default: stored as an empty path, so
    // the rows follow the user's documents folder wherever it is.
    if (path == documentsFolder()) {
        m_chosen.clear();
        accept();
        return;
    }
    // Read again at this moment: the folder may have gone or changed meanwhile.
    const int attributes = FolderTree::attributes(path);
    const QFileInfo folder(path);
    const bool chosen = m_use == Use::SaveTo
        ? attributes == PlainFolder
        : (attributes == PlainFolder || attributes == ReadOnlyFolder) && folder.isReadable() && folder.isExecutable();
    if (!chosen)
        return refuse();
    m_chosen = path;
    accept();
}

void FolderBrowserDialog::cancel()
{
    reject();
}

void FolderBrowserDialog::refuse()
{
    msgBox(tr("You cannot select this folder."), Msg::Exclamation);
}
