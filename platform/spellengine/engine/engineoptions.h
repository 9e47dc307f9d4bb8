#pragma once
// The engine's options, kept in the settings store under the key the caller
// hands over (SSCE_SetRegTreeName). Read again whenever the key changes.
#include <QString>
#include <cstdint>

namespace Ssce {

// The key used until a caller names one.
inline const QString DefaultTreeName = QStringLiteral("Software\\Penwhirl\\Spelling Engine");

// How hard the suggester works.
enum class SuggestionDepth { Fast = 0, Moderate = 1, Thorough = 2 };

class EngineOptions
{
public:
    static EngineOptions &instance();

    QString treeName() const { return m_treeName; }
    void setTreeName(const QString &key);

    uint32_t bits() const { return m_bits; }
    bool has(uint32_t option) const { return (m_bits & option) != 0; }
    // Known option ids only; others are refused (returns false).
    bool set(uint32_t option, bool on);

    bool autoCorrect() const { return m_autoCorrect; }
    void setAutoCorrect(bool on);

    SuggestionDepth depth() const { return m_depth; }
    void setDepth(SuggestionDepth depth);

    // Every option id the engine knows.
    // Whether Check Spelling also flags real words in the wrong place
    // (their/there...): the program's own setting, read afresh each time.
    bool confusionsOn() const;
    static uint32_t knownBits();
    static uint32_t defaultBits();

private:
    EngineOptions();
    void read();
    void write() const;

    QString m_treeName = DefaultTreeName;
    uint32_t m_bits = 0;
    bool m_autoCorrect = false;
    SuggestionDepth m_depth = SuggestionDepth::Thorough;
};

} // namespace Ssce
