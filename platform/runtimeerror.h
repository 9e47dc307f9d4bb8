#pragma once
// A numbered run-time error. Commands that "end silently on any error" catch
// it at their top; the shell hand-over reports its number to the user.
#include <QString>
#include <stdexcept>

class RuntimeError : public std::runtime_error
{
public:
    // Numbers the program reports or tests for.
    enum : int {
        OutOfMemory = 7,
        FileNotFound = 53,
        PermissionDenied = 70,
        PathNotFound = 76,
        DeviceIo = 57,
        InvalidFileFormat = 321,
        ModalFormOpen = 402,
        CancelSelected = 32755,
    };

    explicit RuntimeError(int number, const QString &description = QString())
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}

    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};
