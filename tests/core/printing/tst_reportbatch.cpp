// The batch reports: list reports written as PDF from an installation's database without
// a window, and clear failures for a missing template or an unwritable file.

#include "core/data/database.h"
#include "core/printing/report.h"
#include "core/printing/reportbatch.h"
#include "core/printing/reportplaces.h"

#include "core/printing/pdftext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

// Tests the batch path that writes a list report as a PDF from an installation's home folder
// through runReportBatch, and the data sets that ReportBatch::readDataSets hands to such a report.
// Before every test, init builds a fresh temporary home with the initial tables, three articles in
// bank1 and one backlog row in rstand; cleanup deletes it, so no test sees another's rows or
// files. PDF content is checked on the text that the sample helper extracts with pdftotext, which
// is why initTestCase skips the whole suite when that tool is missing. The inventory tests open
// the same database themselves and read the rows directly.
class TestReportBatch final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batch_writesListWithDatabaseRows_data();
    void batch_writesListWithDatabaseRows();
    void batch_ownTemplateInHomeWins();
    void inventory_sortedAsOnTheDesktop_data();
    void inventory_sortedAsOnTheDesktop();
    void inventory_readsOnlyThePrintedFields();
    void inventory_longList_countsPagesOnEveryPage();
    void batch_failures_exitNonZeroWithoutFile_data();
    void batch_failures_exitNonZeroWithoutFile();

private:
    // Recreated in init and released in cleanup; its destructor removes the home folder and every
    // PDF written under it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends in a slash, so a file name can be appended directly, as batch_ownTemplateInHomeWins
    // does.
    QString m_home;
};

void TestReportBatch::initTestCase()
{
    // Test mode points QStandardPaths at test locations instead of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    if (!sample::havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/setup.sh");
}

void TestReportBatch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_home = m_dir->filePath(u"home/"_s);
    QVERIFY(QDir().mkpath(m_home));
    Database db;
    QVERIFY2(db.open(m_home), qPrintable(db.lastError()));
    QVERIFY2(db.createInitialTables(), qPrintable(db.lastError()));
    // The inserts below write to both bank1 and rstand, so bank1 has to exist by this point.
    QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
    const QString insert = u"INSERT INTO bank1 (Artikel, Bestnr, HFirma, LFirma, Preis, Menge, "
                           u"Bestand, PE, BE, Lagerplatz) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // Menge 3 at 12.5 gives the proposal line "3 Stk." and 3 × 12.5 = 37,50 €; Bestand 7 gives
    // 87,50 € on the inventory.
    QVERIFY(db.execChange(insert,
                          {u"Zahnriemen HTD 8M"_s, u"ZR-800"_s, u"Gates"_s,
                           u"Antriebstechnik Weber"_s, 12.5, 3, 7, 1, 1, u"B2-04"_s}));
    // Menge 0 keeps this article off the proposals. Bestand 25 at 420.0 with PE 100 matches the
    // expected 105,00 € (25 × 420 / 100), and 105,00 + 87,50 gives the expected total of 192,50 €.
    QVERIFY(db.execChange(insert,
                          {u"Kugellager 6204 2RS"_s, u"6204-2RS"_s, u"SKF"_s, u"Lager Schmidt KG"_s,
                           420.0, 0, 25, 100, 1, u"A1-01"_s}));
    // Bestand 0 and Menge 0: the inventory case expects this article to be absent.
    QVERIFY(db.execChange(insert,
                          {u"Hydrauliköl HLP 46"_s, u"HLP46"_s, u"Fuchs"_s, u"Öl Meyer"_s, 3.2, 0,
                           0, 1, 6, u"C0"_s}));
    // Menge 10 with LMenge 4 leaves 6 open pieces, and 6 × 8.0 gives the 48,00 € the backlog case
    // expects.
    QVERIFY(db.execChange(
        u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Preis, Menge, LMenge, PE, BE) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {u"Keilriemen SPZ 1000"_s, u"SPZ1000"_s, u"Antriebstechnik Weber"_s, 8.0, 10, 4, 1, 1}));
}

void TestReportBatch::cleanup()
{
    // Deletes the temporary folder before the next init creates a new one.
    m_dir.reset();
}

void TestReportBatch::batch_writesListWithDatabaseRows_data()
{
    // Every string in present must appear in the extracted text and no string in absent may
    // appear.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("proposals: the basket")
        << u"frVorschlag.fr3"_s
        << QStringList{u"Bestellvorschläge"_s, u"Zahnriemen HTD 8M"_s, u"3 Stk."_s, u"37,50 €"_s}
        << QStringList{u"Kugellager"_s, u"Keilriemen"_s};
    QTest::newRow("backlog: open quantities")
        << u"frRueckstandG.fr3"_s
        << QStringList{u"Rückstände gesamt"_s, u"Keilriemen SPZ 1000"_s, u"6 Stk."_s, u"48,00 €"_s}
        << QStringList{u"Zahnriemen"_s};
    QTest::newRow("inventory: articles in stock by name")
        << u"frInventurliste.fr3"_s
        << QStringList{u"Inventurliste"_s, u"Kugellager 6204 2RS"_s, u"25 Stk."_s, u"105,00 €"_s,
                       u"192,50 €"_s}
        << QStringList{u"Hydrauliköl"_s};
}

