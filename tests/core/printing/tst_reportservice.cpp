// Loading templates by name from the three places and the built-in templates, the
// designer entry, the article printout and the entries of the report menu.

#include "core/printing/report.h"
#include "core/printing/reportfrontend.h"
#include "core/printing/reportservice.h"
#include "core/printing/templatexml.h"
#include "support/scripteduserinterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

// Records what the windows would have shown, and the current folder at that moment.
class RecordingFrontend final : public ReportFrontend
{
public:
    // Titles in call order; previewFolders holds the current folder at each call, at the same
    // index.
    QStringList previews;
    QStringList previewFolders;
    QStringList designs; // template title | save path

    void showPreview(Report &report) override
    {
        previews << report.reportTemplate().title;
        previewFolders << QDir::currentPath();
    }
    // Printing is not recorded and always reports success.
    bool print(Report &, bool) override { return true; }
    void design(Report &report, const QString &savePath) override
    {
        designs << report.reportTemplate().title + u'|' + savePath;
    }
};

} // namespace

class TestReportService final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadReport_countsPlacesAndLastWins_data();
    void loadReport_countsPlacesAndLastWins();
    void loadReport_missingEverywhere_notifiesAndKeepsTemplate();
    void loadReport_builtInIsLastPlace();
    void loadReport_findsNameInOtherLetterCase();
    void openDesigner_opensDesignerWithSavePath();
    void articlePrintout_usesPictureFolderThenProgramFolder_data();
    void articlePrintout_usesPictureFolderThenProgramFolder();
    void menu_fixedEntriesThenFoundFilesWithoutDuplicates();
    void menu_isBuiltOncePerRun();

private:
    // Folder arguments end in a separator, because the name is appended directly.
    void writeTemplate(const QString &folder, const QString &name, const QString &title);

    // Replaced in init(), so each test starts with empty folders.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_local;
    std::unique_ptr<Report> m_report;
    std::unique_ptr<ScriptedUserInterface> m_ui;
    std::unique_ptr<ReportService> m_service;
    // Reset by assignment in init(), which clears what the previous test recorded.
    RecordingFrontend m_frontend;
    // The start folder, restored after each test because printArticle changes the current folder.
    QString m_startFolder;
};

void TestReportService::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_startFolder = QDir::currentPath();
}

void TestReportService::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath(u"home/"_s);
    m_local = m_dir->filePath(u"local/"_s);
    // Creates home/ with its Report subfolder; the trailing / in m_program and m_local lets file
    // names be appended directly.
    QVERIFY(QDir().mkpath(m_program + u"Report"_s));
    QVERIFY(QDir().mkpath(m_local));
    m_report = std::make_unique<Report>();
    m_ui = std::make_unique<ScriptedUserInterface>();
    // Only the program and local folders are passed; the loading test expects the Report subfolder
    // of the program folder to be searched as well.
    m_service = std::make_unique<ReportService>(*m_report, *m_ui, ReportPlaces(m_program, m_local));
    m_frontend = RecordingFrontend();
    m_service->setFrontend(&m_frontend);
}

void TestReportService::cleanup()
{
    QDir::setCurrent(m_startFolder);
}

void TestReportService::writeTemplate(const QString &folder, const QString &name,
                                      const QString &title)
{
    // The title marks the copy, so tests read it back to see which file was loaded.
    ReportTemplate t = ReportTemplate::blank();
    t.title = title;
    QVERIFY(TemplateXml::writeFile(t, folder + name));
}

void TestReportService::loadReport_countsPlacesAndLastWins_data()
{
    QTest::addColumn<QStringList>(
        "places"); // where the file lies: program, report, local, broken:<place>
    // count is the number of readable copies; winner is the place whose copy gets loaded when
    // places are searched program, Report, local, with the later one winning.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("winner");

    QTest::newRow("program and local") << QStringList{u"program"_s, u"local"_s} << 2 << u"local"_s;
    QTest::newRow("Report folder only") << QStringList{u"report"_s} << 1 << u"report"_s;
    QTest::newRow("all three") << QStringList{u"program"_s, u"report"_s, u"local"_s} << 3
                               << u"local"_s;
    QTest::newRow("program and Report folder")
        << QStringList{u"program"_s, u"report"_s} << 2 << u"report"_s;
    // A broken copy is neither counted nor loaded, so the readable one in the program folder wins.
    QTest::newRow("unreadable in local")
        << QStringList{u"program"_s, u"broken:local"_s} << 1 << u"program"_s;
    QTest::newRow("unreadable in two")
        << QStringList{u"broken:program"_s, u"report"_s, u"broken:local"_s} << 1 << u"report"_s;
}

