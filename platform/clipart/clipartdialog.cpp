/*
 * Builds the gallery window: a search box, a list of groups and an icon view over a ClipArtModel,
 * with Insert, Cancel and More pictures buttons. The constructor shows the children's catalogue
 * from the index and falls back to scanning the whole collection when none of its pictures is
 * installed. showCatalogue is the one place a catalogue is put on screen: it sizes the cells,
 * replaces the model, refills the group list and wires the Insert button's state to the new model.
 * Choosing a group and typing a search both go to the model, and a search that finds nothing shows
 * the near-word bar. The window is sized before it is shown and fitted again once its frame is
 * known.
 */
#include "platform/clipart/clipartdialog.h"

#include "platform/accessibility/announcer.h"
#include "platform/clipart/clipartindex.h"
#include "platform/clipart/clipartmodel.h"
#include "platform/clipart/cliplabeldelegate.h"
#include "platform/dialogs/dialogscript.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Sizes for small hands and young eyes: large text, large cells, large buttons.
constexpr int FontPoints = 13, BigFontPoints = 16;
constexpr int ButtonHeight = 44, BigButtonHeight = 52;
constexpr QSize PreferredSize(900, 640);
// Room for the window manager's frame before the window is shown and its
// frame known; corrected once it is.
constexpr QSize FrameAllowance(16, 48);
// Children's labels wrap onto two lines, titles onto three; showCatalogue passes one of these to
// the delegate.
constexpr int ChildLabelLines = 2, TitleLines = 3;
// Titles get a cell this much wider than the picture.
constexpr int TitleExtraWidth = 48;

// A font a child can read: the school letterforms (Andika, with the a and g
// children learn to write) where they are installed, else the desktop's.
QFont readableFont(const QFont &base, bool big)
{
    // Starts from the dialog's own font, so only the family and the point size change.
    QFont font = base;
    if (QFontDatabase::hasFamily(QStringLiteral("Andika")))
        font.setFamily(QStringLiteral("Andika"));
    font.setPointSize(big ? BigFontPoints : FontPoints);
    return font;
}

// The width the widest word of the labels needs, so that no word is broken.
int widestWord(const ClipArtCatalogue &catalogue, const QFont &font)
{
    const QFontMetrics metrics(font);
    // Stays 0 when no name has a word, and then only the one character of margin is returned.
    int widest = 0;
    for (const ClipEntry &clip : catalogue.clips)
        for (const QString &word : clip.name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, metrics.horizontalAdvance(word));
    // One average character of margin keeps the widest word from touching the cell's edge: a
    // widest word of 80 px with 7 px characters gives 87.
    return widest + metrics.averageCharWidth();
}

} // namespace

