// Report engine figures: a 1,000-row list prepared and written as PDF (goal < 50 ms), the
// same list written page by page as it is laid out, the preview of a one-page order opened
// and painted (goal < 100 ms), and the first page of a 100,000-row list in the preview while
// the rest is still being laid out (goal < 100 ms). Median of the runs.

#include "benchdata.h"

#include "app/printing/previewpageview.h"
#include "app/printing/previewwindow.h"
#include "app/printing/reportprinter.h"
#include "core/printing/memorydataset.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"
#include "core/printing/reportplaces.h"
#include "support/scripteduserinterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace korvo;
using namespace Qt::StringLiterals;

namespace {

// Five supplier names, picked by i % 5, so the supplier column repeats every fifth row.
const QStringList kSuppliers{u"Elektro Müller GmbH"_s, u"Kabelhandel Nord"_s,
                             u"Sensorik Schulz & Co."_s, u"Antriebstechnik Weber"_s,
                             u"Lager Schmidt KG"_s};

// The ten values of a row are given by position, so their order has to line up with the fields
// from instantReportFields(). For i = 5 the name is "Schütz 3RT2005 24V DC", since i % 97 is
// padded to two digits. The order number 10000 + i is different on every row. The price is 1.25 +
// (i % 50) * 0.75, so i = 3 gives 3.5. The ninth value is left null.
std::shared_ptr<core::MemoryDataSet> instantRows(int count)
{
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i) {
        rows << QVariantList{u"Schütz 3RT20%1 24V DC"_s.arg(i % 97, 2, 10, QLatin1Char('0')),
                             u"3RT20-%1"_s.arg(10000 + i),
                             u"Siemens"_s,
                             kSuppliers.at(i % kSuppliers.size()),
                             1.25 + (i % 50) * 0.75,
                             1 + i % 20,
                             1,
                             1 + i % 3,
                             QVariant(),
                             u"Stk."_s};
    }
    return std::make_shared<core::MemoryDataSet>(u"Sofortbericht"_s,
                                                 core::ReportCatalog::instantReportFields(), rows);
}

// Builds six article lines as named maps, under the dataset name frxDBDataset1. For example, i = 2
// gives "B14", quantity 7 and price 8.35.
std::shared_ptr<core::MemoryDataSet> orderLines()
{
    QList<QVariantMap> lines;
    for (int i = 0; i < 6; ++i) {
        lines << QVariantMap{{u"Artikel"_s, u"Leitungsschutzschalter B%1 1-polig"_s.arg(6 + i * 4)},
                             {u"Bestnr"_s, u"5SL61%1-6"_s.arg(i)},
                             {u"Menge"_s, 5 + i},
                             {u"Preis"_s, 6.35 + i},
                             {u"PE"_s, 1},
                             {u"BE"_s, 1}};
    }
    return std::shared_ptr<core::MemoryDataSet>(core::MemoryDataSet::fromMaps(
        u"frxDBDataset1"_s, lines, core::ReportCatalog::articleFields()));
}

