/*
 * Builds the font dialog's widgets and keeps the chosen font in optional members, where an empty
 * optional is a part left blank. The family and size boxes follow their lists and the lists follow
 * the boxes. Typing selects a matching row under a QSignalBlocker, and picking a row writes the
 * box, so neither change loops back. setChoice loads every part and choice reads them back;
 * setCurrentFont and currentFont wrap those two for a whole QFont. Each change ends in
 * updateSample, which redraws the sample from currentFont and color.
 */
#include "platform/commondialog/fontdialog.h"

#include "platform/fontnames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Swatch icons are this many pixels square, drawn 1.5 px in from each edge so the pen stays inside
// the pixmap.
constexpr int SwatchSize = 28;
// The sizes a font may be given, in points.
constexpr double SmallestSize = 1;
// Sizes outside this range are rejected by sizeFrom.
constexpr double LargestSize = 1638;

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

std::optional<double> sizeFrom(const QString &text)
{
    bool ok = false;
    // The user's locale form is tried first, then the C form. Text that is not a number or is out
    // of range, e.g. 0 or 2000, gives no size, the same as blank.
    double size = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        size = text.trimmed().toDouble(&ok);
    if (!ok || size < SmallestSize || size > LargestSize)
        return std::nullopt;
    return size;
}

// Up to five significant digits in the user's locale, so 12 shows as "12" and matches the list
// row's text.
QString sizeText(double size) { return QLocale().toString(size, 'g', 5); }

std::optional<bool> checked(const QCheckBox *box)
{
    // A partly checked box is the blank third state, meaning unset, not off.
    if (box->checkState() == Qt::PartiallyChecked)
        return std::nullopt;
    return box->checkState() == Qt::Checked;
}

void showChecked(QCheckBox *box, std::optional<bool> on)
{
    // Unset shows as the third state until the user clicks; then it is a
    // plain box again.
    box->setTristate(!on.has_value());
    box->setCheckState(!on ? Qt::PartiallyChecked : *on ? Qt::Checked : Qt::Unchecked);
}

QListWidget *list(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(name);
    l->setAccessibleName(accessibleName);
    return l;
}

} // namespace

namespace {
// The swatches' names, in the order of swatchColors().
const char *const SwatchNames[] = {
    QT_TRANSLATE_NOOP("FontDialog", "Black"),  QT_TRANSLATE_NOOP("FontDialog", "Grey"),
    QT_TRANSLATE_NOOP("FontDialog", "Red"),    QT_TRANSLATE_NOOP("FontDialog", "Orange"),
    QT_TRANSLATE_NOOP("FontDialog", "Yellow"), QT_TRANSLATE_NOOP("FontDialog", "Green"),
    QT_TRANSLATE_NOOP("FontDialog", "Blue"),   QT_TRANSLATE_NOOP("FontDialog", "Purple"),
    QT_TRANSLATE_NOOP("FontDialog", "Pink"),   QT_TRANSLATE_NOOP("FontDialog", "Brown"),
};
} // namespace

QString FontDialog::colourName(const QColor &colour)
{
    // An exact swatch colour takes the swatch's own name, whatever the hue rules below would call
    // it.
    if (const qsizetype swatch = swatchColors().indexOf(colour.toRgb()); swatch >= 0)
        return tr(SwatchNames[swatch]);
    const QColor hsl = colour.toHsl();
    const double light = hsl.lightnessF();
    const double saturation = hsl.hslSaturationF();
    const int hue = hsl.hslHue(); // -1 for a grey
    // Near-black and near-white win before the hue is read. E.g. pure blue (0,0,255) has hue 240,
    // saturation 1 and lightness 0.5, so it is "Blue" with no Light or Dark.
    if (light < 0.12)
        return tr("Black");
    if (light > 0.92)
        return tr("White");
    QString name;
    if (hue < 0 || saturation < 0.15)
        name = tr("Grey");
    else if (hue >= 10 && hue < 45 && light < 0.45)
        name = tr("Brown");
    else if (hue < 15 || hue >= 345)
        name = tr("Red");
    else if (hue < 40)
        name = tr("Orange");
    else if (hue < 70)
        name = tr("Yellow");
    else if (hue < 165)
        name = tr("Green");
    else if (hue < 255)
        name = tr("Blue");
    else if (hue < 290)
        name = tr("Purple");
    else
        name = tr("Pink");
    // E.g. (0,0,100) has lightness about 0.2 and hue 240, giving "Dark blue".
    if (light < 0.3)
        return tr("Dark %1", "a colour: Dark Blue").arg(name.toLower());
    if (light > 0.75)
        return tr("Light %1", "a colour: Light Blue").arg(name.toLower());
    return name;
}

