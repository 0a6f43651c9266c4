// Paging of the report engine: repeated headers, rows per page, groups with their sums,
// keep-together, growing bands, page numbers, named objects and the orientation swap.

#include "core/printing/memorydataset.h"
#include "core/printing/report.h"

#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

// Builds a text object with the given box and text; y keeps the ReportObject default, so tests
// that need an object lower in a band set y themselves.
ReportObject textObject(const QString &name, int x, int width, const QString &text, int height = 50)
{
    ReportObject o;
    o.name = name;
    o.x = x;
    o.width = width;
    o.height = height;
    o.text = text;
    return o;
}

// Builds a band of one type with a fixed height; condition, dataSet and the auto-height and keep
// flags stay at their defaults unless a test sets them.
ReportBand band(ReportBand::Type type, const QString &name, int height,
                QList<ReportObject> objects = {})
{
    ReportBand b;
    b.type = type;
    b.name = name;
    b.height = height;
    b.objects = objects;
    return b;
}

// A4 with 10 mm margins: page header 100, column header 50, rows of 50, page footer 50.
// Rows run from 250 to 2820 on every page: 51 rows.
ReportTemplate listTemplate()
{
    using T = ReportBand::Type;
    ReportTemplate t;
    t.bands = {
        band(T::PageHeader, u"PageHeader1"_s, 100, {textObject(u"Head"_s, 0, 1000, u"Liste"_s)}),
        band(T::ColumnHeader, u"ColumnHeader1"_s, 50, {textObject(u"Col"_s, 0, 500, u"Artikel"_s)}),
        band(T::MasterData, u"MasterData1"_s, 50,
             {textObject(u"Name"_s, 0, 500, u"[data.\"Artikel\"]"_s),
              textObject(u"Price"_s, 500, 300, u"[data.\"Preis\"]"_s)}),
        band(T::ReportSummary, u"Summary1"_s, 50,
             {textObject(u"Sum"_s, 0, 800, u"Summe [SUM(data.\"Preis\")] aus [COUNT()]"_s)}),
        band(T::PageFooter, u"PageFooter1"_s, 50,
             {textObject(u"PageNo"_s, 0, 800, u"Seite [Page#] von [TotalPages#]"_s)}),
    };
    // MasterData is index 2 only in this order, so tests that insert bands at or before 2 shift
    // it; the name must match the data set "data" that rows() and growingRows() create.
    t.bands[2].dataSet = u"data"_s;
    return t;
}

// Row i holds "Artikel i", price i and the supplier, or a null value when none is given, so the
// price sum over n rows is n(n+1)/2, e.g. 50 rows give 1275.
std::shared_ptr<MemoryDataSet> rows(int count, const QString &supplier = {})
{
    QList<QVariantList> data;
    for (int i = 1; i <= count; ++i)
        data << QVariantList{u"Artikel %1"_s.arg(i), double(i),
                             supplier.isEmpty() ? QVariant() : QVariant(supplier)};
    return std::make_shared<MemoryDataSet>(
        u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s, u"LFirma"_s}, data);
}

// With MasterData this is the number of rows printed on the page.
int countBands(const PreparedPage &page, ReportBand::Type type)
{
    return int(std::count_if(page.bands.cbegin(), page.bands.cend(),
                             [type](const PreparedBand &b) { return b.type == type; }));
}

// Scans bands in page order and returns the first match; an absent object yields "<missing>"
// rather than an empty string, so a check for empty text fails when the object is not printed at
// all.
QString itemText(const PreparedPage &page, const QString &object)
{
    for (const PreparedBand &b : page.bands) {
        for (const PreparedItem &i : b.items) {
            if (i.objectName == object)
                return i.text;
        }
    }
    return u"<missing>"_s;
}

