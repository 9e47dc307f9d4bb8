#pragma once
// The document editor: a QTextEdit offering the operations of a Windows
// rich-text box in the same units (twips, points) and with the same rule for
// mixed selections: a property read over characters or paragraphs that
// differ has no value (std::nullopt), and callers test for that first.
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPaintDevice;
namespace RichText {
class PageRender;
}
class QTimer;
class QPainter;

class RichTextBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Caret and selection, in characters.
    int selectionStart() const;
    void setSelectionStart(int start);
    int selectionLength() const;
    void setSelectionLength(int length);
    QString selectedText() const;
    void replaceSelection(const QString &text); // replaces the selection with plain text
    // Puts a word (or a few, or the date) in place of the selection as one
    // undo step, so that it lands as the child means it: with one space in
    // front when it would otherwise run on from the text before it (see
    // WordSpacing), then `trailing` (the word bank's space), which is not
    // doubled where a space already follows: the caret then goes past it.
    // With no selection, the typedLength characters before the caret (the
    // letters a prediction completes) and the restLength after it (the rest
    // of the word the caret stands in) are replaced too. The word takes the
    // formatting at the caret, what the next typed letter would get.
    // Punctuation typed straight after the word's space takes the space's
    // place ("friend." rather than "friend .").
    void insertWord(const QString &word, const QString &trailing = QString(), int typedLength = 0, int restLength = 0);
    QString text() const;                 // the whole plain text, paragraphs ended by "\n"

    // Character properties of the selection.
    std::optional<bool> selectionBold() const;
    void setSelectionBold(bool on);
    std::optional<bool> selectionItalic() const;
    void setSelectionItalic(bool on);
    std::optional<bool> selectionUnderline() const;
    void setSelectionUnderline(bool on);
    std::optional<bool> selectionStrikeOut() const;
    void setSelectionStrikeOut(bool on);
    std::optional<QString> selectionFontName() const;
    void setSelectionFontName(const QString &name);
    std::optional<double> selectionFontSize() const; // points
    void setSelectionFontSize(double points);
    std::optional<QColor> selectionColor() const;
    void setSelectionColor(const QColor &color);

    // Paragraph properties of the selection.
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
    std::optional<int> selectionAlignment() const;
    void setSelectionAlignment(int alignment);
    std::optional<bool> selectionBullet() const;
    void setSelectionBullet(bool on);
    std::optional<int> selectionIndent() const;        // first line, twips from the line's left end
    void setSelectionIndent(int twips);
    std::optional<int> selectionHangingIndent() const; // following lines, relative to the first
    void setSelectionHangingIndent(int twips);
    std::optional<int> selectionRightIndent() const;   // twips from the line's right end
    void setSelectionRightIndent(int twips);
    // Tab stops of the selection's paragraphs; no value when they differ.
    std::optional<QList<int>> selectionTabs() const;
    void setSelectionTabs(const QList<int> &twips);

    int bulletIndent() const { return m_bulletIndent; }
    void setBulletIndent(int twips);
    // Width of a text line in twips; lines wrap there.
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips);
    // Lays the lines out for a printer, lineWidth twips long (null: for the
    // screen). The printer layout uses the fonts' design metrics, which scale
    // exactly between screen and printer, so one layout serves both and lines
    // break on screen where they break on paper.
    void setTargetDevice(const QPaintDevice *printer, int lineWidth);
    // Renders the laid-out text from character `first` into `target` (twips on
    // the painter's device, from its origin): as many whole lines as fit, at
    // least one. Returns the first character not drawn; the text length or
    // more once the end was drawn.
    int formatRange(QPainter &painter, const QRect &target, int first);
    // The laid-out text, page after page, for a whole print job.
    std::unique_ptr<RichText::PageRender> pageRender();

    // Default font of the (empty) document.
    QString FontName() const;
    void setFontName(const QString &name);
    double FontSize() const;
    void setFontSize(double points);

    // Selects and returns the position of the next match at or after start; -1 when none.
    int findText(const QString &text, int start, QTextDocument::FindFlags flags = {});

    // Holds the layout while `replace` puts a whole new story in the document
    // (a file being opened; see DocumentFileIo::load): nothing is laid out
    // until it is in. When `replace` returns true the caret goes to the
    // story's start; then the first page is laid out at once and the rest
    // while idle.
    void replaceStory(const std::function<bool(QTextDocument &)> &replace);

    // The editor's messages.
    bool isModified() const;
    void setModified(bool modified);
    bool canUndo() const;
    void deleteSelection(); // deletes the selection

    // Puts a picture at the caret in place of the selection, as one undo
    // step: at displaySize (pixels; the image's own size when empty), shrunk
    // to the line's width when wider. originalKind and originalBytes ("png" or
    // "jpeg" and the file's bytes) are kept to be saved instead of the image;
    // name is what a screen reader calls it (its alternative text).
    void insertPicture(const QImage &image, QSizeF displaySize = QSizeF(),
                       const QByteArray &originalKind = QByteArray(),
                       const QByteArray &originalBytes = QByteArray(), const QString &name = QString());
    // The name of the picture just after the caret, or nothing when the
    // caret is not before a picture.
    std::optional<QString> pictureAtCaret() const;

signals:
    void selectionMoved();
    void focusReceived();

protected:
    void focusInEvent(QFocusEvent *event) override;
    // Typing is undone a word at a time: each new word opens an undo step.
    void keyPressEvent(QKeyEvent *event) override;
    // Tells screen readers beforehand what the key will delete.
    void noteRemoval(const QKeyEvent &event);
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    template <typename T, typename Get>
    std::optional<T> charProperty(Get get) const;
    template <typename T, typename Get>
    std::optional<T> blockProperty(Get get) const;
    void mergeChar(const QTextCharFormat &format);
    static QByteArray rtfFrom(const QMimeData *source);
    template <typename Apply>
    void changeBlocks(Apply apply);
    // Enter: a new paragraph like the caret's, or the end of an empty bullet's list.
    void newParagraph();
    // Tab and Shift+Tab in a table: to the next or the previous cell (a new
    // row after the last). False outside tables.
    bool moveBetweenCells(bool forward);
    void applyWrapWidth();
    void keepWrapWidth();
    void setLayoutAside();
    void resumeLayout();
    void layOutMore();

    // Emits SelChange unless the caret and anchor were already reported.
    void notifySelectionMoved();
    // Punctuation typed just after a word put in by insertWord replaces its space.
    bool replaceWordSpace(const QString &typed);

    std::pair<int, int> m_notified{-1, -1}; // anchor and caret last reported by SelChange
    bool m_typingStep = false;              // inside the edit block of a typed key
    int m_bulletIndent = 0;
    int m_rightMargin = 0;
    double m_wrapPx = 0; // m_rightMargin in pixels, fraction and all
    bool m_keepingWidth = false;
    // The page size set aside while a large change is made.
    std::optional<QSizeF> m_pageAside;
    bool m_holdingLayout = false; // set aside until resumed by hand
    QTimer *m_layoutDriver = nullptr; // lays the rest of a long story out in small steps
    int m_layoutFrontier = -1;        // the first paragraph it found not laid out
    int m_wordSpace = -1;             // where insertWord's space is, while the caret stands after it
};