void TestReportService::loadReport_countsPlacesAndLastWins()
{
    QFETCH(QStringList, places);
    QFETCH(int, count);
    QFETCH(QString, winner);
    const QMap<QString, QString> folders{
        {u"program"_s, m_program}, {u"report"_s, m_program + u"Report/"_s}, {u"local"_s, m_local}};
    for (const QString &place : places) {
        if (place.startsWith(u"broken:"_s)) {
            // mid(7) drops the "broken:" prefix to find the folder; the file gets a single line
            // that is not template XML.
            QFile f(folders.value(place.mid(7)) + u"frTest.fr3"_s);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Object: TfrxReport\n");
        } else {
            writeTemplate(folders.value(place), u"frTest.fr3"_s, place);
        }
    }
    // A warning naming an unreadable file is expected whenever a broken copy exists.
    if (places.join(u',').contains(u"broken"_s))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot be read"_s));
    QCOMPARE(m_service->loadReport(u"frTest.fr3"_s), count);
    QCOMPARE(m_report->reportTemplate().title, winner);
    QCOMPARE(m_service->savePath(), folders.value(winner) + u"frTest.fr3"_s);
    // Finding at least one copy raises no notice.
    QVERIFY(m_ui->notices.isEmpty());
}

void TestReportService::loadReport_missingEverywhere_notifiesAndKeepsTemplate()
{
    // A successful load comes first, so the later failures can be checked to leave this template
    // in place.
    writeTemplate(m_local, u"frDa.fr3"_s, u"da"_s);
    QCOMPARE(m_service->loadReport(u"frDa.fr3"_s), 1);

    // A name found nowhere returns 0, adds one ReportNotFound notice and keeps the template titled
    // "da".
    QCOMPARE(m_service->loadReport(u"frNichtDa.fr3"_s), 0);
    QCOMPARE(m_ui->notices, QList<Notice::Kind>{Notice::Kind::ReportNotFound});
    QCOMPARE(m_report->reportTemplate().title, u"da"_s);

    // Unreadable in every place where it exists counts as missing.
    QFile f(m_program + u"frKaputt.fr3"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Well-formed XML with an unknown band type is still unreadable, and with no other copy it
    // counts as not found.
    f.write("<report version=\"1\"><band type=\"Nichts\"/></report>");
    f.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"frKaputt.fr3 cannot be read"_s));
    QCOMPARE(m_service->loadReport(u"frKaputt.fr3"_s), 0);
    QCOMPARE(m_ui->notices,
             (QList<Notice::Kind>{Notice::Kind::ReportNotFound, Notice::Kind::ReportNotFound}));
}

void TestReportService::loadReport_builtInIsLastPlace()
{
    // No folder holds frVorschlag.fr3 here, so the built-in copy is loaded and counted as one
    // place; its save path points into the local folder.
    QCOMPARE(m_service->loadReport(u"frVorschlag.fr3"_s), 1);
    QVERIFY(m_service->loadedBuiltIn());
    QCOMPARE(m_service->savePath(), m_local + u"frVorschlag.fr3"_s);
    QVERIFY(!m_report->reportTemplate().bands.isEmpty());

    // A copy of the user's wins over the built-in one.
    writeTemplate(m_program + u"Report/"_s, u"frVorschlag.fr3"_s, u"eigene"_s);
    // Once a file exists, the built-in is not counted, so the count stays 1 and loadedBuiltIn
    // turns false.
    QCOMPARE(m_service->loadReport(u"frVorschlag.fr3"_s), 1);
    QVERIFY(!m_service->loadedBuiltIn());
    QCOMPARE(m_report->reportTemplate().title, u"eigene"_s);
}

void TestReportService::loadReport_findsNameInOtherLetterCase()
{
    writeTemplate(m_program + u"Report/"_s, u"FRARTIKEL.FR3"_s, u"gross"_s);
    // The lookup ignores letter case, while savePath keeps the file's own spelling.
    QCOMPARE(m_service->loadReport(u"frArtikel.fr3"_s), 1);
    QCOMPARE(m_report->reportTemplate().title, u"gross"_s);
    QCOMPARE(m_service->savePath(), m_program + u"Report/FRARTIKEL.FR3"_s);
}

void TestReportService::openDesigner_opensDesignerWithSavePath()
{
    writeTemplate(m_program, u"frEigen.fr3"_s, u"eigen"_s);
    // openDesigner opens a found file or a built-in and passes its save path to the frontend; a
    // name found nowhere returns false and opens nothing.
    QVERIFY(m_service->openDesigner(u"frEigen.fr3"_s));
    QVERIFY(m_service->openDesigner(u"frArchiv.fr3"_s));
    QVERIFY(!m_service->openDesigner(u"frFehlt.fr3"_s));
    QCOMPARE(m_frontend.designs.size(), 2);
    QCOMPARE(m_frontend.designs.at(0), u"eigen|"_s + m_program + u"frEigen.fr3"_s);
    // Only the end is compared, since the built-in's title is not fixed here.
    QVERIFY(m_frontend.designs.at(1).endsWith(u'|' + m_local + u"frArchiv.fr3"_s));
}

