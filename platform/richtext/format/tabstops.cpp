#include "platform/richtext/format/tabstops.h"

#include <QTextBlockFormat>
#include <QVariant>

namespace {
constexpr int TrueTabsProperty = QTextFormat::UserProperty + 0x7461; // "ta"
} // namespace

namespace TabStops {

QList<QTextOption::Tab> get(const QTextBlockFormat &format)
{
    if (format.hasProperty(TrueTabsProperty))
        return format.property(TrueTabsProperty).value<QList<QTextOption::Tab>>();
    return format.tabPositions();
}

void set(QTextBlockFormat &format, const QList<QTextOption::Tab> &tabs)
{
    if (tabs.isEmpty()) {
        format.clearProperty(TrueTabsProperty);
        format.clearProperty(QTextFormat::TabPositions);
        return;
    }
    format.setProperty(TrueTabsProperty, QVariant::fromValue(tabs));
    const double lineStart = format.leftMargin() + format.textIndent();
    QList<QTextOption::Tab> shifted;
    shifted.reserve(tabs.size());
    for (QTextOption::Tab tab : tabs) {
        tab.position -= lineStart;
        // A stop at or before the line's start can't be reached on its first line.
        if (tab.position > 0)
            shifted.append(tab);
    }
    if (shifted.isEmpty()) {
        // An empty list would give Qt's default stops from the line start; a
        // far stop keeps the default grid of the document instead.
        format.clearProperty(QTextFormat::TabPositions);
    } else {
        format.setTabPositions(shifted);
    }
}

void refresh(QTextBlockFormat &format)
{
    if (format.hasProperty(TrueTabsProperty))
        set(format, get(format));
}

} // namespace TabStops