// Takes the list by value, so sorting never reorders the caller's list. Returns the element at
// size / 2: index 3 for the 7 runs here, index 1 for three runs, and the upper of the two middle
// values for an even count. It needs at least one value.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    constexpr int runs = 7;

    // List of 1,000 rows: prepare and PDF.
    core::Report list;
    if (!list.load(core::ReportPlaces::builtIn(u"frVorschlag.fr3"_s))) {
        std::fputs("frVorschlag.fr3 is not built in\n", stderr);
        return 1;
    }
    list.setDataSet(instantRows(1000));
    QList<double> prepareMs, pdfMs, totalMs;
    int pages = 0;
    qint64 bytes = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The prepare time is read from the same timer before the PDF is written, so the PDF share
        // is the total minus this reading.
        const auto prepared = list.prepare();
        const double prepared_ms = timer.nsecsElapsed() / 1e6;
        const QString file = dir.filePath(u"list.pdf"_s);
        if (!core::PdfExporter::write(*prepared, file))
            return 1;
        const double total = timer.nsecsElapsed() / 1e6;
        prepareMs << prepared_ms;
        pdfMs << total - prepared_ms;
        totalMs << total;
        // Only the last run's page count and file size are kept for the printout.
        pages = prepared->pageCount();
        bytes = QFileInfo(file).size();
    }
    // bytes / 1024 is integer division, so the KB figure is rounded down.
    std::printf("1000-row list: %d pages, PDF %lld KB\n", pages, bytes / 1024);
    std::printf("  prepare %.1f ms + PDF %.1f ms = %.1f ms (median of %d; goal < 50 ms)\n",
                median(prepareMs), median(pdfMs), median(totalMs), runs);
    bench::figure("report_list_1000_rows_pdf", median(totalMs), "ms", 50);

    // The same list, each page written as soon as it is laid out.
    QList<double> streamedMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Uses the exporter's overload that takes a producer: the exporter hands in a sink, and
        // prepareInto passes each page to that sink as soon as it is laid out. The export counts
        // as written only when prepareInto returns a value.
        const bool written = core::PdfExporter::write(
            list.reportTemplate().title,
            [&list](const core::PdfExporter::PageSink &sink, QString *error) {
                return list.prepareInto([&sink](core::PreparedPage &&page) { sink(page); }, error)
                    .has_value();
            },
            dir.filePath(u"streamed.pdf"_s));
        if (!written)
            return 1;
        streamedMs << timer.nsecsElapsed() / 1e6;
    }
    std::printf("  laid out and written page by page: %.1f ms\n", median(streamedMs));
    bench::figure("report_list_1000_rows_streamed_pdf", median(streamedMs), "ms", 50);

    // Preview of a one-page order: prepared, window shown and the page painted.
    core::ScriptedUserInterface ui;
    app::ReportPrinter printer(ui);
    core::Report order;
    order.load(core::ReportPlaces::builtIn(u"frBestellung.fr3"_s));
    order.setDataSet(orderLines());
    // A second dataset, named frxDBDataset3, holds one address row for the order's supplier.
    order.setDataSet(std::shared_ptr<core::MemoryDataSet>(
        core::MemoryDataSet::fromMaps(u"frxDBDataset3"_s,
                                      {{{u"Lieferant"_s, u"Elektro Müller GmbH"_s},
                                        {u"Strasse"_s, u"Industriestraße 12"_s},
                                        {u"PLZ"_s, u"45127"_s},
                                        {u"Ort"_s, u"Essen"_s}}},
                                      core::ReportCatalog::addressFields())));
    // The variable resolver returns "EL/1042" for Auftragsnummer and an empty string for every
    // other variable name.
    order.setUserDataSet(core::ReportCatalog::userDataSetName(),
                         core::ReportCatalog::userVariables(), [](const QString &name) {
                             return QVariant(name == u"Auftragsnummer"_s ? u"EL/1042"_s
                                                                         : QString());
                         });
    QList<double> previewMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The window is built inside the timed loop, so each run counts its construction, the
        // prepare, showing it, a forced repaint and one pass over pending events. Each run closes
        // its window, and the window is destroyed at the end of the iteration.
        app::PreviewWindow window(order, printer, ui);
        window.resize(1000, 800);
        window.setPrepared(order.prepare());
        window.show();
        window.view()->viewport()->repaint();
        QApplication::processEvents();
        previewMs << timer.nsecsElapsed() / 1e6;
        window.close();
    }
    std::printf("one-page order preview opened: %.1f ms (median of %d; goal < 100 ms)\n",
                median(previewMs), runs);
    bench::figure("preview_one_page_order", median(previewMs), "ms", 100);

    // A list of 100,000 rows: its first page in the preview, and the whole layout.
    core::Report longList;
    longList.load(core::ReportPlaces::builtIn(u"frVorschlag.fr3"_s));
    longList.setDataSet(instantRows(100000));
    QList<double> firstPageMs;
    double wholeMs = 0;
    int longPages = 0;
    // Only three runs here, so the median is the second-fastest.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        app::PreviewWindow window(longList, printer, ui);
        window.resize(1000, 800);
        // The first-page time is read before finishPreparation(). It covers stepped preparation,
        // show and repaint while the rest of the layout is still pending. wholeMs and longPages
        // keep only the last run's values.
        window.prepareInSteps();
        window.show();
        window.view()->viewport()->repaint();
        QApplication::processEvents();
        firstPageMs << timer.nsecsElapsed() / 1e6;
        window.finishPreparation();
        wholeMs = timer.nsecsElapsed() / 1e6;
        longPages = window.pageCount();
        window.close();
    }
    std::printf("100,000-row list in the preview: first page after %.1f ms (median of 3; goal < "
                "100 ms), all %d pages after %.0f ms\n",
                median(firstPageMs), longPages, wholeMs);
    bench::figure("preview_first_page_100000_rows", median(firstPageMs), "ms", 100);
    return 0;
}
