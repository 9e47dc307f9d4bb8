/*
 * Runs the four-page options dialog: appearance, file locations, spelling and password. The
 * constructor builds the pages, then setUp fills each control from Settings, the spelling engine
 * and the school's locks. File-location paths are edited in a local list, m_locationPaths, and
 * reach the settings only on OK. confirm checks the stored-size limits, then the new password, and
 * only when both pass saves the settings, then the spelling options, emits optionsSaved and
 * closes; a failed step shows the page concerned and leaves the dialog open.
 */
#include "options/optionsdialog.h"

#include "options/folderbrowserdialog.h"
#include "options/locationlistdelegate.h"
#include "options/passwordbox.h"
#include "platform/commondialog/commondialog.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fontfamily.h"
#include "platform/fontnames.h"
#include "platform/registry/registry.h"
#include "platform/spellengine/engineoptions.h"
#include "services/filelocations.h"
#include "services/translations.h"
#include "services/settings.h"
#include "services/teacherpassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Also used in fillFileLocations to work out how much of each path fits, so changing it changes
// how paths are shortened.
constexpr int ListWidth = 460; // pixels; the dialog keeps a fixed size
// Pixels kept free to the right of the path column when paths are shortened.
constexpr int ListPadding = 16;
// A new password shorter than this is refused in validateNewPassword.
constexpr int MinimumNewPassword = TeacherPassword::MinimumLength;
// A font size a document can be given (the largest the font dialogs offer).
constexpr int MinFontSize = 1;
// valuesFitStore checks the parsed size against these bounds, and its message quotes both.
constexpr int MaxFontSize = 1638;
// A longer stored value would read back as missing.
constexpr int MaxStoredBytes = Registry::MaxReadBytes - 1;

// One check box of the Spelling page: its caption, translated with tr when the box is made, and
// the engine option it reads and writes.
struct SpellingBox
{
    const char *caption;
    SpellEngine::Option option; // unused for auto correct
};
// Even indices in the left column, odd in the right; the last is auto correct.
constexpr SpellingBox SpellingBoxTable[OptionsDialog::SpellingBoxes] = {
    {QT_TRANSLATE_NOOP("OptionsDialog", "Ignore Capitalised words"), SpellEngine::IgnoreCapitalised},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Ignore All CAPS words"), SpellEngine::IgnoreAllCaps},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Ignore words with numbers"), SpellEngine::IgnoreWithNumbers},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Ignore words with mixed case"), SpellEngine::IgnoreMixedCase},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Ignore domain names"), SpellEngine::IgnoreDomainNames},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Case sensitive"), SpellEngine::CaseSensitive},
    {QT_TRANSLATE_NOOP("OptionsDialog", "Auto correct"), SpellEngine::Option(0)},
};
// Index of the auto-correct entry in SpellingBoxTable; the option loops stop before it because its
// value goes through the engine's own auto-correct calls.
constexpr int AutoCorrectBox = 6;
// Switched on whenever the options are confirmed.
constexpr SpellEngine::Option AlwaysOn[] = {
    SpellEngine::ReportDoubledWords, SpellEngine::TypographicalSuggestions,
    SpellEngine::SplitWordSuggestions, SpellEngine::PhoneticSuggestions,
};

// Builds object names in the form name(index): indexed("chkSpelling", 3) gives chkSpelling(3).
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

bool fitsStore(const QString &text)
{
    // Measured in UTF-8 bytes, not characters: 100 characters that take two bytes each count as
    // 200.
    return text.toUtf8().size() <= MaxStoredBytes;
}

void tellOptions(const QString &text, int style = Msg::Exclamation)
{
    // Every message of this dialog carries its caption; Exclamation unless the caller asks
    // otherwise.
    msgBox(text, style, OptionsDialog::caption());
}

} // namespace

