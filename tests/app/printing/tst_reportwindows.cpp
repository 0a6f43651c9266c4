// The report windows the main window opens: the printer set-up of "Drucker einrichten",
// and the designer of a built-in list template previewing the rows the report gets from
// the current database.

#include "app/printing/designerwindow.h"
#include "app/printing/previewwindow.h"
#include "app/printing/printersetupdialog.h"
#include "app/printing/reportprinter.h"
#include "app/printing/reportwindows.h"
#include "core/data/database.h"
#include "core/printing/report.h"
#include "core/printing/reportbatch.h"
#include "core/printing/reportplaces.h"
#include "core/printing/reportservice.h"
#include "core/shell/userinterface.h"
#include "support/scripteduserinterface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo;
using namespace Qt::StringLiterals;

// Tests the printer set-up dialog and the designer's preview of built-in list templates filled
// from a database. init() creates a temporary home folder and opens a database there, with two
// rows in bank1 and one in rstand, plus an empty report and scripted interface. cleanup() releases
// them in reverse order. Modal windows are handled by zero-delay timers queued before the call
// that opens them: each timer fires inside the window's event loop, records what it sees and
// closes the window, and then the opening call returns.
class TestReportWindows final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printerSetup_choosesPrinterAndPage();
    void designerPreview_listTemplateShowsDatabaseRows_data();
    void designerPreview_listTemplateShowsDatabaseRows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    std::unique_ptr<core::Database> m_db;
    std::unique_ptr<core::Report> m_report;
    std::unique_ptr<core::ScriptedUserInterface> m_ui;
};

void TestReportWindows::initTestCase()
{
    // Test locations keep standard paths away from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestReportWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_home = m_dir->filePath(u"home/"_s);
    QVERIFY(QDir().mkpath(m_home) && QDir().mkpath(m_dir->filePath(u"local"_s)));
    m_db = std::make_unique<core::Database>();
    QVERIFY2(m_db->open(m_home), qPrintable(m_db->lastError()));
    QVERIFY2(m_db->createInitialTables(), qPrintable(m_db->lastError()));
    // The rstand insert below needs this table to exist.
    QVERIFY(m_db->ensureTableLike(u"rstand"_s, u"bank1"_s));
    const QString insert =
        u"INSERT INTO bank1 (Artikel, Bestnr, HFirma, LFirma, Preis, Menge, Bestand, PE, BE) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // This row has a Menge above zero. The next one has Menge 0 but a Bestand, so the proposal
    // list expects the first row alone and the inventory list expects both.
    QVERIFY(m_db->execChange(insert,
                             {u"Zahnriemen HTD 8M"_s, u"ZR-800"_s, u"Gates"_s,
                              u"Antriebstechnik Weber"_s, 12.5, 3, 7, 1, 1}));
    QVERIFY(m_db->execChange(insert,
                             {u"Kugellager 6204 2RS"_s, u"6204-2RS"_s, u"SKF"_s,
                              u"Lager Schmidt KG"_s, 420.0, 0, 25, 100, 1}));
    QVERIFY(m_db->execChange(
        u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Preis, Menge, LMenge, PE, BE) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {u"Keilriemen SPZ 1000"_s, u"SPZ1000"_s, u"Antriebstechnik Weber"_s, 8.0, 10, 4, 1, 1}));
    m_report = std::make_unique<core::Report>();
    m_ui = std::make_unique<core::ScriptedUserInterface>();
}

void TestReportWindows::cleanup()
{
    m_report.reset();
    m_db.reset();
    // The temporary folder goes last, because the database was opened in it.
    m_dir.reset();
}

