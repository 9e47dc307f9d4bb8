#include "services/windowcolours.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <cmath>

namespace WindowColours {
namespace {

bool thickRims = false;

// The desktop's palette, as the program found it before changing it.
const QPalette &desktopPalette()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

// Draws a thick rim of the highlight colour round whatever has the keyboard
// focus while a high-contrast choice is on; otherwise the desktop's style.
class FocusRimStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect && thickRims) {
            rim(option->rect, option->palette, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool framed = element == PE_PanelButtonCommand || element == PE_PanelLineEdit
            || element == PE_FrameLineEdit;
        if (thickRims && framed && (option->state & State_HasFocus))
            rim(option->rect, option->palette, painter);
    }

private:
    static void rim(const QRect &rect, const QPalette &palette, QPainter *painter)
    {
        constexpr int Width = 3;
        painter->save();
        painter->setPen(QPen(palette.color(QPalette::Highlight), Width));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
        painter->restore();
    }
};

QPalette contrastPalette(const QColor &ground, const QColor &ink, const QColor &dim, const QColor &link)
{
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor writing = group == QPalette::Disabled ? dim : ink;
        p.setColor(group, QPalette::Window, ground);
        p.setColor(group, QPalette::Base, ground);
        p.setColor(group, QPalette::AlternateBase, ground);
        p.setColor(group, QPalette::Button, ground);
        p.setColor(group, QPalette::ToolTipBase, ground);
        p.setColor(group, QPalette::WindowText, writing);
        p.setColor(group, QPalette::Text, writing);
        p.setColor(group, QPalette::ButtonText, writing);
        p.setColor(group, QPalette::ToolTipText, writing);
        p.setColor(group, QPalette::BrightText, writing);
        p.setColor(group, QPalette::PlaceholderText, dim);
        // Edges and frames in the writing's colour, so every control shows its outline.
        p.setColor(group, QPalette::Light, ground);
        p.setColor(group, QPalette::Midlight, ground);
        p.setColor(group, QPalette::Mid, ink);
        p.setColor(group, QPalette::Dark, ink);
        p.setColor(group, QPalette::Shadow, ink);
        p.setColor(group, QPalette::Highlight, ink);
        p.setColor(group, QPalette::HighlightedText, ground);
        p.setColor(group, QPalette::Link, link);
        p.setColor(group, QPalette::LinkVisited, link);
    }
    return p;
}

// The contrast ratio of a colour with white (1 to 21) as the accessibility
// guidelines reckon it from relative luminance; text wants at least 4.5.
constexpr double MinTextContrast = 4.5;
double contrastWithWhite(const QColor &colour)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    const double luminance = 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
    return 1.05 / (luminance + 0.05);
}

} // namespace

QPalette palette(Settings::Contrast choice)
{
    switch (choice) {
    case Settings::Contrast::BlackOnWhite:
        return contrastPalette(Qt::white, Qt::black, QColor(0x5a, 0x5a, 0x5a), QColor(0x00, 0x00, 0xb0));
    case Settings::Contrast::YellowOnBlack:
        return contrastPalette(Qt::black, QColor(0xff, 0xff, 0x00), QColor(0xb0, 0xb0, 0x50), QColor(0x00, 0xff, 0xff));
    case Settings::Contrast::Usual:
        break;
    }
    return desktopPalette();
}

void apply(Settings::Contrast choice)
{
    desktopPalette(); // kept before the first change
    const bool contrast = choice != Settings::Contrast::Usual;
    static bool styled = false;
    if (contrast && !styled) {
        // Installed the first time it is needed, and then kept: while no
        // high-contrast choice is on it draws as the desktop's style.
        QApplication::setStyle(new FocusRimStyle(QApplication::style()->name()));
        styled = true;
    }
    thickRims = contrast;
    const QPalette wanted = palette(choice);
    if (QApplication::palette() != wanted || styled)
        QApplication::setPalette(wanted);
}

bool thickFocusRims() { return thickRims; }

bool isDark(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

QPalette paper(const QPalette &windows)
{
    QPalette p = windows;
    QColor selection = windows.color(QPalette::Active, QPalette::Highlight);
    // The selected words are white: a selection too light for them (yellow,
    // most themes' blue) gives way to a dark blue they stand out on.
    if (contrastWithWhite(selection) < MinTextContrast)
        selection = QColor(0x1c, 0x45, 0x87);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Window, Qt::white);
        p.setColor(group, QPalette::Light, Qt::white);
        p.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Highlight, selection);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

QIcon toolbarIcon(const QString &svgPath, const QPalette &windows)
{
    if (!isDark(windows))
        return QIcon(svgPath);
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon(svgPath);
    QByteArray svg = file.readAll();
    // The pictures' outlines and the text lines of the formatting buttons
    // are dark ink; on dark windows they take the windows' writing colour
    // (white, or yellow) and a light blue; their bright fills stay.
    const QByteArray ink = windows.color(QPalette::WindowText).name().toLatin1();
    svg.replace("#263238", ink);
    svg.replace("#1a237e", "#c5cae9");
    svg.replace("#3949ab", "#9fa8da");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QIcon(svgPath);
    QIcon icon;
    for (int side : {16, 20, 24, 32, 40, 48, 64, 96}) {
        for (qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(QSize(side, side) * ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

} // namespace WindowColours
