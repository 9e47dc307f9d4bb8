/*
 * Builds the modal About box and fills it from the reseller's branding files. The constructor
 * creates the widgets, places them on one grid, connects OK and the two clickable labels, then
 * calls setUp. setUp writes the title and credit text, then shows either a logo (with its address
 * as the tooltip) or detail lines added to the title with an underlined address label. fitTitle
 * must run after the title text is set, because it measures that text. Both link slots end in
 * openUrl, which ignores an empty address.
 */
#include "about/aboutdialog.h"

#include "about/clickablelabel.h"
#include "about/oemfiles.h"
#include "platform/animation/animationwidget.h"
#include "platform/dialogs/dialogs.h"
#include "platform/urlopener/urlopener.h"
#include "services/resstring.h"
#include "services/stringids.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>

namespace {
// Sizes in pixels at 96 dpi (15 twips a pixel).
constexpr QSize PenSize(52, 149);
constexpr int TitleWidth = 289;
constexpr QSize MaxLogoSize(288, 96);
constexpr QSize AnimationSize(97, 57);
constexpr int DescriptionWidth = 257;
// Beyond this the title and its detail lines scroll.
constexpr int MaxTitleHeight = 320;
// The fingertip of the hand cursor.
constexpr QPoint LinkHotSpot(5, 0);

// Draws at size × ratio device pixels, then tags the pixmap with that ratio so it lays out at the
// logical size: PenSize 52×149 at ratio 2 gives a 104×298 pixmap that still fills 52×149. The
// transparent fill keeps whatever the SVG leaves unpainted see-through.
QPixmap renderSvg(const QString &resource, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

QCursor AboutDialog::linkCursor()
{
    // Drawn at ratio 1.0 into 32×32, so the hot spot is in the same pixels as the picture.
    return QCursor(renderSvg(QStringLiteral(":/about/101.svg"), QSize(32, 32), 1.0), LinkHotSpot.x(), LinkHotSpot.y());
}

AboutDialog::AboutDialog(QWidget *owner, const QString &programFolder)
    : QDialog(owner)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);

    m_imgPen = new QLabel(this);
    m_imgPen->setObjectName(QStringLiteral("imgPen"));
    // Uses the ratio the dialog has at construction, so the pen is sharp on a high-density screen.
    m_imgPen->setPixmap(renderSvg(QStringLiteral(":/about/pen.svg"), PenSize, devicePixelRatioF()));
    m_imgPen->setFixedSize(PenSize);

    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setTextFormat(Qt::PlainText);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The horizontal bar is off and the widget resizes with the area, so the title wraps to the
    // fixed width and only ever scrolls vertically.
    m_titleArea = new QScrollArea(this);
    m_titleArea->setObjectName(QStringLiteral("titleArea"));
    m_titleArea->setFrameShape(QFrame::NoFrame);
    m_titleArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_titleArea->setWidgetResizable(true);
    m_titleArea->setWidget(m_lblTitle);
    m_titleArea->setFixedWidth(TitleWidth);

    m_imgOEMLogo = new ClickableLabel(this);
    m_imgOEMLogo->setObjectName(QStringLiteral("imgOEMLogo"));
    m_imgOEMLogo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_lblOEM_URL = new ClickableLabel(this);
    m_lblOEM_URL->setObjectName(QStringLiteral("lblOEM_URL"));
    m_lblOEM_URL->setTextFormat(Qt::PlainText);
    QFont linkFont = m_lblOEM_URL->font();
    linkFont.setUnderline(true);
    m_lblOEM_URL->setFont(linkFont);
    QPalette linkPalette = m_lblOEM_URL->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_lblOEM_URL->setPalette(linkPalette);
    m_lblOEM_URL->setMaximumWidth(TitleWidth);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdOK->setMinimumWidth(84);

    auto *line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDescription->setTextFormat(Qt::PlainText);
    m_lblDescription->setWordWrap(true);
    m_lblDescription->setFixedWidth(DescriptionWidth);
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_animation = new AnimationWidget(this);
    m_animation->setObjectName(QStringLiteral("Animation"));
    m_animation->setMinimumSize(AnimationSize);