// What a page prints, band by band and item by item, with places and lines.
QStringList describe(const PreparedPage &page)
{
    // Uses the default number formatting of QString::arg, so two layouts compare equal only when
    // every coordinate prints the same.
    const auto rect = [](const QRectF &r) {
        return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // The first line holds the page size, then each band its rectangle and row, and each item its
    // text, its wrapped lines joined by | and the width of each line.
    QStringList out{u"page %1x%2"_s.arg(page.width).arg(page.height)};
    for (const PreparedBand &b : page.bands) {
        out << u"band %1 %2 row %3"_s.arg(b.name, rect(b.rect)).arg(b.row);
        for (const PreparedItem &i : b.items) {
            QStringList widths;
            for (double w : i.lineWidths)
                widths << QString::number(w);
            out << u"  %1 %2 [%3] %4 (%5)"_s.arg(i.objectName, rect(i.rect), i.text,
                                               i.lines.join(u'|'), widths.join(u' '));
        }
    }
    return out;
}

// A list whose rows grow with their names (every seventh wraps onto several lines), with
// the page count printed as given.
ReportTemplate growingList(const QString &pageCount, const QString &footerCondition)
{
    using T = ReportBand::Type;
    // Starts from listTemplate, so bands[2] is the data band and bands[4] the page footer; the
    // narrow wrapping Name lets the band grow, and Below, placed at y 50, has to move down with
    // it.
    ReportTemplate t = listTemplate();
    ReportObject name = textObject(u"Name"_s, 0, 260, u"[data.\"Artikel\"]"_s);
    name.wordWrap = true;
    name.autoHeight = true;
    ReportObject below = textObject(u"Below"_s, 300, 200, u"[data.\"LFirma\"]"_s);
    below.y = 50;
    ReportBand &master = t.bands[2];
    master.objects = {name, below, textObject(u"Price"_s, 500, 300, u"[data.\"Preis\"]"_s)};
    master.autoHeight = true;
    t.bands[4] = band(T::PageFooter, u"PageFooter1"_s, 50,
                      {textObject(u"PageNo"_s, 0, 800, pageCount)});
    t.bands[4].condition = footerCondition;
    return t;
}

// Every seventh row gets a long name that wraps, e.g. rows 7, 14 and 21; suppliers cycle through
// "Lieferant 0" to "Lieferant 2" by i % 3, so row 7 gets "Lieferant 1".
std::shared_ptr<MemoryDataSet> growingRows(int count)
{
    QList<QVariantList> data;
    for (int i = 1; i <= count; ++i) {
        const QString name = i % 7 == 0
            ? u"Artikel %1 mit einem Namen, der in der schmalen Spalte umbricht"_s.arg(i)
            : u"Artikel %1"_s.arg(i);
        data << QVariantList{name, double(i), u"Lieferant %1"_s.arg(i % 3)};
    }
    return std::make_shared<MemoryDataSet>(
        u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s, u"LFirma"_s}, data);
}

} // namespace

class TestReportLayout final : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, away from the user's real
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void paging_repeatsHeadersAndFillsPages_data();
    void paging_repeatsHeadersAndFillsPages();
    void emptyData_printsHeadersAndZeroSum();
    void groups_printHeadersFootersAndGroupSums();
    void groupReprint_repeatsHeaderOnContinuedPage();
    void keepTogether_movesWholeGroupToNextPage();
    void columnFooter_sumsRowsOfItsPage();
    void autoHeight_growsBandAndShiftsObjectsBelow();
    void condition_skipsBandWhenEmpty();
    void unknownNames_printEmptyAndAreReportedOnce();
    void currentRowOnly_printsTheRowTheDataSetStandsOn();
    void setObjectText_changesNamedObjectOnly();
    void orientationSwap_exchangesPageSides();
    void prepare_restoresDataSetPositions();
    void streamed_givesTheSamePagesAsKept_data();
    void streamed_givesTheSamePagesAsKept();
};

// Each row gives the data row count, the expected data bands per page, whose length is the page
// count, and the summary text; e.g. 120 rows sum to 120 * 121 / 2 = 7260 over pages of 51, 51 and
// 18.
void TestReportLayout::paging_repeatsHeadersAndFillsPages_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<QString>("sum");

    QTest::newRow("one row") << 1 << QList<int>{1} << u"Summe 1 aus 1"_s;
    // 50 rows end at 2750, which leaves 2750 to 2800 for the summary, still above the footer at
    // 2820.
    QTest::newRow("rows and summary fill one page")
        << 50 << QList<int>{50} << u"Summe 1275 aus 50"_s;
    // 51 rows and the summary do not fit together: the summary goes to page 2 alone.
    QTest::newRow("summary alone on page 2") << 51 << QList<int>{51, 0} << u"Summe 1326 aus 51"_s;
    QTest::newRow("one row on page 2") << 52 << QList<int>{51, 1} << u"Summe 1378 aus 52"_s;
    QTest::newRow("three pages") << 120 << QList<int>{51, 51, 18} << u"Summe 7260 aus 120"_s;
}

