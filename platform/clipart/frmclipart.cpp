/*
 * Builds the gallery dialog and its wiring: the folder list and the search box both drive one
 * ClipArtModel, shown in an icon-mode list view. Choosing a folder first clears the search, then
 * sets the group; typing sets the search; each scrolls back to the top. Insert is enabled only
 * while a clip is both current and selected, and this is rechecked whenever the model resets,
 * loses rows or the selection changes. ChooseClip either takes the dialog script's answer or runs
 * the dialog modally and returns the current clip's PathRole.
 */
#include "platform/clipart/frmclipart.h"

#include "platform/clipart/clipartmodel.h"
#include "platform/dialogs/dialogscript.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Sizes for small hands: large text, large cells, large buttons.
constexpr int FontPoints = 13;
// The grid is fixed, so every cell takes the same 140 by 150 box whatever its label.
constexpr int CellWidth = 140, CellHeight = 150;
constexpr int ButtonHeight = 44;
} // namespace

frmClipArt::frmClipArt(const QString &collection, QWidget *parent, const QString &cacheFolder)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClipArt"));
    setWindowTitle(QStringLiteral("Clip Art"));
    QFont big = font();
    big.setPointSize(FontPoints);
    setFont(big);

    // The catalogue is scanned once, here; the model is a child of the dialog and is deleted with
    // it.
    m_model = new ClipArtModel(ClipArtCatalogue::scan(collection), cacheFolder, this);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Find a picture"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(ButtonHeight);
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"));
    searchLabel->setBuddy(m_search);

    m_folders = new QListWidget;
    m_folders->setObjectName(QStringLiteral("lstFolders"));
    m_folders->setAccessibleName(QStringLiteral("Picture groups"));
    // Groups are listed in catalogue order, so a row number here is the group number passed to
    // setGroup.
    m_folders->addItems(m_model->catalogue().groups);
    m_folders->setSpacing(4);

    m_clips = new QListView;
    m_clips->setObjectName(QStringLiteral("lstClips"));
    m_clips->setAccessibleName(QStringLiteral("Pictures"));
    m_clips->setViewMode(QListView::IconMode);
    m_clips->setMovement(QListView::Static);
    m_clips->setResizeMode(QListView::Adjust);
    m_clips->setUniformItemSizes(true); // lays out 100,000 clips without asking each for its size
    m_clips->setWordWrap(true);
    m_clips->setIconSize(QSize(ThumbnailCache::Side, ThumbnailCache::Side));
    m_clips->setGridSize(QSize(CellWidth, CellHeight));
    m_clips->setSelectionMode(QAbstractItemView::SingleSelection);
    // The model is set before the selection model is connected below, because setModel gives the
    // view a new selection model.
    m_clips->setModel(m_model);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_folders);
    splitter->addWidget(m_clips);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});

    m_insert = new QPushButton(QStringLiteral("Insert"));
    m_insert->setObjectName(QStringLiteral("cmdInsert"));
    // As the default button, Insert is pressed by Enter.
    m_insert->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {m_insert, m_cancel})
        b->setMinimumSize(120, ButtonHeight);

    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(m_search, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_insert);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(900, 640);

    connect(m_folders, &QListWidget::currentRowChanged, this, &frmClipArt::lstFolders_CurrentRowChanged);
    connect(m_search, &QLineEdit::textChanged, this, &frmClipArt::txtSearch_TextChanged);
    // The clicked clip is made current before accepting, since selectedPath reads the current
    // index.
    connect(m_clips, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) {
            m_clips->setCurrentIndex(index);
            accept();
        }
    });
    // Resets, dropped rows and selection changes can each leave no chosen clip, so the button is
    // rechecked after each.
    connect(m_model, &QAbstractItemModel::modelReset, this, &frmClipArt::updateInsert);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &frmClipArt::updateInsert);
    connect(m_clips->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmClipArt::updateInsert);
    connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Selecting row 0 fires currentRowChanged, which shows the first group; with no groups, the
    // model keeps the group it started with.
    if (m_folders->count() > 0)
        m_folders->setCurrentRow(0);
    updateInsert();
    m_search->setFocus();
}

void frmClipArt::lstFolders_CurrentRowChanged(int row)
{
    if (row < 0)
        return;
    // Clearing emits textChanged, which clears the model's search before the group is set.
    if (!m_search->text().isEmpty())
        m_search->clear(); // choosing a folder leaves the search
    m_model->setGroup(row);
    m_clips->scrollToTop();
}

void frmClipArt::txtSearch_TextChanged(const QString &text)
{
    m_model->setSearch(text);
    m_clips->scrollToTop();
}

void frmClipArt::updateInsert()
{
    // Both are checked because the current index can outlive the selection, for instance after a
    // clip is deselected.
    m_insert->setEnabled(m_clips->currentIndex().isValid() && m_clips->selectionModel()->hasSelection());
}

QString frmClipArt::selectedPath() const
{
    const QModelIndex index = m_clips->currentIndex();
    return index.isValid() ? index.data(ClipArtModel::PathRole).toString() : QString();
}

std::optional<QString> frmClipArt::ChooseClip(const QString &collection, QWidget *owner)
{
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        ShownDialog shown;
        shown.kind = ShownDialog::ClipArt;
        shown.title = QStringLiteral("Clip Art");
        shown.initDir = collection;
        // The script stands in for the user: its answer's text is the chosen path, and no answer
        // means none was chosen.
        if (const auto answer = script.respond(shown, DialogScript::Answer::ClipOk))
            return answer->text;
        return std::nullopt;
    }
    frmClipArt gallery(collection, owner);
    if (gallery.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = gallery.selectedPath();
    // An accepted dialog with no current clip also gives no value.
    return path.isEmpty() ? std::nullopt : std::optional(path);
}
