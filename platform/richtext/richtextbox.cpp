#include "platform/richtext/richtextbox.h"

#include "platform/accessibility/eventfixes.h"
#include "platform/richtext/format/documentcodec.h"
#include "platform/richtext/format/documentpictures.h"
#include "platform/richtext/format/tabstops.h"
#include "platform/richtext/formatrange.h"
#include "platform/richtext/wordspacing.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {

// The format text gets at the cursor. Right after a picture the cursor's
// format is the picture's: text takes its font, not its being a picture (as
// QTextCursor does for typed text), or it would be saved as no text at all.
QTextCharFormat textFormatAt(const QTextCursor &cursor)
{
    QTextCharFormat format = cursor.charFormat();
    for (const int property : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName),
                               int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight)})
        format.clearProperty(property);
    return format;
}

// A change of more characters than this (a long story opened or pasted, the
// undo of a Replace All) is laid out in the background rather than at once.
constexpr int LazyLayoutChars = 100000;
// What one background step marks for laying out: enough paragraphs to reach
// the layout's next stopping place (it stops every 2,000 pixels of text), few
// enough that a step stays short.
constexpr int LayoutStepBlocks = 256;
constexpr int LayoutStepChars = 50000;

bool laidOut(const QTextBlock &block) { return block.layout() && block.layout()->lineCount() > 0; }

const QString RtfMime = QStringLiteral("text/rtf");
const QString RtfMimeAlt = QStringLiteral("application/rtf");
const QString RichTextMime = QStringLiteral("text/richtext");

double twipsToPx(int twips) { return Units::twipsToPixels(twips); }
int pxToTwips(double px) { return Units::pixelsToTwips(px); }

bool isBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(false);
    // The page's own margins are drawn around the editor; text starts at the
    // line's left end.
    document()->setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setTabStopDistance(twipsToPx(720));
    document()->setDefaultTextOption(option);
    document()->setUndoRedoEnabled(true);

    // Relayouts that QTextEdit starts itself end in a size change; the line
    // width is mended straight after them, before anything is drawn.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &RichTextBox::keepWrapWidth);
    // At the end of an edit the document lays out every paragraph the edit
    // touched before it returns: over a long story that is seconds of
    // shaping text while the window is dead. The document tells of the
    // change just before it lays it out, and then once it is done: a large
    // change is laid out instead as after a resize, the part in view at
    // once and the rest while the child reads or types.
    m_layoutDriver = new QTimer(this);
    m_layoutDriver->setSingleShot(true);
    m_layoutDriver->setInterval(0);
    connect(m_layoutDriver, &QTimer::timeout, this, &RichTextBox::layOutMore);
    // A layout left to the background, whoever started it (Replace All sets
    // the page size aside itself), goes on in short steps.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (!m_layoutDriver->isActive() && !laidOut(document()->lastBlock())) {
            m_layoutFrontier = -1;
            m_layoutDriver->start();
        }
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (std::max(removed, added) > LazyLayoutChars)
            setLayoutAside();
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_holdingLayout)
            resumeLayout();
    });

    // One notification per change of caret or selection. QTextEdit reports a
    // caret move first and then, often, the selection change that came with
    // it; only a selection change the caret move didn't cover is passed on.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        // The caret moved away from a word's space: a full stop typed
        // there later is not the one that ends that word.
        if (m_wordSpace >= 0 && textCursor().position() != m_wordSpace + 1)
            m_wordSpace = -1;
        if (m_typingStep)
            return; // told once the step is done
        m_notified = {textCursor().anchor(), textCursor().position()};
        emit selectionMoved();
    });
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::notifySelectionMoved);
}

// ---- selection -------------------------------------------------------------

int RichTextBox::selectionStart() const { return textCursor().selectionStart(); }

void RichTextBox::setSelectionStart(int start)
{
    QTextCursor c = textCursor();
    const int end = qBound(0, start, document()->characterCount() - 1);
    c.setPosition(end);
    setTextCursor(c);
}