QList<QColor> FontDialog::swatchColors()
{
    return {QColor(0, 0, 0),       QColor(128, 128, 128), QColor(220, 30, 30),  QColor(255, 128, 0),
            QColor(230, 190, 0),   QColor(30, 150, 50),   QColor(20, 90, 220),  QColor(130, 50, 180),
            QColor(230, 80, 160),  QColor(130, 80, 30)};
}

QStringList FontDialog::styleNames()
{
    // The row order encodes the style as row = bold*2 + italic, which the style list's handler and
    // showStyle both rely on.
    return {tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")};
}

QList<int> FontDialog::listedSizes() { return {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}; }

// Every widget gets this dialog or one of its group boxes as parent, so Qt deletes it with the
// dialog. The constructor ends with setChoice(Choice()), so a new dialog starts with every part
// blank.
FontDialog::FontDialog(QWidget *parent)
    : QDialog(parent)
    , m_familyEdit(new QLineEdit(this))
    , m_families(list(QStringLiteral("lstFont"), tr("Fonts"), this))
    , m_styles(list(QStringLiteral("lstFontStyle"), tr("Font styles"), this))
    , m_sizeEdit(new QLineEdit(this))
    , m_sizes(list(QStringLiteral("lstSize"), tr("Sizes"), this))
    , m_effects(new QGroupBox(tr("Effects"), this))
    , m_underline(new QCheckBox(tr("&Underline"), m_effects))
    , m_strikeOut(new QCheckBox(tr("Stri&kethrough"), m_effects))
    , m_colorBox(new QGroupBox(tr("Colour"), this))
    , m_swatches(new QButtonGroup(this))
    , m_other(new QPushButton(tr("More colours..."), this))
    , m_sample(new QLabel(tr("AaBbYyZz"), this))
{
    // The window is always "Font", whatever the shared dialog's last title was.
    setWindowTitle(tr("Font"));
    m_familyEdit->setObjectName(QStringLiteral("txtFont"));
    m_familyEdit->setAccessibleName(tr("Font"));
    m_sizeEdit->setObjectName(QStringLiteral("txtSize"));
    m_sizeEdit->setAccessibleName(tr("Size"));
    m_underline->setObjectName(QStringLiteral("chkUnderline"));
    m_strikeOut->setObjectName(QStringLiteral("chkStrikethrough"));
    m_other->setObjectName(QStringLiteral("cmdOtherColour"));
    m_sample->setObjectName(QStringLiteral("lblSample"));
    m_styles->addItems(styleNames());
    for (int size : listedSizes())
        m_sizes->addItem(QString::number(size));
    fillFamilies(QString());

    auto *labelFamily = new QLabel(tr("&Font:"), this);
    labelFamily->setBuddy(m_familyEdit);
    auto *labelStyle = new QLabel(tr("Font st&yle:"), this);
    labelStyle->setBuddy(m_styles);
    auto *labelSize = new QLabel(tr("&Size:"), this);
    labelSize->setBuddy(m_sizeEdit);
    auto *fontGrid = new QGridLayout;
    fontGrid->addWidget(labelFamily, 0, 0);
    fontGrid->addWidget(m_familyEdit, 1, 0);
    fontGrid->addWidget(m_families, 2, 0);
    fontGrid->addWidget(labelStyle, 0, 1);
    fontGrid->addWidget(m_styles, 2, 1);
    fontGrid->addWidget(labelSize, 0, 2);
    fontGrid->addWidget(m_sizeEdit, 1, 2);
    fontGrid->addWidget(m_sizes, 2, 2);
    fontGrid->setColumnStretch(0, 3);
    fontGrid->setColumnStretch(1, 2);
    fontGrid->setColumnStretch(2, 1);

    auto *effects = new QVBoxLayout(m_effects);
    effects->addWidget(m_underline);
    effects->addWidget(m_strikeOut);
    auto *sampleBox = new QGroupBox(tr("Sample"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    // Three lines tall, so a large sample is not cut off at once.
    m_sample->setMinimumHeight(m_sample->fontMetrics().height() * 3);
    sampleLayout->addWidget(m_sample);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_effects);
    middle->addWidget(sampleBox, 1);

    auto *grid = new QGridLayout(m_colorBox);
    const QList<QColor> colors = swatchColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *b = new QToolButton(m_colorBox);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(swatchIcon(colors.at(i)));
        b->setIconSize(QSize(SwatchSize, SwatchSize));
        // Named as a child says it, for screen readers and as its tooltip.
        b->setAccessibleName(tr(SwatchNames[i]));
        b->setToolTip(b->accessibleName());
        m_swatches->addButton(b, i);
        grid->addWidget(b, 0, i);
    }
    // "More colours" sits right after the last swatch, and the stretch in the next column keeps
    // the row packed to the left.
    grid->addWidget(m_other, 0, int(colors.size()));
    grid->setColumnStretch(int(colors.size()) + 1, 1);
    m_swatches->setExclusive(true);
    // Enter is OK, wherever the focus is: never the colour chooser.
    m_other->setAutoDefault(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fontGrid, 1);
    layout->addLayout(middle);
    layout->addWidget(m_colorBox);
    layout->addWidget(buttons);

    connect(m_familyEdit, &QLineEdit::textEdited, this, &FontDialog::familyEdited);
    // Picking a family in the list overwrites the typed text. familyEdited blocks this signal, so
    // typing is not overwritten in turn.
    connect(m_families, &QListWidget::currentTextChanged, this, [this](const QString &family) {
        m_familyEdit->setText(family);
        updateSample();
    });
    connect(m_styles, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        // Rows 2 and 3 are bold and rows 1 and 3 italic, in styleNames order. A row of -1 leaves
        // both as they were.
        m_bold = row >= 2;
        m_italic = row % 2 == 1;
        updateSample();
    });
    connect(m_sizeEdit, &QLineEdit::textEdited, this, &FontDialog::sizeEdited);
    // setText raises no textEdited, so sizeEdited does not run again here.
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &size) {
        m_sizeEdit->setText(size);
        m_size = sizeFrom(size);
        updateSample();
    });
    for (QCheckBox *box : {m_underline, m_strikeOut}) {
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
        // stateChanged fires for setChoice's changes as well as clicks, so the sample follows
        // both.
        connect(box, &QCheckBox::stateChanged, this, &FontDialog::updateSample);
    }
    connect(m_swatches, &QButtonGroup::idClicked, this, [this](int id) {
        m_color = swatchColors().value(id);
        showColor();
    });
    connect(m_other, &QAbstractButton::clicked, this, &FontDialog::chooseOtherColor);

    m_familyEdit->setFocus();
    setChoice(Choice());
}

