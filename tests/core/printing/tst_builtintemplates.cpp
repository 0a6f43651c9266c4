// The templates built into Korvo: each reads, survives a write/read round trip unchanged
// and prints its data with every field found, as text a PDF reader extracts.

#include "core/printing/pdfexporter.h"
#include "core/printing/report.h"
#include "core/printing/reportplaces.h"
#include "core/printing/templatexml.h"

#include "core/printing/pdftext.h"
#include "core/printing/sampledata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

// The printing and round-trip slots are data-driven, so each runs once per template row. m_dir
// holds the PDFs written during the whole run.
class TestBuiltinTemplates final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNamedTemplateIsBuiltIn();
    void roundTrip_keepsTemplateUnchanged_data();
    void roundTrip_keepsTemplateUnchanged();
    void printsSampleData_data();
    void printsSampleData();

private:
    QTemporaryDir m_dir;
};

void TestBuiltinTemplates::initTestCase()
{
    // Test mode makes QStandardPaths return test-specific locations, so anything the code under
    // test looks up there stays apart from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A QSKIP in initTestCase skips every test in the class, including the round trip, which
    // itself does not need pdftotext.
    if (!sample::havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/setup.sh");
}

void TestBuiltinTemplates::everyNamedTemplateIsBuiltIn()
{
    // The eight file names listed must be present exactly. The three checks after them only need
    // some built-in name that contains the given part.
    const QStringList names = ReportPlaces::builtInNames();
    for (const QString &name : {u"frArtikel.fr3"_s, u"frVorschlag.fr3"_s, u"frRueckstandG.fr3"_s,
                                u"frRueckstand.fr3"_s, u"frArchiv.fr3"_s, u"frInventurliste.fr3"_s,
                                u"frLagerlabel1.fr3"_s, u"frLagerlabel2.fr3"_s})
        QVERIFY2(names.contains(name), qPrintable(name));
    // The label list and the order page pick templates by these parts of their names.
    QVERIFY(std::any_of(names.cbegin(), names.cend(),
                        [](const QString &n) { return n.contains(u"Barcode"_s); }));
    QVERIFY(std::any_of(names.cbegin(), names.cend(),
                        [](const QString &n) { return n.contains(u"Bestell"_s); }));
    QVERIFY(std::any_of(names.cbegin(), names.cend(),
                        [](const QString &n) { return n.contains(u"Bedarf"_s); }));
}

void TestBuiltinTemplates::roundTrip_keepsTemplateUnchanged_data()
{
    QTest::addColumn<QString>("name");
    // One row per built-in template, so a template added to ReportPlaces is round-tripped without
    // editing this test.
    for (const QString &name : ReportPlaces::builtInNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestBuiltinTemplates::roundTrip_keepsTemplateUnchanged()
{
    QFETCH(QString, name);
    QString error;
    const auto original = TemplateXml::readFile(ReportPlaces::builtIn(name), &error);
    QVERIFY2(original, qPrintable(error));
    QVERIFY(!original->bands.isEmpty());

    // The template is written, read back and compared, which catches anything the writer drops or
    // the reader misreads.
    const QByteArray written = TemplateXml::write(*original);
    const auto reread = TemplateXml::read(written, &error);
    QVERIFY2(reread, qPrintable(error));
    QCOMPARE(*reread, *original);
    // A second write must give the same bytes as the first, so output that changes from one write
    // to the next fails even when the structures compare equal.
    QCOMPARE(TemplateXml::write(*reread), written);
}

void TestBuiltinTemplates::printsSampleData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pages");

    // Expected texts are as the German locale prints them. The value "155,60 €" is the first
    // article's price of 38.90 times its quantity of 4, and "4 Positionen" counts the four article
    // rows.
    QTest::newRow("frVorschlag") << u"frVorschlag.fr3"_s
                                 << QStringList{u"Bestellvorschläge"_s,  u"Schütz 3RT2016 24V DC"_s,
                                                u"3RT2016-1BB41"_s,      u"155,60 €"_s,
                                                u"Bestellwert gesamt"_s, u"4 Positionen"_s,
                                                u"Seite 1 von 1"_s}
                                 << 1;
    QTest::newRow("frRueckstandG")
        << u"frRueckstandG.fr3"_s
        << QStringList{u"Rückstände gesamt"_s, u"Näherungsschalter M12 PNP"_s,
                       u"Wert der Rückstände"_s}
        << 1;
    QTest::newRow("frArchiv") << u"frArchiv.fr3"_s
                              << QStringList{u"Archiv"_s, u"EL/1042"_s, u"12.03.2024"_s,
                                             u"20.03.2024"_s}
                              << 1;
    QTest::newRow("frInventurliste")
        << u"frInventurliste.fr3"_s
        << QStringList{u"Inventurliste"_s, u"R3-F12"_s, u"350 m"_s, u"Warenwert gesamt"_s} << 1;
    // "ID-101", "Presse 4" and "38,90 €" all come from the first article row built by
    // sample::article.
    QTest::newRow("frArtikel") << u"frArtikel.fr3"_s
                               << QStringList{u"Artikeldatenblatt"_s,
                                              u"Schütz 3RT2016 24V DC"_s,
                                              u"Presse 4"_s,
                                              u"ID-101"_s,
                                              u"Preis je 1 Stk."_s,
                                              u"38,90 €"_s,
                                              u"Nur Originalteile verwenden."_s}
                               << 1;
    QTest::newRow("frRueckstand")
        << u"frRueckstand.fr3"_s
        << QStringList{u"Erinnerung"_s,  u"Elektro Müller GmbH"_s, u"z. Hd. Frau Krause"_s,
                       u"45127 Essen"_s, u"4 offene Positionen"_s, u"Mit freundlichen Grüßen"_s}
        << 1;
    QTest::newRow("frBestellung")
        << u"frBestellung.fr3"_s
        << QStringList{u"Bestellung"_s,    u"Nr. EL/1042"_s, u"Industriestraße 12"_s,
                       u"Umbau Linie 3"_s, u"1.234,50 €"_s,  u"Lieferung bitte an Tor 3."_s,
                       u"Unterschrift"_s}
        << 1;
    QTest::newRow("frBedarfsmeldung")
        << u"frBedarfsmeldung.fr3"_s
        << QStringList{u"Bedarfsmeldung"_s, u"Angefordert von"_s, u"Huber"_s} << 1;
    // Both label templates must show the Memo1 text that printsSampleData sets before preparing.
    QTest::newRow("frLagerlabel1")
        << u"frLagerlabel1.fr3"_s << QStringList{u"Lager 2, Regal B / 3"_s} << 1;
    QTest::newRow("frLagerlabel2")
        << u"frLagerlabel2.fr3"_s << QStringList{u"Lager 2, Regal B / 3"_s} << 1;
    QTest::newRow("frEtikett_Barcode")
        << u"frEtikett_Barcode.fr3"_s << QStringList{u"Schütz 3RT2016 24V DC"_s, u"R3-F12"_s} << 1;
}

void TestBuiltinTemplates::printsSampleData()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(int, pages);

    Report report;
    QVERIFY(report.load(ReportPlaces::builtIn(name)));
    sample::attachAll(report);
    report.setObjectText(u"Memo1"_s, u"Lager 2, Regal B / 3"_s);
    report.setObjectText(u"Barcode1"_s, u"L2,RB/3"_s);
    const auto prepared = report.prepare();
    // Any warning fails the row, and the warnings are joined by newlines into the failure message.
    // An empty list is what shows that every field was found.
    QVERIFY2(prepared->warnings.isEmpty(), qPrintable(prepared->warnings.join(u'\n')));
    QCOMPARE(prepared->pageCount(), pages);

    // baseName drops ".fr3", so each template writes its own file in m_dir, e.g. frVorschlag.pdf.
    const QString pdf = m_dir.filePath(QFileInfo(name).baseName() + u".pdf"_s);
    QString error;
    QVERIFY2(PdfExporter::write(*prepared, pdf, &error), qPrintable(error));
    // The check is a substring match on the extracted text, so a line break that the reader puts
    // inside an expected string would make it fail.
    const QString text = sample::pdfText(pdf);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(u"\"%1\" not in:\n%2"_s.arg(e, text)));

    // Kept for looking at the pages when the variable names a folder.
    const QString keep = qEnvironmentVariable("KORVO_REPORT_SAMPLES");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + u'/' + QFileInfo(pdf).fileName());
        QFile::copy(pdf, keep + u'/' + QFileInfo(pdf).fileName());
    }
}

QTEST_MAIN(TestBuiltinTemplates)
#include "tst_builtintemplates.moc"