// The pages must exist before setUp, which reads into their controls; the tab order here has to
// match the AppearancePage, FileLocationsPage and PasswordPage indices passed to setCurrentIndex
// elsewhere.
OptionsDialog::OptionsDialog(QWidget *frame, CommonDialog &dialog, Settings &settings)
    : QDialog(frame)
    , m_dialog(dialog)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(caption());

    m_tabOptions = new QTabWidget(this);
    m_tabOptions->setObjectName(QStringLiteral("tabOptions"));
    m_tabOptions->addTab(buildAppearancePage(), tr("&Appearance"));
    m_tabOptions->addTab(buildFileLocationsPage(), tr("&File Locations"));
    m_tabOptions->addTab(buildSpellingPage(), tr("&Spelling"));
    m_tabOptions->addTab(buildPasswordPage(), tr("&Password"));
    // Opening the Password tab after Change Password puts focus in the first new-password box.
    connect(m_tabOptions, &QTabWidget::currentChanged, this, &OptionsDialog::showPage);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cmdOK, &QPushButton::clicked, this, &OptionsDialog::confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &OptionsDialog::cancel);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);

    // The school's locks, when they cannot be read: told where the teacher looks.
    m_lblLocksUnreadable = new QLabel(Settings::locksUnreadableText(), this);
    m_lblLocksUnreadable->setObjectName(QStringLiteral("lblLocksUnreadable"));
    m_lblLocksUnreadable->setWordWrap(true);
    // Hidden until showLocks finds that the locks could not be read.
    m_lblLocksUnreadable->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblLocksUnreadable);
    layout->addWidget(m_tabOptions);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized, which the fixed list width
    // relies on.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setUp();
}