    auto *grid = new QGridLayout(this);
    // Column 0 holds the pen over rows 0–3. Title, logo and address take rows 0–2 across columns
    // 1–2. The stretch in row 3 pushes OK to the bottom right. The rule and the bottom row span
    // the width, and SetFixedSize fixes the box at the layout's hint.
    grid->addWidget(m_imgPen, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_titleArea, 0, 1, 1, 2);
    grid->addWidget(m_imgOEMLogo, 1, 1, 1, 2);
    grid->addWidget(m_lblOEM_URL, 2, 1, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    grid->addWidget(m_cmdOK, 3, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(line1, 4, 0, 1, 3);
    grid->addWidget(m_lblDescription, 5, 0, 1, 2);
    grid->addWidget(m_animation, 5, 2, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // OK is both the default and the cancel button: Enter and Esc close the box.
    connect(m_cmdOK, &QPushButton::clicked, this, &AboutDialog::confirm);
    // A label hidden by setUp gets no clicks, so only the shown link can fire.
    connect(m_imgOEMLogo, &ClickableLabel::clicked, this, &AboutDialog::openLogoLink);
    connect(m_lblOEM_URL, &ClickableLabel::clicked, this, &AboutDialog::openResellerLink);

    setUp();
}

void AboutDialog::setUp()
{
    setWindowTitle(resString(StringId::AboutTitle).arg(appTitle()));
    // The program's name, what it is, and its version, a line each.
    QString title = tr("%1 - %2").arg(appTitle(), resString(StringId::Tagline)) + QLatin1Char('\n')
                    + resString(StringId::VersionLine).arg(QStringLiteral(PENWHIRL_VERSION)) + QLatin1Char('\n');
    m_lblDescription->setText(resString(StringId::CreditProgram) + QLatin1Char('\n')
                              + resString(StringId::CreditPublisher) + QLatin1Char('\n')
                              + resString(StringId::CreditSpelling));

    // Read each time the box is built, so files changed while the program runs take effect at the
    // next opening.
    const OemBranding oem = OemBranding::read(m_programFolder);
    if (!oem.logo.isNull()) {
        QPixmap logo = QPixmap::fromImage(oem.logo);
        // Only shrinks, keeping the aspect ratio. A 576×96 logo becomes 288×48, and a 100×40 one
        // stays as it is.
        if (logo.width() > MaxLogoSize.width() || logo.height() > MaxLogoSize.height())
            logo = logo.scaled(MaxLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_imgOEMLogo->setPixmap(logo);
        // The label is exactly the picture's size, so a click beside the logo does not count.
        m_imgOEMLogo->setFixedSize(logo.size());
        if (!oem.address.isEmpty()) {
            // The tooltip doubles as the store of the address: openLogoLink reads it back. With no
            // address it stays empty and a click does nothing.
            m_imgOEMLogo->setToolTip(oem.address);
            m_imgOEMLogo->setCursor(linkCursor());
        }
        m_lblOEM_URL->hide();
    } else {
        m_imgOEMLogo->hide();
        // The title already ends with a newline after the version, so "\n" + line leaves one blank
        // line before the first detail line.
        for (const QString &line : oem.details)
            title += QLatin1Char('\n') + line;
        if (oem.address.isEmpty()) {
            m_lblOEM_URL->hide();
        } else {
            // openResellerLink reads the address back from this text.
            m_lblOEM_URL->setText(oem.address);
            m_lblOEM_URL->setToolTip(oem.address);
            m_lblOEM_URL->setCursor(linkCursor());
        }
    }
    m_lblTitle->setText(title);
    // The scrolling title takes the focus (to scroll by keys): it reads as the title.
    m_titleArea->setAccessibleName(title);
    // Must follow setText: the height is measured from the title text.
    fitTitle();

    if (!oem.clipPath.isEmpty())
        m_animation->open(oem.clipPath);
}

// The title area is as tall as its lines, up to a limit past which it scrolls.
void AboutDialog::fitTitle()
{
    // The text width left once the vertical scroll bar takes its space.
    const int width = TitleWidth - m_titleArea->verticalScrollBar()->sizeHint().width();
    const int needed = m_lblTitle->heightForWidth(TitleWidth);
    const int height = needed <= MaxTitleHeight ? needed : MaxTitleHeight;
    if (needed > MaxTitleHeight)
        m_lblTitle->setMinimumHeight(m_lblTitle->heightForWidth(width));
    m_titleArea->setFixedHeight(height);
}

void AboutDialog::confirm()
{
    accept();
}

void AboutDialog::openLogoLink()
{
    openUrl(m_imgOEMLogo->toolTip());
}

void AboutDialog::openResellerLink()
{
    openUrl(m_lblOEM_URL->text());
}

// Empty only when there is no address, which happens when the logo has no tooltip.
void AboutDialog::openUrl(const QString &address)
{
    // The desktop's own error reporting stands; the box says nothing more.
    if (!address.isEmpty())
        UrlOpener::open(address);
}