void TestReportLayout::paging_repeatsHeadersAndFillsPages()
{
    QFETCH(int, rowCount);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(QString, sum);

    Report report;
    report.setTemplate(listTemplate());
    report.setDataSet(rows(rowCount));
    const auto prepared = report.prepare();
    // Any warning fails the case and prints every warning, one per line.
    QVERIFY2(prepared->warnings.isEmpty(), qPrintable(prepared->warnings.join(u'\n')));
    // A stray empty page and a missing summary page both fail here.
    QCOMPARE(prepared->pageCount(), rowsPerPage.size());

    for (int p = 0; p < prepared->pageCount(); ++p) {
        const PreparedPage &page = prepared->pages.at(p);
        QCOMPARE(countBands(page, ReportBand::Type::PageHeader), 1);
        // Column headers stand above rows; a page with the summary alone needs none.
        QCOMPARE(countBands(page, ReportBand::Type::ColumnHeader), rowsPerPage.at(p) > 0 ? 1 : 0);
        QCOMPARE(countBands(page, ReportBand::Type::MasterData), rowsPerPage.at(p));
        // TotalPages# must already hold the final count on page 1, e.g. "Seite 1 von 2" for 51
        // rows.
        QCOMPARE(itemText(page, u"PageNo"_s),
                 u"Seite %1 von %2"_s.arg(p + 1).arg(rowsPerPage.size()));
        // Nothing runs into the page footer.
        for (const PreparedBand &b : page.bands) {
            if (b.type != ReportBand::Type::PageFooter)
                QVERIFY(b.rect.bottom() <= 2970 - 100 - 50 + 0.01);
        }
    }
    const PreparedPage &last = prepared->pages.last();
    QCOMPARE(countBands(last, ReportBand::Type::ReportSummary), 1);
    QCOMPARE(itemText(last, u"Sum"_s), sum);
    // Rows keep their order across pages.
    QCOMPARE(itemText(prepared->pages.first(), u"Name"_s), u"Artikel 1"_s);
}

// With no rows, the report still gives one page with its headers, no data bands, and SUM and COUNT
// both printing 0.
void TestReportLayout::emptyData_printsHeadersAndZeroSum()
{
    Report report;
    report.setTemplate(listTemplate());
    report.setDataSet(rows(0));
    const auto prepared = report.prepare();
    QCOMPARE(prepared->pageCount(), 1);
    QCOMPARE(countBands(prepared->pages.first(), ReportBand::Type::MasterData), 0);
    QCOMPARE(itemText(prepared->pages.first(), u"Sum"_s), u"Summe 0 aus 0"_s);
}

