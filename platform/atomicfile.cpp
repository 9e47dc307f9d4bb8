#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFile {

bool write(const QString &path, const QByteArray &data, QString *errorText)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        file.cancelWriting();
        if (errorText)
            *errorText = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    // QIODevice::write may take fewer bytes than asked; loop until all are
    // written and give up on any shortfall rather than commit a cut file.
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return fail(file.errorString().isEmpty() ? QCoreApplication::translate("AtomicFile", "The disk may be full.")
                                                     : file.errorString());
        done += n;
    }
    if (!file.flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace AtomicFile