int RichTextBox::selectionLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelectionLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int last = document()->characterCount() - 1;
    c.setPosition(start);
    c.setPosition(qBound(start, start + qMax(0, length), last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::selectedText() const
{
    // Paragraph separators read as line ends.
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void RichTextBox::replaceSelection(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

void RichTextBox::insertWord(const QString &word, const QString &trailing, int typedLength, int restLength)
{
    QTextCursor c = textCursor();
    const QTextCharFormat format = textFormatAt(c);
    c.beginEditBlock();
    if (!c.hasSelection() && (typedLength > 0 || restLength > 0)) {
        const QTextBlock block = c.block();
        const int from = std::max(c.position() - typedLength, block.position());
        const int to = std::min(c.position() + restLength, block.position() + block.length() - 1);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    const QTextBlock block = c.block();
    const QString before = block.text().left(c.position() - block.position());
    QString text = word;
    if (WordSpacing::spaceBefore(before))
        text.prepend(QLatin1Char(' '));
    const QChar next = document()->characterAt(c.position());
    const bool spaceFollows = WordSpacing::isGap(next) && next != QChar::ParagraphSeparator;
    if (!(spaceFollows && trailing == QLatin1String(" ")))
        text += trailing;
    c.insertText(text, format);
    if (spaceFollows && trailing == QLatin1String(" "))
        c.movePosition(QTextCursor::NextCharacter);
    c.endEditBlock();
    setTextCursor(c);
    if (trailing == QLatin1String(" "))
        m_wordSpace = c.position() - 1;
}

bool RichTextBox::replaceWordSpace(const QString &typed)
{
    const int space = std::exchange(m_wordSpace, -1);
    static const QString Punctuation = QStringLiteral(".,!?;:");
    QTextCursor c = textCursor();
    if (space < 0 || typed.size() != 1 || !Punctuation.contains(typed.at(0)) || c.hasSelection()
        || c.position() != space + 1 || document()->characterAt(space) != QLatin1Char(' '))
        return false;
    const QTextCharFormat format = textFormatAt(c);
    c.beginEditBlock();
    c.setPosition(space, QTextCursor::KeepAnchor);
    c.insertText(typed, format);
    c.endEditBlock();
    setTextCursor(c);
    return true;
}

QString RichTextBox::text() const { return document()->toPlainText(); }

// ---- reading properties with the mixed rule ---------------------------------

template <typename T, typename Get>
std::optional<T> RichTextBox::charProperty(Get get) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return get(c.charFormat());
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start)
                continue;
            if (fragment.position() >= end)
                break;
            const T v = get(fragment.charFormat());
            if (!value)
                value = v;
            else if (!(*value == v))
                return std::nullopt;
        }
    }
    if (!value) // only paragraph ends selected
        return get(c.charFormat());
    return value;
}

template <typename T, typename Get>
std::optional<T> RichTextBox::blockProperty(Get get) const
{
    const QTextCursor c = textCursor();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    std::optional<T> value;
    for (QTextBlock block = document()->findBlock(c.selectionStart()); block.isValid(); block = block.next()) {
        const T v = get(block);
        if (!value)
            value = v;
        else if (!(*value == v))
            return std::nullopt;
        if (block == last)
            break;
    }
    return value;
}

void RichTextBox::mergeChar(const QTextCharFormat &format)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.mergeCharFormat(format);
    // Also the typing format at the caret; inside the block so that the
    // change is one undo step.
    mergeCurrentCharFormat(format);
    c.endEditBlock();
}

template <typename Apply>
void RichTextBox::changeBlocks(Apply apply)
{
    QTextCursor c = textCursor();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    c.beginEditBlock();
    for (QTextBlock block = document()->findBlock(c.selectionStart()); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        apply(format);
        TabStops::refresh(format); // the indents may have moved the line's start
        QTextCursor bc(block);
        bc.setBlockFormat(format);
        if (block == last)
            break;
    }
    c.endEditBlock();
}

std::optional<bool> RichTextBox::selectionBold() const
{
    return charProperty<bool>([](const QTextCharFormat &f) { return f.fontWeight() > QFont::Medium; });
}
void RichTextBox::setSelectionBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeChar(f);
}

std::optional<bool> RichTextBox::selectionItalic() const
{
    return charProperty<bool>([](const QTextCharFormat &f) { return f.fontItalic(); });
}
void RichTextBox::setSelectionItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeChar(f);
}

std::optional<bool> RichTextBox::selectionUnderline() const
{
    return charProperty<bool>([](const QTextCharFormat &f) { return f.fontUnderline(); });
}
void RichTextBox::setSelectionUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeChar(f);
}

std::optional<bool> RichTextBox::selectionStrikeOut() const
{
    return charProperty<bool>([](const QTextCharFormat &f) { return f.fontStrikeOut(); });
}
void RichTextBox::setSelectionStrikeOut(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeChar(f);
}

