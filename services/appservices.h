#pragma once
// What the frame shares with every window it opens: the user's settings, the
// one file, print and font dialog of the program, the toolbar's pictures and the default
// printer's information context. The frame owns it; windows are handed a
// reference and never look for the frame.
#include "platform/commondialog/commondialog.h"
#include "services/settings.h"

#include <QIcon>
#include <QList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class AppServices
{
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    ::CommonDialog &commonDialog() { return m_commonDialog; }

    // The user's settings, read by the frame at start-up.
    ::Settings &settings() { return m_settings; }
    const ::Settings &settings() const { return m_settings; }

    // Icons 111 to 129 at indices 1 to 19 (index 0 is unused).
    const QList<QIcon> &toolbarImages() const { return m_toolbarImages; }
    void loadToolbarImages();
    static constexpr int FirstToolbarIcon = 111;
    static constexpr int LastToolbarIcon = 129;

    // The default printer, or null when none is installed.
    QPrinter *printerDC() const { return m_printerDC.get(); }
    void openPrinterDC();
    void setPrinterDC(std::unique_ptr<QPrinter> printer);
    void closePrinterDC();

    // Asks for the teacher's password (the options' gate); true when it was
    // given. Null until the frame sets it.
    using TeacherGate = std::function<bool(QWidget *owner)>;
    const TeacherGate &teacherGate() const { return m_teacherGate; }
    void setTeacherGate(TeacherGate gate) { m_teacherGate = std::move(gate); }

private:
    ::Settings m_settings;
    ::CommonDialog m_commonDialog;
    QList<QIcon> m_toolbarImages;
    std::unique_ptr<QPrinter> m_printerDC;
    TeacherGate m_teacherGate;
};