// The data is already ordered by supplier, so each supplier forms one run; prices 1 to 6 give
// Alpha 1+2=3, Beta 3, Gamma 4+5+6=15 and a total of 21.
void TestReportLayout::groups_printHeadersFootersAndGroupSums()
{
    using T = ReportBand::Type;
    ReportTemplate t = listTemplate();
    ReportBand header =
        band(T::GroupHeader, u"GroupHeader1"_s, 60,
             {textObject(u"Supplier"_s, 0, 800, u"Lieferant [data.\"LFirma\"] ([COUNT()])"_s)});
    header.condition = u"data.\"LFirma\""_s;
    ReportBand footer =
        band(T::GroupFooter, u"GroupFooter1"_s, 60,
             {textObject(u"GroupSum"_s, 0, 800,
                         u"[data.\"LFirma\"]: [SUM(data.\"Preis\")] ([COUNT()])"_s)});
    // Inserting at 2 and then at 4 gives PageHeader, ColumnHeader, GroupHeader, MasterData,
    // GroupFooter, ReportSummary, PageFooter, so the footer closes each group after its rows.
    t.bands.insert(2, header);
    t.bands.insert(4, footer);

    QList<QVariantList> data;
    const QStringList suppliers{u"Alpha"_s, u"Alpha"_s, u"Beta"_s,
                                u"Gamma"_s, u"Gamma"_s, u"Gamma"_s};
    for (int i = 0; i < suppliers.size(); ++i)
        data << QVariantList{u"A%1"_s.arg(i), double(i + 1), suppliers.at(i)};
    Report report;
    report.setTemplate(t);
    report.setDataSet(std::make_shared<MemoryDataSet>(
        u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s, u"LFirma"_s}, data));
    const auto prepared = report.prepare();
    QCOMPARE(prepared->pageCount(), 1);

    QStringList sequence;
    for (const PreparedBand &b : prepared->pages.first().bands) {
        // Only the first item of each band is taken (Supplier, Name or GroupSum), which gives one
        // line per band in print order.
        if (b.type == T::GroupHeader || b.type == T::GroupFooter || b.type == T::MasterData)
            sequence << b.items.first().text;
    }
    // Headers count their group ahead, footers sum it.
    QCOMPARE(
        sequence,
        (QStringList{u"Lieferant Alpha (2)"_s, u"A0"_s, u"A1"_s, u"Alpha: 3 (2)"_s,
                     u"Lieferant Beta (1)"_s, u"A2"_s, u"Beta: 3 (1)"_s, u"Lieferant Gamma (3)"_s,
                     u"A3"_s, u"A4"_s, u"A5"_s, u"Gamma: 15 (3)"_s}));
    QCOMPARE(itemText(prepared->pages.first(), u"Sum"_s), u"Summe 21 aus 6"_s);
}

// All 80 rows share supplier Alpha, so there is one group, and its header must appear again where
// the rows continue on page 2.
void TestReportLayout::groupReprint_repeatsHeaderOnContinuedPage()
{
    using T = ReportBand::Type;
    ReportTemplate t = listTemplate();
    ReportBand header = band(T::GroupHeader, u"GroupHeader1"_s, 50,
                             {textObject(u"Supplier"_s, 0, 800, u"[data.\"LFirma\"]"_s)});
    header.condition = u"[data.\"LFirma\"]"_s;
    header.reprintOnNewPage = true;
    t.bands.insert(2, header);

    Report report;
    report.setTemplate(t);
    report.setDataSet(rows(80, u"Alpha"_s));
    const auto prepared = report.prepare();
    // Page 1 holds rows from 300 to 2820, which is 2520 / 50 = 50 whole rows, leaving 30 rows for
    // page 2.
    QCOMPARE(prepared->pageCount(), 2);
    // The group does not change, so page 2 carries only the reprinted header, giving exactly one
    // header per page.
    for (const PreparedPage &page : prepared->pages)
        QCOMPARE(countBands(page, T::GroupHeader), 1);
    // Page 1: header at 250, 50 rows; page 2: the repeated header and the remaining 30.
    QCOMPARE(countBands(prepared->pages.at(0), T::MasterData), 50);
    QCOMPARE(countBands(prepared->pages.at(1), T::MasterData), 30);
}

void TestReportLayout::keepTogether_movesWholeGroupToNextPage()
{
    using T = ReportBand::Type;
    ReportTemplate t = listTemplate();
    ReportBand header = band(T::GroupHeader, u"GroupHeader1"_s, 50,
                             {textObject(u"Supplier"_s, 0, 800, u"[data.\"LFirma\"]"_s)});
    header.condition = u"data.\"LFirma\""_s;
    // The flag sits on the group header, so the header and all its rows are placed as one block.
    header.keepTogether = true;
    t.bands.insert(2, header);

    // 40 rows of Alpha fill page 1 up to 2300; Beta's 12 rows (650 with header) do not fit
    // below and move to page 2 as a whole.
    QList<QVariantList> data;
    for (int i = 0; i < 40; ++i)
        data << QVariantList{u"A%1"_s.arg(i), 1.0, u"Alpha"_s};
    for (int i = 0; i < 12; ++i)
        data << QVariantList{u"B%1"_s.arg(i), 1.0, u"Beta"_s};
    Report report;
    report.setTemplate(t);
    report.setDataSet(std::make_shared<MemoryDataSet>(
        u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s, u"LFirma"_s}, data));
    const auto prepared = report.prepare();
    QCOMPARE(prepared->pageCount(), 2);
    QCOMPARE(countBands(prepared->pages.at(0), T::MasterData), 40);
    QCOMPARE(countBands(prepared->pages.at(1), T::MasterData), 12);

    // Without keep-together Beta starts on page 1.
    t.bands[2].keepTogether = false;
    report.setTemplate(t);
    const auto loose = report.prepare();
    // The space between 2300 and 2820 holds the Beta header and several rows, so once the group
    // may split, more than 40 rows land on page 1.
    QVERIFY(countBands(loose->pages.at(0), T::MasterData) > 40);
}

