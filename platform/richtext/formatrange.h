#pragma once
// Page-by-page rendering of a laid-out text document, for printing. The lines
// are drawn exactly where the document's own layout put them, so a printed
// page breaks its lines where the editor does.
#include <QRect>

class QPainter;
class QTextDocument;

namespace RichText {

// Draws the lines of `document` from character `first` on into `target`
// (twips on the painter's device, measured from its origin; the painter
// untransformed): as many whole lines as fit, and at least one, so a line
// taller than the target still moves the printing on. Returns the first
// character not drawn; the text length or more once the end was drawn.
int formatRange(QTextDocument &document, QPainter &painter, const QRect &target, int first);

} // namespace RichText