std::optional<QString> RichTextBox::selectionFontName() const
{
    const QString fallback = document()->defaultFont().family();
    return charProperty<QString>([&fallback](const QTextCharFormat &f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? fallback : families.constFirst();
    });
}
void RichTextBox::setSelectionFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    mergeChar(f);
}

std::optional<double> RichTextBox::selectionFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    return charProperty<double>([fallback](const QTextCharFormat &f) {
        const double size = f.fontPointSize();
        return size > 0 ? size : fallback;
    });
}
void RichTextBox::setSelectionFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeChar(f);
}

std::optional<QColor> RichTextBox::selectionColor() const
{
    return charProperty<QColor>([](const QTextCharFormat &f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
    });
}
void RichTextBox::setSelectionColor(const QColor &color)
{
    QTextCharFormat f;
    f.setForeground(color);
    mergeChar(f);
}

std::optional<int> RichTextBox::selectionAlignment() const
{
    // Justified text is none of the three alignments and reads like a mix.
    const auto value = blockProperty<int>([](const QTextBlock &b) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignJustify)
            return -1;
        if (a & Qt::AlignHCenter)
            return int(AlignCentre);
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            return int(AlignRight);
        return int(AlignLeft);
    });
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}
void RichTextBox::setSelectionAlignment(int alignment)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == AlignRight)
        a = Qt::AlignRight;
    else if (alignment == AlignCentre)
        a = Qt::AlignHCenter;
    changeBlocks([a](QTextBlockFormat &f) { f.setAlignment(a | Qt::AlignAbsolute); });
}

std::optional<bool> RichTextBox::selectionBullet() const
{
    return blockProperty<bool>([](const QTextBlock &b) {
        return b.textList() && isBulletStyle(b.textList()->format().style());
    });
}

void RichTextBox::setSelectionBullet(bool on)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    if (on) {
        // The bullet stands at the paragraph's first-line indent and the text
        // one bullet indent further on (the document's indent width).
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        list.setIndent(1);
        c.createList(list);
    } else {
        const QTextBlock last = document()->findBlock(c.selectionEnd());
        for (QTextBlock block = document()->findBlock(c.selectionStart()); block.isValid();
             block = block.next()) {
            if (QTextList *list = block.textList()) {
                list->remove(block);
                // Leaving a list would otherwise keep the list's indent.
                QTextBlockFormat f = block.blockFormat();
                f.setIndent(0);
                QTextCursor(block).setBlockFormat(f);
            }
            if (block == last)
                break;
        }
    }
    c.endEditBlock();
}

// First-line indent = left margin + text indent; hanging = -text indent.
std::optional<int> RichTextBox::selectionIndent() const
{
    return blockProperty<int>([](const QTextBlock &b) {
        const QTextBlockFormat f = b.blockFormat();
        return pxToTwips(f.leftMargin() + f.textIndent());
    });
}
void RichTextBox::setSelectionIndent(int twips)
{
    changeBlocks([twips](QTextBlockFormat &f) {
        const double hanging = -f.textIndent();
        f.setLeftMargin(twipsToPx(twips) + hanging);
    });
}

std::optional<int> RichTextBox::selectionHangingIndent() const
{
    return blockProperty<int>([](const QTextBlock &b) { return pxToTwips(-b.blockFormat().textIndent()); });
}
void RichTextBox::setSelectionHangingIndent(int twips)
{
    changeBlocks([twips](QTextBlockFormat &f) {
        const double first = f.leftMargin() + f.textIndent();
        f.setTextIndent(-twipsToPx(twips));
        f.setLeftMargin(first + twipsToPx(twips));
    });
}

std::optional<int> RichTextBox::selectionRightIndent() const
{
    return blockProperty<int>([](const QTextBlock &b) { return pxToTwips(b.blockFormat().rightMargin()); });
}
void RichTextBox::setSelectionRightIndent(int twips)
{
    changeBlocks([twips](QTextBlockFormat &f) { f.setRightMargin(twipsToPx(twips)); });
}