QWidget *OptionsDialog::buildAppearancePage()
{
    auto *page = new QWidget;
    auto *lblFont = new QLabel(tr("Default Font:"), page);
    lblFont->setObjectName(QStringLiteral("lblFont"));
    // Index 0 is the family box, index 1 the size box; both are editable, so a stored value
    // outside the lists can be shown and a new one typed.
    for (int i = 0; i < 2; ++i) {
        m_cmbFont[i] = new QComboBox(page);
        m_cmbFont[i]->setObjectName(indexed("cmbFont", i));
        m_cmbFont[i]->setEditable(true); // a text that is not in the list is taken too
        m_cmbFont[i]->setInsertPolicy(QComboBox::NoInsert);
    }
    lblFont->setBuddy(m_cmbFont[0]);
    // Screen readers name a combo box by its label (its accessible name is
    // not passed on): the size has one of its own.
    auto *lblSize = new QLabel(tr("Size:"), page);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    lblSize->setBuddy(m_cmbFont[1]);
    m_cmbFont[0]->setAccessibleName(tr("Default font"));
    m_cmbFont[1]->setAccessibleName(tr("Default font size"));
    m_chkRuler = new QCheckBox(tr("View Ruler"), page);
    m_chkRuler->setObjectName(QStringLiteral("chkRuler"));
    m_chkMaximised = new QCheckBox(tr("Maximise Document Window"), page);
    m_chkMaximised->setObjectName(QStringLiteral("chkMaximised"));
    // For the youngest: big toolbar buttons with captions, larger menus and text.
    m_chkBigButtons = new QCheckBox(tr("Big Buttons and Large Text"), page);
    m_chkBigButtons->setObjectName(QStringLiteral("chkBigButtons"));
    // High contrast for children who see little: the windows' colours.
    auto *lblContrast = new QLabel(tr("Colours:"), page);
    lblContrast->setObjectName(QStringLiteral("lblContrast"));
    m_cmbContrast = new QComboBox(page);
    m_cmbContrast->setObjectName(QStringLiteral("cmbContrast"));
    // Each item carries its Settings::Contrast value as an int, which setUp finds with findData
    // and saveValues reads back.
    m_cmbContrast->addItem(tr("The computer's colours"), int(Settings::Contrast::Usual));
    m_cmbContrast->addItem(tr("High contrast: black on white"), int(Settings::Contrast::BlackOnWhite));
    m_cmbContrast->addItem(tr("High contrast: yellow on black"), int(Settings::Contrast::YellowOnBlack));
    lblContrast->setBuddy(m_cmbContrast);

    auto *grid = new QGridLayout(page);
    grid->addWidget(lblFont, 0, 0);
    grid->addWidget(m_cmbFont[0], 0, 1);
    grid->addWidget(lblSize, 0, 2);
    grid->addWidget(m_cmbFont[1], 0, 3);
    grid->addWidget(m_chkRuler, 1, 1, 1, 3);
    grid->addWidget(m_chkMaximised, 2, 1, 1, 3);
    grid->addWidget(m_chkBigButtons, 3, 1, 1, 3);
    grid->addWidget(lblContrast, 4, 0);
    grid->addWidget(m_cmbContrast, 4, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *OptionsDialog::buildFileLocationsPage()
{
    auto *page = new QWidget;
    m_lstFileLocations = new QListWidget(page);
    m_lstFileLocations->setObjectName(QStringLiteral("lstFileLocations"));
    m_lstFileLocations->setAccessibleName(tr("File locations"));
    // The list owns the delegate, which draws each row's caption and path in aligned columns.
    m_lstFileLocations->setItemDelegate(new LocationListDelegate(m_lstFileLocations));
    m_lstFileLocations->setFixedWidth(ListWidth);
    m_lstFileLocations->setSelectionMode(QAbstractItemView::SingleSelection);
    // Selection decides whether Modify is enabled; a double-click opens the same editor as the
    // button.
    connect(m_lstFileLocations, &QListWidget::itemSelectionChanged, this, &OptionsDialog::updateModifyButton);
    connect(m_lstFileLocations, &QListWidget::itemDoubleClicked, this, &OptionsDialog::modifyFileLocation);

    m_cmdModify = new QPushButton(tr("&Modify..."), page);
    m_cmdModify->setObjectName(QStringLiteral("cmdModify"));
    // Stays disabled until a row is selected that the school has not locked.
    m_cmdModify->setEnabled(false);
    connect(m_cmdModify, &QPushButton::clicked, this, &OptionsDialog::modifyFileLocation);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_lstFileLocations);
    layout->addWidget(m_cmdModify, 0, Qt::AlignRight);
    return page;
}

QWidget *OptionsDialog::buildSpellingPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < SpellingBoxes; ++i) {
        m_chkSpelling[i] = new QCheckBox(tr(SpellingBoxTable[i].caption), page);
        m_chkSpelling[i]->setObjectName(indexed("chkSpelling", i));
        // Index i goes to row i / 2, column i % 2, so the seven boxes fill rows 0 to 3, with auto
        // correct alone at row 3, column 0.
        grid->addWidget(m_chkSpelling[i], i / 2, i % 2);
    }
    m_lblSpellingMissing = new QLabel(
        tr("The spelling checker is not installed, so its options cannot be changed."), page);
    m_lblSpellingMissing->setObjectName(QStringLiteral("lblSpellingMissing"));
    m_lblSpellingMissing->setWordWrap(true);
    m_lblSpellingMissing->hide();
    // Row 4, just below the box rows; setUp shows it only when no engine can be loaded.
    grid->addWidget(m_lblSpellingMissing, 4, 0, 1, 2);

    auto *lblDicts = new QLabel(tr("Main Dictionary:"), page);
    lblDicts->setObjectName(QStringLiteral("lblDicts"));
    m_cmbDicts = new QComboBox(page);
    m_cmbDicts->setObjectName(QStringLiteral("cmbDicts"));
    // Always disabled: it only shows the dictionary that goes with the chosen language, which
    // showDictionary refills.
    m_cmbDicts->setEnabled(false);
    lblDicts->setBuddy(m_cmbDicts);
    grid->addWidget(lblDicts, 5, 0);
    grid->addWidget(m_cmbDicts, 5, 1);

    // The language of the windows and of new stories; each language is
    // listed in its own words, so a teacher finds hers whatever is shown now.
    auto *lblLanguage = new QLabel(tr("&Language:"), page);
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    m_cmbLanguage = new QComboBox(page);
    m_cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    // Its data is an empty code; setUp falls back to this item when the stored language is not in
    // the list.
    m_cmbLanguage->addItem(tr("The computer's language"), QString());
    for (const Language &language : Languages::all())
        m_cmbLanguage->addItem(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
    lblLanguage->setBuddy(m_cmbLanguage);
    // Changing the language refills the dictionary box at once.
    connect(m_cmbLanguage, &QComboBox::currentIndexChanged, this, &OptionsDialog::showDictionary);
    grid->addWidget(lblLanguage, 6, 0);
    grid->addWidget(m_cmbLanguage, 6, 1);
    // The program's own help for young writers, beside the engine's options.
    m_chkConfusions = new QCheckBox(tr("Check words in the wrong place (there, their, they're...)"), page);
    m_chkConfusions->setObjectName(QStringLiteral("chkConfusions"));
    grid->addWidget(m_chkConfusions, 7, 0, 1, 2);
    auto *lblSlips = new QLabel(tr("Speak as You Type says a misspelt word:"), page);
    lblSlips->setObjectName(QStringLiteral("lblSlips"));
    m_cmbSlips = new QComboBox(page);
    m_cmbSlips->setObjectName(QStringLiteral("cmbSlips"));
    m_cmbSlips->addItem(tr("letter by letter"), int(Settings::SlipSpeech::Letters));
    m_cmbSlips->addItem(tr("after a short sound"), int(Settings::SlipSpeech::Sound));
    lblSlips->setBuddy(m_cmbSlips);
    grid->addWidget(lblSlips, 8, 0);
    grid->addWidget(m_cmbSlips, 8, 1);
    grid->setRowStretch(9, 1);
    return page;
}

