#include "platform/spellengine/engineoptions.h"

#include <QByteArray>

namespace SpellEngine {

void useSettingsKey(const Calls &engine, const QString &key)
{
    constexpr int32_t Size = 256;
    char current[Size] = {};
    engine.SSCE_GetRegTreeName(current, Size);
    current[Size - 1] = '\0'; // whatever the engine did with the buffer
    const QByteArray wanted = key.toUtf8();
    if (wanted != QByteArray(current))
        engine.SSCE_SetRegTreeName(wanted.constData());
}

} // namespace SpellEngine
