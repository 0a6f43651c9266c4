/*
 * A preview dialog around a Report that shows the prepared pages in a PreviewPageView and offers
 * printing, page setup, PDF and CSV export, zoom, paging, search and a hand-off to the designer.
 * prepareInSteps lays out the first pages at once, then a single-shot zero timer runs layOutMore
 * in time slices until the ReportPreparation is finished. Search, print, export, page setup and
 * edit first call finishPreparation to complete the layout synchronously. Template changes go
 * through reprepare, which drops any running layout, prepares anew and returns to the page shown.
 */
#include "app/printing/previewwindow.h"

#include "app/printing/pagesetupdialog.h"
#include "app/printing/previewpageview.h"
#include "app/printing/reportprinter.h"
#include "app/shell/theme.h"
#include "core/printing/csvexporter.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/report.h"
#include "core/printing/reportpreparation.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The fixed zoom steps of the combo box; 1.0 has to stay in the list because buildToolBar selects
// it through indexOf.
const QList<double> kZooms = {0.5, 0.75, 1.0, 1.5, 2.0};

// Master rows laid out between two looks at the clock, and the time a slice may take
// before the window handles its events again.
constexpr int kRowsPerStep = 40;
constexpr qint64 kSliceMs = 25;

// The bundled symbolic icon of an action, drawn in the text colour.
QIcon themed(const char *name)
{
    return theme::icon(QLatin1String(name) + u"-symbolic"_s, theme::kText);
}

} // namespace

