#include "aids/wordbank/wordbankwindow.h"

#include "aids/wordbank/wordbankformat.h"
#include "aids/wordbank/wordbankplacement.h"
#include "platform/atomicfile.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/richtext/richtextbox.h"
#include "platform/runtimeerror.h"
#include "platform/speech/speechengine.h"
#include "platform/units.h"
#include "services/commandmenus.h"
#include "services/filelocations.h"
#include "services/resstring.h"
#include "services/stringids.h"
#include "services/appearance.h"
#include "services/settings.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

QString WindowCaption()
{
    return QCoreApplication::translate("WordBankWindow", "Word Bank");
}
// Initial client area and the input box's offset below the window's top, in twips.
constexpr int ClientWidthTwips = 3105;
constexpr int ClientHeightTwips = 3375;
constexpr int InputBoxDropTwips = 500;

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

WordBankWindow::WordBankWindow(QWidget *frame, CommonDialog &dialog, const Settings &settings,
                         std::function<RichTextBox *()> activeEditor)
    : QWidget(frame, Qt::Tool)
    , m_dialog(dialog)
    , m_settings(settings)
    , m_activeEditor(std::move(activeEditor))
{
    setObjectName(QStringLiteral("frmWordBank"));
    setWindowTitle(WindowCaption());
    // The list reads in the default font, larger with big buttons, as the options say now.
    connect(&settings, &Settings::changed, this, &WordBankWindow::applyListFont);

    m_lstWords = new QListWidget(this);
    m_lstWords->setObjectName(QStringLiteral("lstWords"));
    m_lstWords->setAccessibleName(tr("Words"));
    m_lstWords->setUniformItemSizes(true);
    m_lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstWords->installEventFilter(this);
    connect(m_lstWords, &QListWidget::itemDoubleClicked, this, [this] { insertWord(); });
    // Hear a word before choosing it: a click says it, and so does moving to
    // it with the keys (see eventFilter).
    connect(m_lstWords, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { sayWord(item->text()); });
    connect(m_lstWords, &QListWidget::itemSelectionChanged, this, &WordBankWindow::updateMenus);

    // A line kept for a note under the list, so that the list never moves
    // under the child's pointer when one comes.
    m_noSound = new QLabel(this);
    m_noSound->setObjectName(QStringLiteral("lblNoSound"));
    m_noSound->setContentsMargins(4, 0, 4, 0);
    m_noSound->setFixedHeight(m_noSound->fontMetrics().lineSpacing() + 4);

    buildMenus();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_lstWords, 1);
    layout->addWidget(m_noSound);
    resize(qRound(Units::twipsToPixels(ClientWidthTwips)),
           qRound(Units::twipsToPixels(ClientHeightTwips)) + m_menuBar->sizeHint().height());
    updateMenus();
}

namespace {

const QList<CommandMenus::Item<WordBankCommand>> WordBankCommands = {
    {WordBankCommand::New, QT_TRANSLATE_NOOP("MenuCommand", "&New"), "Ctrl+N"},
    {WordBankCommand::Open, QT_TRANSLATE_NOOP("MenuCommand", "&Open..."), "Ctrl+O"},
    {WordBankCommand::Save, QT_TRANSLATE_NOOP("MenuCommand", "&Save"), "Ctrl+S"},
    {WordBankCommand::SaveAs, QT_TRANSLATE_NOOP("MenuCommand", "Save &As..."), ""},
    {WordBankCommand::AddWord, QT_TRANSLATE_NOOP("MenuCommand", "&Add Word..."), ""},
    {WordBankCommand::DeleteWord, QT_TRANSLATE_NOOP("MenuCommand", "&Delete Word"), "Del"},
};

const QList<CommandMenus::Menu<WordBankCommand>> WordBankMenus = {
    {"mnuFile", QT_TRANSLATE_NOOP("Menu", "&File"), "mnuSubFile",
     {WordBankCommand::New, WordBankCommand::Open, CommandMenus::Separator, WordBankCommand::Save,
      WordBankCommand::SaveAs}},
    {"mnuEdit", QT_TRANSLATE_NOOP("Menu", "&Edit"), "mnuSubEdit", {WordBankCommand::AddWord, WordBankCommand::DeleteWord}},
};

} // namespace

void WordBankWindow::setVoice(const QByteArray &voice)
{
    m_voice = voice;
    if (m_speech)
        m_speech->setVoice(voice);
}

