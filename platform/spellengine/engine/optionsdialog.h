#pragma once
// The engine's options dialog, built from its template.
#include <QString>

class QWidget;

namespace Ssce {

// Shows the dialog modal over parent; OK stores the options. Returns true on
// OK, false on Cancel or when the template cannot be loaded.
bool runOptionsDialog(QWidget *parent, const QString &root, const QString &name);

} // namespace Ssce
