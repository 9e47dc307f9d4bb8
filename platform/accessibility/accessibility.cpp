/*
 * Installs every screen-reader mending in one call: the line-edit and menu interfaces, the event
 * mending and the focus teller.
 */
#include "platform/accessibility/accessibility.h"

#include "platform/accessibility/eventfixes.h"
#include "platform/accessibility/focusteller.h"
#include "platform/accessibility/lineeditaccessible.h"
#include "platform/accessibility/menuaccessible.h"

void Accessibility::install()
{
    installLineEditFix();
    installEventFixes();
    installMenuFix();
    FocusTeller::install();
}