ClipArtDialog::ClipArtDialog(const QString &collection, QWidget *parent, ClipArtGalleryOptions options)
    : QDialog(parent)
    , m_collection(collection)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("frmClipArt"));
    setWindowTitle(tr("Clip Art"));
    setSizeGripEnabled(true);
    const QFont font = readableFont(this->font(), m_options.bigText);
    // Set on the dialog, the font reaches the labels, buttons and list through Qt's font
    // propagation; showCatalogue reads it back with font() for the delegate.
    setFont(font);
    const int buttonHeight = m_options.bigText ? BigButtonHeight : ButtonHeight;

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(tr("Find a picture"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(buttonHeight);
    auto *searchLabel = new QLabel(tr("&Search:"));
    searchLabel->setBuddy(m_search);

    m_folders = new QListWidget;
    m_folders->setObjectName(QStringLiteral("lstFolders"));
    m_folders->setAccessibleName(tr("Picture groups"));
    m_folders->setSpacing(4);

    m_delegate = new ClipLabelDelegate(this);
    m_clips = new QListView;
    m_clips->setObjectName(QStringLiteral("lstClips"));
    m_clips->setAccessibleName(tr("Pictures"));
    m_clips->setViewMode(QListView::IconMode);
    m_clips->setMovement(QListView::Static);
    m_clips->setResizeMode(QListView::Adjust);
    m_clips->setUniformItemSizes(true); // lays out 100,000 clips without asking each for its size
    m_clips->setIconSize(QSize(ThumbnailCache::Side, ThumbnailCache::Side));
    m_clips->setSelectionMode(QAbstractItemView::SingleSelection);
    m_clips->setItemDelegate(m_delegate);

    auto *splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_folders);
    splitter->addWidget(m_clips);
    // The clip view takes all extra width when the dialog grows; the group list keeps its own
    // width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});

    m_insert = new QPushButton(tr("Insert"));
    m_insert->setObjectName(QStringLiteral("cmdInsert"));
    m_insert->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_more = new QPushButton(tr("More pictures..."));
    m_more->setObjectName(QStringLiteral("cmdMorePictures"));
    m_more->setToolTip(tr("All the pictures of the collection (asks for the teacher's password)"));
    for (QPushButton *b : {m_insert, m_cancel, m_more})
        b->setMinimumHeight(buttonHeight);
    for (QPushButton *b : {m_insert, m_cancel})
        b->setMinimumWidth(QFontMetrics(font).horizontalAdvance(tr("Cancel")) + 2 * buttonHeight);

    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(m_search, 1);

    // When a search finds nothing: said in words, with the near words to press.
    m_nothing = new QWidget;
    m_nothing->setObjectName(QStringLiteral("picNothingFound"));
    m_nothingText = new QLabel;
    m_nothingText->setObjectName(QStringLiteral("lblNothingFound"));
    m_nothingText->setWordWrap(true);
    auto *nothing = new QHBoxLayout(m_nothing);
    nothing->setContentsMargins(0, 0, 0, 0);
    nothing->addWidget(m_nothingText, 1);
    for (int i = 0; i < NearWordCount; ++i) {
        auto *near = new QPushButton;
        near->setObjectName(QStringLiteral("cmdNearWord%1").arg(i + 1));
        // With autoDefault off a near-word button never takes the default role from Insert when it
        // has the focus, so Enter still inserts.
        near->setAutoDefault(false);
        near->setMinimumHeight(buttonHeight);
        near->hide(); // shown with a near word to offer
        connect(near, &QPushButton::clicked, this, [this, near] {
            // Setting the text fires textChanged, which runs search, so pressing a near word
            // searches for it at once.
            m_search->setText(near->text());
            m_search->setFocus();
        });
        nothing->addWidget(near);
        m_nearWords.append(near);
    }
    m_nothing->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_more);
    buttons->addStretch(1);
    buttons->addWidget(m_insert);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_nothing);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    // The row comes straight from the list, and it is the group's index in the shown catalogue,
    // because the list is filled from that catalogue's groups in order.
    connect(m_folders, &QListWidget::currentRowChanged, this, &ClipArtDialog::showFolder);
    connect(m_search, &QLineEdit::textChanged, this, &ClipArtDialog::search);
    // The double-clicked clip is made current before accept, because selectedPath and selectedName
    // read the current index.
    connect(m_clips, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid()) {
            m_clips->setCurrentIndex(index);
            accept();
        }
    });
    connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_more, &QPushButton::clicked, this, &ClipArtDialog::showMorePictures);

    // An index given in the options wins; otherwise the one carried in the program is used.
    const ClipArtIndex &index = m_options.index ? *m_options.index : ClipArtIndex::builtIn();
    m_children = ClipArtCatalogue::fromIndex(index, collection);
    // m_children stays empty in this case, which later keeps the More pictures button hidden.
    if (m_children.clips.isEmpty())
        showCatalogue(ClipArtCatalogue::scan(collection, ClipArtCatalogue::MaxClips, ClipTitles::builtIn()), true);
    else
        showCatalogue(m_children, false);

    // As large as is comfortable, but never larger than the screen's free area.
    QSize size = PreferredSize;
    // The parent's screen is used when there is a parent. boundedTo shrinks each side on its own:
    // on a 1024 by 600 free area the room is 1008 by 552, so the size becomes 900 by 552.
    if (const QScreen *screen = parent ? parent->screen() : this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - FrameAllowance);
    resize(size);
    m_search->setFocus();
}

