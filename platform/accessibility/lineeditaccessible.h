#pragma once
// What screen readers are told of a single-line box (QLineEdit, and the box
// inside an editable combo box or spin box). Qt 6.4's own interface loops
// for ever when asked for the word at the end of the text and leaves the
// last letter out of the lines it reports, which hangs the program under a
// screen reader; this one answers every query from TextBoundaries at once.
// A password box tells neither its letters nor how many there are.
#include <QAccessibleWidget>

class QLineEdit;

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

    // True for a box whose letters are hidden (a password).
    static bool isSecret(const QLineEdit &box);

private:
    QLineEdit *box() const;
    // The text a screen reader may read: none of a password's.
    QString readable() const;
    // offset, with -2 for the caret and -1 for the end, as the bridges ask.
    int resolve(int offset) const;
};

namespace Accessibility {
// Installs the interfaces above for every line edit of the program.
// Safe to call more than once.
void installLineEditFix();
// True for the events of a password box that would give away its letters
// or their number (typing, the caret, the selection): EventFixes drops them.
bool isHiddenFromScreenReaders(const QAccessibleEvent &event);
} // namespace Accessibility
