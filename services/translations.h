#pragma once
// The language of the program's windows: the program's own translation and
// Qt's (the buttons and file dialogs it draws), installed for the whole
// program. English needs none.
#include "platform/text/languages.h"

#include <QObject>
#include <QString>

class QTranslator;

class Translations : public QObject
{
    Q_OBJECT
public:
    explicit Translations(QObject *parent = nullptr);
    ~Translations() override;

    // The language a teacher chose (a code, as stored) or, with none, the
    // first of the computer's languages that Penwhirl has.
    static const Language &chosen(const QString &setting, const QLocale &system = QLocale::system());

    // Puts the language's texts in place of any installed before; false when
    // the program's own translation for it is missing (English stays).
    bool install(const Language &language);
    const Language &installed() const { return *m_installed; }

private:
    void removeAll();

    QList<QTranslator *> m_translators;
    const Language *m_installed;
};