ClipArtDialog::~ClipArtDialog() = default;

int ClipArtDialog::labelLines() const { return m_delegate->lines(); }

void ClipArtDialog::showCatalogue(ClipArtCatalogue catalogue, bool whole)
{
    // Read by showMorePictures to know which way the button toggles.
    m_whole = whole;
    // Children's labels are never cut: the cells are as wide as their widest
    // word; titles get a fixed width and are cut after three lines.
    if (whole)
        m_delegate->setCell(ThumbnailCache::Side, ThumbnailCache::Side + TitleExtraWidth, TitleLines, font());
    else
        m_delegate->setCell(ThumbnailCache::Side, qMax(ThumbnailCache::Side + 16, widestWord(catalogue, font())),
                            ChildLabelLines, font());
    // Four pixels are added each way as the gap between cells.
    m_clips->setGridSize(m_delegate->cell() + QSize(4, 4));

    // The view gets the new model before the old one is deleted, so it never points at a freed
    // model; deleting the old model also drops its connections.
    ClipArtModel *old = m_model;
    m_model = new ClipArtModel(std::move(catalogue), m_options.cacheFolder, this);
    m_clips->setModel(m_model);
    delete old;
    connect(m_model, &QAbstractItemModel::modelReset, this, &ClipArtDialog::updateInsert);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ClipArtDialog::updateInsert);
    // setModel gives the view a new selection model, so this connection has to be made again for
    // every catalogue.
    connect(m_clips->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ClipArtDialog::updateInsert);

    // With signals blocked, clearing and refilling the list cannot call showFolder with rows of an
    // old or half-filled list.
    m_folders->blockSignals(true);
    m_folders->clear();
    m_folders->addItems(m_model->catalogue().groups);
    m_folders->blockSignals(false);
    // The button needs a password check to ask with and a children's gallery to return to.
    m_more->setVisible(m_options.askTeacher && !m_children.clips.isEmpty());
    m_more->setText(whole ? tr("Children's pictures") : tr("More pictures..."));
    if (!m_search->text().isEmpty())
        m_model->setSearch(m_search->text());
    // Choosing row 0 reaches showFolder, which clears any search text and shows the first group.
    if (m_folders->count() > 0)
        m_folders->setCurrentRow(0);
    // The fresh model has no selection yet, so this disables Insert until a picture is chosen.
    updateInsert();
}

void ClipArtDialog::showMorePictures()
{
    // Going back to the children's pictures needs no password.
    if (m_whole) {
        showCatalogue(m_children, false);
        return;
    }
    // An unset askTeacher or a refused password keeps the children's view as it is.
    if (!m_options.askTeacher || !m_options.askTeacher(this))
        return;
    // The collection is scanned afresh each time the whole of it is asked for.
    showCatalogue(ClipArtCatalogue::scan(m_collection, ClipArtCatalogue::MaxClips, ClipTitles::builtIn()), true);
}

void ClipArtDialog::showFolder(int row)
{
    // A row of -1 comes when the list has no current row.
    if (row < 0)
        return;
    if (!m_search->text().isEmpty())
        m_search->clear(); // choosing a folder leaves the search
    m_model->setGroup(row);
    m_clips->scrollToTop();
}

void ClipArtDialog::search(const QString &text)
{
    m_model->setSearch(text);
    m_clips->scrollToTop();
    // Called after setSearch so that rowCount already counts the new search's results.
    tellNothingFound();
}

