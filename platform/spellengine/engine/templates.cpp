/*
 * Builds a dialog from a Qt Designer template under root with QUiLoader and returns it only when
 * every required control id is found, handing ownership to the caller.
 */
#include "platform/spellengine/engine/templates.h"

#include <QFile>
#include <QUiLoader>

namespace Ssce {

std::unique_ptr<QDialog> loadTemplate(const QString &root, const QString &name, QWidget *parent,
                                      std::initializer_list<int> requiredIds)
{
    // Names are plain template names, never paths.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return nullptr;
    QFile file(root + QLatin1Char('/') + name + QStringLiteral(".ui"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QUiLoader loader;
    // Held in a unique_ptr, so a template whose top widget is not a QDialog is deleted on return.
    // After release, the dialog is owned by result, which deletes it if a required control is
    // missing.
    std::unique_ptr<QWidget> widget(loader.load(&file, parent));
    auto *dialog = qobject_cast<QDialog *>(widget.get());
    if (!dialog)
        return nullptr;
    widget.release();
    std::unique_ptr<QDialog> result(dialog);
    for (int id : requiredIds) {
        if (!control<QWidget>(dialog, id))
            return nullptr;
    }
    return result;
}

} // namespace Ssce