void FontDialog::fillFamilies(const QString &keep)
{
    // Signals are blocked so that clearing and refilling does not write each new current family
    // into the edit box.
    const QSignalBlocker blocker(m_families);
    m_families->clear();
    QStringList names = FontNames::families(m_scalableOnly);
    // A family the text asks for that is not installed by that name ("Arial",
    // found through another font) is still offered as itself.
    if (!keep.isEmpty() && !names.contains(keep, Qt::CaseInsensitive))
        names.prepend(keep);
    m_families->addItems(names);
    // MatchFixedString is case-insensitive, as is the contains check above, so "arial" selects an
    // installed "Arial".
    const QList<QListWidgetItem *> found = m_families->findItems(keep, Qt::MatchFixedString);
    if (!keep.isEmpty() && !found.isEmpty())
        m_families->setCurrentItem(found.first());
}

void FontDialog::familyEdited(const QString &text)
{
    // The list follows the typing to the first family that starts so; the
    // text stays as typed.
    const QSignalBlocker blocker(m_families);
    const QString name = FontNames::withoutFoundry(text);
    // MatchStartsWith is case-insensitive: "ti" selects the first family beginning "Ti". With no
    // match or an empty box the list has no current row, and the typed text is still what choice()
    // returns as the family.
    const QList<QListWidgetItem *> found = m_families->findItems(name, Qt::MatchStartsWith);
    if (!name.isEmpty() && !found.isEmpty()) {
        m_families->setCurrentItem(found.first());
        m_families->scrollToItem(found.first());
    } else {
        m_families->setCurrentRow(-1);
    }
    updateSample();
}

void FontDialog::sizeEdited(const QString &text)
{
    // Text that gives no valid size leaves the size unset, not at its old value.
    m_size = sizeFrom(text);
    const QSignalBlocker blocker(m_sizes);
    // A row is chosen only when the formatted size equals its text, so 12 selects "12" while 12.5
    // selects nothing.
    const QList<QListWidgetItem *> found = m_size ? m_sizes->findItems(sizeText(*m_size), Qt::MatchExactly)
                                                  : QList<QListWidgetItem *>();
    if (!found.isEmpty())
        m_sizes->setCurrentItem(found.first());
    else
        m_sizes->setCurrentRow(-1);
    updateSample();
}

void FontDialog::setChoice(const Choice &choice)
{
    const QString family = choice.family ? FontNames::withoutFoundry(*choice.family) : QString();
    fillFamilies(family);
    m_familyEdit->setText(family);
    // The whole name is selected so that typing replaces it.
    m_familyEdit->selectAll();
    m_bold = choice.bold;
    m_italic = choice.italic;
    showStyle();
    // A size of zero or less counts as unset, and so does an invalid colour below.
    m_size = choice.size && *choice.size > 0 ? choice.size : std::nullopt;
    showSize();
    showChecked(m_underline, choice.underline);
    showChecked(m_strikeOut, choice.strikeOut);
    m_color = choice.color && choice.color->isValid() ? choice.color : std::nullopt;
    showColor();
    updateSample();
}