void TestReportService::articlePrintout_usesPictureFolderThenProgramFolder_data()
{
    QTest::addColumn<QString>("bildpfad"); // "<pictures>" = an existing folder
    QTest::addColumn<bool>("inPictures");
    QTest::newRow("picture folder set") << u"<pictures>"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("missing folder") << u"/no/such/folder/"_s << false;
}

void TestReportService::articlePrintout_usesPictureFolderThenProgramFolder()
{
    QFETCH(QString, bildpfad);
    QFETCH(bool, inPictures);
    // Bilder is created in every case, but only the first row passes it, with a trailing /.
    const QString pictures = m_dir->filePath(u"Bilder"_s);
    QVERIFY(QDir().mkpath(pictures));
    if (bildpfad == u"<pictures>"_s)
        bildpfad = pictures + u'/';
    // This is the folder the preview should see when no picture folder is usable.
    const QString before = QDir::currentPath();

    QVERIFY(m_service->printArticle(bildpfad));
    QCOMPARE(m_frontend.previews.size(), 1);
    // Compared in canonical form, the form in which the current folder is reported.
    QCOMPARE(m_frontend.previewFolders.first(),
             inPictures ? QDir(pictures).canonicalPath() : before);
    // Whatever the picture path, the call leaves the program folder current; cleanup() restores
    // the start folder.
    QCOMPARE(QDir::currentPath(), QDir(m_program).canonicalPath());
}

void TestReportService::menu_fixedEntriesThenFoundFilesWithoutDuplicates()
{
    // The files set up here are two copies of one name, a fixed template in upper case, a local
    // file and a file that is not a template.
    writeTemplate(m_program, u"frBestellung_Muster.fr3"_s, u"a"_s);
    writeTemplate(m_program + u"Report/"_s, u"FRARTIKEL.FR3"_s, u"b"_s);           // a fixed one
    writeTemplate(m_program + u"Report/"_s, u"frBestellung_Muster.fr3"_s, u"c"_s); // twice
    writeTemplate(m_local, u"zzLokal.fr3"_s, u"d"_s);
    QFile notes(m_local + u"notiz.txt"_s);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();

    const QList<ReportMenuModel::Entry> entries = m_service->menu().entries();
    using K = ReportMenuModel::Entry::Kind;
    // Fixed entries come first, 0 to 6, then a separator at 7, Abbrechen at 8 and the heading for
    // found files at 10.
    QCOMPARE(entries.at(0).caption, u"Report Archiv (Übersicht)"_s);
    QCOMPARE(entries.at(0).templateName, u"frArchiv.fr3"_s);
    QCOMPARE(entries.at(6).caption, u"Report Vorschlagsliste"_s);
    QCOMPARE(entries.at(7).kind, K::Separator);
    QCOMPARE(entries.at(8).caption, u"Abbrechen"_s);
    QCOMPARE(entries.at(10).caption, u"Weitere Reportdateien:"_s);

    QStringList found;
    // Found files start at entry 11, right after the heading.
    for (int i = 11; i < entries.size(); ++i)
        found << entries.at(i).templateName;
    // Folder order, each name once, no fixed template again; then built-ins not yet listed.
    QCOMPARE(found.mid(0, 2), (QStringList{u"frBestellung_Muster.fr3"_s, u"zzLokal.fr3"_s}));
    // FRARTIKEL.FR3 matches a fixed entry when case is ignored, so it is not listed again.
    QVERIFY(!found.contains(u"FRARTIKEL.FR3"_s, Qt::CaseInsensitive));
    // frInventurliste.fr3 exists only as a built-in and is listed after the files found in
    // folders.
    QVERIFY(found.contains(u"frInventurliste.fr3"_s));
    QCOMPARE(found.count(u"frBestellung_Muster.fr3"_s), 1);
}

void TestReportService::menu_isBuiltOncePerRun()
{
    // The service builds the menu on first use and keeps it, so a file written afterwards is
    // missing from it, while a new service over the same folders lists that file.
    const int before = int(m_service->menu().entries().size());
    writeTemplate(m_local, u"frNeu.fr3"_s, u"neu"_s);
    QCOMPARE(int(m_service->menu().entries().size()), before);
    // A new run sees it.
    ReportService next(*m_report, *m_ui, ReportPlaces(m_program, m_local));
    QCOMPARE(int(next.menu().entries().size()), before + 1);
}

QTEST_MAIN(TestReportService)
#include "tst_reportservice.moc"
