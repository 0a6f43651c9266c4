/*
 * Opens the report engine's windows on the main window. Preview, designer and printing all share
 * one ReportPrinter made on first use, and the designer is handed that same printer. The report
 * menu is built once and then reused.
 */
#include "app/printing/reportwindows.h"

#include "app/printing/designerwindow.h"
#include "app/printing/previewwindow.h"
#include "app/printing/reportmenubuilder.h"
#include "app/printing/reportprinter.h"
#include "core/printing/report.h"
#include "core/printing/reportservice.h"
#include "core/shell/userinterface.h"

#include <QApplication>
#include <QMenu>

namespace korvo::app {

ReportWindows::ReportWindows(core::ReportService &service, core::UserInterface &ui, QWidget *window)
    : QObject(window)
    , m_service(service)
    , m_ui(ui)
    , m_window(window)
{ }

ReportWindows::~ReportWindows()
{
    // m_menu is a QPointer, so it is null if the window has already deleted the menu as its child,
    // and then nothing is deleted here.
    delete m_menu;
}

ReportPrinter &ReportWindows::printer()
{
    // Later calls return the same printer, so a printer chosen for one report stays in use for the
    // next.
    if (!m_printer)
        m_printer = std::make_unique<ReportPrinter>(m_ui);
    return *m_printer;
}

std::unique_ptr<PreviewWindow> ReportWindows::createPreview(core::Report &report)
{
    auto preview = std::make_unique<PreviewWindow>(report, printer(), m_ui, m_window);
    // The handler keeps a reference to the report, so the report must outlive the preview. The
    // designer runs modally over the preview window, and the handler always reports true.
    preview->setEditHandler([this, &report, window = preview.get()] {
        // Where the template the preview shows came from, not what was loaded last.
        DesignerWindow designer(report, m_service.savePathFor(report.fileName()), m_ui, window);
        designer.setPrinter(&printer());
        designer.exec();
        return true;
    });
    // The pages are prepared before the window is returned; showPreview keeps the wait cursor up
    // only for this step.
    preview->prepareInSteps();
    return preview;
}

void ReportWindows::showPreview(core::Report &report)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<PreviewWindow> preview = createPreview(report);
    QApplication::restoreOverrideCursor();
    // The preview runs modally and is deleted when showPreview returns.
    preview->exec();
}

bool ReportWindows::print(core::Report &report, bool withDialog)
{
    // The result is ignored: an unknown printer name has already fallen back to the default with a
    // warning, and printing goes ahead.
    printer().selectPrinter(report.printerName());
    const auto prepared = report.prepare();
    return printer().print(*prepared, withDialog, m_window);
}

void ReportWindows::design(core::Report &report, const QString &savePath)
{
    DesignerWindow designer(report, savePath, m_ui, m_window);
    designer.setPrinter(&printer());
    designer.exec();
}

QMenu *ReportWindows::reportMenu()
{
    if (!m_menu) {
        // Built from the service's entries at the time of first use; choosing a template asks the
        // service to open the designer on it.
        m_menu =
            ReportMenuBuilder::build(m_service.menu().entries(), m_window,
                                     [this](const QString &name) { m_service.openDesigner(name); });
    }
    return m_menu;
}

void ReportWindows::popupReportMenu(const QPoint &globalPos)
{
    reportMenu()->popup(globalPos);
}

void ReportWindows::setupPrinter()
{
    printer().setupDialog(m_window);
}

} // namespace korvo::app
