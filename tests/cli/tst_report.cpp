// korvo --home DIR --report NAME --pdf FILE, run as a scheduled job would run it: no
// display, the sample workshop as data, the PDF read back as a mail reader would.

#include "core/data/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "korvoprocess.h"
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// m_demo holds the sample workshop, written by --demo once for the class. Each test gets fresh
// output and XDG folders and a home without a Report folder of its own.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void report_listsTheRowsOfItsQuery_data();
    void report_listsTheRowsOfItsQuery();
    void report_ownTemplateInReportFolderWins();
    void report_failures_clearMessageNoFile_data();
    void report_failures_clearMessageNoFile();
    void report_badArguments_exit2();
    void help_listsTheReportCommand();

private:
    // Standard error is kept as text, so it can be searched for messages with umlauts.
    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QString err;
    };

    Result run(const QStringList &arguments) const;
    // Text of the PDF without any white space: cells wrapped over lines compare whole.
    static QString squeezedPdfText(const QString &pdf);
    // Removes every run of white space, from the PDF text and from the strings looked for alike.
    static QString squeezed(QString text) { return text.remove(QRegularExpression(u"\\s+"_s)); }

    QTemporaryDir m_demo; // the sample workshop, written once and only read
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<QTemporaryDir> m_xdg;
};

void TestReport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Without pdftotext no report can be read back, so every test of the class is skipped.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/setup.sh");
    QVERIFY(m_demo.isValid());
    // run() needs an XDG folder already here, because init() has not yet run for initTestCase.
    m_xdg = std::make_unique<QTemporaryDir>();
    const Result demo = run({u"--demo"_s});
    QVERIFY2(demo.exitCode == 0, qPrintable(demo.err));
}

void TestReport::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    m_xdg = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid() && m_xdg->isValid());
    // An own template left by report_ownTemplateInReportFolderWins would otherwise replace the
    // built-in one in later tests.
    QDir(m_demo.path() + u"/Report"_s).removeRecursively();
}

TestReport::Result TestReport::run(const QStringList &arguments) const
{
    // As under cron: no display and no platform chosen; the program must manage alone.
    const korvo::test::KorvoRun k =
        korvo::test::runKorvo(QStringList{u"--home"_s, m_demo.path()} + arguments, m_xdg->path(),
                              {{u"DISPLAY"_s, QString()},
                               {u"WAYLAND_DISPLAY"_s, QString()},
                               {u"QT_QPA_PLATFORM"_s, QString()},
                               {u"XDG_RUNTIME_DIR"_s, m_xdg->path()},
                               {u"LC_ALL"_s, u"C"_s}});
    return {k.exitCode, k.out, QString::fromUtf8(k.err)};
}

QString TestReport::squeezedPdfText(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {pdf, u"-"_s});
    // A timeout or a failed pdftotext gives an empty string, so the contains checks fail and print
    // what was looked for.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return squeezed(QString::fromUtf8(p.readAllStandardOutput()));
}

// Each row: a template name, the query giving the article names the report must list, and the
// report's title.
void TestReport::report_listsTheRowsOfItsQuery_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("title");

    QTest::newRow("order proposals: the basket")
        << u"frVorschlag.fr3"_s << u"SELECT Artikel FROM bank1 WHERE Menge > 0"_s
        << u"Bestellvorschläge"_s;
    QTest::newRow("all backlog lines")
        << u"frRueckstandG.fr3"_s << u"SELECT Artikel FROM rstand WHERE Menge > 0"_s
        << u"Rückstände gesamt"_s;
    QTest::newRow("inventory: articles in stock, name without extension")
        << u"frInventurliste"_s << u"SELECT Artikel FROM bank1 WHERE Bestand >= 1"_s
        << u"Inventurliste"_s;
}