void WordBankWindow::buildMenus()
{
    m_actions = CommandMenus::makeActions(WordBankCommands, this);
    m_menuBar = new QMenuBar(this);
    const QList<QMenu *> menus = CommandMenus::makeMenus(
        WordBankMenus, [this](WordBankCommand command) { return action(command); }, this, m_menuBar);
    for (QMenu *menu : menus) {
        m_menuBar->addMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, &WordBankWindow::updateMenus);
    }

    const auto wire = [this](WordBankCommand command, auto slot) {
        connect(action(command), &QAction::triggered, this, slot);
    };
    wire(WordBankCommand::New, [this] { newWordBank(); });
    wire(WordBankCommand::Open, [this] { openWordBank(); });
    wire(WordBankCommand::Save, [this] { saveWordBank(); });
    wire(WordBankCommand::SaveAs, [this] { saveWordBankAs(); });
    wire(WordBankCommand::AddWord, [this] { addWord(); });
    wire(WordBankCommand::DeleteWord, [this] { deleteWord(); });
}

void WordBankWindow::updateMenus()
{
    const bool hasEntries = m_lstWords->count() > 0;
    action(WordBankCommand::Save)->setEnabled(hasEntries);
    action(WordBankCommand::SaveAs)->setEnabled(hasEntries);
    action(WordBankCommand::DeleteWord)->setEnabled(!m_lstWords->selectedItems().isEmpty());
}

void WordBankWindow::setModified(bool modified)
{
    const bool changed = modified != m_modified;
    m_modified = modified;
    updateMenus();
    if (changed)
        emit modificationChanged(modified);
}

void WordBankWindow::showWordBank()
{
    if (!m_loaded) {
        m_loaded = true;
        loadWordBank(m_settings.locationOrDefault(DefaultWordBankRow));
    }
    show();
    raise();
    activateWindow();
}

bool WordBankWindow::mayClose(UnloadMode mode)
{
    return keepChanges(mode == UnloadMode::ProgramExit);
}

QStringList WordBankWindow::words() const
{
    QStringList words;
    words.reserve(m_lstWords->count());
    for (int i = 0; i < m_lstWords->count(); ++i)
        words.append(m_lstWords->item(i)->text());
    return words;
}

QString WordBankWindow::listTitle() const
{
    return m_currentFile.isEmpty() ? QString() : titleFromPath(m_currentFile);
}

bool WordBankWindow::keepChanges(bool canCancel)
{
    if (!m_modified)
        return true;
    const QString title = listTitle();
    const QString text = title.isEmpty()
        ? tr("The word bank has changed. Do you want to save the changes?")
        : tr("The word bank \"%1\" has changed. Do you want to save the changes?").arg(title);
    const int answer = msgBox(text, (canCancel ? Msg::YesNoCancel : Msg::YesNo) | Msg::Question, WindowCaption());
    if (answer == Msg::Yes)
        return saveWordBank();
    return answer == Msg::No;
}

void WordBankWindow::loadWordBank(const QString &path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && (info.exists() || info.isSymLink())) {
        WordBankFormat::ReadResult result;
        {
            WaitCursor wait;
            result = WordBankFormat::readFile(path);
        }
        if (!result.ok) {
            // The list keeps what it had: a bad file costs the child nothing.
            msgBox(tr("Penwhirl could not open the word bank \"%1\".\n\n%2").arg(path, result.error),
                   Msg::Exclamation);
        } else if (keepChanges(true)) {
            WaitCursor wait;
            setWordBankFile(path);
            fillList(result.entries);
            setModified(false);
            emit wordsChanged();
        }
    }
    applyListFont();
    show();
}

void WordBankWindow::applyListFont()
{
    // The font new stories use; larger with big buttons.
    QFont font(m_settings.defaultFont());
    font.setPointSize(Appearance::readingPoints(m_settings.defaultFontSize(), m_settings.bigButtons()));
    m_lstWords->setFont(font);
}

void WordBankWindow::fillList(const QStringList &entries)
{
    const QStringList sorted = m_collation.sorted(entries);
    m_lstWords->setUpdatesEnabled(false);
    m_lstWords->clear();
    m_lstWords->addItems(sorted);
    m_lstWords->setUpdatesEnabled(true);
    // A new list starts at its top, wherever the last one was scrolled to.
    m_lstWords->scrollToTop();
    m_lstWords->verticalScrollBar()->setValue(0);
}

void WordBankWindow::setWordBankFile(const QString &path)
{
    m_currentFile = path;
    setWindowTitle(tr("Word Bank - %1").arg(titleFromPath(path)));
    fitTitle();
}

