// The preview window: its size on the screen and its toolbar, pages and navigation, zoom,
// search, exports and page set-up, and the report menu built from its entries.

#include "app/printing/designerdocument.h"
#include "app/printing/designerwindow.h"
#include "app/printing/previewpageview.h"
#include "app/printing/previewwindow.h"
#include "app/printing/reportmenubuilder.h"
#include "app/printing/reportprinter.h"
#include "app/printing/reportwindows.h"
#include "core/printing/memorydataset.h"
#include "core/printing/report.h"
#include "core/printing/reportplaces.h"
#include "core/printing/reportservice.h"
#include "support/scripteduserinterface.h"

#include "core/printing/pdftext.h"
#include "core/printing/sampledata.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace korvo;
using namespace Qt::StringLiterals;

// Tests the preview window against the built-in template "frVorschlag.fr3" filled with 120 sample
// rows. For each test, init() builds a fresh report, scripted interface, printer and preview
// window, shows the window at 900x700 with a report already prepared, and cleanup() destroys only
// the window. The next init() replaces the other members. Checks go through the window's public
// calls and through the messages the scripted interface collects, so no dialog has to be answered.
// Some tests build their own ReportService and ReportWindows to open previews the way the program
// does, including long reports whose pages are laid out in steps.
class TestPreviewWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opens_withinTheScreen();
    void toolBar_allActionsVisibleAt1280();
    void title_namesTheReport_data();
    void title_namesTheReport();
    void exportPdf_startsInDocumentsFolder();
    void opens_showsPagesAndNavigates();
    void zoom_changesScaleAndKeepsPage();
    void search_findsTextOnLaterPageAndWraps();
    void exports_writePdfAndCsv();
    void exportFailure_isReported();
    void printer_printsChosenPageRange();
    void pageSetup_preparesAgainInLandscape();
    void reportMenu_listsEntriesAndOpensChosenTemplate();
    void edit_designerSavesWhereTheShownTemplateBelongs();
    void longReport_showsFirstPagesWhileTheRestIsLaidOut();
    void longReport_closedEarlyLeavesDataSetWhereItStood();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<core::Report> m_report;
    std::unique_ptr<core::ScriptedUserInterface> m_ui;
    std::unique_ptr<app::ReportPrinter> m_printer;
    // Declared last, so it is destroyed before the report, printer and interface it is built from.
    std::unique_ptr<app::PreviewWindow> m_window;
};

void TestPreviewWindow::initTestCase()
{
    // Standard paths are switched to test locations, so the documents folder read by
    // exportPdf_startsInDocumentsFolder is not the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreviewWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_report = std::make_unique<core::Report>();
    QVERIFY(m_report->load(core::ReportPlaces::builtIn(u"frVorschlag.fr3"_s)));
    // The row count matters below: the CSV export expects 120 data lines, and the search tests
    // rely on where rows fall on the pages.
    m_report->setDataSet(sample::instantSet(120));
    m_ui = std::make_unique<core::ScriptedUserInterface>();
    m_printer = std::make_unique<app::ReportPrinter>(*m_ui);
    m_window = std::make_unique<app::PreviewWindow>(*m_report, *m_printer, *m_ui);
    // A fixed size before show() replaces the window's own screen-based size, which is why
    // opens_withinTheScreen uses a separate window.
    m_window->resize(900, 700);
    // The report is prepared before the window is shown, so the first page is there when the
    // window is exposed.
    m_window->setPrepared(m_report->prepare());
    m_window->show();
    // Key clicks and visibility checks in the tests need the window to be mapped first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPreviewWindow::cleanup()
{
    // The window is released here, before init() replaces the report, printer and interface it was
    // built on, so it never outlives them.
    m_window.reset();
}

void TestPreviewWindow::opens_withinTheScreen()
{
    // A fresh window sizes itself; the one of init() was resized by hand.
    app::PreviewWindow window(*m_report, *m_printer, *m_ui);
    window.setPrepared(m_report->prepare());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(u"%1x%2 at %3,%4 on %5x%6"_s.arg(window.width())
                            .arg(window.height())
                            .arg(window.x())
                            .arg(window.y())
                            .arg(available.width())
                            .arg(available.height())));
    // It uses the screen rather than a small fixed size.
    QVERIFY(window.height() >= available.height() * 3 / 4);
}