std::optional<QList<int>> RichTextBox::selectionTabs() const
{
    return blockProperty<QList<int>>([](const QTextBlock &b) {
        QList<int> out;
        for (const QTextOption::Tab &tab : TabStops::get(b.blockFormat()))
            out.append(pxToTwips(tab.position));
        return out;
    });
}
void RichTextBox::setSelectionTabs(const QList<int> &twips)
{
    QList<QTextOption::Tab> tabs;
    for (int t : twips)
        tabs.append(QTextOption::Tab(twipsToPx(t), QTextOption::LeftTab));
    changeBlocks([&tabs](QTextBlockFormat &f) { TabStops::set(f, tabs); });
}

// ---- document-wide settings --------------------------------------------------

void RichTextBox::setBulletIndent(int twips)
{
    m_bulletIndent = twips;
    document()->setIndentWidth(twipsToPx(twips));
}

void RichTextBox::setRightMargin(int twips)
{
    m_rightMargin = twips;
    applyWrapWidth();
}

void RichTextBox::applyWrapWidth()
{
    m_wrapPx = qMax(0.0, twipsToPx(m_rightMargin));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(int(std::ceil(m_wrapPx)));
    keepWrapWidth();
}

void RichTextBox::keepWrapWidth()
{
    // QTextEdit lays the text out at whole pixels whenever it relayouts (on
    // resizing, or when a scroll bar comes or goes), but a line is
    // m_rightMargin twips to the fraction: put the fraction back.
    // The relayout can make a scroll bar come or go, and QTextEdit then
    // relayouts at whole pixels again, from within: mend it here, a bounded
    // number of times, rather than chase it down the stack.
    if (m_keepingWidth || lineWrapMode() != QTextEdit::FixedPixelWidth || m_pageAside)
        return;
    m_keepingWidth = true;
    for (int i = 0; i < 3 && document()->pageSize().width() != m_wrapPx; ++i)
        document()->setTextWidth(m_wrapPx);
    m_keepingWidth = false;
}

void RichTextBox::setLayoutAside()
{
    QTextDocument *doc = document();
    if (m_pageAside || doc->pageSize().isNull())
        return;
    m_pageAside = doc->pageSize();
    doc->setPageSize(QSizeF(0, 0)); // a null size: nothing is laid out
}

void RichTextBox::resumeLayout()
{
    if (!m_pageAside)
        return;
    const QSizeF page = *m_pageAside;
    m_pageAside.reset();
    document()->setPageSize(page); // lays out what shows now, the rest in idle time
    m_layoutFrontier = -1;
    m_layoutDriver->start();
}

