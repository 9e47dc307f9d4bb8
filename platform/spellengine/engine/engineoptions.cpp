/*
 * Keeps the engine's option bits, auto-correct switch and suggestion depth in one shared object,
 * read from the settings store under the current tree name and written back there. Construction
 * reads the values at first use with the default tree name, and a new tree name rereads them. Each
 * setter writes only when its value really changes, and that write stores all three values
 * together. The confusions setting is read from the store on every call rather than kept.
 */
#include "platform/spellengine/engine/engineoptions.h"

#include "platform/registry/registry.h"
#include "platform/spellengine/spellengine.h"

namespace Ssce {

namespace {
// Value names under the tree key; write() stores the bits and depth as decimal text and
// auto-correct as "yes"/"no".
const QString OptionsValue = QStringLiteral("Spelling Options");
const QString AutoCorrectValue = QStringLiteral("Spelling Auto Correct");
const QString DepthValue = QStringLiteral("Spelling Suggestions");
const QString ConfusionsValue = QStringLiteral("Spelling Confusions");
} // namespace

EngineOptions &EngineOptions::instance()
{
    static EngineOptions options;
    return options;
}

EngineOptions::EngineOptions() { read(); }

uint32_t EngineOptions::knownBits()
{
    using namespace SpellEngine;
    return IgnoreCapitalised | IgnoreMixedCase | IgnoreWithNumbers | IgnoreAllCaps | ReportDoubledWords
        | CaseSensitive | PhoneticSuggestions | TypographicalSuggestions | SplitWordSuggestions
        | IgnoreDomainNames;
}

uint32_t EngineOptions::defaultBits()
{
    using namespace SpellEngine;
    // Case sensitive: children write names and "I" in lower case.
    return IgnoreWithNumbers | IgnoreDomainNames | ReportDoubledWords | CaseSensitive | PhoneticSuggestions
        | TypographicalSuggestions | SplitWordSuggestions;
}

void EngineOptions::setTreeName(const QString &key)
{
    // A blank key or the same key changes nothing, so the values already held are not reread.
    if (key.trimmed().isEmpty() || key == m_treeName)
        return;
    m_treeName = key;
    read();
}

void EngineOptions::read()
{
    const auto user = Registry::HKEY_CURRENT_USER;
    bool ok = false;
    const uint32_t stored = regReadString(OptionsValue, user, m_treeName, QString()).toUInt(&ok);
    // A missing or non-numeric value falls back to the defaults; a stored number keeps only known
    // bits, so stray bits from the store never reach has().
    m_bits = ok ? (stored & knownBits()) : defaultBits();
    m_autoCorrect = regReadString(AutoCorrectValue, user, m_treeName, QStringLiteral("no")).toLower()
        == QLatin1String("yes");
    const int depth = regReadString(DepthValue, user, m_treeName, QStringLiteral("2")).toInt(&ok);
    // Anything outside 0..2, such as "5" or "", gives Thorough, the same as the default "2".
    m_depth = ok && depth >= 0 && depth <= 2 ? SuggestionDepth(depth) : SuggestionDepth::Thorough;
}

bool EngineOptions::confusionsOn() const
{
    return regReadString(ConfusionsValue, Registry::HKEY_CURRENT_USER, m_treeName, QStringLiteral("no")).trimmed().toLower()
        == QLatin1String("yes");
}

void EngineOptions::write() const
{
    const auto user = Registry::HKEY_CURRENT_USER;
    regWriteString(OptionsValue, QString::number(m_bits), user, m_treeName);
    regWriteString(AutoCorrectValue, m_autoCorrect ? QStringLiteral("yes") : QStringLiteral("no"), user,
                   m_treeName);
    regWriteString(DepthValue, QString::number(int(m_depth)), user, m_treeName);
}

bool EngineOptions::set(uint32_t option, bool on)
{
    // Zero, or any bit outside knownBits(), is refused without touching the store.
    if (option == 0 || (option & ~knownBits()) != 0)
        return false;
    // Several known bits may be set or cleared together; writing happens only when the result
    // differs.
    const uint32_t bits = on ? (m_bits | option) : (m_bits & ~option);
    if (bits != m_bits) {
        m_bits = bits;
        write();
    }
    return true;
}

void EngineOptions::setAutoCorrect(bool on)
{
    if (on != m_autoCorrect) {
        m_autoCorrect = on;
        write();
    }
}

void EngineOptions::setDepth(SuggestionDepth depth)
{
    if (depth != m_depth) {
        m_depth = depth;
        write();
    }
}

} // namespace Ssce
