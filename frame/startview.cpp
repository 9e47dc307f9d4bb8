/*
 * Builds the start page: two large buttons that pass their clicks on as signals, and a list of
 * recent stories under a heading. Each list item shows a title and a date but carries the story's
 * absolute path under PathRole. That path is what recentStoryChosen sends and what recentStories
 * returns. The list is filled only through setRecentStories, which the constructor calls with
 * nothing so that the heading and list start hidden.
 */
#include "frame/startview.h"

#include "services/filelocations.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int BigIcon = 64;
// The item text is only for show; the path for opening and for recentStories() is kept under this
// role.
constexpr int PathRole = Qt::UserRole;

// The caption font is 1.6 times the default and bold, and the height is at least BigIcon plus 32,
// which is 96 pixels.
QPushButton *bigButton(const QIcon &icon, const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(icon, caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(BigIcon, BigIcon));
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    button->setFont(font);
    button->setMinimumHeight(BigIcon + 32);
    // With auto-default off, the button does not take the default role just because it has the
    // focus.
    button->setAutoDefault(false);
    return button;
}
} // namespace

StartView::StartView(const QIcon &newIcon, const QIcon &openIcon, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picStart"));
    setAccessibleName(tr("Start"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    m_new = bigButton(newIcon, tr("New story"), "cmdNewStory", this);
    m_open = bigButton(openIcon, tr("Open a story"), "cmdOpenStory", this);
    connect(m_new, &QPushButton::clicked, this, &StartView::newStoryRequested);
    connect(m_open, &QPushButton::clicked, this, &StartView::openStoryRequested);

    m_recentBox = new QWidget(this);
    auto *heading = new QLabel(tr("My recent stories:"), m_recentBox);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    m_recent = new QListWidget(m_recentBox);
    m_recent->setObjectName(QStringLiteral("lstRecentStories"));
    heading->setBuddy(m_recent);
    m_recent->setAccessibleName(tr("My recent stories"));
    QFont listFont = m_recent->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.3);
    m_recent->setFont(listFont);
    m_recent->setIconSize(QSize(32, 32));
    m_recent->setSpacing(2);
    // Enter or a double-click opens the story; a single click only chooses it.
    connect(m_recent, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit recentStoryChosen(item->data(PathRole).toString()); });
    auto *recentLayout = new QVBoxLayout(m_recentBox);
    recentLayout->setContentsMargins(0, 0, 0, 0);
    recentLayout->addWidget(heading);
    recentLayout->addWidget(m_recent);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addWidget(m_new);
    buttons->addWidget(m_open);
    auto *column = new QVBoxLayout;
    column->setSpacing(24);
    column->addLayout(buttons);
    column->addWidget(m_recentBox, 1);
    // With stretches of 1, 4 and 1, the column gets four sixths of the width. At 948 pixels wide,
    // minus 24 on each side, that is 600 pixels, with 150 on either side.
    auto *centred = new QHBoxLayout(this);
    centred->setContentsMargins(24, 24, 24, 24);
    centred->addStretch(1);
    centred->addLayout(column, 4);
    centred->addStretch(1);
    setTabOrder(m_new, m_open);
    setTabOrder(m_open, m_recent);
    // With an empty list, the heading and list are hidden until stories are given.
    setRecentStories({});
}

void StartView::setRecentStories(const QStringList &paths)
{
    m_recent->clear();
    const QLocale locale;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Missing paths are dropped, so recentStories() can return fewer paths than were given
        // here.
        if (!info.isFile())
            continue;
        // The story's name, then when it was last changed, as a child says it.
        const QString when = locale.toString(info.lastModified().date(), QLocale::LongFormat);
        auto *item = new QListWidgetItem(QIcon(QStringLiteral(":/icons/penwhirl.svg")),
                                         tr("%1, %2").arg(titleFromPath(path), when), m_recent);
        // The absolute form is stored, so a relative path given here comes back absolute.
        item->setData(PathRole, info.absoluteFilePath());
        item->setToolTip(info.absoluteFilePath());
    }
    // A current row lets the arrow keys and Enter start from the first story at once.
    if (m_recent->count() > 0)
        m_recent->setCurrentRow(0);
    // The whole recent box, heading included, is shown only when at least one story is listed.
    m_recentBox->setVisible(m_recent->count() > 0);
}

QStringList StartView::recentStories() const
{
    QStringList paths;
    for (int i = 0; i < m_recent->count(); ++i)
        paths.append(m_recent->item(i)->data(PathRole).toString());
    return paths;
}

void StartView::setIcons(const QIcon &newIcon, const QIcon &openIcon)
{
    m_new->setIcon(newIcon);
    m_open->setIcon(openIcon);
}

void StartView::takeFocus() { m_new->setFocus(Qt::OtherFocusReason); }