// Qt lays the rest of the document out in steps that double in length up to
// 200,000 characters, a fifth of a second and more in which a key waits. A
// change resets the step to its shortest, so the part not yet laid out is
// marked changed a little at a time: each turn of the event loop lays out
// one short step, and keys and painting come between.
void RichTextBox::layOutMore()
{
    QTextDocument *doc = document();
    if (m_pageAside || doc->pageSize().isNull() || laidOut(doc->lastBlock()))
        return;
    // The layout runs from the top down: find the first paragraph without one.
    int low = 0, high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (laidOut(doc->findBlockByNumber(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    if (low == m_layoutFrontier)
        return; // no headway: Qt's own steps go on
    m_layoutFrontier = low;
    const QTextBlock first = doc->findBlockByNumber(low);
    const QTextBlock last = doc->findBlockByNumber(std::min(low + LayoutStepBlocks, doc->blockCount() - 1));
    const int end = std::max(last.position() + last.length(), first.position() + LayoutStepChars);
    const int from = first.position();
    doc->markContentsDirty(from, std::min(end, doc->characterCount()) - from);
    m_layoutDriver->start();
}

void RichTextBox::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    keepWrapWidth();
}

void RichTextBox::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    keepWrapWidth();
}

void RichTextBox::setTargetDevice(const QPaintDevice *printer, int lineWidth)
{
    document()->setUseDesignMetrics(printer != nullptr);
    setRightMargin(lineWidth);
}

int RichTextBox::formatRange(QPainter &painter, const QRect &target, int first)
{
    keepWrapWidth();
    return RichText::formatRange(*document(), painter, target, first);
}

std::unique_ptr<RichText::PageRender> RichTextBox::pageRender()
{
    keepWrapWidth();
    return std::make_unique<RichText::PageRender>(*document());
}

QString RichTextBox::FontName() const { return document()->defaultFont().family(); }
void RichTextBox::setFontName(const QString &name)
{
    QFont f = document()->defaultFont();
    f.setFamilies({name});
    document()->setDefaultFont(f);
}

double RichTextBox::FontSize() const { return document()->defaultFont().pointSizeF(); }
void RichTextBox::setFontSize(double points)
{
    if (points <= 0)
        return;
    QFont f = document()->defaultFont();
    f.setPointSizeF(points);
    document()->setDefaultFont(f);
}

int RichTextBox::findText(const QString &text, int start, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return -1;
    const QTextCursor found = document()->find(text, qMax(0, start), flags);
    if (found.isNull())
        return -1;
    setTextCursor(found);
    return found.selectionStart();
}

// ---- files ------------------------------------------------------------------

void RichTextBox::replaceStory(const std::function<bool(QTextDocument &)> &replace)
{
    // Nothing is laid out until the story is in and the caret is back at its
    // start (the story's insertion carries the caret's anchor along to the
    // end, and moving it back would lay out all that lies between).
    m_holdingLayout = true;
    setLayoutAside();
    if (replace(*document()))
        setTextCursor(QTextCursor(document()));
    m_holdingLayout = false;
    resumeLayout();
}

// ---- messages -------------------------------------------------------------------

bool RichTextBox::isModified() const { return document()->isModified(); }
void RichTextBox::setModified(bool modified) { document()->setModified(modified); }
bool RichTextBox::canUndo() const { return document()->isUndoAvailable(); }
void RichTextBox::deleteSelection()
{
    QTextCursor selection = textCursor();
    if (selection.hasSelection())
        Accessibility::expectRemoval(this, selection.selectionStart(),
                                     selection.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    selection.removeSelectedText();
}

void RichTextBox::insertPicture(const QImage &image, QSizeF displaySize, const QByteArray &originalKind,
                                const QByteArray &originalBytes, const QString &name)
{
    if (image.isNull())
        return;
    std::optional<DocumentPictures::Original> original;
    if (!originalKind.isEmpty() && !originalBytes.isEmpty())
        original = DocumentPictures::Original{originalKind, originalBytes, 0, image.width(), image.height()};
    if (displaySize.isEmpty())
        displaySize = image.size();
    // A picture wider than the line is shown at the line's width.
    const double line = m_rightMargin > 0 ? twipsToPx(m_rightMargin) : viewport()->width();
    const double scale = line > 0 && displaySize.width() > line ? line / displaySize.width() : 1.0;
    QTextImageFormat f;
    f.setName(DocumentPictures::add(document(), image, original));
    f.setWidth(displaySize.width() * scale);
    f.setHeight(displaySize.height() * scale);
    if (!name.isEmpty())
        f.setProperty(QTextFormat::ImageAltText, name);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertImage(f);
    c.endEditBlock();
    setTextCursor(c);
}

std::optional<QString> RichTextBox::pictureAtCaret() const
{
    QTextCursor next = textCursor();
    if (next.hasSelection() || next.atEnd())
        return std::nullopt;
    next.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat format = next.charFormat();
    if (!format.isImageFormat())
        return std::nullopt;
    return format.toImageFormat().property(QTextFormat::ImageAltText).toString();
}

void RichTextBox::newParagraph()
{
    // QTextEdit takes an Enter in an empty paragraph that has any paragraph
    // format at all (an alignment, an indent, even one of zero) as "drop the
    // format", and makes no paragraph: the key would be lost. A word
    // processor makes the new paragraph, looking like the one the Enter was
    // pressed in; only on an empty bullet does Enter end the list.
    QTextCursor c = textCursor();
    const bool replacing = c.hasSelection();
    if (replacing) {
        c.beginEditBlock();
        c.removeSelectedText();
    }
    QTextBlock block = c.block();
    if (QTextList *list = block.textList(); list && block.length() == 1 && !replacing) {
        list->remove(block);
        QTextBlockFormat f = block.blockFormat();
        f.setIndent(0);
        c.setBlockFormat(f);
    } else {
        c.insertBlock(c.blockFormat(), textFormatAt(c));
    }
    if (replacing)
        c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

bool RichTextBox::moveBetweenCells(bool forward)
{
    QTextCursor c = textCursor();
    QTextTable *table = c.currentTable();
    if (!table || isReadOnly())
        return false;
    const QTextTableCell here = table->cellAt(c);
    // The cells in reading order: along the row, then down.
    int row = here.row(), column = here.column() + (forward ? here.columnSpan() : -1);
    for (;;) {
        if (column >= table->columns()) {
            column = 0;
            ++row;
        } else if (column < 0) {
            --row;
            column = table->columns() - 1;
        }
        if (row < 0)
            return true; // before the first cell: Shift+Tab stays
        if (row >= table->rows()) {
            // Tab in the last cell makes a new row, as in other word
            // processors: one step for Undo.
            c.beginEditBlock();
            table->appendRows(1);
            c.endEditBlock();
            setTextCursor(table->cellAt(table->rows() - 1, 0).firstCursorPosition());
            return true;
        }
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() == row && cell.column() == column) {
            setTextCursor(cell.lastCursorPosition()); // after what the cell holds
            return true;
        }
        column += forward ? 1 : -1; // under a merged cell: on to the next
    }
}

void RichTextBox::noteRemoval(const QKeyEvent &event)
{
    // What the key is about to take out, so that a screen reader says the
    // letters, not the blanks Qt 6.4 tells.
    QTextCursor removed = textCursor();
    if (!removed.hasSelection()) {
        if (event.matches(QKeySequence::DeleteStartOfWord))
            removed.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        else if (event.matches(QKeySequence::DeleteEndOfWord))
            removed.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        else if (event.key() == Qt::Key_Backspace)
            removed.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        else if (event.matches(QKeySequence::Delete))
            removed.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    if (removed.hasSelection()) {
        Accessibility::expectRemoval(this, removed.selectionStart(),
                                     removed.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    }
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly())
        noteRemoval(*event);
    if (!isReadOnly() && m_wordSpace >= 0 && replaceWordSpace(event->text())) {
        event->accept();
        return;
    }
    m_wordSpace = -1;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_Backtab && (modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier))) {
        // In a table Tab and Shift+Tab go from cell to cell.
        if (moveBetweenCells(event->key() == Qt::Key_Tab)) {
            event->accept();
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !isReadOnly() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        newParagraph();
        event->accept();
        return;
    }
    // QTextDocument merges characters typed one after another into a single
    // undo step, so one Undo would take back a whole paragraph. The first
    // letter of a word (or whatever replaces a selection) is typed inside an
    // edit block of its own: the document never merges into a closed block,
    // while the letters after it join that block. So each step is one word
    // with the spaces and punctuation that follow it.
    const QString typed = event->text();
    const QTextCursor caret = textCursor();
    const bool startsStep = !isReadOnly() && !typed.isEmpty() && typed.at(0).isPrint()
        && (caret.hasSelection()
            || (typed.at(0).isLetterOrNumber()
                && !document()->characterAt(caret.position() - 1).isLetterOrNumber()));
    if (!startsStep) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor step(caret);
    m_typingStep = true;
    step.beginEditBlock();
    QTextEdit::keyPressEvent(event);
    step.endEditBlock();
    m_typingStep = false;
    // Inside the step the caret moved more than once (the selection went,
    // then the letter came): one notification for the key.
    notifySelectionMoved();
}

void RichTextBox::notifySelectionMoved()
{
    if (m_typingStep)
        return;
    const std::pair<int, int> now{textCursor().anchor(), textCursor().position()};
    if (now == m_notified)
        return;
    m_notified = now;
    emit selectionMoved();
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    emit focusReceived();
}

// ---- clipboard ------------------------------------------------------------------

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    QMimeData *data = QTextEdit::createMimeDataFromSelection();
    const QByteArray rtf = DocumentCodec::encodeFragment(textCursor().selection());
    data->setData(RtfMime, rtf);
    data->setData(RtfMimeAlt, rtf);
    return data;
}

// RTF on the clipboard, under any of the names programs give it; empty when none.
QByteArray RichTextBox::rtfFrom(const QMimeData *source)
{
    for (const QString &format : {RtfMime, RtfMimeAlt, RichTextMime}) {
        if (!source->hasFormat(format))
            continue;
        const QByteArray data = source->data(format);
        if (DocumentCodec::looksLikeRtf(data))
            return data;
    }
    return {};
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !rtfFrom(source).isEmpty() || source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    QTextCursor c = textCursor();
    const QByteArray rtf = rtfFrom(source);
    if (!rtf.isEmpty()) {
        c.beginEditBlock();
        c.removeSelectedText();
        DocumentCodec::insert(rtf, c);
        c.endEditBlock();
        setTextCursor(c);
        return;
    }
    if (source->hasImage() && !source->hasText()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull()) {
            insertPicture(image);
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}
