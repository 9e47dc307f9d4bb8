#pragma once
// A numbered run-time error, left for the two that end a command rather than
// report on a file: a window asked for while a modal one is up, and a cancel
// of a dialog whose CancelError is set. Commands catch it at their top; file
// errors come back as results (see DocumentFileIo).
#include <QString>
#include <stdexcept>

class RuntimeError : public std::runtime_error
{
public:
    enum : int {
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