QWidget *OptionsDialog::buildPasswordPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    static const char *const captions[2] = {QT_TR_NOOP("Enter New Password:"), QT_TR_NOOP("Confirm New Password:")};
    for (int i = 0; i < 2; ++i) {
        m_lblPassword[i] = new QLabel(tr(captions[i]), page);
        m_lblPassword[i]->setObjectName(indexed("lblPassword", i));
        // Both rows stay disabled until Change Password is clicked; validateNewPassword reads a
        // disabled first box as no change.
        m_lblPassword[i]->setEnabled(false);
        m_txtPassword[i] = new PasswordBox(page);
        m_txtPassword[i]->setObjectName(indexed("txtPassword", i));
        m_txtPassword[i]->setEnabled(false);
        m_lblPassword[i]->setBuddy(m_txtPassword[i]);
        grid->addWidget(m_lblPassword[i], i, 0, Qt::AlignRight);
        grid->addWidget(m_txtPassword[i], i, 1);
    }
    m_lblPassword[2] = new QLabel(page);
    m_lblPassword[2]->setObjectName(QStringLiteral("lblPassword(2)"));
    m_lblPassword[2]->setWordWrap(true);
    auto *rules = new QLabel(tr("A password has 6 to 12 letters from A to Z: no digits, spaces or other "
                                            "signs. Capital and small letters count the same."),
                             page);
    rules->setObjectName(QStringLiteral("lblPasswordRules"));
    rules->setWordWrap(true);
    m_lblRefused = new QLabel(page);
    m_lblRefused->setObjectName(QStringLiteral("lblRefused"));
    m_lblRefused->setWordWrap(true);
    PasswordBox::showNoticesOn(m_lblRefused, {m_txtPassword[0], m_txtPassword[1]});
    m_cmdChangePassword = new QPushButton(tr("&Change Password"), page);
    m_cmdChangePassword->setObjectName(QStringLiteral("cmdChangePassword"));
    connect(m_cmdChangePassword, &QPushButton::clicked, this, &OptionsDialog::changePassword);
    grid->addWidget(m_lblRefused, 2, 1);
    grid->addWidget(m_lblPassword[2], 3, 0, 1, 2);
    grid->addWidget(rules, 4, 0, 1, 2);
    grid->addWidget(m_cmdChangePassword, 5, 1, Qt::AlignRight);
    grid->setRowStretch(6, 1);
    return page;
}

// Fills every control from the stored values. The font lists are cleared first so that a second
// run does not add their items twice.
void OptionsDialog::setUp()
{
    // One entry a family a child can read, without the foundry tags Qt
    // adds where several foundries make it; as Font Style lists them.
    const QStringList families = FontNames::families();
    m_cmbFont[0]->clear();
    m_cmbFont[1]->clear();
    m_cmbFont[0]->addItems(families);
    // Sizes 8pt to 24pt in steps of two: nine items, 8, 10 and so on up to 24.
    for (int size = 8; size <= 24; size += 2)
        m_cmbFont[1]->addItem(QStringLiteral("%1pt").arg(size));

    m_chkRuler->setChecked(m_settings.viewRuler());
    m_chkMaximised->setChecked(m_settings.docMaximised());
    m_chkBigButtons->setChecked(m_settings.bigButtons());
    m_chkConfusions->setChecked(m_settings.wordConfusions());
    // findData gives -1 for a stored value missing from the list, which leaves the box with no
    // item selected.
    m_cmbSlips->setCurrentIndex(m_cmbSlips->findData(int(m_settings.slipSpeech())));
    m_cmbContrast->setCurrentIndex(m_cmbContrast->findData(int(m_settings.contrast())));

    // The stored values show even when they are not in the lists.
    const auto showText = [](QComboBox *box, const QString &text) {
        // findText gives -1 for an unlisted text; setEditText still shows it in the editable box,
        // so a stored size of 13 shows as 13pt though the list holds only even sizes.
        box->setCurrentIndex(box->findText(text));
        box->setEditText(text);
    };
    showText(m_cmbFont[0], m_settings.defaultFont());
    showText(m_cmbFont[1], QStringLiteral("%1pt").arg(m_settings.defaultFontSize()));

    m_locationPaths.clear();
    // Copies each file-location row into m_locationPaths, which the dialog edits in place of the
    // settings until OK.
    for (int row = 0; row < FileLocationCount; ++row)
        m_locationPaths.append(m_settings.location(FileLocationRow(row)));

    m_lblPassword[2]->setText(tr("To change your password click on the Change Password button."));

    fillFileLocations();

    // Without the engine its options read as off and cannot be changed.
    const SpellEngine::Calls *engine = SpellEngine::load();
    if (engine) {
        SpellEngine::useSettingsKey(*engine, PenwhirlKey);
        // Each option call below takes this session id.
        const int16_t sid = engine->SSCE_GetSid();
        for (int i = 0; i < AutoCorrectBox; ++i)
            m_chkSpelling[i]->setChecked(engine->SSCE_GetOption(sid, SpellingBoxTable[i].option) == 1);
        m_chkSpelling[AutoCorrectBox]->setChecked(engine->SSCE_GetAutoCorrect() != 0);
    } else {
        // Each box, auto correct included, is unchecked and disabled; saveSpellingOptions writes
        // nothing when load gives no engine.
        for (QCheckBox *box : m_chkSpelling) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        m_lblSpellingMissing->show();
    }

    const int language = m_cmbLanguage->findData(m_settings.language());
    // A stored language missing from the list falls back to the first item, the computer's
    // language.
    m_cmbLanguage->setCurrentIndex(language < 0 ? 0 : language);
    // Called directly because currentIndexChanged fires only when the index actually changes,
    // which may not happen during setUp.
    showDictionary();
    showLocks();
}