PreviewWindow::PreviewWindow(core::Report &report, ReportPrinter &printer, core::UserInterface &ui,
                             QWidget *parent)
    : QDialog(parent)
    , m_report(report)
    , m_printer(printer)
    , m_ui(ui)
    , m_view(new PreviewPageView(this))
{
    // Single-shot with interval 0, so each slice of layout runs from the event loop after pending
    // events; layOutMore restarts it while work remains.
    m_layoutTimer = new QTimer(this);
    m_layoutTimer->setSingleShot(true);
    connect(m_layoutTimer, &QTimer::timeout, this, &PreviewWindow::layOutMore);
    setWindowTitle(tr("Vorschau"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    fitToScreen();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildToolBar adds the bar to the layout created just above, so it has to run after that and
    // before the view is added for the bar to sit on top.
    buildToolBar();
    layout->addWidget(m_view, 1);
    m_status = new QLabel(this);
    m_status->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(m_status);

    connect(m_view, &PreviewPageView::currentPageChanged, this, &PreviewWindow::updatePageControls);
    connect(m_view, &PreviewPageView::zoomChanged, this, &PreviewWindow::showZoom);
}

void PreviewWindow::buildToolBar()
{
    auto *bar = new QToolBar(this);
    m_toolBar = bar;
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);

    QAction *printAction = bar->addAction(themed("document-print"), tr("Drucken"));
    printAction->setShortcut(QKeySequence::Print);
    // The button and the Print shortcut both print through the printer dialog.
    connect(printAction, &QAction::triggered, this, [this] { print(true); });
    QAction *setup = bar->addAction(themed("document-page-setup"), tr("Seite"));
    setup->setToolTip(tr("Seite einrichten"));
    connect(setup, &QAction::triggered, this, &PreviewWindow::askPageSetup);
    QAction *pdf = bar->addAction(themed("x-office-document"), tr("PDF"));
    pdf->setToolTip(tr("Als PDF-Datei speichern"));
    connect(pdf, &QAction::triggered, this, &PreviewWindow::askExportPdf);
    QAction *csv = bar->addAction(themed("x-office-spreadsheet"), tr("CSV"));
    csv->setToolTip(tr("Datenzeilen als CSV-Datei speichern"));
    connect(csv, &QAction::triggered, this, &PreviewWindow::askExportCsv);
    bar->addSeparator();

    QAction *zoomOut = bar->addAction(themed("zoom-out"), tr("Verkleinern"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    // Zoom out and zoom in divide or multiply by 1.25, and setZoom clamps the result.
    connect(zoomOut, &QAction::triggered, this, [this] { m_view->setZoom(m_view->zoom() / 1.25); });
    m_zoom = new QComboBox(this);
    for (double z : kZooms)
        m_zoom->addItem(u"%1 %"_s.arg(qRound(z * 100)), z);
    // -1 and -2 are markers for fit to width and whole page, which zoomChosen tells apart from
    // real factors.
    m_zoom->addItem(tr("Seitenbreite"), -1.0);
    m_zoom->addItem(tr("Ganze Seite"), -2.0);
    m_zoom->setEditable(true);
    // Typed text never becomes a new entry; the lambda below reads it and showZoom writes it back.
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    m_zoom->setCurrentIndex(int(kZooms.indexOf(1.0)));
    connect(m_zoom, &QComboBox::activated, this, &PreviewWindow::zoomChosen);
    // A typed percentage ("120", "120 %") zooms to it.
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString text = m_zoom->currentText();
        text.remove(u'%');
        bool ok = false;
        const double percent = text.trimmed().toDouble(&ok);
        if (ok && percent > 0)
            m_view->setZoom(percent / 100.0);
        // Also runs when the text is not a positive number, so "abc" or "0" leave the zoom as it
        // was and the field returns to the real value.
        showZoom(m_view->zoom());
    });
    bar->addWidget(m_zoom);
    QAction *zoomIn = bar->addAction(themed("zoom-in"), tr("Vergrößern"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(zoomIn, &QAction::triggered, this, [this] { m_view->setZoom(m_view->zoom() * 1.25); });
    bar->addSeparator();

    QAction *first = bar->addAction(themed("go-first"), tr("Erste Seite"));
    connect(first, &QAction::triggered, this, [this] { showPage(0); });
    QAction *previous = bar->addAction(themed("go-previous"), tr("Vorige Seite"));
    connect(previous, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    m_page = new QSpinBox(this);
    m_page->setRange(1, 1);
    // Without keyboard tracking valueChanged waits until typing ends, so typing "12" does not jump
    // to page 1 first.
    m_page->setKeyboardTracking(false);
    // The box counts pages from 1, the view from 0.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    bar->addWidget(m_page);
    m_pageCount = new QLabel(this);
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(m_pageCount);
    QAction *next = bar->addAction(themed("go-next"), tr("Nächste Seite"));
    connect(next, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    QAction *last = bar->addAction(themed("go-last"), tr("Letzte Seite"));
    connect(last, &QAction::triggered, this, [this] { showPage(pageCount() - 1); });
    bar->addSeparator();

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Suchen…"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(110);
    m_search->setMaximumWidth(160);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { findNext(m_search->text()); });
    bar->addWidget(m_search);
    QAction *find = bar->addAction(themed("edit-find"), tr("Weitersuchen"));
    find->setShortcut(QKeySequence::FindNext);
    connect(find, &QAction::triggered, this, [this] { findNext(m_search->text()); });
    // The action sits on the window rather than on the tool bar, so the Find shortcut focuses the
    // search field without a button of its own.
    QAction *focusSearch = new QAction(this);
    focusSearch->setShortcut(QKeySequence::Find);
    connect(focusSearch, &QAction::triggered, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    addAction(focusSearch);
    bar->addSeparator();

    m_editAction = bar->addAction(themed("document-edit"), tr("Bearbeiten"));
    m_editAction->setToolTip(tr("Vorlage im Designer bearbeiten"));
    // Stays disabled until setEditHandler receives a callable.
    m_editAction->setEnabled(false);
    connect(m_editAction, &QAction::triggered, this, &PreviewWindow::edit);
    QAction *close = bar->addAction(themed("window-close"), tr("Schließen"));
    connect(close, &QAction::triggered, this, &QDialog::accept);

    // Navigation and zoom buttons are clear from their icons.
    for (QAction *a : {zoomOut, zoomIn, first, previous, next, last, find}) {
        if (auto *button = bar->widgetForAction(a))
            button->setProperty("toolButtonStyle", int(Qt::ToolButtonIconOnly));
    }
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setEditHandler(std::function<bool()> edit)
{
    m_edit = std::move(edit);
    // An empty function disables the action again.
    m_editAction->setEnabled(bool(m_edit));
}

void PreviewWindow::setPrepared(std::shared_ptr<const core::PreparedReport> prepared)
{
    m_layoutTimer->stop();
    // Any layout still running is dropped with the old report, which is why prepareInSteps stores
    // its preparation only after this call.
    m_preparation.reset();
    m_prepared = std::move(prepared);
    // The old hit points into the previous report's pages, so the next search starts over.
    m_lastHit = {};
    m_view->setReport(m_prepared);
    const QString name = reportTitle();
    setWindowTitle(name.isEmpty() ? tr("Vorschau") : tr("Vorschau – %1").arg(name));
    showWarnings();
    updatePageControls();
}

void PreviewWindow::showWarnings()
{
    QString status;
    if (m_prepared && !m_prepared->warnings.isEmpty()) {
        // The status line shows the count and the first hint, and its tool tip lists all hints one
        // per line.
        status = tr("%n Hinweis(e) beim Aufbereiten: %1", nullptr, int(m_prepared->warnings.size()))
                     .arg(m_prepared->warnings.first());
        m_status->setToolTip(m_prepared->warnings.join(u'\n'));
    } else {
        m_status->setToolTip(QString());
    }
    m_status->setText(status);
    // The status line is hidden when there is nothing to show.
    m_status->setVisible(!status.isEmpty());
}

void PreviewWindow::prepareInSteps()
{
    auto preparation = std::make_unique<core::ReportPreparation>(m_report);
    // The first page at once (and the second, so that paging on works).
    while (preparation->prepared()->pageCount() < 2 && !preparation->advance(kRowsPerStep)) { }
    setPrepared(preparation->prepared());
    // layOutMore never hands the view a new report, only pagesAdded, so further pages go into the
    // one just passed to setPrepared.
    if (!preparation->isFinished()) {
        m_preparation = std::move(preparation);
        m_layoutTimer->start(0);
    }
}

void PreviewWindow::layOutMore()
{
    if (!m_preparation)
        return;
    QElapsedTimer slice;
    slice.start();
    bool finished = false;
    // Rows are laid out in batches of kRowsPerStep until the layout finishes or the slice is used
    // up; a batch is never cut short, so a slice can run over kSliceMs.
    while (!finished && slice.elapsed() < kSliceMs)
        finished = m_preparation->advance(kRowsPerStep);
    if (finished) {
        m_preparation.reset();
        // pagesCompleted repaints the pages already shown, and the warnings are read again from
        // the finished report.
        m_view->pagesCompleted();
        showWarnings();
    } else {
        m_view->pagesAdded();
        m_layoutTimer->start(0);
    }
    updatePageControls();
}

void PreviewWindow::finishPreparation()
{
    if (!m_preparation)
        return;
    m_layoutTimer->stop();
    // The preparation is dropped right after and the timer is stopped, so finish has to complete
    // the rest of the layout before returning.
    m_preparation->finish();
    m_preparation.reset();
    m_view->pagesCompleted();
    showWarnings();
    updatePageControls();
}

void PreviewWindow::reprepare()
{
    // The page is remembered before the new layout so the view can return to it, clamped to the
    // new page count.
    const int page = currentPage();
    m_layoutTimer->stop();
    m_preparation.reset(); // a layout still running is of the report as it was
    // The report is prepared in one call here, not in slices, and no timer is started.
    setPrepared(m_report.prepare());
    // With no pages the target is -1, which showPage ignores.
    showPage(qMin(page, pageCount() - 1));
}

int PreviewWindow::pageCount() const
{
    return m_prepared ? m_prepared->pageCount() : 0;
}

int PreviewWindow::currentPage() const
{
    return m_view->currentPage();
}

void PreviewWindow::showPage(int page)
{
    // Out-of-range pages are ignored, so the previous and next buttons do nothing at the ends.
    if (page < 0 || page >= pageCount())
        return;
    m_view->showPage(page);
    updatePageControls();
}

void PreviewWindow::updatePageControls()
{
    const int count = pageCount();
    // The blocker keeps setRange and setValue from emitting valueChanged, which would call
    // showPage again.
    const QSignalBlocker block(m_page);
    // With no pages the range is 0 to 1 and the value becomes 0, because currentPage is then -1.
    m_page->setRange(count > 0 ? 1 : 0, qMax(1, count));
    m_page->setValue(currentPage() + 1);
    m_pageCount->setText(tr("von %1").arg(count));
}

void PreviewWindow::zoomChosen(int index)
{
    const double z = m_zoom->itemData(index).toDouble();
    // The exact marker values set in buildToolBar; any other data is a zoom factor.
    if (z == -1.0)
        m_view->zoomToWidth();
    else if (z == -2.0)
        m_view->zoomToPage();
    else
        m_view->setZoom(z);
}

void PreviewWindow::showZoom(double zoom)
{
    const QSignalBlocker block(m_zoom);
    // Shows the zoom rounded to a whole percent, so 0.972 appears as "97 %", without the change
    // counting as a new choice.
    m_zoom->setEditText(u"%1 %"_s.arg(qRound(zoom * 100)));
}

bool PreviewWindow::findNext(const QString &text)
{
    if (!m_prepared || text.isEmpty())
        return false;
    // The search covers the whole report, so the layout is completed first.
    finishPreparation();
    core::PreparedReport::Hit from{0, 0, 0};
    // Repeating the same text continues from the item after the last hit; new text or no earlier
    // hit starts at the first item of the first page.
    if (text == m_lastSearch && m_lastHit.page >= 0)
        from = {m_lastHit.page, m_lastHit.band, m_lastHit.item + 1};
    m_lastSearch = text;
    m_lastHit = m_prepared->find(text, from);
    m_view->setHighlight(m_lastHit);
    updatePageControls();
    // A hit whose page is below 0 means no match from the starting point on.
    if (m_lastHit.page < 0) {
        m_status->setText(tr("\"%1\" nicht gefunden.").arg(text));
        m_status->setVisible(true);
        return false;
    }
    m_status->setText(tr("Gefunden auf Seite %1.").arg(m_lastHit.page + 1));
    m_status->setVisible(true);
    return true;
}

bool PreviewWindow::print(bool withDialog)
{
    if (!m_prepared)
        return false;
    finishPreparation();
    // The printer is pointed at the report's own printer name before printing, with or without the
    // dialog.
    m_printer.selectPrinter(m_report.printerName());
    return m_printer.print(*m_prepared, withDialog, this);
}

bool PreviewWindow::exportPdf(const QString &file)
{
    finishPreparation();
    QString error;
    // The layout is finished before the null check; a missing report and a failed write end in the
    // same warning, with error left empty in the first case.
    if (!m_prepared || !core::PdfExporter::write(*m_prepared, file, &error)) {
        m_ui.showWarning(
            tr("Die PDF-Datei \"%1\" konnte nicht geschrieben werden: %2").arg(file, error));
        return false;
    }
    return true;
}

bool PreviewWindow::exportCsv(const QString &file)
{
    finishPreparation();
    QString error;
    if (!m_prepared || !core::CsvExporter::write(*m_prepared, file, &error)) {
        m_ui.showWarning(
            tr("Die CSV-Datei \"%1\" konnte nicht geschrieben werden: %2").arg(file, error));
        return false;
    }
    return true;
}

QString PreviewWindow::reportTitle() const
{
    // A blank title falls back to the template file's base name, so "orders.tpl" gives "orders".
    const QString title = m_report.reportTemplate().title.trimmed();
    if (!title.isEmpty())
        return title;
    return QFileInfo(m_report.templateName()).completeBaseName();
}

QString PreviewWindow::suggestedExportFile(const QString &suffix) const
{
    const QString base = QFileInfo(m_report.templateName()).completeBaseName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A template "orders.tpl" gives "orders.pdf" in the documents folder; without a template name
    // the file is "Report.pdf".
    return folder + u'/' + (base.isEmpty() ? u"Report"_s : base) + u'.' + suffix;
}

void PreviewWindow::fitToScreen()
{
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    // Room for the window frame; a page wants height more than width.
    const QRect available = where->availableGeometry();
    // Allowance for the window frame: 16 pixels in width, 48 in height.
    const QSize frame(16, 48);
    const QSize wanted(qMin(1400, available.width() - frame.width()),
                       available.height() - frame.height());
    // Width is at most 1400 pixels, size at least 320×240 and never larger than the available
    // area: 1920×1040 available gives 1400×992, placed at x 260 and y 0 because the vertical
    // centre is raised by half the frame height.
    resize(wanted.expandedTo(QSize(320, 240)).boundedTo(available.size()));
    move(available.topLeft()
         + QPoint((available.width() - width()) / 2,
                  qMax(0, (available.height() - height()) / 2 - frame.height() / 2)));
}

void PreviewWindow::askExportPdf()
{
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Als PDF speichern"), suggestedExportFile(u"pdf"_s), tr("PDF-Dateien (*.pdf)"));
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty())
        exportPdf(file);
}

void PreviewWindow::askExportCsv()
{
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Als CSV speichern"), suggestedExportFile(u"csv"_s), tr("CSV-Dateien (*.csv)"));
    if (!file.isEmpty())
        exportCsv(file);
}

void PreviewWindow::applyPageSetup(const core::PageSetup &page)
{
    finishPreparation(); // its layout reads the template being replaced
    core::ReportTemplate t = m_report.reportTemplate();
    t.page = page;
    // The template is replaced by a copy with the new page and the report's own file name, and the
    // report is then laid out again.
    m_report.setTemplate(t, m_report.fileName());
    reprepare();
}

void PreviewWindow::askPageSetup()
{
    PageSetupDialog dialog(m_report.reportTemplate().page, this);
    // Only an accepted dialog changes the page.
    if (dialog.exec() == QDialog::Accepted)
        applyPageSetup(dialog.pageSetup());
}

void PreviewWindow::edit()
{
    finishPreparation(); // the designer changes the template its layout reads
    // Only a true result from the handler leads to a new layout; false keeps the pages shown.
    if (m_edit && m_edit())
        reprepare();
}

} // namespace korvo::app
