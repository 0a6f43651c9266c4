#include "core/printing/pdfexporter.h"

#include "core/printing/pdfdocument.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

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
    // Each page goes to the device as soon as it is laid out.
    PdfDocument pdf(device);
    const PageSink sink = [&pdf](const PreparedPage &page) {
        if (!pdf.failed())
            pdf.addPage(page);
    };
    QString problem;
    if (!produce(sink, &problem))
        return fail(problem);
    if (pdf.pageCount() == 0)
        return fail(noPages());
    if (!pdf.finish(title, u"Korvo "_s + QCoreApplication::applicationVersion())) {
        // A file says why (a full disk); other devices just refuse.
        const auto *file = qobject_cast<const QFileDevice *>(&device);
        if (file && file->error() != QFileDevice::NoError)
            return fail(file->errorString());
        return fail(
            QCoreApplication::translate("Report", "Die PDF-Datei kann nicht geschrieben werden."));
    }
    return true;
}

} // namespace korvo::core