void TestPreviewWindow::toolBar_allActionsVisibleAt1280()
{
    // The width the window takes on a 1280 pixel wide screen.
    m_window->resize(1264, 700);
    // The resize only takes effect in the toolbar's layout after events are processed, and the
    // widget geometries are read after that.
    QApplication::processEvents();
    QToolBar *bar = m_window->toolBar();
    QVERIFY(bar);
    int shown = 0;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        QWidget *widget = bar->widgetForAction(action);
        QVERIFY2(widget && widget->isVisible(), qPrintable(action->text()));
        // A widget lying inside the bar's rectangle is shown whole and not clipped at the right
        // edge.
        QVERIFY2(bar->rect().contains(widget->geometry()), qPrintable(action->text()));
        ++shown;
        // Only tool buttons must carry an icon. Other widgets on the bar, such as input fields,
        // are exempt.
        if (qobject_cast<QToolButton *>(widget))
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
    // The lower bound keeps the check from passing on a bar that lost most of its actions.
    QVERIFY(shown >= 14);
    // Nothing went into the overflow menu.
    for (auto *button : bar->findChildren<QToolButton *>(u"qt_toolbar_ext_button"_s))
        QVERIFY(!button->isVisible());
}

void TestPreviewWindow::title_namesTheReport_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the template's title")
        << u"Bestellvorschläge"_s << u"Vorschau – Bestellvorschläge"_s;
    QTest::newRow("no title: the file name without extension")
        << QString() << u"Vorschau – frVorschlag"_s;
}

void TestPreviewWindow::title_namesTheReport()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    core::ReportTemplate t = m_report->reportTemplate();
    t.title = title;
    // The file name is passed back unchanged, so only the title differs between the rows.
    m_report->setTemplate(t, m_report->fileName());
    // The window title follows the prepared report, so the window needs a newly prepared one after
    // the template changes.
    m_window->setPrepared(m_report->prepare());
    QCOMPARE(m_window->windowTitle(), expected);
}

void TestPreviewWindow::exportPdf_startsInDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(!documents.isEmpty());
    // The suggestion joins the documents folder with the template's base name and the given
    // extension, for example "frVorschlag.fr3" gives "frVorschlag.pdf".
    const QFileInfo pdf(m_window->suggestedExportFile(u"pdf"_s));
    QCOMPARE(pdf.absolutePath(), QDir(documents).absolutePath());
    QCOMPARE(pdf.fileName(), u"frVorschlag.pdf"_s);
}

void TestPreviewWindow::opens_showsPagesAndNavigates()
{
    QVERIFY(m_window->prepared()->warnings.isEmpty());
    const int last = m_window->pageCount() - 1;
    // At least three pages are needed for showPage(2) to be a valid target.
    QVERIFY(last >= 2);
    QCOMPARE(m_window->currentPage(), 0);
    m_window->showPage(2);
    QCOMPARE(m_window->currentPage(), 2);
    m_window->showPage(1);
    QCOMPARE(m_window->currentPage(), 1);
    m_window->showPage(7); // out of range: stays
    QCOMPARE(m_window->currentPage(), 1);
    // The keys go to the page view, which moves the window's current page.
    QTest::keyClick(m_window->view(), Qt::Key_End);
    QCOMPARE(m_window->currentPage(), last);
    QTest::keyClick(m_window->view(), Qt::Key_Home);
    QCOMPARE(m_window->currentPage(), 0);
    QVERIFY(m_window->windowTitle().contains(u"Bestellvorschläge"_s));
}

