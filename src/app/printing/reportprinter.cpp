/*
 * Prints prepared reports on one QPrinter kept for the object's lifetime. selectPrinter picks the
 * device by name, print optionally runs the print dialog, and printTo then paints each page of the
 * chosen range with that page's own size and orientation. Failures are reported through the user
 * interface's warning.
 */
#include "app/printing/reportprinter.h"

#include "app/printing/printersetupdialog.h"

#include "core/printing/reportrenderer.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

QPageLayout layoutFor(const core::PreparedPage &page)
{
    // Page sizes are divided by ten to give millimetres: a 2100 by 2970 page becomes 210 by 297
    // mm.
    const double w = page.width / 10.0;
    const double h = page.height / 10.0;
    // The page size is always given short side first, and the orientation records which side is
    // longer. 2970 by 2100 gives 210 by 297 mm in landscape; equal sides give portrait.
    return QPageLayout(QPageSize(QSizeF(qMin(w, h), qMax(w, h)), QPageSize::Millimeter),
                       w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

ReportPrinter::ReportPrinter(core::UserInterface &ui)
    : m_ui(ui)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{ }

ReportPrinter::~ReportPrinter() = default;

bool ReportPrinter::selectPrinter(const QString &name)
{
    // An empty name or the printer already in use needs no change and counts as success.
    if (name.isEmpty() || name == m_printer->printerName())
        return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (!info.isNull()) {
        m_printer->setPrinterName(info.printerName());
        return true;
    }
    // For an unknown name the default printer is taken and a warning shown; the false result does
    // not stop the caller from printing.
    m_printer->setPrinterName(QPrinterInfo::defaultPrinterName());
    m_ui.showWarning(
        QCoreApplication::translate(
            "korvo::app::ReportPrinter",
            "Der Drucker \"%1\" ist nicht installiert. Es wird der Standarddrucker verwendet.")
            .arg(name));
    return false;
}

bool ReportPrinter::printTo(QPrinter &printer, const core::PreparedReport &report) const
{
    if (report.pages.isEmpty())
        return false;
    int from = 0;
    int to = report.pageCount() - 1;
    // Dialog page numbers start at 1, report pages at 0. The range is narrowed only for a page
    // range with a start page, and both ends are clamped into the report: with 5 pages, 2 to 9
    // prints indexes 1 to 4, and a to-page of 0 prints to the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qBound(0, printer.fromPage() - 1, to);
        to = qBound(from, printer.toPage() > 0 ? printer.toPage() - 1 : to, to);
    }
    // Full page puts the painter's origin at the paper corner, matching the zero margins from
    // layoutFor.
    printer.setFullPage(true);
    // The first page's layout has to be set before begin() starts that page; each later page sets
    // its layout before newPage().
    printer.setPageLayout(layoutFor(report.pages.at(from)));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = from; i <= to; ++i) {
        if (i > from) {
            printer.setPageLayout(layoutFor(report.pages.at(i)));
            printer.newPage();
        }
        // save and restore keep the painter state set up for one page from carrying over to the
        // next.
        painter.save();
        core::ReportRenderer::setupPainter(painter);
        core::ReportRenderer::paintPage(painter, report.pages.at(i));
        painter.restore();
    }
    return painter.end();
}

bool ReportPrinter::print(const core::PreparedReport &report, bool withDialog, QWidget *parent)
{
    if (withDialog) {
        m_printer->setFromTo(1, report.pageCount());
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, qMax(1, report.pageCount()));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    } else {
        m_printer->setPrintRange(QPrinter::AllPages);
    }
    if (!printTo(*m_printer, report)) {
        m_ui.showWarning(
            QCoreApplication::translate("korvo::app::ReportPrinter",
                                        "Der Druck konnte nicht gestartet werden (Drucker \"%1\").")
                .arg(m_printer->printerName()));
        return false;
    }
    return true;
}

void ReportPrinter::setupDialog(QWidget *parent)
{
    PrinterSetupDialog dialog(*m_printer, parent);
    dialog.exec();
}

} // namespace korvo::app
