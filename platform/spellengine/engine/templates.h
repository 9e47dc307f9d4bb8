#pragma once
// Dialogs built from the program's templates (Qt Designer files), and their
// controls found by id: the control with id 1012 is named "id1012".
#include <QDialog>
#include <QString>
#include <memory>

namespace Ssce {

// The dialog from root + "/" + name + ".ui", or null when the template is
// missing, unreadable, or lacks one of the required control ids.
std::unique_ptr<QDialog> loadTemplate(const QString &root, const QString &name, QWidget *parent,
                                      std::initializer_list<int> requiredIds);

template <typename T>
T *control(QWidget *dialog, int id)
{
    return dialog->findChild<T *>(QStringLiteral("id%1").arg(id));
}

} // namespace Ssce
