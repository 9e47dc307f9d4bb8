#pragma once
// Tab stops of a paragraph, measured from the left end of the text line as
// the ruler and RTF measure them.
//
// Qt measures a paragraph's tab positions from where its line begins, after
// the indents, so a paragraph indented by 1 cm would put every tab 1 cm too
// far right. The paragraph keeps its true stops in a property of its own and
// gives Qt positions shifted by the first line's start, so the first line,
// where tabs are used, lines up with the ruler and the printed page.
#include <QList>
#include <QTextOption>

class QTextBlockFormat;

namespace TabStops {

// The paragraph's stops, in document pixels from the line's left end.
QList<QTextOption::Tab> get(const QTextBlockFormat &format);

// Sets the stops (and Qt's shifted copy of them).
void set(QTextBlockFormat &format, const QList<QTextOption::Tab> &tabs);

// Recomputes Qt's copy after the paragraph's indents changed.
void refresh(QTextBlockFormat &format);

} // namespace TabStops
