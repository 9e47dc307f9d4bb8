/*
 * Sends the engine's message boxes, file choosers, speech and settings gate to whatever the
 * program handed over, falling back to plain Qt dialogs when it handed over nothing. Each hook is
 * held in a file-wide pointer that stays null until the matching setter is called. Each call
 * checks its pointer at the moment it runs, so hooks set later take effect at once.
 */
#include "platform/spellengine/engine/host.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace Ssce::Host {

namespace {
const SpellEngine::HostCalls *g_calls = nullptr;
SpellEngine::OptionsGateFn g_gate = nullptr;
SpellEngine::SpeakFn g_speak = nullptr;
} // namespace

void set(const SpellEngine::HostCalls *calls) { g_calls = calls; }
void setOptionsGate(SpellEngine::OptionsGateFn gate) { g_gate = gate; }
void setSpeaker(SpellEngine::SpeakFn speak) { g_speak = speak; }
bool canSpeak() { return g_speak != nullptr; }

bool mayChangeSettings(QWidget *parent)
{
    // With no gate installed, changes are allowed; otherwise the gate's nonzero answer allows
    // them.
    return !g_gate || g_gate(parent) != 0;
}

bool speak(const QString &text)
{
    if (!g_speak || text.trimmed().isEmpty())
        return false;
    g_speak(text.toUtf8().constData());
    return true;
}

int message(const QString &text, int style, const QString &title)
{
    if (g_calls && g_calls->messageBox)
        return g_calls->messageBox(text.toUtf8().constData(), style, title.toUtf8().constData());
    // The icon sits in bits 4 to 7 of the style: 49 (48 plus 1) gives a warning box. Any other
    // icon value shows an information box, and the Qt box always answers 1.
    const int icon = style & 0xf0;
    QMessageBox box(icon == 16 ? QMessageBox::Critical : icon == 32 ? QMessageBox::Question
                    : icon == 48 ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    return 1;
}

QString chooseFile(bool save, const QString &title, const QString &filter)
{
    if (g_calls && g_calls->chooseFile) {
        // The program writes the path into this buffer and returns its length; 0, a negative
        // value, or a length that fills the whole 4096 bytes is taken as no file.
        QByteArray buffer(4096, '\0');
        const int n = g_calls->chooseFile(save ? 1 : 0, title.toUtf8().constData(), filter.toUtf8().constData(),
                                          buffer.data(), int(buffer.size()));
        return n > 0 && n < buffer.size() ? QString::fromUtf8(buffer.constData(), n) : QString();
    }
    // "description|pattern|..." to Qt's "description (pattern)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Pairs are taken two at a time, so a trailing description with no pattern is dropped: "Word
    // lists|*.txt;*.lst" becomes "Word lists (*.txt *.lst)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    const QString qtFilter = filters.join(QStringLiteral(";;"));
    return save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), qtFilter)
                : QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), qtFilter);
}

} // namespace Ssce::Host
