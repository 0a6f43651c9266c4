#include "core/printing/pdfexporter.h"

#include "core/printing/reportrenderer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QPageLayout layoutFor(const PreparedPage &page)
{
    const double w = page.width / 10.0;
    const double h = page.height / 10.0;
    const QPageSize size(QSizeF(qMin(w, h), qMax(w, h)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

bool PdfExporter::write(const PreparedReport &report, const QString &fileName, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (report.pages.isEmpty())
        return fail(QCoreApplication::translate("Report", "Der Report hat keine Seiten."));

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!write(report, file, error)) {
        file.cancelWriting();
        return false;
    }
    // The PDF writer does not report a full disk: the file's own state does.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString problem = file.errorString();
        file.cancelWriting();
        return fail(problem);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool PdfExporter::write(const PreparedReport &report, QIODevice &device, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (report.pages.isEmpty())
        return fail(QCoreApplication::translate("Report", "Der Report hat keine Seiten."));
    {
        QPdfWriter pdf(&device);
        pdf.setResolution(254); // one dot per tenth of a millimetre
        pdf.setCreator(u"Korvo "_s + QCoreApplication::applicationVersion());
        pdf.setTitle(report.title);
        pdf.setPageLayout(layoutFor(report.pages.first()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return fail(QCoreApplication::translate(
                "Report", "Die PDF-Datei kann nicht geschrieben werden."));
        for (int i = 0; i < report.pages.size(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(layoutFor(report.pages.at(i)));
                pdf.newPage();
            }
            ReportRenderer::paintPage(painter, report.pages.at(i));
        }
        painter.end();
    }
    return true;
}

} // namespace korvo::core