FontDialog::Choice FontDialog::choice() const
{
    Choice c;
    const QString family = FontNames::withoutFoundry(m_familyEdit->text());
    if (!family.isEmpty())
        c.family = family;
    c.size = m_size;
    c.bold = m_bold;
    c.italic = m_italic;
    c.underline = checked(m_underline);
    c.strikeOut = checked(m_strikeOut);
    c.color = m_color;
    return c;
}

void FontDialog::showStyle()
{
    const QSignalBlocker blocker(m_styles);
    // Only when both are known, e.g. bold true and italic false gives row 2, "Bold".
    if (m_bold && m_italic) {
        m_styles->setCurrentRow(int(*m_bold) * 2 + int(*m_italic));
    } else {
        // Bold or italic differ within the selection: no style is picked.
        m_styles->setCurrentRow(-1);
        m_styles->clearSelection();
    }
}

void FontDialog::showSize()
{
    m_sizeEdit->setText(m_size ? sizeText(*m_size) : QString());
    // Called directly because setText raises no textEdited; it picks the matching list row.
    sizeEdited(m_sizeEdit->text());
}

void FontDialog::showColor()
{
    // -1 for no colour or for a colour that no swatch has.
    const int id = m_color ? int(swatchColors().indexOf(*m_color)) : -1;
    if (id >= 0) {
        m_swatches->button(id)->setChecked(true);
    } else if (QAbstractButton *pressed = m_swatches->checkedButton()) {
        // A colour of its own, or none: no swatch stays pressed.
        m_swatches->setExclusive(false);
        pressed->setChecked(false);
        m_swatches->setExclusive(true);
    }
    // The "More colours" button shows its own swatch only for a colour that no swatch has. With a
    // swatch colour or no colour it has no icon.
    m_other->setIcon(m_color && id < 0 ? swatchIcon(*m_color) : QIcon());
    // A colour of her own is named, as a swatch is.
    m_other->setAccessibleDescription(m_color && id < 0 ? colourName(*m_color) : QString());
    updateSample();
}

void FontDialog::updateSample()
{
    m_sample->setFont(currentFont());
    QPalette palette = m_sample->palette();
    // An unset colour is drawn black, through color().
    palette.setColor(QPalette::WindowText, color());
    m_sample->setPalette(palette);
}

void FontDialog::setCurrentFont(const QFont &font)
{
    Choice c;
    c.family = font.family();
    // A font sized in pixels reports -1 here, so its size stays unset.
    if (font.pointSizeF() > 0)
        c.size = font.pointSizeF();
    c.bold = font.bold();
    c.italic = font.italic();
    c.underline = font.underline();
    c.strikeOut = font.strikeOut();
    // A QFont holds no colour, so the current colour is carried over rather than cleared.
    c.color = m_color;
    setChoice(c);
}

QFont FontDialog::currentFont() const
{
    const Choice c = choice();
    // Starting from the dialog's own font, a blank family or size keeps the dialog's own, and a
    // blank style or effect is drawn as off.
    QFont font = this->font();
    if (c.family)
        font.setFamilies({*c.family});
    if (c.size)
        font.setPointSizeF(*c.size);
    font.setBold(c.bold.value_or(false));
    font.setItalic(c.italic.value_or(false));
    font.setUnderline(c.underline.value_or(false));
    font.setStrikeOut(c.strikeOut.value_or(false));
    return font;
}

void FontDialog::setColor(const QColor &color)
{
    // An invalid colour becomes black, so setColor always leaves a colour set, unlike setChoice.
    m_color = color.isValid() ? color : QColor(Qt::black);
    showColor();
}

void FontDialog::setEffectsVisible(bool visible)
{
    m_effects->setVisible(visible);
    // Hiding the effects also hides the colour row.
    m_colorBox->setVisible(visible);
}

void FontDialog::setScalableOnly(bool scalableOnly)
{
    m_scalableOnly = scalableOnly;
    // The typed family is kept, and it is offered as itself at the top when the new list lacks it.
    fillFamilies(FontNames::withoutFoundry(m_familyEdit->text()));
}

void FontDialog::chooseOtherColor()
{
    // A cancelled colour dialog gives an invalid colour, which leaves the colour as it was.
    const QColor chosen = QColorDialog::getColor(color(), this, tr("Colour"));
    if (chosen.isValid())
        setColor(chosen);
}
