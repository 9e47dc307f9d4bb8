#pragma once
// The dictionaries dialog: the words of each user word list (add, delete,
// import, export) and the set of lists (add, create, remove).
#include <QString>

class QWidget;

namespace Ssce {

struct TemplateNames
{
    QString root;
    QString check, dictionaries, options, newDictionary;
};

// Modal over parent; false when the template cannot be loaded.
bool runDictionariesDialog(QWidget *parent, const TemplateNames &names, int selectedList = 0);

} // namespace Ssce
