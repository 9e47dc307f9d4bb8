#pragma once
// What the program does so that screen readers can follow it on Qt 6.4:
// installed once, at start, before the first window.
namespace Accessibility {

void install();

} // namespace Accessibility