void OptionsDialog::showLocks()
{
    // Each control that shows one value of the settings; a value the school
    // locked shows as set and cannot be changed here.
    const std::pair<QWidget *, Settings::Value> controls[] = {
        {m_cmbFont[0], Settings::Value::DefaultFont},   {m_cmbFont[1], Settings::Value::FontSize},
        {m_chkRuler, Settings::Value::ViewRuler},       {m_chkMaximised, Settings::Value::DocMaximised},
        {m_chkBigButtons, Settings::Value::BigButtons}, {m_cmbLanguage, Settings::Value::Language},
    };
    // A locked control is disabled and gets the locked text as its tooltip; an unlocked one gets
    // an empty tooltip, clearing any earlier one. File-location rows are checked separately in
    // locationLocked.
    for (const auto &[control, value] : controls) {
        const bool locked = m_settings.isLocked(value);
        control->setEnabled(!locked);
        control->setToolTip(locked ? Settings::lockedText() : QString());
    }
    m_lblLocksUnreadable->setVisible(m_settings.locksUnreadable());
}

bool OptionsDialog::locationLocked(int row) const
{
    // Out-of-range rows, including -1 for no selection, count as not locked.
    return row >= 0 && row < FileLocationCount && m_settings.isLocked(Settings::locationValue(FileLocationRow(row)));
}

void OptionsDialog::showDictionary()
{
    // The dictionary goes with the language: stories are checked in theirs.
    static const char *const Dictionaries[] = {
        QT_TR_NOOP("English (British)"), QT_TR_NOOP("Welsh"), QT_TR_NOOP("Spanish"), QT_TR_NOOP("French")};
    // The current item's data is the language code, empty for the computer's language.
    const QString code = m_cmbLanguage->currentData().toString();
    const Language &language = Translations::chosen(code);
    const qsizetype index = Languages::indexOf(language);
    m_cmbDicts->clear();
    // The name is picked by the language's position in Languages::all; a position of -1 or beyond
    // the four names falls back to the first, English (British).
    m_cmbDicts->addItem(tr(Dictionaries[index >= 0 && index < 4 ? index : 0]));
    m_cmbDicts->setCurrentIndex(0);
}

void OptionsDialog::fillFileLocations()
{
    m_lstFileLocations->clear();
    const QFontMetrics metrics(m_lstFileLocations->font());
    // Width left for the path: list width less both frame edges, the tab stop where the path
    // column begins and ListPadding; a 1-pixel frame and a 140-pixel tab stop leave 460 - 2 - 140
    // - 16 = 302 pixels.
    const int width = ListWidth - 2 * m_lstFileLocations->frameWidth() - LocationListDelegate::tabStop(metrics)
        - ListPadding;
    // Bounded by both counts, so a short m_locationPaths is never read past its end.
    for (int row = 0; row < FileLocationCount && row < m_locationPaths.size(); ++row) {
        auto *item = new QListWidgetItem(fileLocationCaption(FileLocationRow(row)) + QLatin1Char('\t')
                                         + compactPath(m_lstFileLocations, m_locationPaths.at(row), width));
        item->setToolTip(m_locationPaths.at(row));
        // A locked row's tooltip keeps the full path and adds the locked text on a second line.
        if (locationLocked(row))
            item->setToolTip(m_locationPaths.at(row) + QLatin1Char('\n') + Settings::lockedText());
        m_lstFileLocations->insertItem(row, item);
    }
    // Rebuilding drops the selection, so Modify is disabled again until a row is chosen.
    m_lstFileLocations->clearSelection();
    updateModifyButton();
}

