#pragma once
// The clip-art gallery: the collection's folders on the left, their clips as
// big thumbnails on the right, and a search box over the clips' names.
// Double-click or Insert chooses a clip; Cancel chooses none.
#include "platform/clipart/clipartcatalogue.h"

#include <QDialog>
#include <optional>

class ClipArtModel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

class frmClipArt : public QDialog
{
    Q_OBJECT
public:
    // collection: the clip-art folder; cacheFolder: where thumbnails are kept
    // (empty: the user's cache folder).
    explicit frmClipArt(const QString &collection, QWidget *parent = nullptr,
                        const QString &cacheFolder = QString());

    // Shows the gallery modally (or takes the test script's answer) and
    // returns the chosen clip's path; no value on Cancel.
    static std::optional<QString> ChooseClip(const QString &collection, QWidget *owner);

    QString selectedPath() const;
    ClipArtModel *model() const { return m_model; }

private:
    void lstFolders_CurrentRowChanged(int row);
    void txtSearch_TextChanged(const QString &text);
    void updateInsert();

    ClipArtModel *m_model = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_folders = nullptr;
    QListView *m_clips = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_cancel = nullptr;
};