int WordBankWindow::widthForTitle() const
{
    // Window managers draw titles in a bold font of their own, often a little
    // larger than the program's, beside an icon and three buttons, with room
    // round each: about six times the title bar's height.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(windowTitle()) * 11 / 10 + 6 * metrics.height() * 3 / 2;
}

void WordBankWindow::fitTitle()
{
    const int wanted = widthForTitle();
    if (width() >= wanted)
        return;
    QRect r = geometry();
    r.setWidth(wanted);
    if (const QScreen *s = screen()) {
        const QRect room = s->availableGeometry();
        r.setWidth(qMin(r.width(), room.width()));
        if (r.right() > room.right())
            r.moveRight(room.right());
    }
    setGeometry(r);
}

bool WordBankWindow::placeBesideText()
{
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    QWidget *frame = parentWidget();
    const QScreen *s = frame ? frame->screen() : screen();
    if (!editor || !s)
        return false;
    const QWidget *column = editor->viewport();
    const QRect text(column->mapToGlobal(QPoint()), column->size());
    const QRect caret(column->mapToGlobal(editor->cursorRect().topLeft()), editor->cursorRect().size());
    // The main window has been framed by now: its frame stands for this one's.
    QMargins margins = frame && frame->windowHandle() ? frame->windowHandle()->frameMargins() : QMargins();
    // At a fractional scale, sizes are rounded to whole scaled pixels.
    if (const qreal ratio = devicePixelRatioF(); ratio != std::floor(ratio))
        margins += QMargins(1, 1, 1, 1);
    const QSize wanted(qMax(width(), widthForTitle()), height());
    // The story's strip of predicted words stays in sight (found by the name
    // every window knows it by).
    QRect strip;
    for (const QWidget *w = editor; w && strip.isEmpty(); w = w->parentWidget()) {
        const auto *bar = w->findChild<QWidget *>(QStringLiteral("picPredictionBar"), Qt::FindDirectChildrenOnly);
        if (bar && bar->isVisible())
            strip = QRect(bar->mapToGlobal(QPoint()), bar->size());
    }
    setGeometry(WordBankPlacement::place(text, caret, s->availableGeometry(), margins, wanted, strip));
    return true;
}

void WordBankWindow::showEvent(QShowEvent *event)
{
    // Placed once, beside the story; with no story to stand beside, next time.
    if (!m_placed)
        m_placed = placeBesideText();
    QWidget::showEvent(event);
}

void WordBankWindow::insertWord()
{
    const QList<QListWidgetItem *> selected = m_lstWords->selectedItems();
    if (selected.isEmpty())
        return;
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    if (!editor)
        return;
    const QString entry = selected.constFirst()->text();
    // With a space in front where it would run on from the text before it.
    editor->insertWord(entry, QStringLiteral(" "));
    // The child types on in the story.
    editor->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    emit wordInserted(entry);
}

void WordBankWindow::sayWord(const QString &entry)
{
    if (entry.trimmed().isEmpty())
        return;
    if (!m_speech) {
        m_speech = new SpeechEngine(this);
        m_speech->setRate(m_settings.speechRate());
        // The first word asked for and not heard: said here, where the child
        // pressed, not later somewhere she is not looking.
        connect(m_speech, &SpeechEngine::soundUnavailable, this, [this] {
            m_noSound->setText(tr("No loudspeaker: no sound."));
            m_noSound->setToolTip(tr("Penwhirl cannot find a loudspeaker, so the words cannot be heard. Check that "
                                     "the sound is switched on and that the speakers or headphones are plugged in."));
            m_noSound->setAccessibleDescription(m_noSound->toolTip());
        });
        if (!m_voice.isEmpty())
            m_speech->setVoice(m_voice);
    }
    m_speech->say(entry);
}

int WordBankWindow::findWordPos(const QString &word) const
{
    return m_collation.findPos(
        m_lstWords->count(), [this](int i) { return m_lstWords->item(i)->text(); }, word);
}