int OptionsDialog::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_lstFileLocations->selectedItems();
    // -1 means no row is selected; single selection allows at most one.
    return selected.isEmpty() ? -1 : m_lstFileLocations->row(selected.constFirst());
}

void OptionsDialog::updateModifyButton()
{
    const int row = selectedRow();
    m_cmdModify->setEnabled(row != -1 && !locationLocked(row));
    // With no selection, locationLocked(-1) is false and the tooltip is cleared.
    m_cmdModify->setToolTip(locationLocked(row) ? Settings::lockedText() : QString());
}

QString OptionsDialog::defaultPath() const
{
    // The selected row's path, or an empty string when no row is selected.
    const int row = selectedRow();
    return row < 0 || row >= m_locationPaths.size() ? QString() : m_locationPaths.at(row);
}

void OptionsDialog::setDefaultPath(const QString &path)
{
    const int row = selectedRow();
    // Ignored when no row is selected; otherwise the list is rebuilt to show the new path.
    if (row < 0 || row >= m_locationPaths.size())
        return;
    m_locationPaths[row] = path;
    fillFileLocations();
}

void OptionsDialog::modifyFileLocation()
{
    // A locked or missing row opens no editor, even when reached by a double-click.
    const int row = selectedRow();
    if (row < 0 || row >= m_locationPaths.size() || locationLocked(row))
        return;
    const QString current = m_locationPaths.at(row);

    if (row != DefaultWordBankRow) {
        // Only the two save rows need a writable folder; the others also accept a readable,
        // read-only one.
        const bool savedInto = row == SaveDocumentRow || row == SaveWordBankRow;
        auto *browser = new FolderBrowserDialog(current, savedInto ? FolderBrowserDialog::Use::SaveTo : FolderBrowserDialog::Use::OpenFrom, this);
        // open() returns at once, and the browser deletes itself when it closes.
        browser->setAttribute(Qt::WA_DeleteOnClose);
        // The row is remembered: the list may be rebuilt before the answer comes.
        connect(browser, &QDialog::accepted, this, [this, browser, row] {
            // Written only on accept, so cancelling leaves the row as it was; an empty chosen path
            // stands for the documents folder.
            m_locationPaths[row] = browser->chosenPath();
            fillFileLocations();
        });
        browser->open();
        return;
    }

    const QFileInfo file(current);
    const bool exists = file.isFile();
    // The filter keeps the current file's extension: words.txt gives *.txt, while a missing file
    // or one with no extension gives *.*.
    const QString pattern = exists && !file.suffix().isEmpty()
        ? QStringLiteral("*.") + file.suffix()
        : QStringLiteral("*.*");
    constexpr qint64 flags = CommonDialog::OFN_OVERWRITEPROMPT | CommonDialog::OFN_HIDEREADONLY
        | CommonDialog::OFN_PATHMUSTEXIST | CommonDialog::OFN_FILEMUSTEXIST | CommonDialog::OFN_EXPLORER
        | CommonDialog::OFN_LONGNAMES;
    // The same pattern fills both halves of the description|pattern filter, and the dialog starts
    // at the current file only when that file exists.
    m_dialog.prepareFile(fileLocationCaption(FileLocationRow(row)), pattern + QLatin1Char('|') + pattern, flags,
                         exists ? current : QString(), QString(), this);
    m_dialog.cancelError = false;
    // A cancelled dialog leaves the row as it was.
    if (m_dialog.showOpen()) {
        m_locationPaths[row] = m_dialog.fileName;
        fillFileLocations();
    }
}

void OptionsDialog::changeEvent(QEvent *event)
{
    // Modify is checked again each time the dialog becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateModifyButton(); // Form_Activate
    QDialog::changeEvent(event);
}

void OptionsDialog::changePassword()
{
    // Enabling the boxes is what makes validateNewPassword check a new password at all.
    for (int i = 0; i < 2; ++i) {
        m_lblPassword[i]->setEnabled(true);
        m_txtPassword[i]->setEnabled(true);
    }
    m_lblPassword[2]->setText(tr("Enter your new password in the two fields below.\n"
                                             "If you leave the fields blank then the default password will be used."));
    m_txtPassword[0]->setFocus();
}

void OptionsDialog::showPage(int page)
{
    // Only once the boxes are enabled; before Change Password the page keeps its normal focus.
    if (page == PasswordPage && m_txtPassword[0]->isEnabled()) {
        m_txtPassword[0]->setFocus();
        m_txtPassword[0]->selectAll();
    }
}

