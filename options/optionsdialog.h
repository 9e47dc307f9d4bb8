#pragma once
// The options dialog: defaults for new documents, the file locations, the
// spelling options and the password. Modeless; nothing is stored before OK,
// which saves every value through the settings (whose changed() tells the
// windows) and sets the spelling engine's options.
#include <QDialog>
#include <QStringList>

class CommonDialog;
class PasswordBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class Settings;

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    enum Page { AppearancePage = 0, FileLocationsPage, SpellingPage, PasswordPage };
    static constexpr int SpellingBoxes = 7;

    OptionsDialog(QWidget *frame, CommonDialog &dialog, Settings &settings);

    static QString caption() { return tr("Options"); }

    // The path of the selected row of the file locations (empty when none is
    // selected); setting it changes that row and rebuilds the list.
    QString defaultPath() const;
    void setDefaultPath(const QString &path);

    // The dialog's working copy of the six paths.
    const QStringList &locationPaths() const { return m_locationPaths; }

    void confirm();
    void cancel();
    void changePassword();
    void modifyFileLocation();
    void showDictionary();

signals:
    // OK stored the options (and the settings told the windows).
    void optionsSaved();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildAppearancePage();
    QWidget *buildFileLocationsPage();
    QWidget *buildSpellingPage();
    QWidget *buildPasswordPage();

    void setUp();
    void fillFileLocations();
    void updateModifyButton();
    void showLocks();
    bool locationLocked(int row) const;
    int selectedRow() const;
    void showPage(int page);
    // What became of the Password page when OK was pressed.
    enum class NewPassword {
        Unchanged,    // Change Password was not pressed
        Stored,       // the new password, or the default one, is stored
        TypeAgain,    // refused or not saved: both boxes are to be typed again
        ConfirmAgain, // the boxes differ: the first stays, the second is typed again
        Kept,         // the teacher chose not to go back to the default password
    };
    NewPassword validateNewPassword();
    bool valuesFitStore();
    bool saveValues();
    void saveSpellingOptions();

    CommonDialog &m_dialog;
    Settings &m_settings;
    QStringList m_locationPaths;

    QTabWidget *m_tabOptions = nullptr;
    QComboBox *m_cmbFont[2] = {};
    QCheckBox *m_chkRuler = nullptr;
    QCheckBox *m_chkMaximised = nullptr;
    QCheckBox *m_chkBigButtons = nullptr;
    // For young writers: real words in the wrong place, and how a slip is heard.
    QCheckBox *m_chkConfusions = nullptr;
    QComboBox *m_cmbSlips = nullptr;
    QComboBox *m_cmbContrast = nullptr;
    QListWidget *m_lstFileLocations = nullptr;
    QPushButton *m_cmdModify = nullptr;
    QCheckBox *m_chkSpelling[SpellingBoxes] = {};
    QLabel *m_lblSpellingMissing = nullptr;
    QLabel *m_lblLocksUnreadable = nullptr;
    QComboBox *m_cmbDicts = nullptr;
    QComboBox *m_cmbLanguage = nullptr;
    QLabel *m_lblPassword[3] = {};
    QLabel *m_lblRefused = nullptr; // what the password boxes left out
    PasswordBox *m_txtPassword[2] = {};
    QPushButton *m_cmdChangePassword = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