void WordBankWindow::addWord()
{
    const QPoint topLeft = frameGeometry().topLeft() + QPoint(0, qRound(Units::twipsToPixels(InputBoxDropTwips)));
    const std::optional<QString> answer = inputBox(
        tr("Enter the word(s) you wish to add to the word bank"), windowTitle(), QString(), topLeft);
    if (!answer || answer->isEmpty())
        return;
    // Anything longer, or more entries, and the saved file would not open again.
    if (answer->size() > WordBankFormat::MaxEntryLength) {
        msgBox(tr("That is too long for the word bank: an entry can have at most %1 characters.")
                   .arg(WordBankFormat::MaxEntryLength),
               Msg::Information);
        return;
    }
    if (m_lstWords->count() >= WordBankFormat::MaxEntries) {
        msgBox(tr("The word bank is full: it can hold at most %1 entries.")
                   .arg(QLocale(QLocale::English).toString(WordBankFormat::MaxEntries)),
               Msg::Information);
        return;
    }
    const int pos = findWordPos(*answer);
    if (pos == -1) {
        msgBox(tr("That word(s) is already in the list."), Msg::Information);
        return;
    }
    m_lstWords->insertItem(pos, *answer);
    m_lstWords->setCurrentRow(pos);
    setModified(true);
    emit wordsChanged();
}

void WordBankWindow::deleteWord()
{
    const QList<QListWidgetItem *> selected = m_lstWords->selectedItems();
    if (selected.isEmpty())
        return;
    if (msgBox(tr("Are you sure you want to delete this word?"), Msg::YesNo | Msg::Question,
               WindowCaption())
        != Msg::Yes)
        return;
    delete selected.constFirst();
    m_lstWords->clearSelection();
    m_lstWords->setCurrentItem(nullptr);
    setModified(true);
    emit wordsChanged();
}

void WordBankWindow::newWordBank()
{
    if (!keepChanges(true))
        return;
    m_lstWords->clear();
    m_currentFile.clear(); // the caption keeps the old title until the next save
    setModified(false);
    emit wordsChanged();
}

void WordBankWindow::recoverWordBank(const QString &path, const QStringList &entries)
{
    m_loaded = true; // the default list is not wanted over it
    if (path.isEmpty())
        m_currentFile.clear();
    else
        setWordBankFile(path);
    fillList(entries);
    setModified(true);
    emit wordsChanged();
}

void WordBankWindow::openWordBank()
{
    // Always the "Open Word Bank" folder, a school's shared lists perhaps,
    // rather than wherever the list on show came from (the default list
    // lives beside the program).
    m_dialog.prepareFile(fileLocationCaption(OpenWordBankRow), resString(StringId::WordBankFilter),
                         CommonDialog::OpenFileFlags,
                         m_settings.locationOrDefault(OpenWordBankRow), QString(), this);
    m_dialog.cancelError = false;
    try {
        if (!m_dialog.showOpen())
            return;
    } catch (const RuntimeError &) {
        return;
    }
    loadWordBank(m_dialog.fileName);
}

bool WordBankWindow::saveWordBank()
{
    if (m_currentFile.isEmpty())
        return saveWordBankAs();
    return writeTo(m_currentFile);
}

bool WordBankWindow::saveWordBankAs()
{
    m_dialog.prepareFile(resString(StringId::SaveAsTitle), resString(StringId::WordBankFilter),
                         CommonDialog::SaveFileFlags,
                         m_settings.locationOrDefault(SaveWordBankRow), QStringLiteral("TXT"), this);
    m_dialog.cancelError = false;
    try {
        if (!m_dialog.showSave())
            return false;
    } catch (const RuntimeError &) {
        return false;
    }
    const QString path = m_dialog.fileName;
    // The caption names the file only once the list is really in it.
    if (!writeTo(path))
        return false;
    setWordBankFile(path);
    return true;
}

bool WordBankWindow::writeTo(const QString &path)
{
    QString why;
    bool written = false;
    {
        WaitCursor wait;
        written = AtomicFile::write(path, WordBankFormat::encode(words()), &why);
    }
    if (!written) {
        msgBox(tr("Penwhirl could not save the word bank \"%1\": %2\n\n"
                              "The list is still here. Choose Save As to keep it somewhere else.")
                   .arg(path, why),
               Msg::Exclamation);
        return false;
    }
    setModified(false);
    return true;
}

void WordBankWindow::closeEvent(QCloseEvent *event)
{
    // Closing only hides: the list, its selection and its file stay for next time.
    event->ignore();
    hide();
}

void WordBankWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc puts the word bank away, as its close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WordBankWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstWords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            insertWord();
            return true;
        }
        // Once the list has handled the key: the entry it moved to is said.
        const int before = m_lstWords->currentRow();
        QTimer::singleShot(0, this, [this, before] {
            if (QListWidgetItem *item = m_lstWords->currentItem(); item && m_lstWords->currentRow() != before)
                sayWord(item->text());
        });

    }
    return QWidget::eventFilter(watched, event);
}
