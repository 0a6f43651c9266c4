/*
 * Assembles the report designer dialog: a document holding the template and its undo stack, a
 * scene and view drawing it, the property panel and the data tree, with menus and a toolbar whose
 * actions call into the document. The document is the hub: edits go through it, and its
 * selectionChanged, changed and cleanChanged signals drive the title and which actions are
 * enabled. Saving writes the document and hands the template to the report. Preview swaps the
 * edited template in only while it runs. Closing restores the report's starting template unless a
 * save succeeded.
 */
#include "app/printing/designerwindow.h"

#include "app/printing/datatree.h"
#include "app/printing/designerdocument.h"
#include "app/printing/designerscene.h"
#include "app/printing/designerview.h"
#include "app/printing/pagesetupdialog.h"
#include "app/printing/previewwindow.h"
#include "app/printing/propertypanel.h"
#include "app/printing/reportprinter.h"
#include "core/printing/report.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// When the icon theme has no icon of that name, the style's standard pixmap is used instead.
QIcon themed(const char *name, QStyle::StandardPixmap fallback, const QWidget *widget)
{
    return QIcon::fromTheme(QLatin1String(name), widget->style()->standardIcon(fallback));
}

// Caption for a band type in the band menu; the empty return covers values outside the switch.
QString bandCaption(core::ReportBand::Type type)
{
    using T = core::ReportBand::Type;
    switch (type) {
    case T::ReportTitle:
        return DesignerWindow::tr("Reporttitel");
    case T::PageHeader:
        return DesignerWindow::tr("Seitenkopf");
    case T::ColumnHeader:
        return DesignerWindow::tr("Spaltenkopf");
    case T::GroupHeader:
        return DesignerWindow::tr("Gruppenkopf");
    case T::MasterData:
        return DesignerWindow::tr("Datenband");
    case T::GroupFooter:
        return DesignerWindow::tr("Gruppenfuß");
    case T::ColumnFooter:
        return DesignerWindow::tr("Spaltenfuß");
    case T::ReportSummary:
        return DesignerWindow::tr("Reportsumme");
    case T::PageFooter:
        return DesignerWindow::tr("Seitenfuß");
    }
    return {};
}

} // namespace

// m_original and m_originalFile are captured before any edit, so confirmClose can hand them back
// to the report when nothing was saved.
DesignerWindow::DesignerWindow(core::Report &report, const QString &savePath,
                               core::UserInterface &ui, QWidget *parent)
    : QDialog(parent)
    , m_report(report)
    , m_ui(ui)
    , m_original(report.reportTemplate())
    , m_originalFile(report.fileName())
{
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(1400, 900);

    // An empty savePath makes the document save to the file the report's template came from.
    m_document = new DesignerDocument(report.reportTemplate(),
                                      savePath.isEmpty() ? report.fileName() : savePath, this);
    m_scene = new DesignerScene(*m_document, this);
    m_view = new DesignerView(m_scene, this);
    m_properties = new PropertyPanel(*m_document, report, this);
    m_tree = new DataTree(this);
    m_tree->fill(report);

    m_menuBar = new QMenuBar(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_status = new QLabel(this);
    m_status->setContentsMargins(8, 3, 8, 3);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_view);
    splitter->addWidget(m_properties);
    // Only the view (index 1) grows with the window, while the tree and the property panel keep
    // their widths.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 800, 380});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);

    buildActions();
    // Turning clean or dirty after a save, undo or redo updates the asterisk in the title.
    connect(&m_document->undoStack(), &QUndoStack::cleanChanged, this,
            &DesignerWindow::updateTitle);
    connect(m_document, &DesignerDocument::selectionChanged, this, &DesignerWindow::updateActions);
    connect(m_document, &DesignerDocument::changed, this, &DesignerWindow::updateActions);
    connect(m_properties, &PropertyPanel::pageSetupRequested, this, &DesignerWindow::pageSetup);
    connect(m_tree, &DataTree::insertRequested, this, &DesignerWindow::insertIntoCurrentBand);
    // Once the scene has placed an object, the checked tool is unchecked so the next click selects
    // again; the tool's toggled handler then clears the scene's insert kind.
    connect(m_scene, &DesignerScene::insertFinished, this, [this] {
        if (QAction *checked = m_insertGroup->checkedAction())
            checked->setChecked(false);
    });
    updateTitle();
    updateActions();
    m_status->setText(tr("Felder aus der Liste links auf ein Band ziehen. Pfeiltasten verschieben, "
                         "Umschalt + Pfeiltasten ändern die Größe, Strg + Mausrad zoomt."));
}

