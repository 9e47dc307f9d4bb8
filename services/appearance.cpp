/*
 * Works out the program's interface font and the size of children's reading lists, each enlarged
 * when big buttons are on. The desktop font is captured once and always used as the base, so
 * enlarging never builds on an earlier enlargement.
 */
#include "services/appearance.h"

#include <QApplication>
#include <QtMath>

namespace Appearance {

namespace {
// The desktop's font, as the program found it before making it larger.
QFont desktopFont()
{
    // The static is set on the first call, which comes before applyInterfaceFont can change the
    // application font.
    static const QFont font = QApplication::font();
    return font;
}
} // namespace

QFont interfaceFont(bool big)
{
    QFont font = desktopFont();
    if (big) {
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
        // A 9 point desktop font gives qRound(11.25) = 11, which is raised to 13. A 14 point font
        // gives qRound(17.5) = 18.
        font.setPointSizeF(qMax<qreal>(BigInterfacePoints, qRound(points * 1.25)));
    }
    return font;
}

void applyInterfaceFont(bool big)
{
    const QFont font = interfaceFont(big);
    if (QApplication::font() != font)
        QApplication::setFont(font);
}

int readingPoints(int base, bool big)
{
    const int usual = base > 0 ? base : 12;
    // A base of 12, or of 0 (which counts as 12), gives 18 with big buttons. A base of 16 gives
    // 24.
    return big ? qMax(18, qRound(usual * 1.5)) : usual;
}

} // namespace Appearance
