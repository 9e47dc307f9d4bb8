#include "platform/accessibility/accessibility.h"

#include "platform/accessibility/focusteller.h"
#include "platform/accessibility/lineeditaccessible.h"

void Accessibility::install()
{
    installLineEditFix();
    FocusTeller::install();
}