void ClipArtDialog::tellNothingFound()
{
    // Simplified the way the model simplifies the search, so text of spaces alone counts as empty
    // and never shows the bar.
    const QString typed = m_search->text().simplified();
    const bool nothing = !typed.isEmpty() && m_model->rowCount() == 0;
    m_nothing->setVisible(nothing);
    if (!nothing)
        return;
    // Near words come from the catalogue now shown, at most one per button.
    const QStringList near = m_model->catalogue().nearWords(typed, NearWordCount);
    for (int i = 0; i < m_nearWords.size(); ++i) {
        // value returns an empty string past the end, and those buttons are hidden.
        m_nearWords[i]->setText(near.value(i));
        m_nearWords[i]->setVisible(i < near.size());
    }
    const QString told = near.isEmpty()
        ? tr("There are no pictures of \"%1\". Try another word.").arg(typed)
        : tr("There are no pictures of \"%1\". Did you mean:").arg(typed);
    m_nothingText->setText(told);
    // Heard while the child keeps typing in the box.
    Accessibility::announce(this, near.isEmpty() ? told : told + QLatin1Char(' ') + near.join(QStringLiteral(", ")));
}

void ClipArtDialog::updateInsert()
{
    // Both are needed: after a reset the current index can be invalid, and a selection can be
    // cleared while a current index remains.
    m_insert->setEnabled(m_clips->currentIndex().isValid() && m_clips->selectionModel()->hasSelection());
}

QString ClipArtDialog::selectedPath() const
{
    const QModelIndex index = m_clips->currentIndex();
    return index.isValid() ? index.data(ClipArtModel::PathRole).toString() : QString();
}

QString ClipArtDialog::selectedName() const
{
    const QModelIndex index = m_clips->currentIndex();
    return index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
}

void ClipArtDialog::showEvent(QShowEvent *event)
{
    // The window is fitted at once with whatever frame is known, and again after one turn of the
    // event loop, when the window manager has added its frame.
    QDialog::showEvent(event);
    fitToScreen();
    // The window manager adds its frame once the window is mapped.
    QTimer::singleShot(0, this, &ClipArtDialog::fitToScreen);
}

void ClipArtDialog::fitToScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // The frame's extra size over the client area, empty before a frame exists: a 916 by 688 frame
    // around a 900 by 640 client gives 16 by 48.
    const QSize decoration = frame.size() - size();
    // The client area shrinks so that it and the frame together fit the free area.
    const QSize wanted = size().boundedTo(room.size() - decoration);
    if (wanted != size())
        resize(wanted);
    // Right and bottom edges are pulled in first and left and top last, so a window larger than
    // the room keeps its top-left corner on screen. With a room 1024 wide, a 916-wide frame at x
    // 300 ends past the edge and moves to x 108.
    QRect placed(frame.topLeft(), wanted + decoration);
    if (placed.right() > room.right())
        placed.moveRight(room.right());
    if (placed.bottom() > room.bottom())
        placed.moveBottom(room.bottom());
    placed.moveLeft(qMax(placed.left(), room.left()));
    placed.moveTop(qMax(placed.top(), room.top()));
    if (placed.topLeft() != frame.topLeft())
        move(placed.topLeft());
}

std::optional<ClipArtDialog::Choice> ClipArtDialog::chooseClip(const QString &collection, QWidget *owner,
                                                               ClipArtGalleryOptions options)
{
    // Under the test script no window is opened: the script's answer is the path, and the name is
    // its file name without suffix, so "animals/cat.svg" gives "cat".
    DialogScript &script = DialogScript::instance();
    if (script.isEnabled()) {
        ShownDialog shown;
        shown.kind = ShownDialog::ClipArt;
        shown.title = tr("Clip Art");
        shown.initDir = collection;
        if (const auto answer = script.respond(shown, DialogScript::Answer::ClipOk))
            return Choice{answer->text, QFileInfo(answer->text).completeBaseName()};
        return std::nullopt;
    }
    ClipArtDialog gallery(collection, owner, std::move(options));
    // Cancel, closing the window, or Insert with no current clip all give no value.
    if (gallery.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = gallery.selectedPath();
    if (path.isEmpty())
        return std::nullopt;
    return Choice{path, gallery.selectedName()};
}
