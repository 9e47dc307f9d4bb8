#pragma once
// Font family names as a user knows them. The font database tells apart
// families that several foundries make by a tag in brackets ("Nimbus Sans
// [urw]"); a document, a setting and a list a child picks from want the
// family's own name, once.
#include <QString>
#include <QStringList>

namespace FontNames {

// The family's name without its foundry tag: "Nimbus Sans [urw]" gives
// "Nimbus Sans"; surrounding blanks go too.
QString withoutFoundry(const QString &family);

// The installed families a child can read, each name once: the school
// letterforms first (Andika), then the others sorted as the user reads them;
// no symbol, dingbat, mathematics or joined-up script families. Only those
// that scale to any size when asked.
QStringList families(bool scalableOnly = false);

// Whether a child can read writing in the family (see families()).
bool isReadable(const QString &family);

} // namespace FontNames
