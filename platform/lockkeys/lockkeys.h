#pragma once
// Caps Lock and Num Lock as the windowing system reports them. Only X11 (XKB)
// tells; elsewhere, and headless, the state is unknown.
#include <optional>

namespace LockKeys {
std::optional<bool> capsLock();
std::optional<bool> numLock();
} // namespace LockKeys
