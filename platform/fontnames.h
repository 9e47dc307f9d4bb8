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

// The installed families, each name once, sorted as the user reads them;
// only those that scale to any size when asked.
QStringList families(bool scalableOnly = false);

} // namespace FontNames