void TestReportBatch::batch_writesListWithDatabaseRows()
{
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString pdf = m_dir->filePath(u"out.pdf"_s);
    // Exit code 0 means success; the failure tests expect 1.
    QCOMPARE(runReportBatch(m_home, name, pdf), 0);
    const QString text = sample::pdfText(pdf);
    for (const QString &p : present)
        QVERIFY2(text.contains(p), qPrintable(p + u" missing in\n"_s + text));
    for (const QString &a : absent)
        QVERIFY2(!text.contains(a), qPrintable(a));
    // The inventory is sorted by name, so Kugellager comes before Zahnriemen.
    if (name == u"frInventurliste.fr3"_s)
        QVERIFY(text.indexOf(u"Kugellager"_s) < text.indexOf(u"Zahnriemen"_s));
}

void TestReportBatch::batch_ownTemplateInHomeWins()
{
    // Same file name as the built-in template; the test expects this copy in the home folder to be
    // used instead.
    QFile own(m_home + u"frVorschlag.fr3"_s);
    QVERIFY(own.open(QIODevice::WriteOnly));
    // A single master data band over the Sofortbericht data set. The expected output names only
    // Zahnriemen, the one article with a Menge above zero.
    own.write(
        R"(<report version="1"><band type="MasterData" height="50" dataset="Sofortbericht">)"
        R"(<text width="1000" height="50">Eigene Liste: [Sofortbericht."Artikel"]</text></band></report>)");
    own.close();
    const QString pdf = m_dir->filePath(u"own.pdf"_s);
    QCOMPARE(runReportBatch(m_home, u"frVorschlag.fr3"_s, pdf), 0);
    QVERIFY(sample::pdfText(pdf).contains(u"Eigene Liste: Zahnriemen HTD 8M"_s));
}

void TestReportBatch::inventory_sortedAsOnTheDesktop_data()
{
    QTest::addColumn<bool>("byStoragePlace");
    QTest::addColumn<bool>("withIndex");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("noted");

    // Ignoring letter case puts "abdeckkappe" first; a case-sensitive comparison would place the
    // lowercase name after both capitalised ones.
    const QStringList byName{u"abdeckkappe M8"_s, u"Kugellager 6204 2RS"_s, u"Zahnriemen HTD 8M"_s};
    QTest::newRow("by name, letter case ignored") << false << true << byName << false;
    // Storage places A1-01, B2-04 and C3 give this order.
    QTest::newRow("by storage place")
        << true << true
        << QStringList{u"Kugellager 6204 2RS"_s, u"Zahnriemen HTD 8M"_s, u"abdeckkappe M8"_s}
        << false;
    // With byStoragePlace set but no index named Lager, the order falls back to the name and a
    // note must be filled in.
    QTest::newRow("storage place without index: by name, noted") << true << false << byName << true;
}

void TestReportBatch::inventory_sortedAsOnTheDesktop()
{
    QFETCH(bool, byStoragePlace);
    QFETCH(bool, withIndex);
    QFETCH(QStringList, order);
    QFETCH(bool, noted);

    Database db;
    QVERIFY(db.open(m_home));
    // A lowercase name stored at C3 makes the name order and the storage-place order differ.
    QVERIFY(db.execChange(u"INSERT INTO bank1 (Artikel, Bestand, Lagerplatz) VALUES (?, ?, ?)"_s,
                          {u"abdeckkappe M8"_s, 40, u"C3"_s}));
    if (withIndex)
        QVERIFY(db.execChange(u"CREATE INDEX Lager ON bank1 (Lagerplatz)"_s));

    QList<std::shared_ptr<ReportDataSet>> dataSets;
    QString error;
    QString note;
    // byStoragePlace and note come after the error pointer; the empty braces pass no value for the
    // parameter between them.
    QVERIFY2(ReportBatch::readDataSets(u"frInventurliste.fr3"_s, db, {}, &dataSets, &error,
                                       byStoragePlace, &note),
             qPrintable(error));
    QCOMPARE(dataSets.size(), 1);
    ReportDataSet &articles = *dataSets.first();
    // The data set carries the name the inventory template refers to.
    QCOMPARE(articles.name(), u"frxDBDataset2"_s);
    // The rows are read when the report is prepared.
    QVERIFY2(articles.refresh(&error), qPrintable(error));
    QStringList listed;
    for (int row = 0; row < articles.rowCount(); ++row)
        listed << articles.value(row, articles.fieldIndex(u"Artikel"_s)).toString();
    QCOMPARE(listed, order);
    // The note is set only in the fallback case.
    QCOMPARE(!note.isEmpty(), noted);
}

