#pragma once
// The translation catalogue as lupdate reads it from the sources, and the
// translation files kept in the repository.
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    QString location; // "document/toolbar.cpp:120"
    bool numerus = false;
    QStringList translations; // one, or the plural forms
    bool finished = false;
};

// Reads a .ts file; locations are made relative to the repository.
inline QList<CatalogueMessage> readTs(const QString &path)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    QString lastFile;
    QHash<QString, int> lastLines; // relative locations count from the file's previous one
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = {};
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("location")) {
            // Relative locations count lines from the last one of the same file.
            const QString file = xml.attributes().value(QLatin1String("filename")).toString();
            const QString line = xml.attributes().value(QLatin1String("line")).toString();
            if (!file.isEmpty())
                lastFile = file;
            int &lastLine = lastLines[lastFile];
            lastLine = line.startsWith(QLatin1Char('+')) || line.startsWith(QLatin1Char('-')) ? lastLine + line.toInt()
                                                                                                : line.toInt();
            if (message.location.isEmpty()) {
                message.location = lastFile + QLatin1Char(':') + QString::number(lastLines.value(lastFile));
            }
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            if (!message.numerus)
                message.translations = {xml.readElementText()};
        } else if (name == QLatin1String("numerusform")) {
            message.translations.append(xml.readElementText());
        }
    }
    return messages;
}

// Runs lupdate over the program's sources, as the build's
// update_translations target does, into a scratch file.
struct LupdateRun
{
    QList<CatalogueMessage> messages;
    QStringList warnings; // what lupdate could not read
    bool ran = false;
};

inline LupdateRun runLupdate(const QString &sourceDir, const QStringList &folders, const QString &scratchTs)
{
    LupdateRun run;
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir);
    QStringList args = {QStringLiteral("-I"), sourceDir, QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                        QStringLiteral("absolute")};
    args += folders;
    args += {QStringLiteral("-ts"), scratchTs};
    lupdate.start(QStringLiteral(PENWHIRL_LUPDATE), args);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return run;
    run.ran = true;
    const QStringList lines = QString::fromLocal8Bit(lupdate.readAllStandardError() + lupdate.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // "file.cpp:12: Cannot invoke tr() like this", "... lacks Q_OBJECT macro", ...
        if (line.contains(QLatin1String(": ")) && !line.startsWith(QLatin1String("Scanning"))
            && !line.startsWith(QLatin1String("Updating")) && !line.trimmed().startsWith(QLatin1String("Found"))
            && !line.trimmed().startsWith(QLatin1String("Removed")))
            run.warnings.append(QString(line).remove(sourceDir + QLatin1Char('/')));
    }
    run.messages = readTs(scratchTs);
    for (CatalogueMessage &message : run.messages)
        message.location.remove(QRegularExpression(QStringLiteral("^.*") + QRegularExpression::escape(sourceDir + QLatin1Char('/'))));
    return run;
}

// Shows every catalogued text marked, so that a text on screen without the
// mark did not come through the catalogue.
class MarkingTranslator : public QTranslator
{
public:
    static constexpr QChar Open = QChar(0x27e6);  // ⟦
    static constexpr QChar Close = QChar(0x27e7); // ⟧

    void add(const QString &context, const QString &source) { m_known.insert(context + QChar(4) + source); }
    bool isEmpty() const override { return m_known.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (!m_known.contains(QString::fromUtf8(context) + QChar(4) + source))
            return QString();
        return Open + source + Close;
    }

private:
    QSet<QString> m_known;
};