void TestReportLayout::columnFooter_sumsRowsOfItsPage()
{
    using T = ReportBand::Type;
    ReportTemplate t = listTemplate();
    // Inserting at 3 puts the column footer right after the data band; its SUM covers only the
    // rows of its own page.
    t.bands.insert(3,
                   band(T::ColumnFooter, u"ColumnFooter1"_s, 50,
                        {textObject(u"PageSum"_s, 0, 800, u"Übertrag [SUM(data.\"Preis\")]"_s)}));
    Report report;
    report.setTemplate(t);
    report.setDataSet(rows(60));
    const auto prepared = report.prepare();
    // The 50-high column footer leaves rows from 250 to 2770: (2770 - 250) / 50 = 50 rows, so 60
    // rows need 2 pages.
    QCOMPARE(prepared->pageCount(), 2);
    // Room for the column footer is kept: 50 rows on page 1 (1..50), 10 on page 2.
    QCOMPARE(countBands(prepared->pages.at(0), T::MasterData), 50);
    QCOMPARE(itemText(prepared->pages.at(0), u"PageSum"_s), u"Übertrag 1275"_s);
    // Page 2 sums only rows 51 to 60, which is 555; the sum starts again on each page rather than
    // carrying page 1's 1275.
    QCOMPARE(itemText(prepared->pages.at(1), u"PageSum"_s), u"Übertrag 555"_s);
}

void TestReportLayout::autoHeight_growsBandAndShiftsObjectsBelow()
{
    using T = ReportBand::Type;
    // The one data band is 150 high. It holds a wrapping text 70 high, an object at y 80 below it,
    // and an object 150 high beside it. The first row's short text keeps one line, while the
    // second row's text wraps.
    ReportTemplate t;
    ReportObject text = textObject(u"Long"_s, 0, 300, u"[data.\"Artikel\"]"_s, 70);
    text.wordWrap = true;
    text.autoHeight = true;
    ReportObject below = textObject(u"Below"_s, 0, 300, u"unten"_s, 70);
    below.y = 80;
    ReportObject beside = textObject(u"Beside"_s, 400, 300, u"daneben"_s, 150);
    beside.autoHeight = true;
    ReportBand data = band(T::MasterData, u"MasterData1"_s, 150, {text, below, beside});
    data.dataSet = u"data"_s;
    data.autoHeight = true;
    t.bands = {data};

    Report report;
    report.setTemplate(t);
    report.setDataSet(std::make_shared<MemoryDataSet>(
        u"data"_s, QStringList{u"Artikel"_s},
        QList<QVariantList>{
            {u"kurz"_s},
            {u"ein sehr langer Artikelname, der in einer schmalen Spalte umbrechen muss"_s}}));
    const auto prepared = report.prepare();
    const QList<PreparedBand> &bands = prepared->pages.first().bands;
    // With only the data band in the template, the page's bands are exactly the two data rows.
    QCOMPARE(bands.size(), 2);
    // The short first row keeps the designed height.
    QCOMPARE(bands.at(0).rect.height(), 150.0);
    const PreparedItem &grown = bands.at(1).items.at(0);
    QVERIFY(grown.lines.size() >= 3);
    QVERIFY(grown.rect.height() > 70);
    // growth is the extra height of the wrapped text: Below moves down by it and the band grows by
    // it. For example, a text 110 high gives growth 40, Below at 120 and a band of 190.
    const double growth = grown.rect.height() - 70;
    QCOMPARE(bands.at(1).items.at(1).rect.top() - bands.at(1).rect.top(), 80 + growth);
    QCOMPARE(bands.at(1).rect.height(), 150 + growth);
    // A cell reaching the band's designed bottom reaches the grown bottom.
    QCOMPARE(bands.at(1).items.at(2).rect.bottom(), bands.at(1).rect.bottom());
    // The second row starts exactly where the first ends, with no gap or overlap.
    QCOMPARE(bands.at(1).rect.top(), bands.at(0).rect.bottom());
}

