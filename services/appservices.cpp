/*
 * Loads the toolbar's icons and holds the default printer for the windows that share these
 * services.
 */
#include "services/appservices.h"

#include "services/windowcolours.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

// These are defined here, where QPrinter is a complete type, because the unique_ptr member needs
// that type to destroy its printer.
AppServices::AppServices() = default;
AppServices::~AppServices() = default;

void AppServices::loadToolbarImages()
{
    // Each call rebuilds the list with the application palette current at that moment. The empty
    // icon at index 0 puts icon id n at index n - 110.
    m_toolbarImages.clear();
    m_toolbarImages.append(QIcon());
    for (int id = FirstToolbarIcon; id <= LastToolbarIcon; ++id)
        m_toolbarImages.append(
            WindowColours::toolbarIcon(QStringLiteral(":/icons/%1.svg").arg(id), QApplication::palette()));
}

void AppServices::openPrinterDC()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // With no default printer, any printer already held is released and printerDC() gives null.
    // Otherwise the old printer is replaced.
    if (printer.isNull())
        m_printerDC.reset();
    else
        m_printerDC = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

// Takes ownership of the printer. A null pointer clears it.
void AppServices::setPrinterDC(std::unique_ptr<QPrinter> printer) { m_printerDC = std::move(printer); }

void AppServices::closePrinterDC() { m_printerDC.reset(); }
