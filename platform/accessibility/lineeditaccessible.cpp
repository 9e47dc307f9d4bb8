/*
 * Gives every QLineEdit an accessible interface, through a factory installed once. Its text,
 * selection and caret queries all read from readable(), which is the box's text or, for a
 * password, nothing. Boundary queries go to TextBoundaries and come back through spanText as text
 * plus offsets, after the bridges' -2 and -1 offsets are turned into the caret and the end. Edits
 * from a screen reader go through the box's own selection and insert, so they act as typing would.
 * isHiddenFromScreenReaders applies the same secrecy test to events for the event mending.
 */
#include "platform/accessibility/lineeditaccessible.h"

#include "platform/accessibility/textboundaries.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// "&Size:" as it is read: "Size:" ("&&" stands for "&").
QString withoutAccessKey(const QString &caption)
{
    QString out;
    // An ampersand is skipped and the character after it kept, so "&&" gives one "&" and "&Size:"
    // gives "Size:"; a lone "&" at the end stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption.at(i));
    }
    return out;
}

// A widget's own accessible name, or the text of the label it is the buddy of.
QString labelOf(const QWidget &widget)
{
    // An explicit accessible name wins over any label.
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName();
    if (const QWidget *parent = widget.parentWidget()) {
        // Only labels that are siblings of the widget are searched; with no such buddy label the
        // name stays empty.
        for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == &widget)
                return withoutAccessKey(label->text());
        }
    }
    return QString();
}

QString spanText(const QString &text, TextBoundaries::Span span, int *startOffset, int *endOffset)
{
    *startOffset = span.start;
    *endOffset = span.end;
    // A negative start means TextBoundaries found no span: the text is empty, and the offsets are
    // passed on as given.
    if (span.start < 0)
        return QString();
    return text.mid(span.start, span.end - span.start);
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *LineEditAccessible::box() const { return static_cast<QLineEdit *>(widget()); }

// Any echo mode other than Normal counts as secret, so NoEcho and PasswordEchoOnEdit boxes are
// treated the same as Password.
bool LineEditAccessible::isSecret(const QLineEdit &box) { return box.echoMode() != QLineEdit::Normal; }

QString LineEditAccessible::readable() const { return isSecret(*box()) ? QString() : box()->text(); }

int LineEditAccessible::resolve(int offset) const
{
    // Example: with the caret at 3 in "hello", -2 gives 3 and -1 gives 5; any other offset, even a
    // negative one, is returned untouched for the caller to bound.
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The static_casts pick the right base sub-object, because under multiple inheritance each
    // interface pointer differs from this.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // The value is the readable text, so a password box's value is empty.
    if (t == QAccessible::Value)
        return readable();
    // The box inside a combo or spin box is named by its owner's label
    // (Qt would give the combo's current text, which says nothing of it).
    if (t == QAccessible::Name && box()->accessibleName().isEmpty()) {
        QWidget *owner = box()->parentWidget();
        if (qobject_cast<QComboBox *>(owner) || qobject_cast<QAbstractSpinBox *>(owner)) {
            // When the owner has neither a name nor a buddy label, Qt's own name is used below.
            if (const QString name = labelOf(*owner); !name.isEmpty())
                return name;
        }
    }
    QString text = QAccessibleWidget::text(t);
    // The placeholder stands in for a missing description, so an empty box still says what it
    // wants.
    if (text.isEmpty() && t == QAccessible::Description)
        text = box()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // A read-only box ignores a new value; otherwise the whole text is replaced, and replaceText
    // then refuses password boxes as well.
    if (!box()->isReadOnly())
        replaceText(0, int(box()->text().size()), text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Read from the echo mode on every query, so a box switched to or from password mode is
    // reported as it is now.
    state.passwordEdit = isSecret(*box());
    state.selectableText = true;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; a password box reports none so that its length is not given away.
    if (selectionIndex != 0 || isSecret(*box()) || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

// At most one selection, and none in a password box or when nothing is selected.
int LineEditAccessible::selectionCount() const { return !isSecret(*box()) && box()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0 || isSecret(*box()))
        return;
    const int length = int(box()->text().size());
    // Offsets are clamped to the text: (2, 99) on "hello" selects from 2 to 5.
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(0, endOffset, length);
    box()->setSelection(startOffset, endOffset - startOffset);
}

// A password box claims its caret is at 0, so caret moves tell nothing about its length.
int LineEditAccessible::cursorPosition() const { return isSecret(*box()) ? 0 : box()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position)
{
    if (!isSecret(*box()))
        box()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString text = readable();
    // Example: text(1, -1) on "hello" resolves -1 to 5 and returns "ello"; a reversed or empty
    // range gives empty text.
    startOffset = qBound(0, resolve(startOffset), int(text.size()));
    endOffset = qBound(0, resolve(endOffset), int(text.size()));
    if (startOffset >= endOffset)
        return QString();
    return text.mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    const QString text = readable();
    return spanText(text, TextBoundaries::before(text, resolve(offset), boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    const QString text = readable();
    return spanText(text, TextBoundaries::after(text, resolve(offset), boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    const QString text = readable();
    return spanText(text, TextBoundaries::at(text, resolve(offset), boundaryType), startOffset, endOffset);
}

// Zero for a password box, whatever its length.
int LineEditAccessible::characterCount() const { return int(readable().size()); }

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = readable();
    // Offsets past the last letter, the end itself included, have no rectangle.
    if (offset < 0 || offset >= text.size())
        return QRect();
    // The caret's rectangle is the one place Qt tells where the text is
    // drawn (scrolled or not); the other letters are measured from it.
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    // Example: with the caret drawn at x 40 after "ab" measuring 14, letter 4 after "abcd"
    // measuring 30 lies at 40 + 30 - 14 = 56 in widget coordinates, which are then mapped to the
    // screen.
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) - caretX;
    const QRect r(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return QRect(box()->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    // -1 tells the caller that no letter is there.
    if (isSecret(*box()))
        return -1;
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    if (isSecret(*box()))
        return;
    // The caret is moved to the end and then to the start so the box scrolls toward both ends, and
    // the start is what stays in view.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // A line edit's text has one look throughout.
    *startOffset = 0;
    *endOffset = characterCount();
    // An offset equal to the length is accepted as the end; an offset outside gives -1 for both
    // ends.
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

void LineEditAccessible::insertText(int offset, const QString &text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Read-only and password boxes take no edits from a screen reader.
    if (box()->isReadOnly() || isSecret(*box()))
        return;
    // Through the selection, so the box's validator, undo and signals all take part.
    setSelection(0, startOffset, endOffset);
    // insert replaces the selection just made, so deleteText is this call with empty text and
    // insertText is this call with an empty range.
    box()->insert(text);
}

namespace {

QAccessibleInterface *lineEditFactory(const QString &, QObject *object)
{
    // Every QLineEdit gets this interface, including the boxes inside combo and spin boxes; for
    // anything else null sends Qt on to other factories or its own.
    if (auto *box = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(box);
    return nullptr;
}

} // namespace

bool Accessibility::isHiddenFromScreenReaders(const QAccessibleEvent &event)
{
    const auto *box = qobject_cast<const QLineEdit *>(event.object());
    if (!box || !LineEditAccessible::isSecret(*box))
        return false;
    // Only events that reveal typing, the caret or the selection are hidden; focus, name and state
    // events still reach the reader.
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

void Accessibility::installLineEditFix()
{
    // The factory goes in once, through a function-local static, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
