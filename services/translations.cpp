/*
 * Installs the program's own translation and Qt's for one language at a time. It keeps the
 * translators it installed, so the next install() or the destructor can remove them from
 * QCoreApplication and delete them. m_installed records the language in effect.
 */
#include "services/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The program's translations are compiled in; Qt's come with Qt, except
// where Qt has none (Welsh), which the program carries too.
const QString OwnFolder = QStringLiteral(":/i18n");
} // namespace

Translations::Translations(QObject *parent)
    : QObject(parent)
    , m_installed(&Languages::english())
{
}

Translations::~Translations() { removeAll(); }

const Language &Translations::chosen(const QString &setting, const QLocale &system)
{
    // The stored code is trimmed before lookup; an empty or unknown code falls back to the system
    // locale's language.
    if (const Language *language = Languages::byCode(setting.trimmed()))
        return *language;
    return Languages::forLocale(system);
}

bool Translations::install(const Language &language)
{
    removeAll();
    // Reset before loading, so a failed install leaves installed() reporting English.
    m_installed = &Languages::english();
    const QString code = QString::fromLatin1(language.code);
    // English has a translation too: its plural forms.
    auto *own = new QTranslator(this);
    if (!own->load(QStringLiteral("penwhirl_") + code, OwnFolder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    m_translators.append(own);
    if (&language == &Languages::english())
        return true;
    auto *qt = new QTranslator(this);
    // Qt's installed translations are tried before the program's folder; a language with neither
    // is still installed, without Qt's texts.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qt->load(QStringLiteral("qtbase_") + code, OwnFolder)) {
        QCoreApplication::installTranslator(qt);
        m_translators.append(qt);
    } else {
        delete qt;
    }
    m_installed = &language;
    return true;
}

void Translations::removeAll()
{
    for (QTranslator *translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}