// Checks run in order: refused characters, too short, mismatch, both empty, then storing. Typing
// abc in both boxes gives length 3, under six with the confirmation filled in, so TypeAgain.
OptionsDialog::NewPassword OptionsDialog::validateNewPassword()
{
    if (!m_txtPassword[0]->isEnabled())
        return NewPassword::Unchanged;
    const QString first = m_txtPassword[0]->text();
    const QString second = m_txtPassword[1]->text();
    const qsizetype length = first.size();
    // Characters were left out: what is left is not what the teacher meant,
    // least of all an empty box meaning the default password.
    if (length < MinimumNewPassword
        && (m_txtPassword[0]->hadRefused() || (length == 0 && m_txtPassword[1]->hadRefused()))) {
        tellOptions(tr("A password can have only the letters A to Z, and it needs at least six of "
                                   "them.\nDigits, spaces and other signs were left out. Please type the "
                                   "password again."));
        return NewPassword::TypeAgain;
    }
    // A short first password with an empty confirmation passes this check and is caught below as a
    // mismatch, so only the confirmation is asked for again.
    if (length > 0 && length < MinimumNewPassword && !second.isEmpty()) {
        tellOptions(tr("The password must be at least six characters long."));
        return NewPassword::TypeAgain;
    }
    // Compared as the password is: capital and small letters are the same.
    // Only both boxes left empty mean the default password; one empty box is
    // a password typed once, not confirmed.
    if (first.compare(second, Qt::CaseInsensitive) != 0) {
        // ConfirmAgain keeps the first box; confirm clears only the second.
        tellOptions(tr("The passwords do not match.\nPlease enter the password again."));
        return NewPassword::ConfirmAgain;
    }
    // Reached with length 0 only when both boxes are empty, because the compare above passed;
    // answering No returns Kept and stores nothing.
    if (length == 0
        && msgBox(tr("Both boxes are empty, so the options will open again with the default password, "
                     "which anyone who reads Penwhirl's README (%1) knows.\nDo you want to use the default password?")
                         .arg(readmeFile()),
                  Msg::YesNo | Msg::Question, caption())
            != Msg::Yes)
        return NewPassword::Kept;
    // A store failure returns TypeAgain, so confirm clears both boxes.
    if (!TeacherPassword::store(first)) {
        tellOptions(tr("The new password could not be saved, so the old password still applies.\n"
                                   "The administrator can let teachers change the password: see "
                                   "\"Letting teachers change the options password\" in Penwhirl's README, "
                                   "%1.").arg(readmeFile()));
        return NewPassword::TypeAgain;
    }
    // Only the default password gets a message; a typed one is stored silently.
    if (length == 0)
        tellOptions(tr("The default password has been set."), Msg::Information);
    return NewPassword::Stored;
}

// Checks run in page order and stop at the first failure, which shows its page and puts focus on
// the control concerned.
bool OptionsDialog::valuesFitStore()
{
    if (!fitsStore(m_cmbFont[0]->currentText())) {
        m_tabOptions->setCurrentIndex(AppearancePage);
        tellOptions(tr("The font name is too long to be saved.\nPlease choose a font from the list."));
        m_cmbFont[0]->setFocus();
        return false;
    }
    const QString sizeText = m_cmbFont[1]->currentText();
    // Whatever fontSizeFromText makes of the text must lie between 1 and 1638; a result of 2000 or
    // 0 is refused, as is a text too long to store.
    const int size = fontSizeFromText(sizeText);
    if (!fitsStore(sizeText) || size < MinFontSize || size > MaxFontSize) {
        m_tabOptions->setCurrentIndex(AppearancePage);
        tellOptions(tr("The font size must be a number of points from %1 to %2, such as 12pt.")
                        .arg(MinFontSize)
                        .arg(MaxFontSize));
        m_cmbFont[1]->setFocus();
        return false;
    }
    // Every path in the list is checked; the failing row is selected so the teacher sees which
    // one.
    for (int row = 0; row < m_locationPaths.size(); ++row) {
        if (!fitsStore(m_locationPaths.at(row))) {
            m_tabOptions->setCurrentIndex(FileLocationsPage);
            m_lstFileLocations->setCurrentRow(row);
            tellOptions(tr("The location of \"%1\" is too long to be saved.\n"
                                       "Please choose a folder with a shorter path.")
                            .arg(fileLocationCaption(FileLocationRow(row))));
            return false;
        }
    }
    return true;
}

