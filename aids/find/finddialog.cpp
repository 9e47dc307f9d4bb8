#include "aids/find/finddialog.h"

#include "aids/find/textsearch.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *const NotFound = QT_TRANSLATE_NOOP("FindDialog", "The text you entered was not found.");

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Where the child is looking: a long Replace All has the story laid out
// afresh from the top, which would scroll her back there.
class ViewPlace
{
public:
    explicit ViewPlace(RichTextBox &editor)
        : m_editor(editor)
        , m_caretShown(editor.viewport()->rect().intersects(editor.cursorRect()))
        , m_top(editor.cursorForPosition(QPoint(0, 0))) // moved along by the edits
        , m_topOffset(editor.cursorRect(m_top).top())
    {
    }
    void restore() const
    {
        if (m_caretShown) {
            m_editor.ensureCursorVisible();
            return;
        }
        QScrollBar *bar = m_editor.verticalScrollBar();
        const int target = bar->value() + m_editor.cursorRect(m_top).top() - m_topOffset;
        bar->setValue(target);
        if (bar->value() == target)
            return;
        // A story made longer is laid out again in the background and the
        // scroll range grows with it: follow it to the child's place, unless
        // she scrolls elsewhere meanwhile.
        auto follow = std::make_shared<QMetaObject::Connection>();
        auto setHere = std::make_shared<int>(bar->value());
        *follow = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, target, follow, setHere](int, int maximum) {
            if (bar->value() != *setHere) { // the child moved
                QObject::disconnect(*follow);
                return;
            }
            bar->setValue(target);
            *setHere = bar->value();
            if (maximum >= target)
                QObject::disconnect(*follow);
        });
    }

private:
    RichTextBox &m_editor;
    bool m_caretShown;
    QTextCursor m_top;
    int m_topOffset;
};

} // namespace

FindDialog::FindDialog(QWidget *frame, std::function<RichTextBox *()> activeEditor)
    : QDialog(frame, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_activeEditor(std::move(activeEditor))
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find & Replace"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);

    auto *findLabel = new QLabel(tr("Fin&d:"), this);
    findLabel->setObjectName(QStringLiteral("lblLabel(0)"));
    m_findText = new QLineEdit(this);
    m_findText->setObjectName(QStringLiteral("txtFind(0)"));
    findLabel->setBuddy(m_findText);
    auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setObjectName(QStringLiteral("lblLabel(1)"));
    m_replaceText = new QLineEdit(this);
    m_replaceText->setObjectName(QStringLiteral("txtFind(1)"));
    replaceLabel->setBuddy(m_replaceText);
    m_wholeWord = new QCheckBox(tr("Match &Whole Word"), this);
    m_wholeWord->setObjectName(QStringLiteral("chkMatchWholeWord"));

    m_findNext = button(tr("&Find Next"), "cmdFindNext", this);
    m_findNext->setDefault(true);
    m_replace = button(tr("&Replace"), "cmdReplace(0)", this);
    m_replaceAll = button(tr("Replace &All"), "cmdReplace(1)", this);
    auto *cancel = button(tr("Cancel"), "cmdCancel", this);
    for (QPushButton *b : {m_findNext, m_replace, m_replaceAll})
        b->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_findText, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(m_replaceText, 1, 1);
    fields->addWidget(m_wholeWord, 2, 0, 1, 2);
    fields->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 28);
    fields->setRowStretch(3, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_findNext, m_replace, m_replaceAll, cancel})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_findText, m_replaceText);
    setTabOrder(m_replaceText, m_wholeWord);
    setTabOrder(m_wholeWord, m_findNext);
    setTabOrder(m_findNext, m_replace);
    setTabOrder(m_replace, m_replaceAll);
    setTabOrder(m_replaceAll, cancel);

    connect(m_findText, &QLineEdit::textChanged, this, &FindDialog::updateFindButtons);
    connect(m_replaceText, &QLineEdit::textChanged, this, &FindDialog::updateFindButtons);
    connect(m_findNext, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(m_replace, &QPushButton::clicked, this, &FindDialog::replaceOne);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindDialog::replaceAll);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::updateFindButtons()
{
    const bool searchable = !m_findText->text().isEmpty();
    m_findNext->setEnabled(searchable);
    m_replaceAll->setEnabled(searchable);
}

void FindDialog::foundOrNot(bool found)
{
    m_replace->setEnabled(found);
    if (found)
        m_firstSearch = false;
    else if (m_firstSearch)
        msgBox(tr(NotFound), Msg::Information);
}

int FindDialog::findNextMatch()
{
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    if (!editor)
        return -1;
    // The first search starts at the top. The caret only moves when
    // something is found, so a search that fails leaves the child's place.
    const int from = m_firstSearch ? 0 : editor->selectionStart() + editor->selectionLength();
    const TextSearch search(m_findText->text(), m_wholeWord->isChecked());
    const int position = search.findNext(*editor->document(), from);
    if (position >= 0) {
        QTextCursor match(editor->document());
        match.setPosition(position);
        match.setPosition(position + search.length(), QTextCursor::KeepAnchor);
        editor->setTextCursor(match);
    }
    foundOrNot(position >= 0);
    return position;
}

void FindDialog::findNext()
{
    if (findNextMatch() < 0 && !m_firstSearch)
        accept(); // the matches have run out
}

void FindDialog::replaceOne()
{
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    if (!editor)
        return;
    QTextCursor c = editor->textCursor();
    if (c.hasSelection()) {
        c.beginEditBlock();
        c.insertText(m_replaceText->text()); // the caret ends after it
        c.endEditBlock();
        editor->setTextCursor(c);
    }
    if (findNextMatch() < 0)
        accept();
}

void FindDialog::replaceAll()
{
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    if (!editor)
        return;

    // Replace All: every match after the selection, found in one pass over
    // the text and replaced in one edit: the matches searching on after each
    // replacement would give, so a replacement holding the find text is not
    // searched again.
    const int from = m_firstSearch ? 0 : editor->selectionStart() + editor->selectionLength();
    const TextSearch search(m_findText->text(), m_wholeWord->isChecked());
    const QList<int> matches = search.findAll(*editor->document(), from);
    // The caret stays where it was, moved along by the edits: jumping to the
    // last replacement would scroll the child away from her place, and in a
    // long story would wait for the layout of everything above it.
    if (!matches.isEmpty()) {
        const ViewPlace place(*editor);
        search.replaceAll(*editor->document(), matches, m_replaceText->text());
        place.restore();
    }
    foundOrNot(!matches.isEmpty());
    if (!m_firstSearch)
        accept();
}
