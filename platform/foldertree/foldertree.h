#pragma once
// A tree of the file system's folders for choosing one. Used through two
// properties: the selected folder's path (read and write; writing it selects
// and shows that folder) and the kind of the selected item, Folder (0) for an
// ordinary folder that may be chosen.
#include <QString>
#include <QWidget>

class QFileSystemModel;
class QTreeView;

class FolderTree : public QWidget
{
    Q_OBJECT
public:
    enum ItemKind : int {
        Folder = 0,  // an existing folder
        Nothing = 1, // nothing selected, or the item is gone
        NotFolder = 2, // a file or anything else that is not a folder
    };

    // Windows-style attribute bits of a path, as far as they mean something here.
    enum Attribute : int {
        ReadOnly = 0x1, // the user cannot write to it
        Hidden = 0x2,   // its name starts with "."
        Directory = 0x10,
    };

    explicit FolderTree(QWidget *parent = nullptr);

    // Property 6: the full path of the selected folder (empty when none).
    QString path() const;
    void setPath(const QString &path);
    // Property 9.
    int itemKind() const;

    // The attribute bits of path; -1 when it does not exist or cannot be looked at.
    static int attributes(const QString &path);

    QTreeView *view() const { return m_view; }

signals:
    void pathChanged(const QString &path);

private:
    void selectionMoved();

    QFileSystemModel *m_model = nullptr;
    QTreeView *m_view = nullptr;
    QString m_path; // the path as set or as last selected
};
