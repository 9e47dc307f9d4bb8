#pragma once
// Small steps every user of the engine's options takes first.
#include "platform/spellengine/spellengine.h"

namespace SpellEngine {

// Points the engine at the settings key its options belong under, unless it
// is there already.
void useSettingsKey(const Calls &engine, const QString &key);

} // namespace SpellEngine