void TestReportLayout::condition_skipsBandWhenEmpty()
{
    using T = ReportBand::Type;
    // The summary prints only when its condition, the variable Zusatztext, gives text; the title
    // band keeps a page present when the summary is dropped.
    ReportTemplate t;
    ReportBand note = band(T::ReportSummary, u"Note"_s, 80,
                           {textObject(u"NoteText"_s, 0, 800, u"[Zusatztext]"_s)});
    note.condition = u"[Zusatztext]"_s;
    t.bands = {band(T::ReportTitle, u"Title"_s, 100, {textObject(u"T"_s, 0, 800, u"Titel"_s)}),
               note};

    Report report;
    report.setTemplate(t);
    report.setVariable(u"Zusatztext"_s, QString());
    // Each prepare() reads the variable as set at that moment, so the same Report gives a
    // different page after setVariable.
    QCOMPARE(countBands(report.prepare()->pages.first(), T::ReportSummary), 0);
    report.setVariable(u"Zusatztext"_s, u"Bitte Tor 3"_s);
    QCOMPARE(itemText(report.prepare()->pages.first(), u"NoteText"_s), u"Bitte Tor 3"_s);
}

// An unknown field, data set or variable prints as nothing and is reported once across all 30
// rows, giving three warnings rather than one per row.
void TestReportLayout::unknownNames_printEmptyAndAreReportedOnce()
{
    ReportTemplate t = listTemplate();
    t.bands[2].objects << textObject(u"Bad"_s, 800, 300, u"x[data.\"Gibtsnicht\"]y"_s)
                       << textObject(u"BadSet"_s, 1100, 300, u"[nirgends.\"Feld\"][Unbekannt]"_s);
    Report report;
    report.setTemplate(t);
    report.setDataSet(rows(30));
    // Each expected qWarning is declared before prepare(); the patterns match the unknown name in
    // the message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unknown field \"Gibtsnicht\""_s));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unknown data set \"nirgends\""_s));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unknown variable \"Unbekannt\""_s));
    const auto prepared = report.prepare();
    QCOMPARE(prepared->warnings.size(), 3);
    // Text around an unknown name stays, so x and y surround an empty value.
    QCOMPARE(itemText(prepared->pages.first(), u"Bad"_s), u"xy"_s);
    QCOMPARE(itemText(prepared->pages.first(), u"BadSet"_s), QString());
    // Known fields in the same band still print.
    QCOMPARE(itemText(prepared->pages.first(), u"Name"_s), u"Artikel 1"_s);
}

// The data band prints only the row the data set stands on; setCurrentRow(3) counts from 0, so the
// fourth row, "Artikel 4", is expected.
void TestReportLayout::currentRowOnly_printsTheRowTheDataSetStandsOn()
{
    ReportTemplate t = listTemplate();
    t.bands[2].currentRowOnly = true;
    auto data = rows(5);
    data->setCurrentRow(3);
    Report report;
    report.setTemplate(t);
    report.setDataSet(data);
    const auto prepared = report.prepare();
    QCOMPARE(countBands(prepared->pages.first(), ReportBand::Type::MasterData), 1);
    QCOMPARE(itemText(prepared->pages.first(), u"Name"_s), u"Artikel 4"_s);
}

// setObjectText returns whether an object of that name exists; the text is printed unchanged,
// spaces included, and other objects keep their own text.
void TestReportLayout::setObjectText_changesNamedObjectOnly()
{
    ReportTemplate t = listTemplate();
    t.bands[0].objects << textObject(u"Memo6"_s, 0, 1000, QString());
    Report report;
    report.setTemplate(t);
    report.setDataSet(rows(1));
    QVERIFY(report.setObjectText(u"Memo6"_s, u"Lagerplatz:  A1,   Sonstiges:  M3"_s));
    QVERIFY(!report.setObjectText(u"Memo7"_s, u"nichts"_s));
    const auto prepared = report.prepare();
    QCOMPARE(itemText(prepared->pages.first(), u"Memo6"_s), u"Lagerplatz:  A1,   Sonstiges:  M3"_s);
    QCOMPARE(itemText(prepared->pages.first(), u"Head"_s), u"Liste"_s);
}

