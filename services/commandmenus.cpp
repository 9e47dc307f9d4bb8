/*
 * Supplies the item names and the separator actions that the header's table-driven menu templates
 * use.
 */
#include "services/commandmenus.h"

namespace CommandMenus {

QString itemName(const char *items, int number)
{
    return QString::fromLatin1(items) + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
}

QAction *makeSeparator(QObject *owner)
{
    auto *action = new QAction(owner);
    action->setSeparator(true);
    return action;
}

} // namespace CommandMenus
