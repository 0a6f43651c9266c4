#include "core/printing/pdfexporter.h"

#include "core/printing/reportrenderer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>
#include <optional>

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

QString noPages()
{
    return QCoreApplication::translate("Report", "Der Report hat keine Seiten.");
}

} // namespace

namespace {

// The pages of a report laid out before, handed on one by one; nothing when it has none.
std::optional<PdfExporter::Producer> keptPages(const PreparedReport &report, QString *error)
{
    if (report.pages.isEmpty()) {
        if (error)
            *error = noPages();
        return std::nullopt;
    }
    return [&report](const PdfExporter::PageSink &sink, QString *) {
        for (const PreparedPage &page : report.pages)
            sink(page);
        return true;
    };
}

} // namespace

bool PdfExporter::write(const PreparedReport &report, const QString &fileName, QString *error)
{
    const std::optional<Producer> pages = keptPages(report, error);
    return pages && write(report.title, *pages, fileName, error);
}

bool PdfExporter::write(const PreparedReport &report, QIODevice &device, QString *error)
{
    const std::optional<Producer> pages = keptPages(report, error);
    return pages && write(report.title, *pages, device, error);
}

bool PdfExporter::write(const QString &title, const Producer &produce, const QString &fileName,
                        QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!write(title, produce, file, error)) {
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

bool PdfExporter::write(const QString &title, const Producer &produce, QIODevice &device,
                        QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The writer starts with the first page, whose size it needs.
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    bool cannotPaint = false;
    int pages = 0;
    const PageSink sink = [&](const PreparedPage &page) {
        if (cannotPaint)
            return;
        if (!pdf) {
            pdf = std::make_unique<QPdfWriter>(&device);
            pdf->setResolution(254); // one dot per tenth of a millimetre
            pdf->setCreator(u"Korvo "_s + QCoreApplication::applicationVersion());
            pdf->setTitle(title);
            pdf->setPageLayout(layoutFor(page));
            if (!painter.begin(pdf.get())) {
                cannotPaint = true;
                return;
            }
        } else {
            pdf->setPageLayout(layoutFor(page));
            pdf->newPage();
        }
        ReportRenderer::paintPage(painter, page);
        ++pages;
    };
    QString problem;
    const bool produced = produce(sink, &problem);
    if (painter.isActive())
        painter.end();
    pdf.reset();
    if (!produced)
        return fail(problem);
    if (cannotPaint)
        return fail(QCoreApplication::translate("Report",
                                                "Die PDF-Datei kann nicht geschrieben werden."));
    if (pages == 0)
        return fail(noPages());
    return true;
}

} // namespace korvo::core