void TestReportBatch::inventory_readsOnlyThePrintedFields()
{
    Database db;
    QVERIFY(db.open(m_home));
    QList<std::shared_ptr<ReportDataSet>> dataSets;
    QString error;
    QVERIFY2(ReportBatch::readDataSets(u"frInventurliste.fr3"_s, db, {}, &dataSets, &error),
             qPrintable(error));
    ReportDataSet &articles = *dataSets.first();
    const int name = articles.fieldIndex(u"Artikel"_s);
    const int place = articles.fieldIndex(u"Lagerplatz"_s);
    const int maker = articles.fieldIndex(u"HFirma"_s);
    // All three columns are looked up before the field set is narrowed; they keep their indexes
    // afterwards.
    QVERIFY(name >= 0 && place >= 0 && maker >= 0);

    // Names as a template writes them; unknown and repeated names change nothing.
    articles.setFieldsInUse({u"lagerplatz"_s, u"ARTIKEL"_s, u"Artikel"_s, u"GibtsNicht"_s});
    QVERIFY2(articles.refresh(&error), qPrintable(error));
    // Two rows, because Hydrauliköl has Bestand 0.
    QCOMPARE(articles.rowCount(), 2);
    QCOMPARE(articles.value(0, name).toString(), u"Kugellager 6204 2RS"_s);
    QCOMPARE(articles.value(1, place).toString(), u"B2-04"_s);
    // HFirma is not in use, so its values are null while the column stays listed and its index
    // stays valid.
    QVERIFY(articles.value(0, maker).isNull());
    QVERIFY(articles.fieldNames().contains(u"HFirma"_s));
    // Rows outside the set read as null.
    QVERIFY(articles.value(2, name).isNull());
    QVERIFY(articles.value(-1, name).isNull());

    // The template the data set is read for next may print other fields.
    articles.setFieldsInUse({u"HFirma"_s});
    QVERIFY2(articles.refresh(&error), qPrintable(error));
    QCOMPARE(articles.value(0, maker).toString(), u"SKF"_s);
    QVERIFY(articles.value(0, name).isNull());

    // Prepared for the inventory list, it has what the list prints.
    QList<std::shared_ptr<ReportDataSet>> fresh;
    QVERIFY(ReportBatch::readDataSets(u"frInventurliste.fr3"_s, db, {}, &fresh, &error));
    Report report;
    QVERIFY(report.load(ReportPlaces::builtIn(u"frInventurliste.fr3"_s)));
    report.setDataSet(fresh.first());
    // A report prepared from the built-in inventory template sets the fields itself; HFirma, which
    // it does not print, stays null.
    const QStringList printed = report.prepare()->pages.value(0).texts();
    QVERIFY2(printed.contains(u"Kugellager 6204 2RS"_s), qPrintable(printed.join(u'|')));
    QVERIFY(printed.contains(u"B2-04"_s));
    QVERIFY(fresh.first()->value(0, maker).isNull());
}

void TestReportBatch::inventory_longList_countsPagesOnEveryPage()
{
    {
        Database db;
        QVERIFY(db.open(m_home));
        for (int i = 0; i < 100; ++i)
            QVERIFY(db.execChange(u"INSERT INTO bank1 (Artikel, Bestand, Preis, PE, BE) "
                                  "VALUES (?, ?, ?, 1, 1)"_s,
                                  {u"Schraube M%1"_s.arg(i, 3, 10, QChar(u'0')), i + 1, 0.25}));
    }
    const QString pdf = m_dir->filePath(u"long.pdf"_s);
    QCOMPARE(runReportBatch(m_home, u"frInventurliste.fr3"_s, pdf), 0);
    // The page count is known only when the last page is laid out; every page prints it.
    QStringList pages = sample::pdfText(pdf).split(u'\f');
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    // 102 rows are expected to fill at least three pages.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(pages.at(i).contains(u"Seite %1 von %2"_s.arg(i + 1).arg(pages.size())),
                 qPrintable(pages.at(i)));
    // The grand total appears after the last row, on the last page.
    QVERIFY(pages.last().contains(u"Warenwert gesamt"_s));
}

void TestReportBatch::batch_failures_exitNonZeroWithoutFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pdf");
    // An existing template name that runReportBatch refuses.
    QTest::newRow("not a batch report") << u"frArtikel.fr3"_s << u"out.pdf"_s;
    QTest::newRow("unknown name") << u"frGibtsNicht.fr3"_s << u"out.pdf"_s;
    // The folder does not exist, so the file cannot be created.
    QTest::newRow("unwritable file") << u"frVorschlag.fr3"_s << u"missing/folder/out.pdf"_s;
    QTest::newRow("no file name") << u"frVorschlag.fr3"_s << QString();
}

void TestReportBatch::batch_failures_exitNonZeroWithoutFile()
{
    QFETCH(QString, name);
    QFETCH(QString, pdf);
    // An empty name is passed on as empty rather than being resolved to the temporary folder
    // itself.
    const QString path = pdf.isEmpty() ? QString() : m_dir->filePath(pdf);
    QCOMPARE(runReportBatch(m_home, name, path), 1);
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestReportBatch)
#include "tst_reportbatch.moc"
