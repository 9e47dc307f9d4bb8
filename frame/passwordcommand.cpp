#include "frame/passwordcommand.h"

#include "platform/registry/registry.h"
#include "services/filelocations.h"
#include "services/teacherpassword.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <optional>

#include <termios.h>
#include <unistd.h>

namespace PasswordCommand {

namespace {

// Longer lines are no password anyway; the rest of such a line is read away.
constexpr int LineBytes = 256;

void say(std::FILE *err, const QString &text)
{
    std::fprintf(err, "%s\n", qPrintable(text));
}

// One line from in, without its line end; no value at the end of the input.
// On a terminal the typing is not shown.
std::optional<QString> readSecret(std::FILE *in, std::FILE *err, const QString &prompt)
{
    std::fprintf(err, "%s", qPrintable(prompt));
    std::fflush(err);
    const int fd = fileno(in);
    termios shown {};
    const bool terminal = isatty(fd) && tcgetattr(fd, &shown) == 0;
    if (terminal) {
        termios hidden = shown;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &hidden);
    }
    char buffer[LineBytes];
    const bool got = std::fgets(buffer, sizeof buffer, in) != nullptr;
    if (terminal) {
        tcsetattr(fd, TCSAFLUSH, &shown);
        std::fputc('\n', err); // the Enter that was not shown
    }
    if (!got)
        return std::nullopt;
    QString line = QString::fromLocal8Bit(buffer);
    if (!line.endsWith(QLatin1Char('\n'))) {
        // Read away the rest of a line too long for the buffer (and for any password).
        int c = 0;
        while ((c = std::fgetc(in)) != EOF && c != '\n') {
        }
    }
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

// What is wrong with a new password, or nothing.
QString problemWith(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return QCoreApplication::translate("PasswordCommand", "No password was typed. To go back to the default password, delete the Password line "
                  "of %1 (see \"The teacher's password\" in Penwhirl's README, %2).")
            .arg(regHiveFile(Registry::HKEY_LOCAL_MACHINE), readmeFile());
    for (QChar c : first) {
        if (!TeacherPassword::isAllowedCharacter(c))
            return QCoreApplication::translate("PasswordCommand", "A password can have only the letters A to Z: no digits, spaces or other signs.");
    }
    if (first.size() < TeacherPassword::MinimumLength || first.size() > TeacherPassword::MaximumLength)
        return QCoreApplication::translate("PasswordCommand", "A password has %1 to %2 letters.")
            .arg(TeacherPassword::MinimumLength)
            .arg(TeacherPassword::MaximumLength);
    // Compared as the password is: capital and small letters are the same.
    if (first.compare(second, Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("PasswordCommand", "The passwords do not match.");
    return QString();
}

} // namespace

int run(Mode mode, std::FILE *in, std::FILE *out, std::FILE *err)
{
    const QString hive = regHiveFile(Registry::HKEY_LOCAL_MACHINE);
    if (mode == Mode::Set) {
        // Saving replaces the file, so it is the folder that must be writable:
        // say so before asking for anything.
        // (A folder still to be made needs the one it will be made in.)
        QString folder = QFileInfo(hive).absolutePath();
        while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path())
            folder = QFileInfo(folder).path();
        if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
            say(err, QCoreApplication::translate("PasswordCommand", "penwhirl: You may not change the teacher's password in %1. Run this as root (sudo "
                        "penwhirl --set-password), or as a member of the group allowed to write it (see "
                        "\"Letting teachers change the options password\" in Penwhirl's README, %2).")
                         .arg(hive, readmeFile()));
            return 1;
        }
    }
    const std::optional<QString> first = readSecret(in, err, QCoreApplication::translate("PasswordCommand", "New teacher's password: "));
    const std::optional<QString> second = first ? readSecret(in, err, QCoreApplication::translate("PasswordCommand", "The same password again: ")) : std::nullopt;
    if (!first || !second) {
        say(err, QCoreApplication::translate("PasswordCommand", "penwhirl: Nothing was changed."));
        return 1;
    }
    const QString problem = problemWith(*first, *second);
    if (!problem.isEmpty()) {
        say(err, QStringLiteral("penwhirl: ") + problem + QLatin1Char(' ') + QCoreApplication::translate("PasswordCommand", "Nothing was changed."));
        return 1;
    }
    if (mode == Mode::PrintHash) {
        std::fprintf(out, "%s\n", qPrintable(TeacherPassword::hash(*first)));
        return 0;
    }
    if (!TeacherPassword::store(*first)) {
        say(err, QCoreApplication::translate("PasswordCommand", "penwhirl: The password could not be saved in %1, so the old one still applies.").arg(hive));
        return 1;
    }
    say(err, QCoreApplication::translate("PasswordCommand", "The teacher's password is set. It is kept in %1.").arg(hive));
    return 0;
}

} // namespace PasswordCommand