void TestReportWindows::printerSetup_choosesPrinterAndPage()
{
    app::ReportPrinter printer(*m_ui);
    // The installed printers depend on the machine, so the expectations below follow this list.
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    // The command opens the set-up, not a print dialog; it opens without a printer too.
    bool opened = false;
    QString title;
    QStringList buttons;
    int choices = -1;
    bool noteShown = false;
    bool pageEnabled = false;
    QString note;
    // The timer fires inside the dialog's modal loop, started by setupDialog() below, and reads
    // the state before rejecting the dialog.
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<app::PrinterSetupDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        title = dialog->windowTitle();
        for (auto *button : dialog->findChildren<QAbstractButton *>())
            buttons << button->text();
        choices = dialog->printerChoice()->count();
        noteShown = dialog->noPrinterNote()->isVisibleTo(dialog);
        note = dialog->noPrinterNote()->text();
        pageEnabled = dialog->pageButton()->isEnabled();
        dialog->reject();
    });
    // Blocks until the timer has closed the dialog.
    printer.setupDialog(nullptr);
    QVERIFY(opened);
    QCOMPARE(title, u"Drucker einrichten"_s);
    for (const QString &text : buttons)
        QVERIFY2(!text.contains(u"Drucken"_s), qPrintable(text));
    QCOMPARE(choices, installed.size());
    // The note about a missing printer is shown only when no printer is installed, and page set-up
    // is then disabled.
    QCOMPARE(noteShown, installed.isEmpty());
    QCOMPARE(pageEnabled, !installed.isEmpty());
    if (installed.isEmpty())
        QVERIFY(note.contains(u"kein Drucker"_s));

    // Choosing a printer needs at least one installed.
    if (installed.isEmpty())
        return;
    // OK makes the chosen printer the program's printer.
    app::PrinterSetupDialog dialog(printer.printer());
    dialog.printerChoice()->setCurrentIndex(int(installed.size()) - 1);
    // Accepting writes the chosen printer into the QPrinter the dialog was built on, which is the
    // program's printer.
    dialog.accept();
    QCOMPARE(printer.printer().printerName(), installed.last());
}

void TestReportWindows::designerPreview_listTemplateShowsDatabaseRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("proposals: the basket")
        << u"frVorschlag.fr3"_s << QStringList{u"Zahnriemen HTD 8M"_s};
    QTest::newRow("backlog") << u"frRueckstandG.fr3"_s << QStringList{u"Keilriemen SPZ 1000"_s};
    QTest::newRow("inventory: articles in stock")
        << u"frInventurliste.fr3"_s
        << QStringList{u"Zahnriemen HTD 8M"_s, u"Kugellager 6204 2RS"_s};
}

void TestReportWindows::designerPreview_listTemplateShowsDatabaseRows()
{
    QFETCH(QString, name);
    QFETCH(QStringList, rows);
    core::ReportService service(*m_report, *m_ui,
                                core::ReportPlaces(m_home, m_dir->filePath(u"local/"_s)));
    // Each template gets its run-time data sets from the test database by template name.
    service.setRunTimeData([this](const QString &templateName) {
        return core::ReportBatch::runTimeDataSets(templateName, *m_db, {u"Stk."_s});
    });
    app::ReportWindows windows(service, *m_ui, nullptr);
    service.setFrontend(&windows);

    // The report menu opens the designer; its preview shows the rows, without warnings.
    std::shared_ptr<const core::PreparedReport> shown;
    bool designerOpened = false;
    // The outer timer fires inside the designer's loop. It queues the inner timer and then calls
    // preview(), whose modal preview window runs the inner timer. The inner timer keeps the
    // prepared report and accepts the preview, and then the designer is closed.
    QTimer::singleShot(0, qApp, [&] {
        auto *designer = qobject_cast<app::DesignerWindow *>(QApplication::activeModalWidget());
        if (!designer)
            return;
        designerOpened = true;
        QTimer::singleShot(0, qApp, [&shown] {
            if (auto *preview =
                    qobject_cast<app::PreviewWindow *>(QApplication::activeModalWidget())) {
                shown = preview->prepared();
                preview->accept();
            }
        });
        designer->preview();
        designer->close();
    });
    // openDesigner returns only after the designer has been closed, so both flags are set by then.
    QVERIFY(service.openDesigner(name));
    QVERIFY(designerOpened);
    QVERIFY(shown);
    QVERIFY2(shown->warnings.isEmpty(), qPrintable(shown->warnings.join(u'\n')));
    for (const QString &row : rows)
        QVERIFY2(shown->find(row, {0, 0, 0}).page >= 0, qPrintable(row));
}

QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