DesignerWindow::~DesignerWindow()
{
    // The document, scene and panels are children that QWidget deletes only after this
    // destructor; clearing the undo stack then signals "clean" again, which must not reach a
    // window that is already gone.
    m_document->undoStack().disconnect(this);
    m_document->disconnect(this);
    m_scene->disconnect(this);
    m_properties->disconnect(this);
    m_tree->disconnect(this);
}

void DesignerWindow::buildActions()
{
    QMenu *file = m_menuBar->addMenu(tr("&Datei"));
    QMenu *edit = m_menuBar->addMenu(tr("&Bearbeiten"));
    QMenu *insert = m_menuBar->addMenu(tr("&Einfügen"));
    QMenu *view = m_menuBar->addMenu(tr("&Ansicht"));

    QAction *save = file->addAction(themed("document-save", QStyle::SP_DialogSaveButton, this),
                                    tr("&Speichern"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &DesignerWindow::save);
    QAction *preview = file->addAction(
        themed("document-print-preview", QStyle::SP_FileDialogContentsView, this), tr("&Vorschau"));
    preview->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(preview, &QAction::triggered, this, &DesignerWindow::preview);
    QAction *setup =
        file->addAction(themed("document-page-setup", QStyle::SP_FileDialogDetailedView, this),
                        tr("Seite &einrichten…"));
    connect(setup, &QAction::triggered, this, &DesignerWindow::pageSetup);
    file->addSeparator();
    QAction *close = file->addAction(tr("S&chließen"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QDialog::close);

    QAction *undo = m_document->undoStack().createUndoAction(this, tr("&Rückgängig"));
    undo->setIcon(themed("edit-undo", QStyle::SP_ArrowBack, this));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document->undoStack().createRedoAction(this, tr("&Wiederholen"));
    redo->setIcon(themed("edit-redo", QStyle::SP_ArrowForward, this));
    redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction *copy = edit->addAction(tr("&Kopieren"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &DesignerWindow::copySelection);
    QAction *cut = edit->addAction(tr("&Ausschneiden"));
    cut->setShortcut(QKeySequence::Cut);
    // Copying first, while the selection still names existing objects, puts them on the clipboard
    // before removeObjects deletes them.
    connect(cut, &QAction::triggered, this, [this] {
        copySelection();
        m_document->removeObjects(m_document->selection());
    });
    QAction *paste = edit->addAction(tr("E&infügen"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &DesignerWindow::paste);
    m_delete = edit->addAction(themed("edit-delete", QStyle::SP_TrashIcon, this), tr("&Löschen"));
    connect(m_delete, &QAction::triggered, this,
            [this] { m_document->removeObjects(m_document->selection()); });
    QAction *selectAll = edit->addAction(tr("Alle Objekte des Bands wählen"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    connect(selectAll, &QAction::triggered, this, [this] {
        // With no current band (−1) nothing changes; otherwise every object of that band is
        // selected by name.
        const int band = m_document->currentBand();
        if (band < 0)
            return;
        QStringList names;
        for (const core::ReportObject &o : m_document->reportTemplate().bands.at(band).objects)
            names << o.name;
        m_document->setSelection(names);
    });

    // Insert tools: the next click into a band places the object.
    m_insertGroup = new QActionGroup(this);
    // ExclusiveOptional allows at most one checked tool but also none, so unchecking the active
    // tool leaves no insert mode at all.
    m_insertGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    using K = core::ReportObject::Kind;
    const struct
    {
        K kind;
        const char *icon;
        QString text;
    } tools[] = {{K::Text, "insert-text", tr("Text")},
                 {K::Line, "draw-line", tr("Linie")},
                 {K::Rectangle, "draw-rectangle", tr("Rechteck")},
                 {K::Picture, "insert-image", tr("Bild")},
                 {K::Barcode, "view-barcode", tr("Barcode")}};
    QList<QAction *> toolActions;
    for (const auto &tool : tools) {
        QAction *a = insert->addAction(QIcon::fromTheme(QLatin1String(tool.icon)), tool.text);
        a->setCheckable(true);
        a->setToolTip(tr("%1 einfügen: danach in ein Band klicken").arg(tool.text));
        m_insertGroup->addAction(a);
        const K kind = tool.kind;
        // When another tool is chosen, the old tool's off signal arrives while the scene already
        // holds the new kind, so the kind comparison keeps it from clearing that choice.
        connect(a, &QAction::toggled, this, [this, kind](bool on) {
            if (on)
                m_scene->setInsertKind(kind);
            else if (m_scene->insertKind() == kind)
                m_scene->setInsertKind(std::nullopt);
        });
        toolActions << a;
    }
    insert->addSeparator();
    QMenu *bands = insert->addMenu(tr("&Band hinzufügen"));
    // One menu entry per band type; each adds a band of its type through the document.
    for (core::ReportBand::Type type : core::ReportBand::allTypes()) {
        QAction *a = bands->addAction(bandCaption(type));
        connect(a, &QAction::triggered, this, [this, type] { m_document->addBand(type); });
    }
    m_removeBand = insert->addAction(tr("Band &entfernen"));
    // This action is enabled only while currentBand() is at least 0 (see updateActions), so
    // removeBand gets a valid index from it.
    connect(m_removeBand, &QAction::triggered, this,
            [this] { m_document->removeBand(m_document->currentBand()); });

    // The caption matches the scene's default step of 25 tenths of a millimetre; toggling calls
    // the scene's setGridEnabled directly.
    QAction *grid = view->addAction(tr("&Raster (2,5 mm)"));
    grid->setCheckable(true);
    grid->setChecked(m_scene->gridEnabled());
    connect(grid, &QAction::toggled, m_scene, &DesignerScene::setGridEnabled);
    QAction *zoomIn =
        view->addAction(themed("zoom-in", QStyle::SP_ArrowUp, this), tr("Ver&größern"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    // Each step multiplies or divides by 1.25, and setZoom clamps the result: from 1.0, eight
    // zoom-ins reach about 5.96 and a ninth stops at 6.0.
    connect(zoomIn, &QAction::triggered, this, [this] { m_view->setZoom(m_view->zoom() * 1.25); });
    QAction *zoomOut =
        view->addAction(themed("zoom-out", QStyle::SP_ArrowDown, this), tr("Ver&kleinern"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut, &QAction::triggered, this, [this] { m_view->setZoom(m_view->zoom() / 1.25); });
    QAction *zoomReal = view->addAction(tr("&Originalgröße"));
    connect(zoomReal, &QAction::triggered, this, [this] { m_view->setZoom(1.0); });

    m_toolBar->addAction(save);
    m_toolBar->addAction(preview);
    m_toolBar->addSeparator();
    m_toolBar->addAction(undo);
    m_toolBar->addAction(redo);
    m_toolBar->addAction(m_delete);
    m_toolBar->addSeparator();
    for (QAction *a : std::as_const(toolActions))
        m_toolBar->addAction(a);
    // The band submenu doubles as this button's popup, so the toolbar and the menu share the same
    // actions.
    auto *bandButton = new QToolButton(this);
    bandButton->setText(tr("Band"));
    bandButton->setMenu(bands);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    m_toolBar->addWidget(bandButton);
    m_toolBar->addSeparator();
    m_toolBar->addAction(zoomOut);
    m_toolBar->addAction(zoomIn);
    m_toolBar->addAction(grid);
}

void DesignerWindow::updateTitle()
{
    // A template with no save path shows as "neu"; a modified document adds " *" after the name.
    const QString name = QFileInfo(m_document->savePath()).fileName();
    setWindowTitle(tr("Report-Designer – %1%2")
                       .arg(name.isEmpty() ? tr("neu") : name,
                            m_document->isModified() ? u" *"_s : QString()));
}

// Also refreshes the title, because document changes reach the window through this slot.
void DesignerWindow::updateActions()
{
    m_removeBand->setEnabled(m_document->currentBand() >= 0);
    m_delete->setEnabled(!m_document->selection().isEmpty());
    updateTitle();
}

// On success the report takes the saved template and path, and m_savedOnce stops confirmClose from
// restoring the starting template. On failure the report and m_savedOnce stay as they were.
bool DesignerWindow::save()
{
    QString error;
    if (!m_document->save(&error)) {
        m_ui.showWarning(tr("Die Vorlage \"%1\" konnte nicht gespeichert werden: %2")
                             .arg(m_document->savePath(), error));
        return false;
    }
    m_report.setTemplate(m_document->reportTemplate(), m_document->savePath());
    m_savedOnce = true;
    m_status->setText(tr("Gespeichert: %1").arg(m_document->savePath()));
    return true;
}

void DesignerWindow::preview()
{
    // The report shows the template being edited, then gets back the one it holds.
    const core::ReportTemplate held = m_report.reportTemplate();
    const QString heldFile = m_report.fileName();
    m_report.setTemplate(m_document->reportTemplate(), m_document->savePath());
    // A printer passed through setPrinter is used; otherwise one is created for this preview and
    // destroyed when it returns.
    std::unique_ptr<ReportPrinter> ownPrinter;
    if (!m_printer)
        ownPrinter = std::make_unique<ReportPrinter>(m_ui);
    PreviewWindow window(m_report, m_printer ? *m_printer : *ownPrinter, m_ui, this);
    // prepare runs on the swapped-in template, so the preview shows unsaved edits with the
    // report's data.
    window.setPrepared(m_report.prepare());
    window.exec();
    // Runs after the modal preview closes and gives the report back the template it held before,
    // which is the last saved one if a save happened.
    m_report.setTemplate(held, heldFile);
}

void DesignerWindow::copySelection()
{
    // The clipboard belongs to this window and keeps whole objects by value; selected names
    // without an object are skipped.
    m_clipboard.clear();
    for (const QString &name : m_document->selection()) {
        if (const core::ReportObject *o = m_document->object(name))
            m_clipboard << *o;
    }
}

void DesignerWindow::paste()
{
    int band = m_document->currentBand();
    if (band < 0 || m_clipboard.isEmpty())
        return;
    // Pasted objects are shifted one grid step on both axes (25 units, 2.5 mm, at the default
    // step) so they do not cover the originals. The returned names become the new selection.
    const QStringList names = m_document->pasteObjects(
        band, m_clipboard, QPoint(m_scene->gridStep(), m_scene->gridStep()));
    m_document->setSelection(names);
}

void DesignerWindow::insertIntoCurrentBand(const QString &expression)
{
    int band = m_document->currentBand();
    if (band < 0) {
        m_status->setText(tr("Bitte zuerst ein Band wählen."));
        return;
    }
    // The dragged field's expression becomes the text of a Text object placed at the current
    // band's top left corner.
    m_scene->insertObject(core::ReportObject::Kind::Text, band, QPointF(0, 0), expression);
}

void DesignerWindow::pageSetup()
{
    // Only an accepted dialog changes the page; cancelling leaves the template as it was.
    PageSetupDialog dialog(m_document->reportTemplate().page, this);
    if (dialog.exec() == QDialog::Accepted)
        m_document->setPage(dialog.pageSetup());
}

// Returns false only when the user chose to save and the save failed, so the window stays open
// with the edits intact.
bool DesignerWindow::confirmClose()
{
    if (m_document->isModified()) {
        const bool keep = m_ui.askYesNo(tr("Frage"),
                                        tr("Die Änderungen an \"%1\" speichern?")
                                            .arg(QFileInfo(m_document->savePath()).fileName()));
        if (keep && !save())
            return false;
    }
    // After declining to save, or with no changes, the report gets back the template and file it
    // had when the window opened unless a save succeeded earlier.
    if (!m_savedOnce)
        m_report.setTemplate(m_original, m_originalFile);
    return true;
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}

// Escape reaches reject rather than closeEvent, so it needs the same check before the dialog
// closes.
void DesignerWindow::reject()
{
    if (confirmClose())
        QDialog::reject();
}

} // namespace korvo::app
