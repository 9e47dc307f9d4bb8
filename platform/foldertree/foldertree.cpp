#include "platform/foldertree/foldertree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVBoxLayout>

FolderTree::FolderTree(QWidget *parent)
    : QWidget(parent)
{
    m_model = new QFileSystemModel(this);
    // Folders only; hidden ones stay out of sight (they cannot be chosen anyway).
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    // Only the folders the user opens are read, so a huge or looping tree
    // costs nothing until it is walked into.
    m_model->setRootPath(QDir::rootPath());

    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("treTreeView"));
    m_view->setModel(m_model);
    m_view->setRootIndex(m_model->index(QDir::rootPath()));
    m_view->setHeaderHidden(true);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_view->hideColumn(column);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setUniformRowHeights(true); // keeps folders of many thousand entries quick
    m_view->setAccessibleName(tr("Folders"));
    setFocusProxy(m_view);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { selectionMoved(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

QString FolderTree::path() const
{
    return m_path;
}

void FolderTree::setPath(const QString &path)
{
    m_path = path;
    const QModelIndex index = path.isEmpty() ? QModelIndex() : m_model->index(path);
    {
        const QSignalBlocker blocker(m_view->selectionModel());
        if (index.isValid())
            m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        else
            m_view->selectionModel()->clear();
    }
    if (index.isValid())
        m_view->scrollTo(index);
    emit pathChanged(m_path);
}

int FolderTree::itemKind() const
{
    if (m_path.isEmpty())
        return Nothing;
    const QFileInfo info(m_path);
    if (!info.exists())
        return Nothing;
    return info.isDir() ? Folder : NotFolder;
}

int FolderTree::attributes(const QString &path)
{
    if (path.isEmpty())
        return -1;
    // A trailing "/" would hide the name that tells a hidden folder.
    const QFileInfo info(QDir::cleanPath(path));
    if (!info.exists())
        return -1;
    int bits = 0;
    if (info.isDir())
        bits |= Directory;
    if (!info.isWritable())
        bits |= ReadOnly;
    if (info.fileName().startsWith(QLatin1Char('.')))
        bits |= Hidden;
    return bits;
}

void FolderTree::selectionMoved()
{
    const QModelIndex index = m_view->selectionModel()->currentIndex();
    m_path = index.isValid() ? m_model->filePath(index) : QString();
    emit pathChanged(m_path);
}