void TestReport::report_listsTheRowsOfItsQuery()
{
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(QString, title);

    QStringList articles;
    {
        // The expected names are read straight from the demo database, which is closed again
        // before korvo opens it.
        Database db;
        QVERIFY(db.open(m_demo.path()));
        auto q = db.exec(query);
        QVERIFY(q);
        while (q->next())
            articles << q->value(0).toString();
    }
    // An empty list would leave the loop below nothing to check.
    QVERIFY2(!articles.isEmpty(), "the sample workshop has no rows for this report");

    const QString pdf = m_out->filePath(u"out.pdf"_s);
    const Result r = run({u"--report"_s, name, u"--pdf"_s, pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(r.out, QByteArray());

    const QString text = squeezedPdfText(pdf);
    QVERIFY2(text.contains(squeezed(title)), qPrintable(text.left(400)));
    for (const QString &a : articles)
        QVERIFY2(text.contains(squeezed(a)), qPrintable(a));
    // The count comes before "Positionen" with the space squeezed out: 5 rows give "5Positionen".
    QVERIFY2(text.contains(u"%1Positionen"_s.arg(articles.size())), qPrintable(text.right(400)));
}

void TestReport::report_ownTemplateInReportFolderWins()
{
    // An own frVorschlag.fr3 in the home's Report folder: a summary line with a count and one band
    // listing Bestnr.
    QVERIFY(QDir().mkpath(m_demo.path() + u"/Report"_s));
    QFile own(m_demo.path() + u"/Report/frVorschlag.fr3"_s);
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(R"(<report version="1"><band type="ReportSummary" height="60">)"
              R"(<text width="1500" height="60">Eigene Vorschlagsliste mit [COUNT()] Zeilen</text>)"
              R"(</band><band type="MasterData" height="50" dataset="Sofortbericht">)"
              R"(<text width="1000" height="50">[Sofortbericht."Bestnr"]</text></band></report>)");
    own.close();

    const QString pdf = m_out->filePath(u"own.pdf"_s);
    const Result r = run({u"--report"_s, u"frVorschlag.fr3"_s, u"--pdf"_s, pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QString text = squeezedPdfText(pdf);
    QVERIFY2(text.contains(u"EigeneVorschlagsliste"_s), qPrintable(text));
    // The built-in template's text is absent, so the own template replaced it rather than adding
    // to it.
    QVERIFY(!text.contains(u"Bestellwertgesamt"_s));
}

void TestReport::report_failures_clearMessageNoFile_data()
{
    // Each row gives a home (empty for the demo home), a template name, a PDF path under the
    // output folder and a text the error must contain: the quoted name, the PDF path or the
    // missing home.
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a list report")
        << QString() << u"frArtikel.fr3"_s << u"out.pdf"_s << u"\"frArtikel.fr3\""_s;
    QTest::newRow("unknown template")
        << QString() << u"frGibtsNicht.fr3"_s << u"out.pdf"_s << u"\"frGibtsNicht.fr3\""_s;
    QTest::newRow("folder of the file missing")
        << QString() << u"frVorschlag.fr3"_s << u"fehlt/out.pdf"_s << u"fehlt/out.pdf"_s;
    QTest::newRow("home missing") << u"gibtsnicht"_s << u"frVorschlag.fr3"_s << u"out.pdf"_s
                                  << u"gibtsnicht"_s;
}

void TestReport::report_failures_clearMessageNoFile()
{
    QFETCH(QString, home);
    QFETCH(QString, name);
    QFETCH(QString, pdf);
    QFETCH(QString, message);

    const QString file = m_out->filePath(pdf);
    QStringList args{u"--report"_s, name, u"--pdf"_s, file};
    if (!home.isEmpty())
        args = QStringList{u"--home"_s, m_out->filePath(home)} + args;
    const Result r = run(args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(file));
    QVERIFY2(!QFileInfo::exists(m_out->filePath(u"gibtsnicht"_s)), "a missing home was created");
}

void TestReport::report_badArguments_exit2()
{
    // No --pdf, --report with --pdf in the place of its name, --pdf alone, and --demo as a second
    // command: each gives exit 2 with a message.
    for (const QStringList &args :
         {QStringList{u"--report"_s, u"frVorschlag.fr3"_s},
          QStringList{u"--report"_s, u"--pdf"_s, u"x.pdf"_s}, QStringList{u"--pdf"_s, u"x.pdf"_s},
          QStringList{u"--report"_s, u"frVorschlag.fr3"_s, u"--pdf"_s, u"x.pdf"_s, u"--demo"_s}}) {
        const Result r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(!r.err.isEmpty(), qPrintable(args.join(u' ')));
    }
}

void TestReport::help_listsTheReportCommand()
{
    const Result r = run({u"--help"_s});
    QCOMPARE(r.exitCode, 0);
    // Help goes to standard output, with the report command's usage and a template name it
    // accepts.
    QVERIFY(r.out.contains("--report NAME --pdf FILE"));
    QVERIFY(r.out.contains("frInventurliste.fr3"));
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
