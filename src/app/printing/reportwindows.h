#pragma once

#include "core/printing/reportfrontend.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QMenu;
class QWidget;

namespace korvo::core {
class Report;
class ReportService;
class UserInterface;
}

namespace korvo::app {

class PreviewWindow;
class ReportPrinter;

// The report engine's windows for the desktop program: preview, printing, designer, the
// report menu "Reportdateien editieren" and the printer set-up "D&rucker einrichten".
//
// Wiring in the main window (the access levels 9 and 5 are checked by the command table):
//   core::ReportService service(report, ui, core::ReportPlaces(home, localFolder));
//   app::ReportWindows windows(service, ui, mainWindow);
//   service.setFrontend(&windows);
//   commands.setHandler(Action::Reportdateien, [&] { windows.popupReportMenu(QCursor::pos()); });
//   commands.setHandler(Action::DruckerEinrichten, [&] { windows.setupPrinter(); });
class ReportWindows final : public QObject, public core::ReportFrontend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportWindows)

public:
    ReportWindows(core::ReportService &service, core::UserInterface &ui, QWidget *window);
    ~ReportWindows() override;

    void showPreview(core::Report &report) override;
    bool print(core::Report &report, bool withDialog) override;
    void design(core::Report &report, const QString &savePath) override;

    // A preview window on the prepared report, not yet shown (the caller runs it).
    std::unique_ptr<PreviewWindow> createPreview(core::Report &report);

    // The report menu, built on its first use and kept for the run.
    QMenu *reportMenu();
    void popupReportMenu(const QPoint &globalPos);
    // The printer set-up dialog for the program's current printer.
    void setupPrinter();
    ReportPrinter &printer() { return *m_printer; }

private:
    core::ReportService &m_service;
    core::UserInterface &m_ui;
    QWidget *m_window;
    std::unique_ptr<ReportPrinter> m_printer;
    QMenu *m_menu = nullptr;
};

} // namespace korvo::app