bool OptionsDialog::saveValues()
{
    // The family passes through plainFontFamily before it is stored, while the size is stored as
    // the text shown, such as 12pt.
    m_settings.setDefaultFont(plainFontFamily(m_cmbFont[0]->currentText()));
    m_settings.setDefaultFontSize(m_cmbFont[1]->currentText());
    m_settings.setViewRuler(m_chkRuler->isChecked());
    m_settings.setDocMaximised(m_chkMaximised->isChecked());
    m_settings.setBigButtons(m_chkBigButtons->isChecked());
    // Stored only once the teacher changes them: a user who never did keeps
    // the defaults, and her settings file stays as it was.
    if (m_chkConfusions->isChecked() != m_settings.wordConfusions())
        m_settings.setWordConfusions(m_chkConfusions->isChecked());
    const auto slips = Settings::SlipSpeech(m_cmbSlips->currentData().toInt());
    if (slips != m_settings.slipSpeech())
        m_settings.setSlipSpeech(slips);
    // Likewise the colours: a school's preset stays the school's until a
    // teacher chooses other colours here.
    const auto contrast = Settings::Contrast(m_cmbContrast->currentData().toInt());
    if (contrast != m_settings.contrast())
        m_settings.setContrast(contrast);
    // File locations are always written, unlike the values above that are stored only when they
    // change.
    for (int row = 0; row < FileLocationCount && row < m_locationPaths.size(); ++row)
        m_settings.setLocation(FileLocationRow(row), m_locationPaths.at(row));
    // Stored only once chosen, so that the settings of a teacher who never
    // chose one stay as they were.
    const QString language = m_cmbLanguage->currentData().toString();
    const bool newLanguage = language != m_settings.language();
    if (newLanguage)
        m_settings.setLanguage(language);
    // Everything set above is written here; a new language is announced only after a successful
    // save.
    if (m_settings.save()) {
        if (newLanguage) {
            // The windows are made in their language as the program starts.
            tellOptions(tr("Penwhirl will use %1 the next time it starts.")
                            .arg(QString::fromUtf8(Translations::chosen(language).nativeName)),
                        Msg::Information);
        }
        return true;
    }

    // Tell the user rather than pretend the options were saved.
    m_settings.revert();
    // revert runs before the message, and false keeps the dialog open so nothing later in confirm
    // runs.
    tellOptions(tr("Your options could not be saved, so the ones saved before still apply.\n"
                               "Please ask the administrator to check that your settings file can be "
                               "written."));
    return false;
}

// Writes the spelling page back to the engine; without an engine nothing is written.
void OptionsDialog::saveSpellingOptions()
{
    const SpellEngine::Calls *engine = SpellEngine::load();
    if (!engine)
        return;
    SpellEngine::useSettingsKey(*engine, PenwhirlKey);
    const int16_t sid = engine->SSCE_GetSid();
    for (int i = 0; i < AutoCorrectBox; ++i)
        engine->SSCE_SetOption(sid, SpellingBoxTable[i].option, m_chkSpelling[i]->isChecked() ? 1 : 0);
    engine->SSCE_SetAutoCorrect(m_chkSpelling[AutoCorrectBox]->isChecked() ? 1 : 0);
    // These options are switched on at every save, whatever the engine held before.
    for (SpellEngine::Option option : AlwaysOn)
        engine->SSCE_SetOption(sid, option, 1);
}

// valuesFitStore runs first, so a value too long to store stops confirm before any new password is
// stored.
void OptionsDialog::confirm()
{
    if (!valuesFitStore())
        return;
    switch (validateNewPassword()) {
    case NewPassword::Unchanged:
    case NewPassword::Stored:
        break;
    case NewPassword::TypeAgain:
        // TypeAgain resets both boxes and starts again from the first.
        m_txtPassword[0]->reset();
        m_txtPassword[1]->reset();
        m_tabOptions->setCurrentIndex(PasswordPage);
        m_txtPassword[0]->setFocus();
        return;
    case NewPassword::ConfirmAgain:
        // What she typed first stays; the confirmation is typed again (the
        // password itself first, when that box is the empty one).
        m_txtPassword[1]->reset();
        m_tabOptions->setCurrentIndex(PasswordPage);
        m_txtPassword[m_txtPassword[0]->text().isEmpty() ? 0 : 1]->setFocus();
        return;
    // The teacher turned down the default password; she stays on the Password page to type one.
    case NewPassword::Kept:
        m_tabOptions->setCurrentIndex(PasswordPage);
        m_txtPassword[0]->setFocus();
        return;
    }
    // A failed save keeps the dialog open; the spelling options are then not written and
    // optionsSaved is not emitted.
    if (!saveValues())
        return;
    saveSpellingOptions();
    emit optionsSaved();
    accept();
}

void OptionsDialog::cancel()
{
    // Cancel writes nothing itself: the edits live only in the controls and m_locationPaths.
    reject();
}