void TestPreviewWindow::zoom_changesScaleAndKeepsPage()
{
    app::PreviewPageView *view = m_window->view();
    m_window->showPage(1);
    view->setZoom(2.0);
    QCOMPARE(view->zoom(), 2.0);
    QCOMPARE(m_window->currentPage(), 1);
    // Fitting the width of a 900 pixel window gives a scale between the bounds checked here.
    view->zoomToWidth();
    QVERIFY(view->zoom() > 0.3 && view->zoom() < 2.0);
    view->setZoom(100); // bounded
    // Any larger request is clamped to the upper bound of 8.
    QCOMPARE(view->zoom(), 8.0);
    view->zoomToPage();
    // The whole page must fit the 700 pixel height, which needs a scale below 1.
    QVERIFY(view->zoom() < 1.0);
}

void TestPreviewWindow::search_findsTextOnLaterPageAndWraps()
{
    QVERIFY(m_window->findNext(u"pnp (119)"_s));
    // The row numbered 119 lies well into the list, so a hit there shows the search moves past
    // page 1.
    QVERIFY(m_window->currentPage() >= 2);
    // The next hit of a shorter text starts after the last one and wraps to the start.
    QVERIFY(m_window->findNext(u"Bestellwert"_s));
    QVERIFY(!m_window->findNext(u"gibt es nicht"_s));
    // Repeating a search goes on from the last hit and comes round to the first page again.
    QVERIFY(m_window->findNext(u"Schütz"_s));
    QCOMPARE(m_window->currentPage(), 0);
    // 30 rows carry the name: the 31st search comes round to the first one.
    int wraps = 0;
    int previous = 0;
    for (int i = 0; i < 30; ++i) {
        QVERIFY(m_window->findNext(u"Schütz"_s));
        // A wrap shows up as the page number going down. Further hits on the same page keep it
        // equal, so exactly one decrease is expected.
        if (m_window->currentPage() < previous)
            ++wraps;
        previous = m_window->currentPage();
    }
    QCOMPARE(wraps, 1);
    QCOMPARE(m_window->currentPage(), 0);
}

