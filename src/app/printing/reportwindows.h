#pragma once

#include "core/printing/reportfrontend.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QMenu;
class QWidget;

namespace korvo::core {
class Report;
class ReportService;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class PreviewWindow;
class ReportPrinter;

// The report engine's windows for the desktop program: preview, printing, designer, the
// report menu "Reportdateien editieren" and the printer set-up "D&rucker einrichten".
//
// The main window owns one of them next to the report and its service; the access levels
// of the report menu (9) and the printer set-up (5) are checked by its command table.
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
    // Made when first needed: setting up the system's printing takes a while.
    ReportPrinter &printer();

private:
    core::ReportService &m_service;
    core::UserInterface &m_ui;
    QWidget *m_window;
    std::unique_ptr<ReportPrinter> m_printer;
    QPointer<QMenu> m_menu; // a child of the window, which may go first
};

} // namespace korvo::app