void TestReportLayout::orientationSwap_exchangesPageSides()
{
    Report report;
    report.setTemplate(listTemplate());
    report.setDataSet(rows(60));
    // Without the swap, the page is A4 portrait, 2100 wide.
    QCOMPARE(report.prepare()->pages.first().width, 2100);
    report.setOrientationSwapped(true);
    const auto landscape = report.prepare();
    QCOMPARE(landscape->pages.first().width, 2970);
    QCOMPARE(landscape->pages.first().height, 2100);
    // Fewer rows fit on the lower page: (2100 - 100 - 50 - 250) / 50 = 34.
    QCOMPARE(countBands(landscape->pages.first(), ReportBand::Type::MasterData), 34);
}

// prepare() walks the data set but must leave it on the row it stood on, here index 4.
void TestReportLayout::prepare_restoresDataSetPositions()
{
    auto data = rows(10);
    data->setCurrentRow(4);
    Report report;
    report.setTemplate(listTemplate());
    report.setDataSet(data);
    report.prepare();
    QCOMPARE(data->currentRow(), 4);
}

QTEST_MAIN(TestReportLayout)
void TestReportLayout::streamed_givesTheSamePagesAsKept_data()
{
    // The total page count is used in plain text, in arithmetic, in the footer condition, or not
    // at all.
    QTest::addColumn<QString>("pageCount");
    QTest::addColumn<QString>("footerCondition");
    QTest::addColumn<int>("rowCount");

    QTest::newRow("page count filled in afterwards")
        << u"Seite [Page#] von [TotalPages#]"_s << QString() << 300;
    QTest::newRow("page count in a calculation") << u"noch [TotalPages# - Page#]"_s << QString()
                                                 << 300;
    QTest::newRow("page count in a condition")
        << u"Seite [Page#]"_s << u"Page# < TotalPages#"_s << 300;
    QTest::newRow("no page count") << u"Seite [Page#]"_s << QString() << 300;
    // 3 rows fit on one page, covering the case where the first page is also the last.
    QTest::newRow("one page") << u"Seite [Page#] von [TotalPages#]"_s << QString() << 3;
}

// Prepares the same report twice, once keeping every page and once handing each page to a
// callback, and requires both runs to print identically.
void TestReportLayout::streamed_givesTheSamePagesAsKept()
{
    QFETCH(QString, pageCount);
    QFETCH(QString, footerCondition);
    QFETCH(int, rowCount);

    Report report;
    report.setTemplate(growingList(pageCount, footerCondition));
    report.setDataSet(growingRows(rowCount));
    const auto kept = report.prepare();
    // A page holds at most 51 rows, so 300 rows need at least 6 pages (5 * 51 = 255); the 3-row
    // case needs only a page.
    QVERIFY(kept->pageCount() > (rowCount > 100 ? 5 : 0));

    QList<QStringList> streamed;
    QString error;
    // Each finished page is moved into the callback in order, and error is filled on failure; the
    // result still carries the warnings but no pages.
    const auto result = report.prepareInto(
        [&streamed](PreparedPage &&page) { streamed << describe(page); }, &error);
    QVERIFY2(result.has_value(), qPrintable(error));
    QVERIFY(result->pages.isEmpty());
    QCOMPARE(result->warnings, kept->warnings);
    // describe() covers every position, text, line break and line width, so any layout difference
    // between the two runs fails here.
    QCOMPARE(streamed.size(), kept->pageCount());
    for (int p = 0; p < kept->pageCount(); ++p)
        QCOMPARE(streamed.at(p), describe(kept->pages.at(p)));
    // Where the footer prints "von", the last streamed page must name the real total.
    if (pageCount.contains(u"von"_s))
        QVERIFY(streamed.last().join(u'\n').contains(
            u"von %1"_s.arg(kept->pageCount())));
}

#include "tst_reportlayout.moc"