void TestPreviewWindow::exports_writePdfAndCsv()
{
    const QString pdf = m_dir->filePath(u"v.pdf"_s);
    const QString csv = m_dir->filePath(u"v.csv"_s);
    QVERIFY(m_window->exportPdf(pdf));
    QVERIFY(m_window->exportCsv(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The file ends with a line break, so splitting yields an empty last piece.
    QCOMPARE(lines.size(), 122); // header, 120 rows, nothing after the last line end
    QVERIFY(lines.at(0).startsWith("Pos.;Artikel;Bestell-Nr."));
    // Fields are separated by semicolons, and ü is written as the single byte 0xFC, so the file is
    // not UTF-8.
    QVERIFY(lines.at(1).startsWith("1;Sch\xFCtz 3RT2016 24V DC;3RT2016-1BB41;"));
    QFile p(pdf);
    QVERIFY(p.open(QIODevice::ReadOnly));
    // Each PDF file starts with this header.
    QVERIFY(p.read(5) == "%PDF-");
    // A successful export reports nothing to the user.
    QVERIFY(m_ui->messages.isEmpty());
}

void TestPreviewWindow::exportFailure_isReported()
{
    // The folder "nope" does not exist, so the file cannot be written and exportPdf returns false.
    QVERIFY(!m_window->exportPdf(m_dir->filePath(u"nope/v.pdf"_s)));
    QCOMPARE(m_ui->messages.size(), 1);
    // The failure is reported once, and the message names the format.
    QVERIFY(m_ui->messages.first().text.contains(u"PDF"_s));
}

void TestPreviewWindow::printer_printsChosenPageRange()
{
    if (!sample::havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // A printer that writes PDF stands in for a real one.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_dir->filePath(u"printed.pdf"_s);
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PageRange);
    // Pages 2 to 3 are counted from 1, so two pages are expected: pdftotext ends each page with a
    // form feed.
    printer.setFromTo(2, 3);
    QVERIFY(m_printer->printTo(printer, *m_window->prepared()));
    const QString text = sample::pdfText(file);
    QCOMPARE(text.count(QLatin1Char('\f')), 2);
    // The continuation heading appears on later pages only.
    QVERIFY(text.contains(u"(Fortsetzung)"_s));
    QVERIFY(!text.contains(u"Artikel im Bestellkorb"_s)); // the title of page 1

    // A printer name that is not installed: the default printer, with a message.
    QVERIFY(!m_printer->selectPrinter(u"Etikettendrucker im Keller"_s));
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(m_ui->messages.first().text.contains(u"Etikettendrucker im Keller"_s));
}

void TestPreviewWindow::pageSetup_preparesAgainInLandscape()
{
    core::PageSetup page = m_report->reportTemplate().page;
    page.landscape = true;
    m_window->applyPageSetup(page);
    // applyPageSetup prepares the report again instead of rescaling the old pages: both the page
    // width and the page count of the new prepared report change.
    QCOMPARE(m_window->prepared()->pages.first().width, 2970);
    QVERIFY(m_window->pageCount() > 4);
}

void TestPreviewWindow::reportMenu_listsEntriesAndOpensChosenTemplate()
{
    using E = core::ReportMenuModel::Entry;
    const QList<E> entries{
        {E::Kind::Template, u"Report Archiv (Übersicht)"_s, u"frArchiv.fr3"_s, true},
        {E::Kind::Separator, {}, {}, false},
        {E::Kind::Cancel, u"Abbrechen"_s, {}, false},
        {E::Kind::Separator, {}, {}, false},
        {E::Kind::Heading, u"Weitere Reportdateien:"_s, {}, false},
        {E::Kind::Template, u"meins.fr3"_s, u"meins.fr3"_s, false}};
    QStringList chosen;
    std::unique_ptr<QMenu> menu(app::ReportMenuBuilder::build(
        entries, nullptr, [&chosen](const QString &n) { chosen << n; }));
    const QList<QAction *> actions = menu->actions();
    // Each entry becomes one action, separators included, in the order given.
    QCOMPARE(actions.size(), 6);
    QVERIFY(actions.at(1)->isSeparator());
    // The heading appears as a disabled action, so it cannot be chosen.
    QVERIFY(!actions.at(4)->isEnabled());
    actions.at(2)->trigger(); // "Abbrechen" designs nothing
    actions.at(5)->trigger();
    actions.at(0)->trigger();
    // Only template entries call back, with their file name, in the order they were triggered.
    // Cancel and the heading add nothing.
    QCOMPARE(chosen, (QStringList{u"meins.fr3"_s, u"frArchiv.fr3"_s}));
}

void TestPreviewWindow::edit_designerSavesWhereTheShownTemplateBelongs()
{
    const QString home = m_dir->filePath(u"home/"_s);
    const QString local = m_dir->filePath(u"local/"_s);
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(local));
    const QString own = home + u"meinArchiv.fr3"_s;
    // The built-in archive template is copied to the home folder under a name of its own, to act
    // as a template file loaded directly.
    QVERIFY(QFile::copy(core::ReportPlaces::builtIn(u"frArchiv.fr3"_s), own));
    core::ReportService service(*m_report, *m_ui, core::ReportPlaces(home, local));
    app::ReportWindows windows(service, *m_ui, nullptr);
    // The service opens its windows through this front end, which the edit action below uses to
    // open the designer.
    service.setFrontend(&windows);

    // Opens "Bearbeiten" of a preview and notes where the designer would save.
    const auto designerSavePath = [&windows, this] {
        std::unique_ptr<app::PreviewWindow> preview = windows.createPreview(*m_report);
        QString savePath;
        // The zero-delay timer is queued before the trigger. The designer runs modally, so the
        // timer fires inside its event loop, reads the save path and closes the designer, and only
        // then does trigger() return.
        QTimer::singleShot(0, qApp, [&savePath] {
            if (auto *designer =
                    qobject_cast<app::DesignerWindow *>(QApplication::activeModalWidget())) {
                savePath = designer->document().savePath();
                designer->close();
            }
        });
        preview->editAction()->trigger();
        return savePath;
    };

    // A built-in template is saved to the local folder, where it then wins.
    QCOMPARE(service.loadReport(u"frVorschlag.fr3"_s), 1);
    // Saving the built-in template to the local folder keeps the built-in file untouched.
    QCOMPARE(designerSavePath(), local + u"frVorschlag.fr3"_s);
    // A template file loaded directly (an article's document) is saved in place, not to
    // the template loaded last by name.
    QVERIFY(m_report->load(own));
    QCOMPARE(designerSavePath(), own);
}

QTEST_MAIN(TestPreviewWindow)
void TestPreviewWindow::longReport_showsFirstPagesWhileTheRestIsLaidOut()
{
    m_report->setDataSet(sample::instantSet(3000));
    // This report is prepared in full at once and serves as the reference for the preview that is
    // prepared in steps.
    const auto whole = m_report->prepare();
    core::ReportPlaces places(m_dir->filePath(u"home/"_s), m_dir->filePath(u"local/"_s));
    core::ReportService service(*m_report, *m_ui, places);
    app::ReportWindows windows(service, *m_ui, nullptr);

    std::unique_ptr<app::PreviewWindow> preview = windows.createPreview(*m_report);
    // createPreview returns while preparing is still going on, and the first pages are already
    // there.
    QVERIFY(preview->isPreparing());
    QVERIFY(preview->pageCount() >= 1);
    QVERIFY(preview->pageCount() < whole->pageCount());
    // The page count is not known yet: "…" stands for it.
    const QString count = QString::number(whole->pageCount());
    const QString firstPage = whole->pages.first().texts().join(u'|');
    // The completed first page shows the total page count. The check below confirms the preview
    // shows "…" in the same place.
    QVERIFY(firstPage.contains(count));
    QCOMPARE(preview->prepared()->pages.first().texts().join(u'|').replace(u"…"_s, count),
             firstPage);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
    // The rest comes while the window handles its events.
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isPreparing(), 60000);
    QCOMPARE(preview->pageCount(), whole->pageCount());
    QCOMPARE(preview->prepared()->pages.first().texts(), whole->pages.first().texts());
    QCOMPARE(preview->prepared()->pages.last().texts(), whole->pages.last().texts());
    QCOMPARE(preview->prepared()->warnings, whole->warnings);

    // Searching needs every page: it waits for them.
    std::unique_ptr<app::PreviewWindow> searched = windows.createPreview(*m_report);
    QVERIFY(searched->isPreparing());
    // Only the last row has this number.
    QVERIFY(searched->findNext(u"(2999)"_s));
    QVERIFY(!searched->isPreparing());
    QCOMPARE(searched->pageCount(), whole->pageCount());
}

void TestPreviewWindow::longReport_closedEarlyLeavesDataSetWhereItStood()
{
    auto rows = sample::instantSet(3000);
    rows->setCurrentRow(7);
    m_report->setDataSet(rows);
    core::ReportPlaces places(m_dir->filePath(u"home/"_s), m_dir->filePath(u"local/"_s));
    core::ReportService service(*m_report, *m_ui, places);
    app::ReportWindows windows(service, *m_ui, nullptr);
    std::unique_ptr<app::PreviewWindow> preview = windows.createPreview(*m_report);
    QVERIFY(preview->isPreparing());
    // The preview is destroyed before its preparation has ended.
    preview.reset();
    // The data set's current row is back at 7, where it stood before the preview opened.
    QCOMPARE(rows->currentRow(), 7);
}

#include "tst_previewwindow.moc"
