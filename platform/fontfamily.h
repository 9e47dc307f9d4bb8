#pragma once
// Qt names a family that several foundries make "Family [Foundry]" (for
// example "URW Gothic [UKWN]"). Settings and documents keep the family alone:
// other programs and other machines know no foundry tags, and Qt finds the
// family without one.
#include <QString>

inline QString plainFontFamily(const QString &name)
{
    QString family = name.trimmed();
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1Char('['));
        if (open > 0)
            family = family.left(open).trimmed();
    }
    return family;
}
