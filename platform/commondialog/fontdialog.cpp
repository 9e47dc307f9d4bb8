#include "platform/commondialog/fontdialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QAbstractItemView>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SwatchSize = 28;

QIcon swatchIcon(const QColor &color)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(1.5, 1.5, SwatchSize - 3, SwatchSize - 3), 5, 5);
    return QIcon(pixmap);
}

} // namespace

QList<QColor> FontDialog::swatchColors()
{
    return {QColor(0, 0, 0),       QColor(128, 128, 128), QColor(220, 30, 30),  QColor(255, 128, 0),
            QColor(230, 190, 0),   QColor(30, 150, 50),   QColor(20, 90, 220),  QColor(130, 50, 180),
            QColor(230, 80, 160),  QColor(130, 80, 30)};
}

FontDialog::FontDialog(QWidget *parent)
    : QDialog(parent)
    , m_fonts(new QFontDialog(this))
    , m_colorBox(new QGroupBox(tr("Colour"), this))
    , m_swatches(new QButtonGroup(this))
    , m_other(new QPushButton(tr("More colours..."), this))
{
    // The window is always "Font", whatever the shared dialog's last title was.
    setWindowTitle(tr("Font"));
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The shared dialog names its boxes by their labels but not the lists
    // under them (font, style, size, in that order): screen readers need both.
    const QList<QAbstractItemView *> lists = m_fonts->findChildren<QAbstractItemView *>();
    const QStringList listNames{tr("Fonts"), tr("Font styles"), tr("Sizes")};
    for (int i = 0; i < lists.size() && i < listNames.size(); ++i)
        lists.at(i)->setAccessibleName(listNames.at(i));

    auto *grid = new QGridLayout(m_colorBox);
    const QList<QColor> colors = swatchColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *b = new QToolButton(m_colorBox);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(swatchIcon(colors.at(i)));
        b->setIconSize(QSize(SwatchSize, SwatchSize));
        b->setAccessibleName(colors.at(i).name());
        m_swatches->addButton(b, i);
        grid->addWidget(b, 0, i);
    }
    grid->addWidget(m_other, 0, int(colors.size()));
    grid->setColumnStretch(int(colors.size()) + 1, 1);
    m_swatches->setExclusive(true);
    connect(m_swatches, &QButtonGroup::idClicked, this, [this](int id) { m_color = swatchColors().value(id); });
    connect(m_other, &QAbstractButton::clicked, this, &FontDialog::chooseOtherColor);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addWidget(m_colorBox);
    layout->addWidget(buttons);
}

void FontDialog::setCurrentFont(const QFont &font)
{
    // The style is picked from weight and slant; a leftover style name
    // ("Regular") would override a bold or italic font.
    QFont plain = font;
    plain.setStyleName(QString());
    m_fonts->setCurrentFont(plain);
}
QFont FontDialog::currentFont() const { return m_fonts->currentFont(); }

void FontDialog::setColor(const QColor &color)
{
    m_color = color.isValid() ? color : QColor(Qt::black);
    const int id = int(swatchColors().indexOf(m_color));
    if (id >= 0) {
        m_swatches->button(id)->setChecked(true);
    } else if (QAbstractButton *checked = m_swatches->checkedButton()) {
        // A colour of its own: no swatch stays pressed.
        m_swatches->setExclusive(false);
        checked->setChecked(false);
        m_swatches->setExclusive(true);
    }
    m_other->setIcon(id >= 0 ? QIcon() : swatchIcon(m_color));
}

void FontDialog::setEffectsVisible(bool visible) { m_colorBox->setVisible(visible); }

void FontDialog::setScalableOnly(bool scalableOnly)
{
    m_fonts->setOption(QFontDialog::ScalableFonts, scalableOnly);
}

void FontDialog::chooseOtherColor()
{
    const QColor chosen = QColorDialog::getColor(m_color, this, tr("Colour"));
    if (chosen.isValid())
        setColor(chosen);
}
